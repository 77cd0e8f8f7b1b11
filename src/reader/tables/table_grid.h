// The columns on which the cells of a table stand. Lengths are twips.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vzdocx::reader {

class TableGrid {
 public:
  size_t size() const { return widths_.size(); }
  int32_t WidthOf(size_t first, size_t end) const;
  // The left edge of every column, then the right edge of the last.
  std::vector<int32_t> Edges() const;

  // More than 65535 columns are invalid content.
  void AddColumns(size_t count, int32_t width);
  // Widens the last of these columns until they are `wanted` wide. The grid keeps the widths of the source, in which
  // `wanted` is measured, and is scaled once, when the table is complete.
  void Reserve(size_t first, size_t end, int32_t wanted);
  // Keeps the whole grid within `limit`; 0 is none.
  void ScaleColumns(int32_t limit);
  // Widens the columns in proportion until they are `width` wide together. A grid without width stays as it is.
  void StretchColumns(int32_t width);
  // Multiplies every column by numerator / denominator, rounding down.
  void Scale(int32_t numerator, int32_t denominator);

 private:
  void ScaleTo(int32_t limit);

  std::vector<int32_t> widths_;
  int32_t total_ = 0;
};

}  // namespace vzdocx::reader
