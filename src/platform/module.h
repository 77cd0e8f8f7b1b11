// What the loaded library knows about itself.
#pragma once

#include <string>

namespace vzdocx::platform {

// The name and version that an export writes into the document's properties; empty when it cannot be loaded.
std::u16string ApplicationName();

}  // namespace vzdocx::platform
