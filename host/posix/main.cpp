// The command's entry where arguments are bytes.
#include <csignal>
#include <cstdio>

#include "command.h"

int main(int count, char** arguments) {
  // A limit on the size of files is then a write error like any other, and the draft is removed.
  std::signal(SIGXFSZ, SIG_IGN);
  const vzdocx::host::Outcome outcome = vzdocx::host::RunCommand({arguments + 1, arguments + count});
  std::fputs(outcome.output.c_str(), stdout);
  std::fputs(outcome.error.c_str(), stderr);
  return outcome.exit_code;
}
