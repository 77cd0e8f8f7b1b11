// Owners of COM interfaces and of a VARIANT.
#pragma once

#include <memory>
#include <new>

#include "platform/win32/windows_api.h"

namespace vzdocx::platform {

struct ComReleaser {
  void operator()(IUnknown* object) const { object->Release(); }
};

template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComReleaser>;

// True for success. A lack of memory is no ordinary failure: it throws.
inline bool Succeeded(HRESULT result) {
  if (result == E_OUTOFMEMORY || result == STG_E_INSUFFICIENTMEMORY) throw std::bad_alloc();
  return SUCCEEDED(result);
}

struct Variant : VARIANT {
  Variant() : VARIANT() {}
  ~Variant() { VariantClear(this); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
};

}  // namespace vzdocx::platform
