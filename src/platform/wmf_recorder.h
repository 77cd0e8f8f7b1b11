// Writes a Windows metafile record by record, without the system's help.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace vzdocx::platform {

enum class WmfFunction : uint16_t {
  kEnd = 0x0000,
  kRealizePalette = 0x0035,
  kCreatePalette = 0x00F7,
  kSetMapMode = 0x0103,
  kSetStretchBltMode = 0x0107,
  kSetBkColor = 0x0201,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kSelectPalette = 0x0234,
  kRectangle = 0x041B,
  kEscape = 0x0626,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

#pragma pack(push, 2)
// Sizes in a metafile count 16-bit words.
struct WmfHeader {
  uint16_t type = 1;  // in memory; 2: on disk
  uint16_t header_size = sizeof(WmfHeader) / sizeof(uint16_t);
  uint16_t version = 0x0300;
  uint32_t size = 0;
  uint16_t object_count = 0;
  uint32_t largest_record = 0;
  uint16_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(WmfHeader) == 18);

class WmfRecorder {
 public:
  // The parameters stand as in the file: y before x. Of each the low 16 bits count. `data` is padded to whole words.
  void Add(WmfFunction function, std::initializer_list<int32_t> parameters,
           std::initializer_list<std::span<const uint8_t>> data = {});

  // A window from 0, 0 of that size.
  void SetWindow(int16_t width, int16_t height);

  std::vector<uint8_t> Finish();

  // The two parameters that a 32-bit value takes are the value itself and this.
  static constexpr int32_t HighWord(uint32_t value) { return static_cast<int32_t>(value >> 16); }

 private:
  void AddWord(size_t value);

  WmfHeader header_;
  std::vector<uint8_t> bytes_ = std::vector<uint8_t>(sizeof(WmfHeader));
};

}  // namespace vzdocx::platform
