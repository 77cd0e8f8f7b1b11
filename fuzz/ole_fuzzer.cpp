// The input is an OLE object with its preview.
#include "checks.h"
#include "inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vzdocx::fuzz::CheckImport(vzdocx::fuzz::PackageWithOleObject({data, size}));
  return 0;
}
