// Reads points and sizes.
#include "reader/drawing/coordinates.h"

#include "core/xml/measure_parsers.h"

namespace vzdocx::reader {
namespace {

using CoordinateParser = std::optional<int32_t> (*)(std::u16string_view);

// Uses up the attributes of the current start tag. Presence and validity are kept apart: with
// cx="abc" and a good cy, both_present is true but x is empty, so IsValid() is false. With cy
// missing, both_present is false too.
CoordinatePair ReadPair(Dispatcher& dispatch, Attribute x_name, Attribute y_name, CoordinateParser parse) {
  CoordinatePair pair;
  bool has_x = false;
  bool has_y = false;
  while (const XmlAttribute* attribute = dispatch.NextAttribute()) {
    const Attribute name = attribute->NameIn(dispatch.element().ns);
    if (name == x_name) {
      pair.x = parse(attribute->value);
      has_x = true;
    } else if (name == y_name) {
      pair.y = parse(attribute->value);
      has_y = true;
    }
  }
  pair.both_present = has_x && has_y;
  return pair;
}

}  // namespace

CoordinatePair ReadPoint(Dispatcher& dispatch) {
  return ReadPair(dispatch, Attribute::x, Attribute::y, ParseCoordinate);
}

// The width lands in x and the height in y.
CoordinatePair ReadExtent(Dispatcher& dispatch) {
  return ReadPair(dispatch, Attribute::cx, Attribute::cy, ParsePositiveCoordinate);
}

}  // namespace vzdocx::reader
