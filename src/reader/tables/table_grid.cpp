// Growing and scaling the grid. Sums of widths stop at the largest length rather than wrap.
#include "reader/tables/table_grid.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "core/error.h"
#include "core/numeric.h"

namespace vzdocx::reader {
namespace {

constexpr size_t kMaxColumns = 65535;

}  // namespace

int32_t TableGrid::WidthOf(size_t first, size_t end) const {
  const auto columns = std::span(widths_).subspan(first, end - first);
  return Saturate<int32_t>(std::accumulate(columns.begin(), columns.end(), int64_t{0}));
}

std::vector<int32_t> TableGrid::Edges() const {
  std::vector<int32_t> edges = {0};
  for (const int32_t width : widths_) edges.push_back(SaturatingAdd(edges.back(), width));
  return edges;
}

void TableGrid::AddColumns(size_t count, int32_t width) {
  Require(count <= kMaxColumns - size(), FilterErrorCode::kInvalidContent);
  widths_.insert(widths_.end(), count, width);
  total_ = Saturate<int32_t>(total_ + static_cast<int64_t>(count) * width);
}

void TableGrid::Reserve(size_t first, size_t end, int32_t wanted) {
  const int32_t lacking = SaturatingSub(wanted, WidthOf(first, end));
  if (lacking <= 0) return;
  widths_[end - 1] = SaturatingAdd(widths_[end - 1], lacking);
  total_ = SaturatingAdd(total_, lacking);
}

void TableGrid::ScaleColumns(int32_t limit) {
  if (limit > 0 && total_ > limit) ScaleTo(limit);
}

void TableGrid::StretchColumns(int32_t width) {
  if (total_ > 0 && total_ < width) ScaleTo(width);
}

void TableGrid::ScaleTo(int32_t limit) {
  for (int32_t& width : widths_) width = MulDiv(width, limit, total_);
  // What the rounding added comes off the last columns that have it, so that none becomes negative.
  int32_t excess = SaturatingSub(WidthOf(0, size()), limit);
  if (excess < 0) widths_.back() = SaturatingSub(widths_.back(), excess);
  for (auto width = widths_.rbegin(); excess > 0 && width != widths_.rend(); ++width) {
    const int32_t taken = std::clamp(*width, 0, excess);
    *width -= taken;
    excess -= taken;
  }
  total_ = limit;
}

void TableGrid::Scale(int32_t numerator, int32_t denominator) {
  for (int32_t& width : widths_) width = Saturate<int32_t>(int64_t{width} * numerator / denominator);
  total_ = WidthOf(0, size());
}

}  // namespace vzdocx::reader
