// Files, pages and programs through POSIX calls.
#include "support/host_system.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

namespace vzdocx::test {
namespace {

// The handle is the descriptor's number itself in the shape of a pointer, so it must not be
// dereferenced.
int Descriptor(void* handle) { return static_cast<int>(reinterpret_cast<intptr_t>(handle)); }

}  // namespace

// The content is written through a first descriptor and the file opened again by name, which gives
// the requested access and position 0. Access::kNone opens it for writing alone.
TempFile::TempFile(std::span<const uint8_t> content, Access access) {
  std::string path = testing::TempDir() + "vzdocx-XXXXXX";
  const int created = mkstemp(path.data());
  EXPECT_EQ(write(created, content.data(), content.size()), static_cast<ssize_t>(content.size()));
  close(created);
  const intptr_t file = open(path.c_str(), access == Access::kReadWrite ? O_RDWR
                                           : access == Access::kRead    ? O_RDONLY
                                                                        : O_WRONLY);
  handle_ = reinterpret_cast<void*>(file);  // NOLINT(performance-no-int-to-ptr)
  // The name goes at once, but the file lives until its last descriptor is closed.
  unlink(path.c_str());
}

TempFile::~TempFile() { close(Descriptor(handle_)); }

void TempFile::Seek(uint64_t position) { lseek(Descriptor(handle_), static_cast<off_t>(position), SEEK_SET); }

uint64_t TempFile::position() const { return lseek(Descriptor(handle_), 0, SEEK_CUR); }

// pread takes its own offset, which keeps the position unchanged. The file must be open for
// reading.
ByteBuffer TempFile::content() const {
  struct stat status {};
  fstat(Descriptor(handle_), &status);
  ByteBuffer bytes(status.st_size);
  EXPECT_EQ(pread(Descriptor(handle_), bytes.data(), bytes.size(), 0), status.st_size);
  return bytes;
}

// One page more than asked for is mapped without access, and all but that last one are then
// opened, so a step past end() faults.
Pages::Pages(size_t count) : size_(count * kPageSize) {
  begin_ = static_cast<uint8_t*>(mmap(nullptr, size_ + kPageSize, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  EXPECT_EQ(mprotect(begin_, size_, PROT_READ | PROT_WRITE), 0);
}

// Rounds down and adds one, so at least one zero byte follows the content: 4096 bytes take 2
// pages, and none take 1.
Pages::Pages(std::span<const uint8_t> bytes) : Pages(bytes.size() / kPageSize + 1) {
  std::copy(bytes.begin(), bytes.end(), begin_);
}

Pages::~Pages() { munmap(begin_, size_ + kPageSize); }

void Pages::Protect(size_t page, Access access) {
  const int protection = access == Access::kNone   ? PROT_NONE
                         : access == Access::kRead ? PROT_READ
                                                   : PROT_READ | PROT_WRITE;
  EXPECT_EQ(mprotect(begin_ + page * kPageSize, kPageSize, protection), 0);
}

size_t HostileDepth() { return 100000; }

bool KeepsCarriageReturnReferences() { return true; }

// The thread gets the address of `work`, which stays valid because the join comes before the
// return.
void RunWithStack(size_t bytes, std::function<void()> work) {
  const auto run = [](void* function) -> void* {
    (*static_cast<std::function<void()>*>(function))();
    return nullptr;
  };
  pthread_attr_t attributes{};
  pthread_attr_init(&attributes);
  EXPECT_EQ(pthread_attr_setstacksize(&attributes, bytes), 0);
  pthread_t thread{};
  // On failure this leaves the function, and the work does not run.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

int RunProgram(const std::vector<std::filesystem::path>& arguments, const TempFile& output) {
  // The extra element stays null and ends the list for execv.
  std::vector<char*> list(arguments.size() + 1);
  for (size_t i = 0; i < arguments.size(); ++i) list[i] = const_cast<char*>(arguments[i].c_str());
  const pid_t child = fork();
  if (child == 0) {
    dup2(Descriptor(output.handle()), STDOUT_FILENO);
    dup2(Descriptor(output.handle()), STDERR_FILENO);
    // execv returns only on failure, with -1, which the parent sees as exit code 255. _exit skips
    // the exit handlers and buffered output copied from the parent.
    _exit(execv(list[0], list.data()));
  }
  int status = 0;
  // A program that a signal ended has no exit code and gives -1.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vzdocx::test
