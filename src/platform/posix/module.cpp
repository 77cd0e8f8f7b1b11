// The application name, which Windows keeps in a string resource.
#include "platform/module.h"

namespace vzdocx::platform {

std::u16string ApplicationName() { return u"" VZDOCX_APPLICATION_NAME; }

}  // namespace vzdocx::platform
