// The subcommands, and what they say when they fail.
#include "command.h"

#include "files.h"
#include "vzdocx/filter.h"

namespace vzdocx::host {
namespace {

namespace fs = std::filesystem;

constexpr int kUsageError = 64;  // none of the filter's codes

constexpr const char* kUsage = R"(Usage:
  vzdocx import IN.docx OUT.block   convert a DOCX package into the host's document block
  vzdocx export IN.block OUT.docx   convert a document block into a DOCX package
  vzdocx convert IN.docx OUT.docx   import, then export the unchanged block
  vzdocx info                       show how the filter describes itself
  vzdocx --help                     show this text

The exit code is the filter's result code, or 64 for a wrong command line.
A failure leaves the output file as it was.
)";

const char* MeaningOf(uint16_t code) {
  switch (code) {
    case VZ_UNUSABLE_INPUT: return "not a usable DOCX package or document block";
    case VZ_INVALID_CONTENT: return "malformed content";
    case VZ_OUT_OF_MEMORY: return "out of memory";
    case VZ_READ_ERROR: return "cannot be read";
    case VZ_WRITE_ERROR: return "cannot be written";
    case VZ_UNSUPPORTED_VERSION: return "unsupported host interface version";
    default: return "internal error, or a document beyond the host's limits";
  }
}

// The slot becomes an owned block only after success. On failure it is left alone, and the failure
// names the input file, even when the export was the step that failed.
Block TakeResult(uint16_t code, uint64_t slot, const fs::path& input) {
  if (code != VZ_SUCCESS) throw Failure{code, input};
  return Block(reinterpret_cast<void*>(slot));  // NOLINT(performance-no-int-to-ptr)
}

Block Import(const Block& package, const fs::path& input) {
  HostFilterParams params{};
  params.version = VZ_HOST_VERSION;
  params.options = VZ_OPTION_LINKS | VZ_OPTION_FIELDS;
  // The slot has two roles: it carries the host version in, and the handle of the new block out.
  uint64_t slot = VZ_HOST_VERSION;
  const uint16_t code = VZ_Import(package.get(), VZ_NO_FILE, nullptr, &slot, &params, nullptr);
  return TakeResult(code, slot, input);
}

Block Export(const Block& document, const fs::path& input) {
  uint64_t slot = 0;
  const uint16_t code = VZ_Export(document.get(), VZ_NO_FILE, &slot, nullptr, nullptr);
  return TakeResult(code, slot, input);
}

std::string Describe() {
  FilterInfoRecord info{};
  // Must be set before the call, since it tells the filter how many bytes it may fill.
  info.size = sizeof(info);
  GetFilterInfo(&info);
  std::string text = "vzdocx, a DOCX import and export filter\n";
  text += "host interface version: " + std::to_string(info.host_versions[0]) + "\n";
  text += "description: " + std::to_string(info.description);
  for (const uint16_t value : info.description_values) text += " " + std::to_string(value);
  return text + "\n";
}

Outcome Report(const Failure& failure) {
  // The path may be UTF-16 inside, while the outcome promises UTF-8. The copy below is needed
  // because char8_t strings do not convert to std::string.
  const std::u8string name = failure.file.u8string();
  return {.exit_code = failure.code,
          .error = "vzdocx: " + std::string(name.begin(), name.end()) + ": " + MeaningOf(failure.code) + " (code " +
                   std::to_string(failure.code) + ")\n"};
}

// The two tests make three commands out of one path: import skips the second step, export skips
// the first, and convert takes both. The output is not touched until the conversion has succeeded.
Outcome Convert(const fs::path& verb, const fs::path& input, const fs::path& output) {
  try {
    Block block = LoadFile(input);
    // The new block is complete before the assignment frees the old one, so both are in memory for
    // a while.
    if (verb != "export") block = Import(block, input);
    if (verb != "import") block = Export(block, input);
    SaveFile(output, block);
    return {};
  } catch (const Failure& failure) {
    return Report(failure);
  } catch (const std::bad_alloc&) {
    // Covers the command's own allocations, such as the buffer in LoadFile. The input is named
    // wherever memory ran out.
    return Report({VZ_OUT_OF_MEMORY, input});
  }
}

}  // namespace

Outcome RunCommand(const std::vector<fs::path>& arguments) {
  for (const fs::path& argument : arguments) {
    // Help wins in any position, so convert a.docx -h prints the usage and exits with 0 without
    // converting.
    if (argument == "--help" || argument == "-h") return {.output = kUsage};
  }
  const fs::path verb = arguments.empty() ? fs::path() : arguments.front();
  if (verb == "info" && arguments.size() == 1) return {.output = Describe()};
  // The count includes the verb. A missing or extra file name falls through to the usage error, as
  // does an empty command line.
  if ((verb == "import" || verb == "export" || verb == "convert") && arguments.size() == 3) {
    return Convert(verb, arguments[1], arguments[2]);
  }
  return {.exit_code = kUsageError, .error = kUsage};
}

}  // namespace vzdocx::host
