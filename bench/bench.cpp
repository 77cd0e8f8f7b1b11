// Times the import and export of the given files, each beside the work that no filter can avoid.
#include <benchmark/benchmark.h>
#include <expat.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

#include "core/zip/zip_package.h"
#include "hostdoc/bytes.h"
#include "support/host_calls.h"

namespace vzdocx::bench {
namespace {

using test::HostMemory;

// The input is set up before the loop, because the library times only the rounds. The parameters
// are made inside it, as an import writes page values into them and each round must start from the
// same state.
void Import(benchmark::State& state, const ByteBuffer& package) {
  const HostMemory input(package);
  for ([[maybe_unused]] auto round : state) {
    HostFilterParams params = test::MakeParams();
    uint64_t slot = 0;
    VZ_Import(input.handle(), VZ_NO_FILE, nullptr, &slot, &params, nullptr);
    const HostMemory result(slot);
  }
}

// Inflates every part, and parses each XML part once without looking at the events.
void ImportFloor(benchmark::State& state, const ByteBuffer& package) {
  ZipPackage zip;
  if (!zip.Open(package)) return state.SkipWithError("not a ZIP archive");
  for ([[maybe_unused]] auto round : state) {
    for (const auto& [name, part] : zip.parts()) {
      // Inflated before the name is looked at, so that the parts that are not XML count towards
      // the floor as well.
      const ByteBuffer content = part.GetDataOrThrow();
      if (!name.ends_with(".xml") && !name.ends_with(".rels")) continue;
      // An expat parser serves one document, so each part gets its own. The space separates the
      // namespace from the local name in the names it reports.
      const std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreateNS(nullptr, ' '),
                                                                           XML_ParserFree);
      XML_SetElementHandler(
          parser.get(), [](void*, const char*, const char**) {}, [](void*, const char*) {});
      XML_Parse(parser.get(), CharsOf(content).data(), static_cast<int>(content.size()), XML_TRUE);
    }
  }
}

void Export(benchmark::State& state, const ByteBuffer& block) {
  const HostMemory input(block);
  for ([[maybe_unused]] auto round : state) {
    uint64_t slot = 0;
    VZ_Export(input.handle(), VZ_NO_FILE, &slot, nullptr, nullptr);
    const HostMemory result(slot);
  }
}

// Deflates and checksums the parts that the export wrote.
void ExportFloor(benchmark::State& state, const ByteBuffer& exported) {
  ZipPackage zip;
  if (!zip.Open(exported)) return state.SkipWithError("not a ZIP archive");
  std::vector<ByteBuffer> contents;
  // Inflating happens ahead of the loop, so that the rounds hold nothing but SetData on a new
  // part.
  for (const auto& entry : zip.parts()) contents.push_back(entry.second.GetDataOrThrow());
  for ([[maybe_unused]] auto round : state) {
    for (const ByteBuffer& content : contents) Part().SetData(content);
  }
}

// Converts the file once to obtain the inputs: the imported block feeds the export benchmark, and
// the exported package feeds its floor. False makes main stop before anything is measured.
bool RegisterFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const ByteBuffer package(std::istreambuf_iterator<char>(file), {});
  const test::CallResult block = test::CallImport(package);
  const test::CallResult exported = test::CallExport(block.bytes);
  if (exported.code != VZ_SUCCESS) return false;

  const auto add = [&](const char* name, auto run, const ByteBuffer& input) {
    // The library copies the input into the registered benchmark. The copy is needed, as nothing
    // runs until main has registered the files, and by then this function's buffers are gone.
    benchmark::RegisterBenchmark((path + name).c_str(), run, input)->Unit(benchmark::kMillisecond);
  };
  add("/import", Import, package);
  add("/import floor", ImportFloor, package);
  add("/export", Export, block.bytes);
  add("/export floor", ExportFloor, exported.bytes);
  return true;
}

}  // namespace
}  // namespace vzdocx::bench

int main(int argc, char** argv) {
  // Takes the library's own flags out of argv and lowers argc, so that main can treat what is left
  // after the program's name as files.
  benchmark::Initialize(&argc, argv);
  for (const char* path : std::span(argv + 1, argv + argc)) {
    if (vzdocx::bench::RegisterFile(path)) continue;
    std::cerr << path << ": cannot be converted\n";
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
