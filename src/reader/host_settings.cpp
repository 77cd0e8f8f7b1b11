// Reads the host's parameter record at the start of an import.
#include "reader/host_settings.h"

#include "core/error.h"
#include "core/memory.h"

namespace vzdocx::reader {
namespace {

// Builds the settings of one import from the host's parameter record. ReadHostParams starts with
// the slot's version and takes over the record only if the whole of it is writable, then checks
// whichever version holds.
void TakeOver(const HostFilterParams& params, HostSettings& host) {
  host.version = params.version;
  host.options = OptionsOf(params);
  if (platform::IsHostWindow(params.parent_window)) host.parent_window = params.parent_window;
  host.document_path = ReadHostString(params.document_path);
  host.fallback_base = ReadHostString(params.fallback_base);

  // Without this option the keyword list is not read and the fields keep their default. With it, a
  // null list means the usual kinds.
  if (!host.options.Has(HostOption::kFields)) return;
  host.fields = params.field_keywords == nullptr
                    ? ImportedFieldKinds::Usual()
                    : ImportedFieldKinds::ReadFieldNameList(ReadHostStringList(params.field_keywords));
}

}  // namespace

HostSettings ReadHostParams(uint16_t slot_version, HostFilterParams* params) {
  HostSettings host;
  host.version = slot_version;
  if (!IsBadWriteRange(params, sizeof(HostFilterParams))) {
    host.params = params;
    TakeOver(*params, host);
  }
  // The check has to follow TakeOver, which may have replaced the version. A higher one passes and
  // is then lowered to ours.
  Require(host.version >= kHostInterfaceVersion, FilterErrorCode::kUnsupportedVersion);
  host.version = kHostInterfaceVersion;
  host.dpi = platform::GetScreenDpi();
  return host;
}

}  // namespace vzdocx::reader
