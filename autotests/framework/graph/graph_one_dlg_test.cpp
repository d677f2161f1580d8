/*
 * Tests the single-entry graph dialog, which edits one GraphEntry slot. `run` installs a pump on
 * the test backend that hands the topmost window to the steps as a CGraphOneDlg, then calls
 * RunGraphOneDialog. Its result is false after Cancel, and also after an OK that left the slot as
 * it opened. The helpers imitate a person's typing and clicks so that the dialog's handlers see
 * the same notifications. The cases cover the opening values, title picks, the image-name buttons,
 * variant control ids and the Enter setting.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autotests/support/test_support.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/settings/settings_store.h"

using namespace vemtra;

namespace {

// The empty number in the third row ends the listed titles, so the "9" row is never shown; the
// opening test expects two rows.
const GraphTitleTable kTitles = {{"1", "粒径加積曲線", "0"}, {"2", "沈降曲線", "1"}, {"", "", ""}, {"9", "hidden", "0"}};

// Only the resource and caption are set. The remaining ids are the profile's defaults, which the
// tests address as 1002 number, 1003 repetition, 1004 image, 1006 title, 1078 orientation, 1062
// TIF and 1063 JPG.
GraphOneDlgProfile grdtn() {
  GraphOneDlgProfile p;
  p.resourceId = 137;
  p.caption = GraphOneDlgProfile::CaptionOf("Grdtn");
  return p;
}

// Runs the dialog on `slot` with the person's steps.
bool run(testing_support::TempDrives& drives, const GraphOneDlgProfile& profile, GraphEntry& slot,
         const std::function<void(CGraphOneDlg&)>& steps) {
  // The pump must be set before the dialog runs, because the steps run from inside its modal loop.
  // The by-reference capture stays valid because RunGraphOneDialog returns before `run` does.
  drives.backend.setPump([&](const std::function<bool()>&) {
    steps(*static_cast<CGraphOneDlg*>(drives.backend.top()));
  });
  return RunGraphOneDialog(profile, kTitles, slot);
}

// Focus goes to the field first so the Change notification is handled as typing in the focused
// field. The text is set silently, so that notification is the only one sent.
void type(plat::Window& w, int id, const std::string& text) {
  w.setFocus(id);
  w.setTextSilently(id, text);
  w.notify(id, plat::Notify::Change);
}

// The row is selected before the Click arrives, and its index also travels in the NotifyInfo, so
// the handler can read it either way.
void clickRow(plat::Window& w, int listId, int row) {
  w.setFocus(listId);
  w.item(listId).selectRow(row);
  w.notify(listId, plat::Notify::Click, plat::NotifyInfo{row, 0, 0, {}});
}

// A bare Click, with no focus move, leaves the dialog's focus where the steps put it.
void click(plat::Window& w, int id) { w.notify(id, plat::Notify::Click); }

}  // namespace

TEST(GraphOneDlg, OpensWithTheSlotAndListsTitlesUpToTheFirstEmptyNumber) {
  testing_support::TempDrives drives;
  GraphEntry slot{"1", "1", "粒径加積曲線", "0", "GR0101.TIF"};
  bool ok = run(drives, grdtn(), slot, [](CGraphOneDlg& dlg) {
    EXPECT_EQ(dlg.caption, "Grdtn > グラフ情報");
    EXPECT_EQ(dlg.getText(1002), "1");
    EXPECT_EQ(dlg.getText(1003), "1");
    EXPECT_EQ(dlg.getText(1004), "GR0101.TIF");
    EXPECT_EQ(dlg.getText(1006), "粒径加積曲線");
    EXPECT_EQ(dlg.getText(1078), "0");
    const plat::Control& list = dlg.item(1087);
    ASSERT_EQ(list.rowCount(), 2);
    EXPECT_EQ(list.cell(1, 1), "沈降曲線");
    ASSERT_EQ(list.columns.size(), 3u);
    EXPECT_EQ(list.columns[0].heading, "番号n");
    EXPECT_EQ(list.columns[1].width, 240);
    EXPECT_EQ(dlg.item(1078).items,
              (std::vector<std::string>{"0  よこ置き", "1  たて置き"}));
    click(dlg, plat::IDOK);
  });
  // OK on untouched values counts as no change.
  EXPECT_FALSE(ok);  // OKed as it opened: nothing changed
  EXPECT_EQ(slot, (GraphEntry{"1", "1", "粒径加積曲線", "0", "GR0101.TIF"}));
}

// Row 1 is the "2" entry. Its pick fills the number, title and orientation, keeps the typed
// repetition "3" and moves the focus to the repetition. The TIF button then pads both numbers: 2
// and 3 give GR0203.TIF.
TEST(GraphOneDlg, TitleClickKeepsTheRepetitionAndOkStoresTheOrientationCode) {
  testing_support::TempDrives drives;
  GraphEntry slot{"", "3", "", "", ""};
  bool ok = run(drives, grdtn(), slot, [](CGraphOneDlg& dlg) {
    clickRow(dlg, 1087, 1);
    EXPECT_EQ(dlg.getText(1002), "2");
    EXPECT_EQ(dlg.getText(1006), "沈降曲線");
    EXPECT_EQ(dlg.getText(1078), "1");
    EXPECT_EQ(dlg.getText(1003), "3");
    EXPECT_EQ(dlg.focusId(), 1003);
    click(dlg, 1062);
    EXPECT_EQ(dlg.getText(1004), "GR0203.TIF");
    // Selecting the item "0  よこ置き" stores only its code "0" in the slot.
    dlg.setCurSel(1078, 0);  // the person picks "0  よこ置き"
    click(dlg, plat::IDOK);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(slot, (GraphEntry{"2", "3", "沈降曲線", "0", "GR0203.TIF"}));
  // Every field is followed by a comma, the last one included.
  EXPECT_EQ(GraphEntryCommaText(slot), "2,3,沈降曲線,0,GR0203.TIF,");
}

// Changes typed and an image name built before Cancel never reach the slot.
TEST(GraphOneDlg, CancelLeavesTheSlotUnchanged) {
  testing_support::TempDrives drives;
  GraphEntry slot{"1", "1", "t", "0", "GR0101.TIF"};
  const GraphEntry before = slot;
  bool ok = run(drives, grdtn(), slot, [](CGraphOneDlg& dlg) {
    type(dlg, 1002, "7");
    click(dlg, 1063);
    click(dlg, plat::IDCANCEL);
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(slot, before);
}

// An empty number makes "00", so repetition 4 gives GR0004.TIF. After picking title row 0 the
// number is 1, so the JPG button gives GR0104.JPG.
TEST(GraphOneDlg, ImageNameFromEmptyNumberAndProgramControlIds) {
  testing_support::TempDrives drives;
  // The variant whose title is 1005 and whose name buttons are 1000 and 1001.
  GraphOneDlgProfile flcon = grdtn();
  flcon.resourceId = 131;
  flcon.caption = GraphOneDlgProfile::CaptionOf("Flcon");
  flcon.titleId = 1005;
  flcon.tifId = 1000;
  flcon.jpgId = 1001;
  GraphEntry slot;
  bool ok = run(drives, flcon, slot, [](CGraphOneDlg& dlg) {
    type(dlg, 1003, "4");
    click(dlg, 1000);
    EXPECT_EQ(dlg.getText(1004), "GR0004.TIF");
    clickRow(dlg, 1087, 0);
    EXPECT_EQ(dlg.getText(1005), "粒径加積曲線");
    click(dlg, 1001);
    EXPECT_EQ(dlg.getText(1004), "GR0104.JPG");
    type(dlg, 1078, "1  たて置き");
    click(dlg, plat::IDOK);
  });
  EXPECT_TRUE(ok);
  EXPECT_EQ(slot, (GraphEntry{"1", "4", "粒径加積曲線", "1", "GR0104.JPG"}));
}

TEST(GraphOneDlg, EnterFollowsTheDataEntrySetting) {
  testing_support::TempDrives drives;
  // With action 1 Enter moves the focus to the next field; with 2 it stays put. With 0 the steps
  // click no OK, yet the result is true, so Enter itself ended the dialog with OK.
  for (int action : {1, 2, 0}) {
    CurrentRun().g_nEnterKeyAction = action;
    GraphEntry slot;
    bool ok = run(drives, grdtn(), slot, [action](CGraphOneDlg& dlg) {
      dlg.setFocus(1002);
      type(dlg, 1002, "5");
      dlg.pressKey(plat::KeyEvent::virtualKey(plat::vk::Return));
      if (action == 1) {
        EXPECT_EQ(dlg.focusId(), 1003);
      } else if (action == 2) {
        EXPECT_EQ(dlg.focusId(), 1002);
      }
      if (action != 0) {
        EXPECT_FALSE(dlg.ended());
        click(dlg, plat::IDOK);
      }
    });
    EXPECT_TRUE(ok) << action;
    EXPECT_EQ(slot.graphNo, "5") << action;
  }
}
