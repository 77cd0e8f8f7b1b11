// The two orders of anchored objects: how they are stacked, and when they are written.
#pragma once

#include "writer/drawing/export_object.h"

namespace vzdocx::writer {

// If the host gave any z-order, turns them all into stacking heights. Equal ones keep the order of their records.
void OrderObjectsByZ(DocumentObjects& objects);

void OrderObjectsByAnchor(DocumentObjects& objects);
// The same for one story, such as that of a text frame.
void SortByAnchor(StoryObjects& story);

}  // namespace vzdocx::writer
