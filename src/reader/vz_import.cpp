// The host's entry into the reader.
#include <memory>

#include "core/conversion_frame.h"
#include "reader/cf_import.h"
#include "vzdocx/filter.h"

// Builds an importer over the host's block, file and bytes and imports inside RunConversion, whose
// result goes back to the host.
uint16_t VZ_Import(void* block, void* file, const void* bytes, uint64_t* slot, HostFilterParams* params,
                   void* /*reserved*/) {
  using vzdocx::reader::CFImport;
  return vzdocx::RunConversion([&] {
    std::make_unique<CFImport>(vzdocx::reader::ImportSource(block, file, bytes))->ImportDocument(slot, params);
  });
}
