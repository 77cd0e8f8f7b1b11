// Host windows as registered callbacks.
#include "platform/host_window.h"

#include <map>
#include <mutex>
#include <new>

#include "platform/posix/immortal.h"
#include "platform/posix/window_registry.h"

namespace vzdocx::platform {
namespace {

// Keeps a table from made-up window handles to the host's callbacks and passes messages to them.
// Registration adds an entry under the mutex; sending copies the entry out under the same mutex
// and calls the procedure afterwards.
struct Window {
  VZ_WindowProc procedure = nullptr;
  void* context = nullptr;
};

struct Registry {
  std::mutex mutex;
  std::map<WindowHandle, Window> windows;
  uintptr_t handles_made = 0;
};

Registry& TheRegistry() {
  static Immortal<Registry> registry;
  return registry.value;
}

// Returns a copy, since a pointer into the map could be invalidated by another thread once the
// lock is released.
std::optional<Window> FindWindow(WindowHandle window) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  const auto found = registry.windows.find(window);
  if (found == registry.windows.end()) return std::nullopt;
  return found->second;
}

}  // namespace

WindowHandle RegisterHostWindow(VZ_WindowProc procedure, void* context) noexcept {
  if (procedure == nullptr) return nullptr;
  try {
    Registry& registry = TheRegistry();
    const std::lock_guard lock(registry.mutex);
    // Counting starts at 1, so a handle is never null, and numbers aren't reused, so the handle of
    // a removed window doesn't come to mean a later one.
    auto* window = reinterpret_cast<WindowHandle>(++registry.handles_made);  // NOLINT(performance-no-int-to-ptr)
    registry.windows.emplace(window, Window{procedure, context});
    return window;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void UnregisterHostWindow(WindowHandle window) {
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  registry.windows.erase(window);
}

bool IsHostWindow(WindowHandle window) { return FindWindow(window).has_value(); }

intptr_t SendToHostWindow(WindowHandle window, uint32_t message, void* argument) {
  // The procedure runs outside the lock: it may well call the filter again.
  const std::optional<Window> found = FindWindow(window);
  // An unknown window yields 0, which callers can't tell from a procedure that returned 0.
  return found ? found->procedure(found->context, message, 0, reinterpret_cast<intptr_t>(argument)) : 0;
}

}  // namespace vzdocx::platform
