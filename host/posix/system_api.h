// GlobalAlloc and its kin, which on this system come from the library.
#pragma once

#include "vzdocx/filter.h"
