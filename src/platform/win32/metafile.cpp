// GDI's conversion of an enhanced metafile.
#include "platform/metafile.h"

#include <memory>
#include <type_traits>

#include "platform/win32/screen_context.h"

namespace vzdocx::platform {
namespace {

// Turns the bytes of an enhanced metafile into those of a Windows metafile, with the screen as
// reference device; the deleter frees the handle on every return.
struct EmfDeleter {
  void operator()(HENHMETAFILE emf) const { DeleteEnhMetaFile(emf); }
};

}  // namespace

std::vector<uint8_t> EmfToMetafile(std::span<const uint8_t> emf) {
  // Header fields from cbPixelFormat on are optional extensions.
  if (emf.size() < offsetof(ENHMETAHEADER, cbPixelFormat)) return {};
  const std::unique_ptr<std::remove_pointer_t<HENHMETAFILE>, EmfDeleter> handle(
      SetEnhMetaFileBits(static_cast<UINT>(emf.size()), emf.data()));
  if (handle == nullptr) return {};
  const ScreenContext screen;
  // Without a buffer the call only returns the size needed.
  const UINT size = GetWinMetaFileBits(handle.get(), 0, nullptr, MM_ANISOTROPIC, screen.dc);
  std::vector<uint8_t> wmf(size);
  if (size == 0 || GetWinMetaFileBits(handle.get(), size, wmf.data(), MM_ANISOTROPIC, screen.dc) == 0) return {};
  return wmf;
}

}  // namespace vzdocx::platform
