// Reading a file, and writing one so that a failure leaves no trace.
#include "files.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <random>
#include <string>

#include "system_api.h"
#include "vzdocx/filter.h"

namespace vzdocx::host {
namespace {

namespace fs = std::filesystem;

bool WriteAndClose(std::ofstream& file, const Block& block) {
  // The handle of a movable block is not an address, so the block must be locked while its bytes
  // are read.
  file.write(static_cast<const char*>(GlobalLock(block.get())), static_cast<std::streamsize>(GlobalSize(block.get())));
  GlobalUnlock(block.get());
  // Buffered bytes may reach the file only now, so the test for failure has to come after closing.
  file.close();
  return !file.fail();
}

bool WriteBesideAndRename(const fs::path& path, const fs::file_status& earlier, const Block& block) {
  std::random_device random;
  // In the folder of the target, because a rename cannot cross file systems.
  const fs::path draft = path.parent_path() / (".vzdocx-" + std::to_string(random()) + std::to_string(random()));
  std::ofstream file(draft, std::ios::binary);
  std::error_code error;
  // A failure here is let pass: the error code is set anew by the rename.
  if (fs::exists(earlier)) fs::permissions(draft, earlier.permissions(), error);
  const bool written = WriteAndClose(file, block);
  if (written) fs::rename(draft, path, error);
  if (written && !error) return true;
  fs::remove(draft, error);
  return false;
}

}  // namespace

void BlockDeleter::operator()(void* handle) const { GlobalFree(handle); }

Block LoadFile(const fs::path& path) {
  // Read to the end rather than by size, so that a pipe will do.
  std::ifstream file(path, std::ios::binary);
  std::string bytes;
  std::array<char, 65536> piece{};
  while (file.read(piece.data(), piece.size()).gcount() > 0) bytes.append(piece.data(), file.gcount());
  // A file that could not be opened never reaches its end, so testing for the end catches it as
  // well.
  if (file.bad() || !file.eof()) throw Failure{VZ_READ_ERROR, path};

  // An empty file asks for zero bytes and gets a discarded block. Locking that gives null, and the
  // copy then has nothing to write.
  Block block(GlobalAlloc(GMEM_MOVEABLE, bytes.size()));
  if (block == nullptr) throw Failure{VZ_OUT_OF_MEMORY, path};
  std::copy(bytes.begin(), bytes.end(), static_cast<char*>(GlobalLock(block.get())));
  GlobalUnlock(block.get());
  return block;
}

void SaveFile(const fs::path& path, const Block& block) {
  std::error_code error;
  // Follows links, so a link to a regular file takes the second branch below.
  const fs::file_status earlier = fs::status(path, error);
  if (fs::exists(earlier) && !fs::is_regular_file(earlier)) {
    std::ofstream device(path, std::ios::binary);  // A pipe or device must not be replaced.
    if (WriteAndClose(device, block)) return;
  } else {
    // Resolving the link lets the rename replace the file it leads to and keep the link. If that
    // fails the path is empty, and the write error follows.
    const fs::path target = fs::exists(earlier) ? fs::canonical(path, error) : path;  // nor must a link
    if (!target.empty() && WriteBesideAndRename(target, earlier, block)) return;
  }
  throw Failure{VZ_WRITE_ERROR, path};
}

}  // namespace vzdocx::host
