// COM for the calling thread, and the translator of structured exceptions where the compiler has one.
#include "platform/call_scope.h"

#include "platform/win32/windows_api.h"

#ifdef _MSC_VER
#include <eh.h>
#include <malloc.h>
#endif

namespace vzdocx::platform {
namespace {

using Translator = void (*)();

#ifdef _MSC_VER

void TranslateSeException(unsigned code, EXCEPTION_POINTERS* /*details*/) {
  if (code == EXCEPTION_STACK_OVERFLOW) _resetstkoflw();
  throw HardwareFault();
}

Translator InstallTranslator() { return reinterpret_cast<Translator>(_set_se_translator(TranslateSeException)); }
void RestoreTranslator(Translator previous) { _set_se_translator(reinterpret_cast<_se_translator_function>(previous)); }

#else

Translator InstallTranslator() { return nullptr; }
void RestoreTranslator(Translator /*previous*/) {}

#endif

}  // namespace

// CoInitialize fails on a thread of another apartment mode, where COM is at our service already.
CallScope::CallScope() noexcept
    : previous_translator_(InstallTranslator()), com_initialised_(SUCCEEDED(CoInitialize(nullptr))) {}

CallScope::~CallScope() {
  if (com_initialised_) CoUninitialize();
  RestoreTranslator(previous_translator_);
}

}  // namespace vzdocx::platform
