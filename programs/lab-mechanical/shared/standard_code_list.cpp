/*
 * Fills a combo from the test-standard code file and copies the picked standard into the number
 * and name edits. Each line is read in pieces of at most 253 bytes. Items begin at the first piece
 * whose key field contains the start code and end after the piece whose key contains the end code,
 * that piece included. SetUpStandardCombo fills from the run's code path and binds focus loss and
 * the copy button to the same copy routine.
 */
#include "programs/lab-mechanical/shared/standard_code_list.h"

#include <vector>

#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

constexpr size_t kLineBytes = 253;

std::string Field(const std::string& line, int n) {
  std::string out;
  GetCommaField(out, line, n);
  return out;
}

}  // namespace

int FillStandardCombo(plat::Window& window, const std::string& path, int comboId, int fieldA, int fieldB,
                      int fieldC, const std::string& startCode, const std::string& endCode) {
  const auto lines = ReadTextFileLines(path);
  if (!lines) return 0;
  bool inBlock = false;
  bool stop = false;
  for (const TextLine& line : *lines) {
    const std::vector<std::string> pieces = SplitLineIntoPieces(line.text, kLineBytes);
    for (size_t p = 0; p < pieces.size() && !stop; ++p) {
      const bool lastPiece = p + 1 == pieces.size();
      // The line feed is counted only on the last piece of a line that had one, so an empty line
      // counts 1 byte and is skipped.
      const size_t bytes = plat::cp932Length(pieces[p]) + (lastPiece && line.hadLineEnd ? 1 : 0);
      if (bytes < 2) continue;
      const std::string key = Field(pieces[p], fieldA);
      if (!inBlock && key.find(startCode) != std::string::npos) inBlock = true;
      if (inBlock) window.addString(comboId, key + " ," + Field(pieces[p], fieldB) + "," + Field(pieces[p], fieldC));
      // The end test runs even outside the block, so an end code found before any start code stops
      // reading with no items added.
      if (key.find(endCode) != std::string::npos) stop = true;
    }
    if (stop) break;
  }
  // The empty item is added whenever the file was read, even when no line matched.
  window.addString(comboId, "");
  return 1;
}

void OnKillFocusStandardCombo(plat::Window& window, int comboId) {
  const std::string text = window.getText(comboId);
  const std::string name = Field(text, 2);
  if (name.empty()) return;
  // The number comes from field 3 of the item text. Items are "<a> ,<b>,<c>", so fields 2 and 3
  // are fields 2 and 4 of the code line.
  window.setText(kStandardNumberId, Field(text, 3));
  window.setText(kStandardNameId, name);
}

void SetUpStandardCombo(plat::Window& window, const StandardCombo& combo) {
  FillStandardCombo(window, CurrentRun().g_strStandardCodePath, combo.comboId, 1, 2, 4, combo.startCode, combo.endCode);
  const int id = combo.comboId;
  window.bind(id, plat::Notify::KillFocus, [&window, id] { OnKillFocusStandardCombo(window, id); });
  if (combo.copyButton > 0)
    window.bind(combo.copyButton, plat::Notify::Click, [&window, id] { OnKillFocusStandardCombo(window, id); });
}

}  // namespace vemtra
