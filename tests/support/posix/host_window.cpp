// A window as a callback registered with the library.
#include "support/host_system.h"
#include "vzdocx/filter.h"

namespace vzdocx::test {

HostWindow::HostWindow(Procedure procedure) : procedure_(std::move(procedure)) {
  const auto forward = [](void* context, unsigned message, uintptr_t /*wparam*/, intptr_t lparam) {
    void* argument = reinterpret_cast<void*>(lparam);  // NOLINT(performance-no-int-to-ptr)
    return (*static_cast<Procedure*>(context))(message, argument);
  };
  handle_ = VZ_RegisterHostWindow(forward, &procedure_);
}

HostWindow::~HostWindow() { VZ_UnregisterHostWindow(handle_); }

}  // namespace vzdocx::test
