// A conversion needs nothing of its thread here.
#include "platform/call_scope.h"

namespace vzdocx::platform {

CallScope::CallScope() noexcept = default;
CallScope::~CallScope() = default;

}  // namespace vzdocx::platform
