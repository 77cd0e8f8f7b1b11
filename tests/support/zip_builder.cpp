// The fields of a ZIP archive, one after the other.
#include "support/zip_builder.h"

#include <zlib.h>

namespace vzdocx::test {
namespace {

// Writes the low bytes of the value in little-endian order, as many as the type has: 0x1234 as
// uint16_t gives 34 12. Higher bytes are dropped. The type must be named in the call, which also
// tells this apart from the overload for text.
template <typename Integer>
void Put(ByteBuffer& out, size_t value) {
  for (size_t i = 0; i < sizeof(Integer); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void Put(ByteBuffer& out, std::string_view bytes) { out.insert(out.end(), bytes.begin(), bytes.end()); }

// compress2 produces a zlib stream, while a ZIP entry holds the bare deflate data, so the two
// bytes in front and the four of the checksum at the end are cut. `size` goes in as the room
// available and comes back as the length written.
std::string Deflate(const std::string& content) {
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string wrapped(size, '\0');
  compress2(reinterpret_cast<Bytef*>(wrapped.data()), &size, reinterpret_cast<const Bytef*>(content.data()),
            static_cast<uLong>(content.size()), Z_BEST_SPEED);
  constexpr size_t kZlibHeader = 2;
  constexpr size_t kZlibTrailer = 4;
  return wrapped.substr(kZlibHeader, size - kZlibHeader - kZlibTrailer);
}

// The fields that the local header and the central record share.
void PutEntryInfo(ByteBuffer& out, const ZipEntry& entry, size_t stored_size, bool with_sizes) {
  // The CRC covers the content before compression. The entry's optional values replace the
  // computed ones, so a test can write a record that contradicts its data.
  const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(entry.content.data()), entry.content.size());
  Put<uint16_t>(out, entry.version_needed);
  // Bit 3 announces that the sizes are not in the local header, where BuildZip then has zeros
  // written; the central record has the numbers either way.
  Put<uint16_t>(out, entry.data_descriptor ? 0x8 : 0);
  Put<uint16_t>(out, entry.method);
  Put<uint32_t>(out, 0);  // time and date
  Put<uint32_t>(out, with_sizes ? entry.crc.value_or(crc) : 0);
  Put<uint32_t>(out, with_sizes ? entry.compressed_size.value_or(stored_size) : 0);
  Put<uint32_t>(out, with_sizes ? entry.size.value_or(entry.content.size()) : 0);
  Put<uint16_t>(out, entry.name.size());
  Put<uint16_t>(out, 0);  // extra field
}

}  // namespace

// Writes local headers with their data to one buffer and the central records to another, which
// goes behind all entries at the end.
ByteBuffer BuildZip(const std::vector<ZipEntry>& entries) {
  ByteBuffer archive;
  ByteBuffer directory;
  for (const ZipEntry& entry : entries) {
    // Content under any method other than deflate is stored as it is, while the record still names
    // that method.
    const std::string stored = entry.method == Z_DEFLATED ? Deflate(entry.content) : entry.content;
    Put(directory, "PK\1\2");
    Put<uint16_t>(directory, 20);  // version made by
    PutEntryInfo(directory, entry, stored.size(), /*with_sizes=*/true);
    Put<uint16_t>(directory, 0);  // comment
    Put<uint64_t>(directory, 0);  // disk and attributes
    // The offset of the local header, correct only because nothing of this entry is in `archive`
    // yet.
    Put<uint32_t>(directory, archive.size());
    Put(directory, entry.name);

    Put(archive, "PK\3\4");
    PutEntryInfo(archive, entry, stored.size(), !entry.data_descriptor);
    Put(archive, entry.name);
    Put(archive, stored);
  }

  // Taken before the directory is appended, as the end record needs the place where it starts.
  const size_t directory_offset = archive.size();
  archive.insert(archive.end(), directory.begin(), directory.end());
  Put(archive, "PK\5\6");
  Put<uint32_t>(archive, 0);  // disks
  // The count on this disk, then the total; they are equal in an archive of one disk.
  Put<uint16_t>(archive, entries.size());
  Put<uint16_t>(archive, entries.size());
  Put<uint32_t>(archive, directory.size());
  Put<uint32_t>(archive, directory_offset);
  Put<uint16_t>(archive, 0);  // comment
  return archive;
}

}  // namespace vzdocx::test
