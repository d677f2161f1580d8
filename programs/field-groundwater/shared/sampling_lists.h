#pragma once
// The small pieces the sampling-record programs share: the combo of a
// master file in the base folder, the sketch-name button "↓" and the
// colour-word list.
#include <string>

namespace plat {
class Window;
}

namespace vemtra {

// Fills the combo from a master file: the first comma field of each line.
// For the soil-name list ("Zbn.mst" after the path's first character) the
// lines before the first name holding "埋土" are passed over. A missing
// file shows 4006 with the path.
void FillComboFromMasterFile(plat::Window& window, const std::string& path, int comboId);

// The "↓" button: the sketch field gets "SJ%02d.TIF" of the serial number;
// an empty serial empties it, one that does not start like a number shows
// 4011 and empties it.
void OnButtonSketchName(plat::Window& window, int serialId, int sketchId);

// Lines of the colour-word list looked at (the 250th and later are not).
constexpr int kColourLines = 249;

// Empties the list box and adds the colour words of the list file: one word
// a line, of the first 249 lines (an empty line counted, not added). A
// missing file shows 4006 with the path and leaves the list as it was.
void FillColourList(plat::Window& window, const std::string& path, int listId);

// The colour word picked in the list box is appended to the text field.
void AppendPickedColour(plat::Window& window, int listId, int textId);

}  // namespace vemtra
