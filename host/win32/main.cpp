// The command's entry where arguments are UTF-16.
#include <cstdio>

#include "command.h"
#include "system_api.h"

int wmain(int count, wchar_t** arguments) {
  const vzdocx::host::Outcome outcome = vzdocx::host::RunCommand({arguments + 1, arguments + count});
  // The console outlives us, so it gets its code page back.
  const UINT code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
  std::fputs(outcome.output.c_str(), stdout);
  std::fputs(outcome.error.c_str(), stderr);
  std::fflush(nullptr);
  SetConsoleOutputCP(code_page);
  return outcome.exit_code;
}
