// The input is a whole package.
#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vzdocx::fuzz::CheckImport({data, size});
  return 0;
}
