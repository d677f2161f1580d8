#pragma once
// The other sources of combo-box words: the soil-name list "\Mst\Zbn.mst"
// in the base folder (read only), the per-program combo-history files in the
// work folder (the last words used in one combo, most recent first), and the
// coded combos whose items read "1  排水" and keep only their code. Plus the
// start-up and OK steps a program runs for all of its word lists at once.
#include <string>
#include <vector>

#include "framework/dictionary/common_dictionary.h"

namespace plat {
class Window;
}

namespace vemtra {

constexpr int kMaxSoilNames = 250;
constexpr size_t kSoilLineBytes = 299;
constexpr size_t kHistoryLineBytes = 159;
constexpr int kHistoryItemsKept = 10;   // list items written after the word

// Adds the soil names to the combo box: the first comma field of each line,
// from the first line whose name contains "埋土" on (with skipToFill; else
// from the first line), at most 250. Lines of fewer than 2 bytes (line end
// included) are skipped. A missing file shows message 4006 with the path; a
// refused item ends the filling.
void FillSoilNameCombo(plat::Window& window, const std::string& path, int comboId, bool skipToFill = true);

// Adds each line of a history file to the combo box; a missing file adds
// nothing and shows nothing; a refused item shows 4001 and ends the loading.
void LoadComboHistory(plat::Window& window, const std::string& path, int comboId);

// Rewrites the history (atomically): the combo's text, then the first ten
// list items that differ from it, each without line breaks. An empty text writes nothing and returns
// true. A file that cannot be written is reported (the old file stays) and
// false is returned.
bool SaveComboHistory(const plat::Window& window, const std::string& path, int comboId);

// Replaces a coded combo's text "1  排水" by its code "1" and returns the
// code's number; a text without a blank after its first character keeps its
// text, and its number is its integer value (0 for "排水").
int KeepComboCodeNumber(plat::Window& window, int comboId);
// Keeps only the first character of a coded combo's non-empty text.
void OnKillFocusCodeCharCombo(plat::Window& window, int comboId);

// Sets a coded drop-down list as a sheet's value does: the code stays its
// text and the item that the code begins ("1  排水" for "1") is shown; an
// item equal to the value is shown as it is.
void SetCodedListText(plat::Window& window, int comboId, const std::string& code);

// Bind the two rules above to the combo's focus loss (OnKillFocusCodeNumberCombo
// and OnKillFocusCodeCharCombo of a message map); the combo holds a code
// (MarkCodeCombo).
void BindCodeNumberCombo(plat::Window& window, int comboId);
void BindCodeCharCombo(plat::Window& window, int comboId);
// The combo keeps only its items' codes: it is as wide as its longest code
// (plat::Control::holdsCode), its open list as its longest item. Where a
// program keeps the code itself, it marks the combo so.
void MarkCodeCombo(plat::Window& window, int comboId);

// A combo box and its history file in the work folder ("\DicDbshrS.txt").
struct HistoryCombo {
  int comboId = 0;
  std::string fileName;
};

// The word lists of one program's form or dialog.
struct ComboLists {
  int soilNameCombo = 0;                      // 0: none
  std::vector<DictionaryCombo> dictionary;    // filled from "\CommonDic.txt"
  std::vector<HistoryCombo> histories;
};

// Start-up: the soil names, then the dictionary (read once) and its combos,
// then the histories.
void FillComboLists(plat::Window& window, const ComboLists& lists);
// OK: the dictionary, then the histories. False when a file could not be
// written (it has been reported; nothing was lost).
bool SaveComboLists(const plat::Window& window, const ComboLists& lists);

}  // namespace vemtra
