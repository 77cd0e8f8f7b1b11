// The vzdocx command: a small stand-in for the host.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vzdocx::host {

struct Outcome {
  int exit_code = 0;
  std::string output{};  // UTF-8, as is the error
  std::string error{};
};

// The arguments come without the program's name, in the system's own encoding.
Outcome RunCommand(const std::vector<std::filesystem::path>& arguments);

}  // namespace vzdocx::host
