// The Windows headers, and the casts between their text and ours.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace vzdocx::platform {

inline const wchar_t* AsWide(const char16_t* text) { return reinterpret_cast<const wchar_t*>(text); }
inline wchar_t* AsWide(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

// Called once, when the library is loaded.
void SetModuleHandle(HINSTANCE module);

}  // namespace vzdocx::platform
