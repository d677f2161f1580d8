/*
 * Helpers the sampling forms bind to their controls: the soil-name combo from a master file, a
 * sketch file name proposed from a serial, the colour-word list box, and appending a picked word
 * to a text field.
 */
#include "programs/field-groundwater/shared/sampling_lists.h"

#include "framework/dictionary/combo_lists.h"
#include "framework/dictionary/text_lines.h"
#include "framework/text/sketch_name.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

constexpr size_t kColourLineBytes = 199;

}  // namespace

void FillComboFromMasterFile(plat::Window& window, const std::string& path, int comboId) {
  const size_t at = path.find("Zbn.mst");
  // The soil-name handling applies only when "Zbn.mst" occurs after the path's first character;
  // absent, or at position 0, the file is filled as a plain list.
  FillSoilNameCombo(window, path, comboId, at != std::string::npos && at > 0);
}

void OnButtonSketchName(plat::Window& window, int serialId, int sketchId) {
  window.setText(sketchId, ProposeSketchFileName(window.getText(serialId), "SJ"));
}

void FillColourList(plat::Window& window, const std::string& path, int listId) {
  const auto lines = ReadTextFileLines(path);
  if (!lines) {
    plat::messageBox(4006, path);
    return;
  }
  window.resetContent(listId);
  int looked = 0;
  for (const TextLine& line : *lines)
    for (const std::string& piece : SplitLineIntoPieces(line.text, kColourLineBytes)) {
      // looked counts every piece, empty ones included, so the fill stops after kColourLines
      // pieces whatever they hold.
      if (looked++ >= kColourLines) return;
      if (!piece.empty()) window.addString(listId, piece);
    }
}

void AppendPickedColour(plat::Window& window, int listId, int textId) {
  const plat::Control* list = window.find(listId);
  if (!list || list->curSel < 0 || list->curSel >= static_cast<int>(list->items.size())) return;
  window.setText(textId, window.getText(textId) + list->items[static_cast<size_t>(list->curSel)]);
}

}  // namespace vemtra
