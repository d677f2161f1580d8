#pragma once
// A list that takes the room its form has: where a form leaves the height of
// its list open, the list grows by whole rows until the form fills its
// window, and what stands below the list moves down with it.
#include "platform/ui/resource.h"

namespace vemtra::layout_parts {

// The height a form has in a main window `frameHeight` high: the window less
// its caption, menu bar and borders.
int FormClientHeight(int frameHeight);

// Grows list `listId` of `layout` by whole rows of `rowHeight` pixels, to
// show at most `maxRows` rows, until the form's bottom (with its margin)
// comes near `height`: every control whose top lies below the list moves
// down by as much, and every frame round the list grows by as much. A form
// already as tall as `height` stays as it is.
void GrowListToHeight(plat::Layout& layout, int listId, int height, int maxRows, int rowHeight = 17);

}  // namespace vemtra::layout_parts
