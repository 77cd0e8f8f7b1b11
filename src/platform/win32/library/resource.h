// The ids of the library's resources. The resource compiler reads this file too, and knows only macros.
#pragma once

#define VZDOCX_APPLICATION_NAME_ID 101
