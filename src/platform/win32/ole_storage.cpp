// An OLE object's storage through structured storage, and its preview through the data cache.
#include "platform/ole_storage.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/ole_streams.h"
#include "platform/win32/com.h"

namespace vzdocx::platform {
namespace {

// Keeps an OLE object's compound file in memory and reads or writes its class, its package stream
// and its preview there. Both store functions end alike: FillMedium wraps the metafile,
// SavePreview lets a data cache write it into the storage and commits, and ContentOf copies the
// finished bytes out. ReadOleStorage goes the other way: it loads a data cache from the storage
// and asks it for a metafile, then a bitmap, then an icon. Failed COM calls come back as false,
// null or empty results, not as exceptions.
constexpr FORMATETC kMetafileFormat = {CF_METAFILEPICT, nullptr, DVASPECT_CONTENT, -1, TYMED_MFPICT};
constexpr FORMATETC kIconFormat = {CF_METAFILEPICT, nullptr, DVASPECT_ICON, -1, TYMED_MFPICT};

// It starts zeroed, which is TYMED_NULL, so the release of a medium that was never filled frees
// nothing. For TYMED_MFPICT the release deletes the metafile along with its block; a copy would do
// so twice.
struct Medium : STGMEDIUM {
  Medium() : STGMEDIUM() {}
  ~Medium() { ReleaseStgMedium(this); }
  Medium(const Medium&) = delete;
  Medium& operator=(const Medium&) = delete;
};

// Must be declared after the Medium that holds the block: destruction runs backwards, so the block
// is unlocked before it is released.
struct LockedBlock {
  explicit LockedBlock(HGLOBAL block) : handle(block), address(GlobalLock(block)) {}
  ~LockedBlock() { GlobalUnlock(handle); }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

  HGLOBAL handle;
  void* address;
};

// Owns the interface that `create` hands out; null when that fails.
template <typename Interface, typename Create>
ComPtr<Interface> Obtain(Create create) {
  Interface* object = nullptr;
  // The pointer from a COM out parameter already carries a reference, which the ComPtr takes over.
  return ComPtr<Interface>(Succeeded(create(&object)) ? object : nullptr);
}

template <typename Interface>
ComPtr<Interface> Query(IUnknown* object, REFIID id) {
  if (object == nullptr) return nullptr;
  return Obtain<Interface>([&](Interface** out) { return object->QueryInterface(id, reinterpret_cast<void**>(out)); });
}

ComPtr<IUnknown> NewDataCache() {
  return Obtain<IUnknown>(
      [](IUnknown** out) { return CreateDataCache(nullptr, CLSID_NULL, IID_IUnknown, reinterpret_cast<void**>(out)); });
}

// A storage opened on a copy of its bytes.
struct MemoryStorage {
  // Kept beside the root because ContentOf reads the finished file from here, not from the
  // IStorage.
  ComPtr<ILockBytes> bytes;
  ComPtr<IStorage> root;  // null when it cannot be opened
};

MemoryStorage OpenStorage(std::span<const uint8_t> file) {
  MemoryStorage storage;
  // TRUE ties the global memory to the ILockBytes, so its last release frees the memory too.
  storage.bytes = Obtain<ILockBytes>([](ILockBytes** out) { return CreateILockBytesOnHGlobal(nullptr, TRUE, out); });
  ULONG written = 0;
  if (storage.bytes && Succeeded(storage.bytes->WriteAt({}, file.data(), static_cast<ULONG>(file.size()), &written))) {
    storage.root = Obtain<IStorage>([&](IStorage** out) {
      // Without STGM_TRANSACTED the storage is in direct mode: changes are not held back for a
      // commit, which merely flushes them.
      return StgOpenStorageOnILockBytes(storage.bytes.get(), nullptr, STGM_READWRITE | STGM_SHARE_EXCLUSIVE, nullptr, 0,
                                        out);
    });
  }
  return storage;
}

std::optional<std::vector<uint8_t>> ContentOf(ILockBytes& bytes) {
  STATSTG status{};
  if (!Succeeded(bytes.Stat(&status, STATFLAG_NONAME))) return std::nullopt;
  // A nonzero high part means 4 GiB or more, which the 32-bit count of ReadAt cannot express.
  if (status.cbSize.LowPart == 0 || status.cbSize.HighPart != 0) return std::nullopt;
  std::vector<uint8_t> content(status.cbSize.LowPart);
  ULONG read = 0;
  if (!Succeeded(bytes.ReadAt({}, content.data(), status.cbSize.LowPart, &read))) return std::nullopt;
  return content;
}

// False when GDI refuses the metafile.
bool FillMedium(Medium& medium, const OlePreview& preview) {
  medium.hMetaFilePict = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
  if (medium.hMetaFilePict == nullptr) return false;
  // Set only once the block exists. From here the medium's destructor frees it, also when GDI
  // refuses the metafile below.
  medium.tymed = TYMED_MFPICT;
  const LockedBlock block(medium.hMetaFilePict);
  auto& picture = *static_cast<METAFILEPICT*>(block.address);
  // In MM_ANISOTROPIC the width and height are a suggested size in hundredths of a millimetre:
  // 2540 stands for one inch.
  picture = {MM_ANISOTROPIC, preview.width, preview.height,
             SetMetaFileBitsEx(static_cast<UINT>(preview.metafile.size()), preview.metafile.data())};
  return picture.hMF != nullptr;
}

// The cache must first be told of the format, then given the data, and only then saved. The
// format's aspect decides whether the picture is stored as content or as an icon.
bool SavePreview(IStorage& storage, Medium& medium, bool is_icon) {
  const ComPtr<IUnknown> object = NewDataCache();
  const auto cache = Query<IOleCache>(object.get(), IID_IOleCache);
  const auto persist = Query<IPersistStorage>(object.get(), IID_IPersistStorage);
  FORMATETC format = is_icon ? kIconFormat : kMetafileFormat;
  DWORD connection = 0;
  if (!cache || !persist || !Succeeded(cache->Cache(&format, ADVFCACHE_FORCEBUILTIN, &connection))) return false;
  // TRUE hands the metafile to the cache, but only if the call succeeds. After a failure the
  // medium keeps its type and its owner still frees it.
  if (!Succeeded(cache->SetData(&format, &medium, TRUE))) return false;
  medium.tymed = TYMED_NULL;  // the cache owns it now
  return Succeeded(persist->InitNew(&storage)) && Succeeded(persist->Save(&storage, FALSE)) &&
         Succeeded(storage.Commit(STGC_DEFAULT));
}

std::u16string ProgIdOfClass(IStorage& storage) {
  STATSTG status{};
  LPOLESTR text = nullptr;
  // STATFLAG_NONAME leaves the name out of the result, so there is no string to free. A class
  // without a registered ProgID gives an empty text.
  if (FAILED(storage.Stat(&status, STATFLAG_NONAME)) || FAILED(ProgIDFromCLSID(status.clsid, &text))) return {};
  // ProgIDFromCLSID allocates the text with the COM task allocator; the return value is copied
  // from it before this owner frees it.
  const std::unique_ptr<OLECHAR, decltype(&CoTaskMemFree)> owner(text, &CoTaskMemFree);
  return reinterpret_cast<const char16_t*>(text);
}

// Nothing when the object offers a metafile without bytes.
std::optional<std::vector<uint8_t>> MetafileOf(IDataObject& data, const FORMATETC& wanted) {
  FORMATETC format = wanted;
  Medium medium;
  // An empty vector says that the object has no such metafile, while nullopt says that it gave one
  // which cannot be read. ReadOleStorage gives up on the second only.
  if (FAILED(data.GetData(&format, &medium))) return std::vector<uint8_t>();
  const LockedBlock block(medium.hMetaFilePict);
  if (block.address == nullptr) return std::nullopt;
  const HMETAFILE metafile = static_cast<const METAFILEPICT*>(block.address)->hMF;
  // Without a buffer the call returns just the size needed.
  const UINT size = GetMetaFileBitsEx(metafile, 0, nullptr);
  std::vector<uint8_t> bytes(size);
  if (size == 0 || GetMetaFileBitsEx(metafile, size, bytes.data()) == 0) return std::nullopt;
  return bytes;
}

std::optional<FORMATETC> FindBitmapFormat(IDataObject& data) {
  constexpr ULONG kMaxFormats = 20;
  const auto list = Obtain<IEnumFORMATETC>([&](IEnumFORMATETC** out) { return data.EnumFormatEtc(DATADIR_GET, out); });
  // A data cache need not list its formats.
  if (!list) return FORMATETC{CF_DIB, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
  std::array<FORMATETC, kMaxFormats> formats{};
  ULONG count = 0;
  // Fewer than 20 formats make Next return S_FALSE, which FAILED does not count as a failure: for
  // three formats, `count` is 3 and the loop sees those three.
  if (FAILED(list->Next(kMaxFormats, formats.data(), &count))) return std::nullopt;
  std::optional<FORMATETC> found;
  // The loop goes on after a match because each entry's target device was allocated for the caller
  // and has to be freed.
  for (FORMATETC& format : std::span(formats).first(count)) {
    CoTaskMemFree(format.ptd);
    // The format returned must not carry the pointer just freed.
    format.ptd = nullptr;
    if (!found && format.cfFormat == CF_DIB && format.tymed == TYMED_HGLOBAL) found = format;
  }
  return found;
}

std::vector<uint8_t> BitmapOf(IDataObject& data) {
  std::optional<FORMATETC> format = FindBitmapFormat(data);
  Medium medium;
  if (!format || FAILED(data.GetData(&*format, &medium))) return {};
  const LockedBlock block(medium.hGlobal);
  const auto* bytes = static_cast<const uint8_t*>(block.address);
  if (bytes == nullptr) return {};
  // A DIB in global memory begins with its info header, without the file header of a BMP file.
  // GlobalSize may exceed the size first asked for, so spare bytes can follow the pixels.
  return {bytes, bytes + GlobalSize(block.handle)};
}

// Empty when the storage has no such stream, or when it claims more than the `possible` bytes of the whole storage, as
// a damaged one may: no memory is spent on a size that cannot be.
std::vector<uint8_t> StreamOf(IStorage& storage, std::string_view name, size_t possible) {
  // Widens char by char, which is right for ASCII names only.
  const std::wstring wide_name(name.begin(), name.end());
  const auto stream = Obtain<IStream>([&](IStream** out) {
    return storage.OpenStream(wide_name.c_str(), nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, out);
  });
  STATSTG status{};
  if (!stream || FAILED(stream->Stat(&status, STATFLAG_NONAME)) || status.cbSize.HighPart != 0 ||
      status.cbSize.QuadPart > possible) {
    return {};
  }
  std::vector<uint8_t> bytes(status.cbSize.LowPart);
  ULONG read = 0;
  // A read may succeed with fewer bytes than asked; such a stream counts as absent rather than
  // being returned with zeros at its end.
  if (FAILED(stream->Read(bytes.data(), status.cbSize.LowPart, &read)) || read != bytes.size()) return {};
  return bytes;
}

bool WriteStream(IStorage& storage, std::string_view name, std::span<const uint8_t> bytes) {
  const std::wstring wide_name(name.begin(), name.end());
  const auto stream = Obtain<IStream>([&](IStream** out) {
    return storage.CreateStream(wide_name.c_str(), STGM_CREATE | STGM_WRITE | STGM_SHARE_EXCLUSIVE, 0, 0, out);
  });
  ULONG written = 0;
  // The comparison also catches a size that the cast cuts off: 4,294,967,306 bytes would be
  // written as 10, and 10 is not the full size.
  return stream && Succeeded(stream->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written)) &&
         written == bytes.size();
}

}  // namespace

std::optional<std::vector<uint8_t>> StoreOlePreview(std::span<const uint8_t> storage, const OlePreview& preview) {
  Medium medium;
  // A refused metafile is no failure: the caller gets its storage back unchanged. Nullopt is left
  // for a storage that cannot be opened, saved or read back.
  if (!FillMedium(medium, preview)) return std::vector<uint8_t>(storage.begin(), storage.end());
  const MemoryStorage opened = OpenStorage(storage);
  if (!opened.root || !SavePreview(*opened.root, medium, preview.is_icon)) return std::nullopt;
  return ContentOf(*opened.bytes);
}

std::optional<OleStorageSummary> ReadOleStorage(std::span<const uint8_t> storage) {
  const MemoryStorage opened = OpenStorage(storage);
  if (!opened.root) return std::nullopt;
  const ComPtr<IUnknown> cache = NewDataCache();
  const auto persist = Query<IPersistStorage>(cache.get(), IID_IPersistStorage);
  const auto data = Query<IDataObject>(cache.get(), IID_IDataObject);
  if (!persist || !data || !Succeeded(persist->Load(opened.root.get()))) return std::nullopt;

  std::optional<std::vector<uint8_t>> metafile = MetafileOf(*data, kMetafileFormat);
  if (!metafile) return std::nullopt;
  OleStorageSummary summary;
  summary.prog_id = ProgIdOfClass(*opened.root);
  // A storage that we made for a class that the system does not know names its object in its class stream alone.
  if (summary.prog_id.empty()) summary.prog_id = ProgIdOf(StreamOf(*opened.root, kClassStream, storage.size()));
  summary.metafile = std::move(*metafile);
  // The bitmap is only a fallback, so a summary never holds both kinds of preview.
  if (summary.metafile.empty()) summary.bitmap = BitmapOf(*data);
  if (summary.metafile.empty() && summary.bitmap.empty()) {
    // Here an unreadable icon is tolerated, unlike an unreadable content metafile above: the
    // summary then simply has no preview.
    if (std::optional<std::vector<uint8_t>> icon = MetafileOf(*data, kIconFormat)) {
      summary.metafile = std::move(*icon);
      summary.is_icon = !summary.metafile.empty();
    }
  }
  summary.package = StreamOf(*opened.root, kPackageStream, storage.size());
  return summary;
}

std::optional<std::vector<uint8_t>> StorePackage(std::span<const uint8_t> file, std::u16string_view prog_id,
                                                 const OlePreview& preview) {
  // A host loads the object by the class that the system registers for its ProgID; without one it has none.
  CLSID class_id = CLSID_NULL;
  const std::wstring wide_prog_id(prog_id.begin(), prog_id.end());
  // Resets the class after a failed lookup, so that nothing the call may have left there reaches
  // the storage.
  if (prog_id.empty() || FAILED(CLSIDFromProgID(wide_prog_id.c_str(), &class_id))) class_id = CLSID_NULL;
  ClassId class_bytes{};
  static_assert(sizeof(class_id) == sizeof(class_bytes));
  std::memcpy(class_bytes.data(), &class_id, sizeof(class_id));

  MemoryStorage storage;
  storage.bytes = Obtain<ILockBytes>([](ILockBytes** out) { return CreateILockBytesOnHGlobal(nullptr, TRUE, out); });
  if (!storage.bytes) return std::nullopt;
  storage.root = Obtain<IStorage>([&](IStorage** out) {
    return StgCreateDocfileOnILockBytes(storage.bytes.get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                        out);
  });
  if (!storage.root || FAILED(storage.root->SetClass(class_id)) ||
      !WriteStream(*storage.root, kClassStream, ClassStreamOf(prog_id, class_bytes)) ||
      !WriteStream(*storage.root, kPackageStream, file)) {
    return std::nullopt;
  }
  // A metafile that GDI refuses leaves the storage without a presentation, as it leaves any other storage.
  Medium medium;
  // SavePreview commits by itself; without a preview the commit has to happen here, before the
  // bytes are copied out.
  const bool saved = FillMedium(medium, preview) ? SavePreview(*storage.root, medium, preview.is_icon)
                                                 : Succeeded(storage.root->Commit(STGC_DEFAULT));
  if (!saved) return std::nullopt;
  return ContentOf(*storage.bytes);
}

}  // namespace vzdocx::platform
