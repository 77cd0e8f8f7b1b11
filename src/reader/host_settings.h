// What the host asks of one import, as taken from its parameter record.
#pragma once

#include <cstdint>
#include <string>

#include "hostdoc/field_kinds.h"
#include "hostdoc/host_params.h"
#include "platform/display.h"
#include "platform/host_window.h"

namespace vzdocx::reader {

struct HostSettings {
  HostFilterParams* params = nullptr;  // null unless the whole record is writable
  uint16_t version = 0;
  Flags<HostOption> options;
  ImportedFieldKinds fields;
  platform::WindowHandle parent_window = nullptr;
  platform::ScreenDpi dpi;

  std::u16string document_path;
  std::u16string fallback_base;
};

// The version in the record holds over the one in the slot. One below ours gives kUnsupportedVersion.
HostSettings ReadHostParams(uint16_t slot_version, HostFilterParams* params);

}  // namespace vzdocx::reader
