#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "autotests/support/test_support.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

using namespace vemtra;

namespace {

const GraphTitleTable kTitles = {{"1", "d-√t曲線", "1"}, {"2", "d-log(t)曲線", "1"}, {"3", "圧縮曲線", "0"},
                                 {"4", "Cv,mv,-p関係", "0"}, {"", "", ""}};

std::string block(const std::string& n, const std::string& m, const std::string& title, const std::string& o,
                  const std::string& image) {
  return "<グラフ DTD_version=\"04\">\r\n<グラフ基本情報>\r\n<グラフ番号>" + n + "</グラフ番号>\r\n<繰返し番号>" + m +
         "</繰返し番号>\r\n<グラフタイトル>" + title + "</グラフタイトル>\r\n<グラフの向き>" + o +
         "</グラフの向き>\r\n</グラフ基本情報>\r\n<イメージファイル名>" + image + "</イメージファイル名>\r\n</グラフ>\r\n";
}

class GraphInfoDlgTest : public ::testing::Test {
protected:
  void SetUp() override {
    drives_.writeBytes('C', "work/keep.txt", "");
    CurrentRun().g_strWorkFolder = "C:\\work";
    plat::installStringTable(&table_, "Trxun");
  }
  void TearDown() override { plat::installStringTable(nullptr, ""); }

  void writeScratch(const std::string& utf8, const std::string& name = "B0000.tmp") {
    drives_.writeBytes('C', "work/" + name, plat::encodeCp932(utf8));
  }
  std::string scratch(const std::string& name = "B0000.tmp") {
    std::ifstream in(drives_.hostPath('C', "work/" + name), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return plat::decodeCp932(ss.str());
  }

  // The framework's dialog as Trxun shows it.
  static GraphInfoDlgProfile TrxunProfile() {
    GraphInfoDlgProfile p = FrameworkGraphInfoProfile();
    p.caption = GraphInfoDlgProfile::CaptionOf("Trxun");
    return p;
  }

  // Runs the framework dialog from a form with the person's steps; returns
  // whether it ended with OK.
  bool run(const std::function<void(CGraphInfoDlg&)>& steps, GraphInfoDlgProfile profile = TrxunProfile()) {
    drives_.backend.setPump([&](const std::function<bool()>&) {
      steps(*static_cast<CGraphInfoDlg*>(drives_.backend.top()));
    });
    return RunGraphInfoDialog(form_, 1076, profile, kTitles);
  }

  static void type(plat::Window& w, int id, const std::string& text) {
    w.setFocus(id);
    w.setTextSilently(id, text);
    w.notify(id, plat::Notify::Change);
  }
  static void clickRow(plat::Window& w, int listId, int row) {
    w.setFocus(listId);
    w.item(listId).selectRow(row);
    w.notify(listId, plat::Notify::Click, plat::NotifyInfo{row, 0, 0, {}});
  }
  static void click(plat::Window& w, int id) {
    if (w.item(id).kind == plat::ControlKind::Button && id > 2) w.setFocus(id);
    w.notify(id, plat::Notify::Click);
  }

  testing_support::TempDrives drives_;
  plat::StringTable table_ = {{130, "データが変更されましたが、キャンセルしてよいのですか？"},
                              {4012, "数値が異常です"},
                              {903, "データが無い、または不正です."}};
  plat::Window form_{101};

public:
  GraphInfoDlgTest() { form_.createControls({{plat::ControlKind::Edit, 1076, "", 0, 0, 100, 20, plat::style::ReadOnly}}); }
};

}  // namespace

TEST_F(GraphInfoDlgTest, LoadsTheScratchFileAndWritesItBackSorted) {
  writeScratch(block("2", "1", "圧縮曲線", "0", "GR0201.TIF") + block("1", "2", "d-log(t)曲線", "1", "GR0102.TIF") +
               block("1", "1", "d-√t曲線", "1", "GR0101.TIF"));
  bool ok = run([](CGraphInfoDlg& dlg) {
    EXPECT_EQ(dlg.caption, "Trxun > グラフ情報");
    const plat::Control& list = dlg.item(1087);
    ASSERT_EQ(list.rowCount(), 16);
    EXPECT_EQ(list.cell(0, 0), "2");
    EXPECT_EQ(list.cell(2, 2), "d-√t曲線");
    EXPECT_EQ(dlg.grid().state().currentRow, 4);  // the first empty row
    EXPECT_EQ(list.selectedRow(), 3);
    const plat::Control& ref = dlg.item(1077);
    ASSERT_EQ(ref.rowCount(), 4);
    EXPECT_EQ(ref.columns[1].width, 226);
    EXPECT_EQ(ref.columns[2].width, 63);
    // A change: the first row's image file.
    clickRow(dlg, 1087, 0);
    type(dlg, 1002, "GR0201.JPG");
    dlg.setFocus(1000);
    click(dlg, plat::IDOK);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(form_.getText(1076), "11d-√t曲線1GR0101.TIF");
  EXPECT_EQ(scratch(), block("1", "1", "d-√t曲線", "1", "GR0101.TIF") +
                           block("1", "2", "d-log(t)曲線", "1", "GR0102.TIF") +
                           block("2", "1", "圧縮曲線", "0", "GR0201.JPG"));
}

// OK with the rows as they were read leaves the file as it is, lines the
// dialog does not list and the order of the entries included: also after a
// row was shown, a cell editor opened and closed, or a field passed
// through. The summary is that of the first entry in order; a file of
// which the dialog lists nothing leaves the form's summary as it was.
TEST_F(GraphInfoDlgTest, AnOkWithTheRowsAsReadLeavesTheFile) {
  const std::string unlisted = "<グラフ DTD_version=\"04\">\r\n<図の番号>3</図の番号>\r\n<図>GR0301.TIF</図>\r\n</グラフ>\r\n";
  const std::string text =
      block("2", "1", "圧縮曲線", "0", "GR0201.TIF") + unlisted + block("1", "1", "d-√t曲線", "1", "GR0101.TIF");
  writeScratch(text);
  // OKed on the rows as read: the form hears that nothing changed.
  EXPECT_FALSE(run([](CGraphInfoDlg& dlg) {
    EXPECT_EQ(dlg.grid().GetLastUsedRow(), 2);
    clickRow(dlg, 1087, 0);
    dlg.notify(1087, plat::Notify::DblClick, plat::NotifyInfo{0, 2, 0, {}});
    ASSERT_TRUE(dlg.item(1180).visible);
    dlg.onBackgroundClick({5000, 5000});
    for (int id : {1000, 1001, 1003, 1011, 1002}) dlg.setFocus(id);
    click(dlg, plat::IDOK);
    EXPECT_TRUE(dlg.ended());
    EXPECT_FALSE(dlg.SectionRewritten());
  }));
  EXPECT_TRUE(drives_.backend.messages.empty());
  EXPECT_EQ(scratch(), text);
  EXPECT_EQ(form_.getText(1076), "11d-√t曲線1GR0101.TIF");

  writeScratch(unlisted);
  form_.setText(1076, "3,GR0301.TIF,");
  EXPECT_FALSE(run([](CGraphInfoDlg& dlg) {
    EXPECT_EQ(dlg.grid().GetLastUsedRow(), 0);
    click(dlg, plat::IDOK);
  }));
  EXPECT_EQ(scratch(), unlisted);
  EXPECT_EQ(form_.getText(1076), "3,GR0301.TIF,");
}

TEST_F(GraphInfoDlgTest, EntryFromAStandardTitleAndTheImageButtons) {
  bool ok = run([](CGraphInfoDlg& dlg) {
    clickRow(dlg, 1077, 2);  // "3", "圧縮曲線", "0"
    EXPECT_EQ(dlg.getText(1000), "3");
    EXPECT_EQ(dlg.getText(1003), "圧縮曲線");
    EXPECT_EQ(dlg.getText(1011), "0");
    EXPECT_EQ(dlg.focusId(), 1001);
    type(dlg, 1001, "12");
    click(dlg, 1017);
    EXPECT_EQ(dlg.getText(1002), "GR0312.JPG");
    // The selected first row took the record through the field sync.
    EXPECT_EQ(dlg.grid().Field(1, 1), "3");
    EXPECT_EQ(dlg.grid().Field(1, 5), "GR0312.JPG");
    click(dlg, plat::IDOK);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(scratch(), block("3", "12", "圧縮曲線", "0", "GR0312.JPG"));
  EXPECT_EQ(form_.getText(1076), "312圧縮曲線0GR0312.JPG");
}

TEST_F(GraphInfoDlgTest, BlankRowsBetweenEntriesAreNotWritten) {
  writeScratch(block("1", "1", "a", "0", "GR0101.TIF") + block("2", "1", "b", "0", "GR0201.TIF") +
               block("9000", "9999", "c", "1", "GR90009999.TIF"));
  bool ok = run([](CGraphInfoDlg& dlg) {
    // The person empties the second row in place of deleting it.
    for (int k = 1; k <= 5; ++k) dlg.grid().SetField(2, k, "");
    click(dlg, plat::IDOK);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(scratch(), block("1", "1", "a", "0", "GR0101.TIF") + block("9000", "9999", "c", "1", "GR90009999.TIF"));
}

// Moving the pointer out of the grid area, or clicking the dialog beside
// its controls, stores the cell being edited and closes its editor.
TEST_F(GraphInfoDlgTest, ThePointerLeavingTheGridStoresTheCell) {
  writeScratch(block("1", "1", "a", "0", "GR0101.TIF"));
  bool ok = run([](CGraphInfoDlg& dlg) {
    auto openTitle = [&dlg](const std::string& text) {
      dlg.setFocus(1087);
      dlg.item(1087).selectRow(0);
      const plat::NotifyInfo info{0, 2, 0, {}};
      dlg.notify(1087, plat::Notify::Click, info);
      dlg.notify(1087, plat::Notify::DblClick, info);
      ASSERT_TRUE(dlg.item(1180).visible);
      dlg.setTextSilently(1180, text);
      dlg.notify(1180, plat::Notify::Change);
    };
    openTitle("moved");
    dlg.onPointerMove({5000, 5000});
    EXPECT_FALSE(dlg.item(1180).visible);
    EXPECT_EQ(dlg.grid().Field(1, 3), "moved");
    EXPECT_EQ(dlg.grid().state().editing, 0);
    openTitle("clicked");
    dlg.onBackgroundClick({5000, 5000});
    EXPECT_FALSE(dlg.item(1180).visible);
    EXPECT_EQ(dlg.grid().state().editing, 0);
    // Editing has ended: one OK writes and closes.
    click(dlg, plat::IDOK);
  });
  ASSERT_TRUE(ok);
  EXPECT_EQ(scratch(), block("1", "1", "clicked", "0", "GR0101.TIF"));
}

TEST_F(GraphInfoDlgTest, CancelAsksOnlyAfterAChange) {
  writeScratch(block("1", "1", "a", "0", "GR0101.TIF"));
  EXPECT_FALSE(run([](CGraphInfoDlg& dlg) { click(dlg, plat::IDCANCEL); }));
  EXPECT_TRUE(drives_.backend.messages.empty());

  drives_.backend.answers = {plat::IDNO, plat::IDYES};
  EXPECT_FALSE(run([](CGraphInfoDlg& dlg) {
    clickRow(dlg, 1087, 0);
    type(dlg, 1003, "changed");
    dlg.setFocus(1001);  // leaving the title syncs the selected row
    click(dlg, plat::IDCANCEL);
    EXPECT_FALSE(dlg.ended());  // No: stays open
    click(dlg, plat::IDCANCEL);
    EXPECT_TRUE(dlg.ended());
  }));
  ASSERT_EQ(drives_.backend.messages.size(), 2u);
  EXPECT_EQ(drives_.backend.messages[0].number, 130);
  EXPECT_EQ(scratch(), block("1", "1", "a", "0", "GR0101.TIF"));  // nothing written
  EXPECT_EQ(form_.getText(1076), "");
}

TEST_F(GraphInfoDlgTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.scratchFile = "\\missing\\B0000.tmp";
  bool ok = run(
      [](CGraphInfoDlg& dlg) {
        dlg.grid().SetField(1, 1, "1");
        dlg.grid().SetField(1, 2, "1");
        click(dlg, plat::IDOK);
        EXPECT_FALSE(dlg.ended());
        EXPECT_EQ(dlg.grid().Field(1, 1), "1");  // nothing lost
        EXPECT_EQ(dlg.getText(1000), "");        // no summary in the field
        click(dlg, plat::IDCANCEL);
      },
      profile);
  EXPECT_FALSE(ok);
  ASSERT_FALSE(drives_.backend.messages.empty());
  EXPECT_NE(drives_.backend.messages[0].text.find("C:\\work\\missing\\B0000.tmp"), std::string::npos);
}

TEST_F(GraphInfoDlgTest, ProgramVariantWithItsOwnIdsFileAndApostrophes) {
  // A 32-row variant with the controls of the shear and triaxial programs,
  // writing apostrophes in titles as entities.
  GraphInfoDlgProfile p;
  p.resourceId = 138;
  p.caption = GraphInfoDlgProfile::CaptionOf("Trxcp");
  p.scratchFile = "\\B0001.tmp";
  p.rows = 32;
  p.titleListId = 1082;
  p.graphNoId = 1002;
  p.repetitionNoId = 1003;
  p.titleId = 1006;
  p.orientationId = 1018;
  p.imageFileId = 1005;
  p.addId = 1064;
  p.overwriteId = 1065;
  p.deleteId = 1068;
  p.tifId = 1062;
  p.jpgId = 1063;
  p.summaryId = 1002;
  p.format.escapeApostropheInTitle = true;
  writeScratch(block("2", "1", "q-p'", "0", "GR0201.TIF"), "B0001.tmp");
  bool ok = run(
      [](CGraphInfoDlg& dlg) {
        EXPECT_EQ(dlg.item(1087).rowCount(), 32);
        EXPECT_EQ(dlg.grid().Field(1, 3), "q-p'");
        clickRow(dlg, 1087, 1);  // the empty second row
        type(dlg, 1002, "1");
        type(dlg, 1003, "1");
        type(dlg, 1006, "σ'-ε");
        type(dlg, 1018, "1  たて置き");
        dlg.setFocus(1005);
        EXPECT_EQ(dlg.getText(1018), "1");
        click(dlg, 1062);
        click(dlg, plat::IDOK);
      },
      p);
  ASSERT_TRUE(ok);
  EXPECT_EQ(scratch("B0001.tmp"),
            block("1", "1", "σ&apos;-ε", "1", "GR0101.TIF") + block("2", "1", "q-p&apos;", "0", "GR0201.TIF"));
  EXPECT_EQ(form_.getText(1076), "11σ'-ε1GR0101.TIF");
}

// The reader adds a row per entry, however many there are: no blank row is
// added, none is current, and OK writes every entry back.
TEST_F(GraphInfoDlgTest, EveryEntryOfTheSectionGetsItsRow) {
  std::string text;
  for (int n = 1; n <= 20; ++n) text += block(std::to_string(n), "1", "t", "0", "");
  writeScratch(text);
  EXPECT_TRUE(run([](CGraphInfoDlg& dlg) {
    EXPECT_EQ(dlg.grid().list().rowCount(), 20);
    EXPECT_EQ(dlg.grid().Field(20, 1), "20");
    EXPECT_EQ(dlg.grid().state().currentRow, 0);
    dlg.grid().SetField(1, 3, "changed");
    click(dlg, plat::IDOK);
  }));
  EXPECT_TRUE(drives_.backend.messages.empty());
  std::string written = block("1", "1", "changed", "0", "");
  for (int n = 2; n <= 20; ++n) written += block(std::to_string(n), "1", "t", "0", "");
  EXPECT_EQ(scratch(), written);
}
