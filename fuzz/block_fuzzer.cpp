// The input is a host document block.
#include "checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vzdocx::fuzz::CheckExport({data, size});
  return 0;
}
