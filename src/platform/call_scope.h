// What the calling thread needs for the length of one conversion.
#pragma once

namespace vzdocx::platform {

// Thrown in place of a hardware exception, where the compiler can translate one.
struct HardwareFault {};

// On Windows: initialises COM and installs the translator of hardware exceptions, and undoes both when it ends.
// Elsewhere nothing is needed, and a library leaves its host's signal handlers alone.
class CallScope {
 public:
  CallScope() noexcept;
  ~CallScope();  // NOLINT(performance-trivially-destructible): not on Windows
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;

 private:
  [[maybe_unused]] void (*previous_translator_)() = nullptr;
  [[maybe_unused]] bool com_initialised_ = false;
};

}  // namespace vzdocx::platform
