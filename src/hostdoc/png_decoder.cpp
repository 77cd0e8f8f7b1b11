// From a PNG file to a device-independent bitmap.
#include "hostdoc/png_decoder.h"

#include <algorithm>

#include "core/zip/part.h"
#include "hostdoc/bytes.h"

#if VZDOCX_HAVE_LIBPNG
#include <png.h>
#endif

namespace vzdocx {

bool IsPng(std::span<const uint8_t> file) { return CharsOf(file).starts_with("\x89PNG\r\n\x1A\n"); }

#if VZDOCX_HAVE_LIBPNG
namespace {

constexpr uint64_t kMaxPixelBytes = uint64_t{256} << 20;

[[noreturn]] void PngErrorExit(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngIgnoreWarning(png_structp, png_const_charp) {}

void PngReadFromMemory(png_structp png, png_bytep target, size_t count) {
  auto& rest = *static_cast<std::span<const uint8_t>*>(png_get_io_ptr(png));
  if (count > rest.size()) png_error(png, "cut off");
  std::copy_n(rest.begin(), count, target);
  rest = rest.subspan(count);
}

// libpng leaves by longjmp, so no function below Decode() may hold an object with a destructor while it calls libpng.
class PngDecoder {
 public:
  PngDecoder(std::span<const uint8_t> file, Allowance& allowance) : rest_(file), allowance_(allowance) {}
  ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
  PngDecoder(const PngDecoder&) = delete;
  PngDecoder& operator=(const PngDecoder&) = delete;

  std::optional<Bitmap> Decode() {
    if (info_ == nullptr) return std::nullopt;
    if (setjmp(png_jmpbuf(png_)) != 0) return std::nullopt;
    png_set_user_limits(png_, INT16_MAX, INT16_MAX);
    png_set_read_fn(png_, &rest_, PngReadFromMemory);
    SkipDeflatedChunks();
    png_read_info(png_, info_);
    transparent_ =
        (png_get_color_type(png_, info_) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
    ReadColors();
    ChoosePixelFormat();
    ReadResolution();
    ReadPixels();
    return std::move(bitmap_);
  }

 private:
  static constexpr int kByteDepth = 8;
  static constexpr int kOpaqueChannels = 3;

  // Texts and colour profiles are not used, and a small file can hold gigabytes of them.
  void SkipDeflatedChunks() {
    for (const char* name : {"zTXt", "iTXt", "iCCP"}) {
      png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, reinterpret_cast<png_const_bytep>(name), 1);
    }
  }

  void ReadColors() {
    if (transparent_) return;  // composed into 24 bits
    const int type = png_get_color_type(png_, info_);
    if (type == PNG_COLOR_TYPE_PALETTE) {
      png_colorp colors = nullptr;
      int count = 0;
      png_get_PLTE(png_, info_, &colors, &count);
      for (int i = 0; i < count; ++i) bitmap_.colors.push_back({colors[i].blue, colors[i].green, colors[i].red});
    } else if ((type & PNG_COLOR_MASK_COLOR) == 0) {
      const int white = (1 << std::min<int>(png_get_bit_depth(png_, info_), kByteDepth)) - 1;
      for (int level = 0; level <= white; ++level) {
        const auto grey = static_cast<uint8_t>(level * UINT8_MAX / white);
        bitmap_.colors.push_back({grey, grey, grey});
      }
    }
  }

  // A bitmap has 1, 4, 8 or 24 bits per pixel. A transparent image is read as 8-bit BGRA, to be composed.
  void ChoosePixelFormat() {
    const int depth = png_get_bit_depth(png_, info_);
    if (transparent_) {
      png_set_expand(png_);  // a tRNS entry becomes alpha too
      png_set_gray_to_rgb(png_);
    }
    if (bitmap_.colors.empty()) png_set_bgr(png_);
    if (depth > kByteDepth) png_set_strip_16(png_);
    if (depth == 2 && !transparent_) png_set_packing(png_);
    png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    const int channels = transparent_ ? kOpaqueChannels : png_get_channels(png_, info_);
    bitmap_.header.bit_count = static_cast<uint16_t>(png_get_bit_depth(png_, info_) * channels);
  }

  void ReadResolution() {
    constexpr png_uint_32 kDefaultPixelsPerMetre = 3780;  // 96 per inch
    png_uint_32 x = 0;
    png_uint_32 y = 0;
    int unit = PNG_RESOLUTION_UNKNOWN;
    png_get_pHYs(png_, info_, &x, &y, &unit);
    if (unit != PNG_RESOLUTION_METER || y == 0) x = y = kDefaultPixelsPerMetre;
    bitmap_.header.pixels_per_metre_x = static_cast<int32_t>(x != 0 ? x : y);
    bitmap_.header.pixels_per_metre_y = static_cast<int32_t>(y);
  }

  void ReadPixels() {
    BitmapHeader& header = bitmap_.header;
    const png_uint_32 height = png_get_image_height(png_, info_);
    header.width = static_cast<int32_t>(png_get_image_width(png_, info_));
    header.height = -static_cast<int32_t>(height);
    const uint64_t stride = header.stride();
    if (stride * height > kMaxPixelBytes) png_error(png_, "too large");
    // No memory is spent on pixels that the file cannot hold. One of two bits has become a byte.
    constexpr uint64_t kMostGrowth = 4 * Part::kBestDeflateRatio;
    const size_t row_size = png_get_rowbytes(png_, info_);
    if (row_size * uint64_t{height} > rest_.size() * kMostGrowth) png_error(png_, "cut off");
    header.image_size = static_cast<uint32_t>(stride * height);

    allowance_.Spend(header.image_size);
    bitmap_.pixels.resize(header.image_size);
    if (transparent_) {
      allowance_.Spend(row_size * height);
      translucent_.resize(row_size * height);
    }
    for (png_uint_32 row = 0; row < height; ++row) {
      rows_.push_back(transparent_ ? translucent_.data() + row * row_size : bitmap_.pixels.data() + row * stride);
    }
    png_read_image(png_, rows_.data());
    png_read_end(png_, nullptr);
    if (transparent_) ComposeOverWhite(row_size, stride);
  }

  // As a page shows the image: a pixel of alpha 0 is white, whatever colour it holds.
  void ComposeOverWhite(size_t row_size, size_t stride) {
    constexpr unsigned kOpaque = UINT8_MAX;
    const size_t width = row_size / (kOpaqueChannels + 1);
    for (size_t row = 0; row < rows_.size(); ++row) {
      const uint8_t* from = translucent_.data() + row * row_size;
      uint8_t* to = bitmap_.pixels.data() + row * stride;
      for (size_t pixel = 0; pixel < width; ++pixel, from += kOpaqueChannels + 1, to += kOpaqueChannels) {
        const unsigned alpha = from[kOpaqueChannels];
        for (int channel = 0; channel < kOpaqueChannels; ++channel) {
          to[channel] =
              static_cast<uint8_t>((from[channel] * alpha + kOpaque * (kOpaque - alpha) + kOpaque / 2) / kOpaque);
        }
      }
    }
  }

  std::span<const uint8_t> rest_;
  Allowance& allowance_;
  png_structp png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngErrorExit, PngIgnoreWarning);
  png_infop info_ = png_create_info_struct(png_);
  Bitmap bitmap_;
  bool transparent_ = false;  // it has an alpha channel or a tRNS entry
  ByteBuffer translucent_;    // its rows as read, before they are composed
  std::vector<png_bytep> rows_;
};

}  // namespace

std::optional<Bitmap> DecodePng(std::span<const uint8_t> file, Allowance& allowance) {
  return PngDecoder(file, allowance).Decode();
}
#else
std::optional<Bitmap> DecodePng(std::span<const uint8_t>, Allowance&) { return std::nullopt; }
#endif

}  // namespace vzdocx
