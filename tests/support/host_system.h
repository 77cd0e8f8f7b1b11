// What a host has from its operating system: files, pages of memory, a window and other programs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

#include "core/byte_buffer.h"

namespace vzdocx::test {

enum class Access { kNone, kRead, kReadWrite };

// An open file that is removed at the end. It begins at position 0.
class TempFile {
 public:
  explicit TempFile(std::span<const uint8_t> content = {}, Access access = Access::kReadWrite);
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  void* handle() const { return handle_; }
  void Seek(uint64_t position);
  uint64_t position() const;
  // Leaves the position alone.
  ByteBuffer content() const;

 private:
  void* handle_ = nullptr;
};

// Zero-filled pages that form a memory region of their own, followed by a page that cannot be touched.
// The only safe home for a package that is imported by its address.
class Pages {
 public:
  static constexpr size_t kPageSize = 4096;

  explicit Pages(size_t count);
  // Enough pages for the bytes, which are copied to their start.
  explicit Pages(std::span<const uint8_t> bytes);
  ~Pages();
  Pages(const Pages&) = delete;
  Pages& operator=(const Pages&) = delete;

  uint8_t* begin() const { return begin_; }
  uint8_t* end() const { return begin_ + size_; }
  void Protect(size_t page, Access access);

 private:
  uint8_t* begin_ = nullptr;
  size_t size_ = 0;
};

// A parent window for HostFilterParams. The procedure gets each message and its lParam, and returns the answer.
class HostWindow {
 public:
  using Procedure = std::function<intptr_t(unsigned message, void* argument)>;

  explicit HostWindow(Procedure procedure);
  ~HostWindow();
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  void* handle() const { return handle_; }

 private:
  Procedure procedure_;
  void* handle_ = nullptr;
};

// A depth of elements far beyond that of any real document, which the system's XML parser still reads in good time.
size_t HostileDepth();

// Whether the system's XML parser hands on a carriage return written as a character reference as it is.
bool KeepsCarriageReturnReferences();

// Runs the work on a thread of its own, whose stack has that size, and waits for it.
void RunWithStack(size_t bytes, std::function<void()> work);

// Runs the program that the first argument names, with both its outputs going to the file. Returns its exit code.
int RunProgram(const std::vector<std::filesystem::path>& arguments, const TempFile& output);

}  // namespace vzdocx::test
