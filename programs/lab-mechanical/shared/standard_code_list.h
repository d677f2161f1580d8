#pragma once
// The test-standard code list "\VeskCode.ndx" of the base folder: which
// test the prepared specimens are meant for. A program offers the block of
// lines from the one whose key holds its start code to the one whose key
// holds its end code; picking (or leaving) the combo copies the standard
// number and the test name into edits 1002 and 1003, which the sheet keeps.
#include <string>

namespace plat {
class Window;
}

namespace vemtra {

// One program's use of the list.
struct StandardCombo {
  int comboId = 0;
  int copyButton = 0;  // "↑": copies as leaving the combo does
  std::string startCode;
  std::string endCode;
};

constexpr int kStandardNumberId = 1002;
constexpr int kStandardNameId = 1003;

// Adds an item "<field a> ,<field b>,<field c>" for each line of the block
// (lines of fewer than 2 bytes, line feed counted, skipped; a line longer
// than 253 bytes read in pieces), then one empty item. 1 when the file was
// read; 0 when it does not open (the combo left untouched, no message).
int FillStandardCombo(plat::Window& window, const std::string& path, int comboId, int fieldA, int fieldB,
                      int fieldC, const std::string& startCode, const std::string& endCode);

// The combo's text split as comma fields: a non-empty name (field 2) sets
// 1002 to the number (field 3) and 1003 to the name; else nothing changes.
void OnKillFocusStandardCombo(plat::Window& window, int comboId);

// Start-up: fills the combo from g_strStandardCodePath (fields 1, 2, 4) and
// binds the combo's focus loss and the "↑" button.
void SetUpStandardCombo(plat::Window& window, const StandardCombo& combo);

}  // namespace vemtra
