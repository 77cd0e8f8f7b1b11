// The vzdocx command, run as a program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "support/host_calls.h"
#include "support/host_system.h"
#include "support/package_builder.h"
#include "support/written_package.h"
#include "support/zip_builder.h"

namespace vzdocx::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the built command as a program and judges it by its exit code, its output and the files it
// leaves. Each test has a folder of its own, made by the constructor and removed with its contents
// by the destructor. Write() puts an input there and returns its path for the argument list.
// Command() replaces said_ on each call, so a test has to check the text before the next run.
class CommandTest : public testing::Test {
 protected:
  CommandTest() { fs::create_directory(folder_); }
  ~CommandTest() override { fs::remove_all(folder_); }

  int Command(std::vector<fs::path> arguments) {
    arguments.insert(arguments.begin(), VZDOCX_COMMAND);
    const TempFile output;
    const int code = RunProgram(arguments, output);
    said_ = AsString(output.content());
    return code;
  }

  fs::path Write(const fs::path& name, const ByteBuffer& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << AsString(bytes);
    return folder_ / name;
  }

  static ByteBuffer Read(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }

  // The random number keeps tests that run at the same time out of each other's folder.
  const fs::path folder_ = fs::temp_directory_path() / ("vzdocx-test-" + std::to_string(std::random_device()()));
  std::string said_;
};

TEST_F(CommandTest, ImportsExportsAndConverts) {
  const ByteBuffer package = Package(Paragraph("Grüße")).Build();
  const fs::path input = Write(u8"письмо 日本.docx", package);
  const fs::path block = folder_ / u8"блок.block";
  ASSERT_EQ(Command({"import", input, block}), 0) << said_;
  EXPECT_EQ(Read(block), CallImport(package).bytes);

  // The old file has 1000 * 23 = 23000 bytes, so the size check below shows that it was cut off
  // and not just overwritten at its start.
  const fs::path output = Write("out.docx", AsBytes(Repeat("an earlier, longer file", 1000)));
  ASSERT_EQ(Command({"export", block, output}), 0) << said_;
  EXPECT_EQ(WrittenPackage(Read(output)).body().Text(), "Grüße");
  EXPECT_LT(fs::file_size(output), 23000u);

  // Input and output are the same file, so the input has to be read in full before it is replaced.
  ASSERT_EQ(Command({"convert", input, input}), 0) << said_;
  EXPECT_EQ(said_, "");
  const WrittenPackage converted(Read(input));
  EXPECT_EQ(converted.body().Text(), "Grüße");
  EXPECT_EQ(converted.Xml("docProps/app.xml").Text("Application"), "VZ_WDF 19.0.142.501");
}

TEST_F(CommandTest, FailsInOneLineAndLeavesNoTrace) {
  const fs::path good = Write("good.docx", Package().Build());
  const fs::path earlier = Write("earlier", AsBytes("earlier"));
  const fs::path fresh = folder_ / "fresh";
  const struct {
    std::vector<fs::path> arguments;
    int code;
    const char* message;
  } kCases[] = {
      {{"import", Write(u8"Ω.docx", AsBytes("text")), earlier}, 1, "Ω.docx: not a usable"},
      {{"export", Write("empty", {}), fresh}, 1, "empty: not a usable"},
      {{"convert", Write("bad.docx", Package("<w:p>").Build()), earlier}, 2, "bad.docx: malformed content"},
      {{"import", folder_ / "missing", fresh}, 4, "missing: cannot be read"},
      {{"import", folder_, fresh}, 4, "cannot be read"},
      {{"convert", good, fresh / "out.docx"}, 5, "out.docx: cannot be written"},
      {{"convert", good, folder_}, 5, "cannot be written"},
  };
  const auto count_files = [&] { return std::distance(fs::directory_iterator(folder_), {}); };
  // Counted after kCases has written its inputs, so a higher count at the end means that a failed
  // run left something behind.
  const auto files = count_files();
  for (const auto& [arguments, code, message] : kCases) {
    EXPECT_EQ(Command(arguments), code) << message;
    EXPECT_THAT(said_, HasSubstr(message));
    // The first line break is also the last character, so the message is exactly one line. An
    // empty text would pass too, npos being equal to 0 - 1, but the check above rules that out.
    EXPECT_EQ(said_.find('\n'), said_.size() - 1) << said_;
  }
  EXPECT_EQ(count_files(), files);
  EXPECT_EQ(AsString(Read(earlier)), "earlier");
}

TEST_F(CommandTest, ExplainsItself) {
  EXPECT_EQ(Command({"info"}), 0);
  EXPECT_THAT(said_, HasSubstr("host interface version: 1800"));
  EXPECT_EQ(Command({"--help"}), 0);
  EXPECT_THAT(said_, HasSubstr("vzdocx convert IN.docx OUT.docx"));
  for (const std::vector<fs::path>& arguments : {std::vector<fs::path>{}, {"import", "one"}, {"print", "a", "b"}}) {
    EXPECT_EQ(Command(arguments), 64);
    EXPECT_THAT(said_, HasSubstr("Usage:"));
  }
}

}  // namespace
}  // namespace vzdocx::test
