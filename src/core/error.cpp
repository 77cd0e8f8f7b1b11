// The one place that throws the filter's exception, so that callers stay small.
#include "core/error.h"

namespace vzdocx {

void ThrowFilterError(FilterErrorCode code) { throw CFError(code); }

}  // namespace vzdocx
