// Files, pages, a window and programs through the Windows API.
#include "support/host_system.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "system_api.h"

namespace vzdocx::test {
namespace {

// Lets the file be opened again while a handle to it is open. Sharing deletion matters for
// TempFile: while a handle with FILE_FLAG_DELETE_ON_CLOSE is open, Windows refuses another open
// that does not share it.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// `position` goes in as the distance and comes back as the new absolute position. A distance of 0
// from FILE_CURRENT therefore reads the position without moving it.
uint64_t MovePosition(HANDLE file, uint64_t distance, DWORD origin) {
  LARGE_INTEGER position{};
  position.QuadPart = static_cast<LONGLONG>(distance);
  EXPECT_TRUE(SetFilePointerEx(file, position, &position, origin));
  return position.QuadPart;
}

// The user data is null while the window is being created and again once the destructor has
// cleared it, so those messages get the default handling, which creation needs to succeed. In
// between, the procedure answers every message, and gets `lparam` as a pointer but not `wparam`.
LRESULT CALLBACK ForwardMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* procedure = reinterpret_cast<HostWindow::Procedure*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (procedure == nullptr) return DefWindowProcA(window, message, wparam, lparam);
  return (*procedure)(message, reinterpret_cast<void*>(lparam));
}

}  // namespace

// GetTempFileNameW with the number 0 creates the file itself, hence OPEN_EXISTING in both opens.
// The content is written through a handle of its own, because the final one may have no right to
// write; that one then starts at position 0.
TempFile::TempFile(std::span<const uint8_t> content, Access access) {
  wchar_t path[MAX_PATH] = {};
  GetTempFileNameW(std::filesystem::temp_directory_path().c_str(), L"vz", 0, path);
  const HANDLE created = CreateFileW(path, GENERIC_WRITE, kShareAll, nullptr, OPEN_EXISTING, 0, nullptr);
  DWORD count = 0;
  EXPECT_TRUE(content.empty() ||
              WriteFile(created, content.data(), static_cast<DWORD>(content.size()), &count, nullptr));
  CloseHandle(created);
  const DWORD rights = access == Access::kReadWrite ? GENERIC_READ | GENERIC_WRITE
                       : access == Access::kRead    ? GENERIC_READ
                                                    : GENERIC_WRITE;
  // The flag belongs on this handle and not on the first, whose closing would already delete the
  // file.
  handle_ = CreateFileW(path, rights, kShareAll, nullptr, OPEN_EXISTING, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
}

TempFile::~TempFile() { CloseHandle(handle_); }

void TempFile::Seek(uint64_t position) { MovePosition(handle_, position, FILE_BEGIN); }

uint64_t TempFile::position() const { return MovePosition(handle_, 0, FILE_CURRENT); }

// Reads through the same handle that the test uses, so it puts the position back afterwards.
// Unless the file is empty, the handle needs the right to read.
ByteBuffer TempFile::content() const {
  const uint64_t before = position();
  ByteBuffer bytes(GetFileSize(handle_, nullptr));
  DWORD count = 0;
  MovePosition(handle_, 0, FILE_BEGIN);
  EXPECT_TRUE(bytes.empty() || ReadFile(handle_, bytes.data(), static_cast<DWORD>(bytes.size()), &count, nullptr));
  MovePosition(handle_, before, FILE_BEGIN);
  return bytes;
}

// Reserves one page more than it commits. With a count of 2, three pages are reserved and the
// third stays inaccessible, so an access just past the end faults instead of reading a neighbor's
// memory.
Pages::Pages(size_t count) : size_(count * kPageSize) {
  begin_ = static_cast<uint8_t*>(VirtualAlloc(nullptr, size_ + kPageSize, MEM_RESERVE, PAGE_NOACCESS));
  EXPECT_EQ(VirtualAlloc(begin_, size_, MEM_COMMIT, PAGE_READWRITE), begin_);
}

// There is always at least one page: 0 bytes take one, and exactly kPageSize bytes take two.
// Committed memory starts as zeros, so zeros follow the copied bytes.
Pages::Pages(std::span<const uint8_t> bytes) : Pages(bytes.size() / kPageSize + 1) {
  std::copy(bytes.begin(), bytes.end(), begin_);
}

// MEM_RELEASE requires the size 0 and frees the whole reservation, the extra page included.
Pages::~Pages() { VirtualFree(begin_, 0, MEM_RELEASE); }

// `page` counts from 0 and must be below the count of committed pages, since VirtualProtect fails
// on memory that is only reserved.
void Pages::Protect(size_t page, Access access) {
  const DWORD protection = access == Access::kNone   ? PAGE_NOACCESS
                           : access == Access::kRead ? PAGE_READONLY
                                                     : PAGE_READWRITE;
  DWORD previous = 0;
  EXPECT_TRUE(VirtualProtect(begin_ + page * kPageSize, kPageSize, protection, &previous));
}

HostWindow::HostWindow(Procedure procedure) : procedure_(std::move(procedure)) {
  WNDCLASSA type{};
  type.lpfnWndProc = ForwardMessage;
  type.lpszClassName = "vzdocx test host";
  RegisterClassA(&type);  // Only the first call succeeds, and one is enough.
  // HWND_MESSAGE makes a window that is never shown and only receives messages.
  const HWND window = CreateWindowA(type.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
  EXPECT_NE(window, nullptr);
  // The window keeps the address of the member, so this object must stay where it is for as long
  // as the window exists.
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&procedure_));
  handle_ = window;
}

HostWindow::~HostWindow() {
  // Cleared first, so that the messages sent by DestroyWindow do not reach the test's procedure.
  SetWindowLongPtrA(static_cast<HWND>(handle_), GWLP_USERDATA, 0);
  DestroyWindow(static_cast<HWND>(handle_));
}

// Wine's MSXML walks through all open elements for each tag.
size_t HostileDepth() { return 6000; }

// Wine's MSXML turns such a reference into a line feed; MSXML keeps it.
bool KeepsCarriageReturnReferences() {
  // ntdll.dll is loaded in every process, and Wine's has this additional export.
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") == nullptr;
}

void RunWithStack(size_t bytes, std::function<void()> work) {
  const auto run = [](void* function) -> DWORD {
    (*static_cast<std::function<void()>*>(function))();
    return 0;
  };
  // With the flag, `bytes` is the reserved stack, the limit that deep recursion runs into; without
  // it, it would be the size committed at the start. `work` is passed by address, which holds
  // because this function waits for the thread.
  HANDLE thread = CreateThread(nullptr, bytes, run, &work, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  ASSERT_NE(thread, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

int RunProgram(const std::vector<std::filesystem::path>& arguments, const TempFile& output) {
  std::wstring line;
  for (const std::filesystem::path& argument : arguments) line += L'"' + argument.native() + L"\" ";
  // The child gets the handle only if it is marked inheritable and CreateProcessW is told to
  // inherit handles.
  SetHandleInformation(output.handle(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = startup.hStdError = output.handle();
  PROCESS_INFORMATION child{};
  // The program is also the first item of `line`, so the child sees its own path as argument 0.
  // CreateProcessW may write into the command line, hence the mutable data().
  if (!CreateProcessW(arguments.front().c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &child)) {
    return -1;
  }
  // Before the process has ended, the exit code would read as STILL_ACTIVE.
  WaitForSingleObject(child.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(child.hProcess, &code);
  CloseHandle(child.hThread);
  CloseHandle(child.hProcess);
  return static_cast<int>(code);
}

}  // namespace vzdocx::test
