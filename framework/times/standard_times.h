#pragma once
// The standard elapsed times after the start of a loading stage at which
// readings are taken, as the reading dialogs offer them in their list box:
// each entry starts with the minutes, padded with blanks to five characters
// when a gloss in brackets follows ("0.1  (6s)", "1440 (24h)").
#include <string>
#include <string_view>
#include <vector>

namespace plat {
class Window;
}

namespace vemtra {

enum class StandardTimeTable {
  Consolidation,  // incremental-loading consolidation (Cnsil), the fullest table, 26 entries
  DirectShear,    // the direct box shear reading dialogs (Dbshr), 24 entries
  Triaxial,       // the triaxial consolidation readings (Trxcp), 25 entries
  Sedimentation,  // the sedimentation readings (Grdtn), 8 entries
};

// The entries of a table in list order (without the empty end marker).
const std::vector<std::string>& StandardTimes(StandardTimeTable table);

// The minutes of an entry: its text before the first blank (the whole text
// when there is none).
std::string StandardTimeMinutes(std::string_view entry);

// The next standard time after an elapsed time.
struct NextStandardTime {
  std::string minutes;  // "" when no entry is greater
  int index = -1;       // the entry that gave it; -1 when none
};

// x := atof(elapsed); the first entry (from the top) whose value is greater
// than x.
NextStandardTime FindNextStandardTime(std::string_view elapsed, const std::vector<std::string>& entries);

// The same on a list box of standard times: its selection is removed, the
// entry found is selected; returns its minutes or "".
std::string GetNextStandardTime(plat::Window& window, int listId, std::string_view elapsed);

// Fills a list box with a table's entries (after emptying it).
void FillStandardTimeList(plat::Window& window, int listId, StandardTimeTable table);

}  // namespace vemtra
