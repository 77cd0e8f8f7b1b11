// The shapes of the document in the order of their start tags, and the one being read.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "reader/collector/story_content.h"
#include "reader/drawing/shape_props.h"
#include "reader/formats/text_estimate.h"

namespace vzdocx::reader {

// Anchors refer to shapes by index, so shapes leave the list only at its end. References last until the next Begin.
class ShapeList {
 public:
  ShapeProps& operator[](size_t index) { return shapes_.at(index); }
  const ShapeProps& operator[](size_t index) const { return shapes_.at(index); }
  size_t size() const { return shapes_.size(); }

  // The index after a shape's members and theirs.
  size_t MembersEnd(size_t index) const;
  // The anchored shape, or those of its members, whose captured text is still to be read.
  std::vector<size_t> TextBoxesOf(const ShapeAnchor& anchor) const;
  // The frames that stand in the lines at these anchors, as large as they are now.
  std::vector<FrameInLine> InlineFramesAt(std::span<const ShapeAnchor> anchors) const;

  // The innermost open shape or shape type; null if there is none.
  ShapeProps* current();
  // The same where the handlers rule out that there is none.
  ShapeProps& Current();

  // Appends a shape, as a member of the current one if there is one, and makes it current.
  ShapeProps& Begin();
  // Makes the parent of the current shape current. Returns the anchor that the shape needs: none for a member, and
  // none for a shape that is dropped or a group without members, which leave the list.
  std::optional<ShapeAnchor> End();
  void CutBack(size_t count);

  // A VML shape type stands in for the current shape while it is read.
  void BeginShapeType() { open_type_.emplace(); }
  bool IsReadingShapeType() const { return open_type_.has_value(); }
  void EndShapeType();
  const ShapeProps* FindShapeType(uint32_t name_id) const;

  void ClearObjects() { *this = {}; }

 private:
  std::vector<ShapeProps> shapes_;
  std::optional<size_t> current_;
  std::optional<ShapeProps> open_type_;
  std::unordered_map<uint32_t, ShapeProps> types_;  // by name; the first counts
};

}  // namespace vzdocx::reader
