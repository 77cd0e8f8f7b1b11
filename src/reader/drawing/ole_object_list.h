// The embedded OLE objects of the document, which their preview pictures refer to by a 1-based index.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "hostdoc/ole_object.h"

namespace vzdocx::reader {

// How an object names its shape: o:OLEObject by the name of a VML shape, w:objectEmbed by the id of a drawing.
enum class OleSource : uint8_t { kVml, kDrawingMl };

class OleObjectList {
 public:
  // Shape names are not unique in a document, so an object is found only until the next w:pict or w:object begins.
  void ForgetKeys() { by_key_.clear(); }

  void Add(OleSource source, uint32_t key, std::u16string part_name, std::u16string prog_id, OleAspect aspect) {
    objects_.push_back({std::move(part_name), std::move(prog_id), aspect});
    by_key_.try_emplace({source, key}, static_cast<uint32_t>(objects_.size()));
  }

  // The first object with that key, or 0.
  uint32_t FindOleObject(OleSource source, uint32_t key) const {
    const auto found = by_key_.find({source, key});
    return found == by_key_.end() ? 0 : found->second;
  }

  // No object for 0.
  OleEmbedding Embedding(uint32_t index) const {
    if (index == 0) return {};
    const Entry& entry = objects_.at(index - 1);
    return {entry.part_name, entry.prog_id, entry.aspect};
  }

 private:
  struct Entry {
    std::u16string part_name;
    std::u16string prog_id;
    OleAspect aspect = OleAspect::kContent;
  };

  std::vector<Entry> objects_;
  std::map<std::pair<OleSource, uint32_t>, uint32_t> by_key_;
};

}  // namespace vzdocx::reader
