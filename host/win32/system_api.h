// GlobalAlloc and its kin, which on this system come from Windows.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
