// The test-standard code list: which lines a program's combo offers, and
// what picking an item copies into the standard number and test name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "platform/ui/window.h"
#include "programs/lab-mechanical/shared/standard_code_list.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// The combo's control id; the two edits use kStandardNumberId and kStandardNameId, the ids
// FillStandardCombo and OnKillFocusStandardCombo work with.
constexpr int kCombo = 1056;

// A bare dialog holding only the three controls the code-list functions touch: the combo and the
// number and name edits.
class CodeForm : public plat::Dialog {
public:
  CodeForm() : plat::Dialog(101) {
    createControls({{plat::ControlKind::Combo, kCombo, "", 0, 0, 200, 160},
                    {plat::ControlKind::Edit, kStandardNumberId, "", 0, 30, 100, 21},
                    {plat::ControlKind::Edit, kStandardNameId, "", 0, 60, 200, 21}});
  }
  // Reads the list straight from the combo control, so a test sees exactly what FillStandardCombo
  // appended, including the trailing empty item.
  std::vector<std::string> items() { return find(kCombo)->items; }
};

}  // namespace

TEST(StandardCodeList, OffersTheBlockFromTheStartCodeToTheEndCode) {
  struct Case {
    const char* what;
    const char* file;
    std::vector<std::string> items;
  } cases[] = {
      {"block, then other tests' lines", "Abc,a,x,1\nTrxcp,b,x,2\nTrxun,c,,3\nCydef,d,,4\nTorsh,e,,5\n",
       {"Trxcp ,b,2", "Trxun ,c,3", "Cydef ,d,4", ""}},
      {"an end code before the start ends the reading", "Cydef,d,,4\nTrxcp,b,,2\n", {""}},
      {"a key merely containing a code", "xTrxcp2,b,,2\nyCydefz,d,,4\nTorsh,e,,5\n", {"xTrxcp2 ,b,2", "yCydefz ,d,4", ""}},
      {"blank lines skipped", "Trxcp,b,,2\r\n\r\n\nCydef,d,,4\r\n", {"Trxcp ,b,2", "Cydef ,d,4", ""}},
      {"a quoted field keeps its comma", "Trxcp,\"b,c\",,2\nCydef,d,,4\n", {"Trxcp ,b,c,2", "Cydef ,d,4", ""}},
      {"one line holding both codes", "Trxcp-Cydef,b,,2\nTrxun,c,,3\n", {"Trxcp-Cydef ,b,2", ""}},
      {"no end code: to the end of the file", "Trxcp,b,,2\nTrxun,c,,3", {"Trxcp ,b,2", "Trxun ,c,3", ""}},
      {"no start code", "Abc,a,,1\n", {""}},
  };
  // Each case gets its own temporary drives and a fresh form, and the file is written as code page
  // 932 bytes, the way the function reads it.
  for (const auto& c : cases) {
    testing_support::TempDrives drives;
    drives.writeBytes('C', "codes.ndx", plat::encodeCp932(c.file));
    CodeForm form;
    // An item is built from fields 1, 2 and 4, so "Trxcp,b,x,2" becomes "Trxcp ,b,2" and the third
    // field x is dropped. The result is 1 for every case here, including the cases where no line
    // matched and only the empty item was added.
    EXPECT_EQ(FillStandardCombo(form, "C:\\codes.ndx", kCombo, 1, 2, 4, "Trxcp", "Cydef"), 1) << c.what;
    EXPECT_EQ(form.items(), c.items) << c.what;
    // Neither a malformed nor an empty list may raise a message box.
    EXPECT_TRUE(drives.backend.messages.empty()) << c.what;
  }
}

TEST(StandardCodeList, AMissingFileLeavesTheComboEmptyWithoutAMessage) {
  testing_support::TempDrives drives;
  CodeForm form;
  // A missing file returns 0 and adds nothing, not even the trailing empty item that every read
  // file gets.
  EXPECT_EQ(FillStandardCombo(form, "C:\\missing.ndx", kCombo, 1, 2, 4, "Trxcp", "Cydef"), 0);
  EXPECT_TRUE(form.items().empty());
  EXPECT_TRUE(drives.backend.messages.empty());
}

TEST(StandardCodeList, PickingCopiesTheNumberAndNameUnlessTheNameIsEmpty) {
  testing_support::TempDrives drives;
  // One form serves all cases, so a case that changes nothing must leave the previous case's
  // number and name untouched: the empty item and the comma-less text both keep what the first
  // case wrote.
  CodeForm form;
  struct Case {
    const char* comboText;
    const char* number;
    const char* name;
  } cases[] = {
      {"Trxcp ,土の三軸圧縮試験,JGS 0523", "JGS 0523", "土の三軸圧縮試験"},
      {"", "JGS 0523", "土の三軸圧縮試験"},              // the empty item changes nothing
      {"typed without a comma", "JGS 0523", "土の三軸圧縮試験"},
      {"Trxcp ,b,c,2", "c", "b"},                          // an item carrying a comma splits there
  };
  for (const auto& c : cases) {
    form.setText(kCombo, c.comboText);
    // The copy happens in the kill-focus handler, so each case calls it after setting the combo
    // text.
    OnKillFocusStandardCombo(form, kCombo);
    // The name is the text between the first and second commas, and the number runs from the
    // second comma to the third or to the end. So "Trxcp ,b,c,2" gives name b and number c, and
    // the 2 is dropped.
    EXPECT_EQ(form.getText(kStandardNumberId), c.number) << c.comboText;
    EXPECT_EQ(form.getText(kStandardNameId), c.name) << c.comboText;
  }
}
