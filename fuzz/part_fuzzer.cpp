// The input is one part of a fixed package.
#include "checks.h"
#include "inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vzdocx::fuzz::CheckImport(vzdocx::fuzz::PackageWithPart({data, size}));
  return 0;
}
