/*
 * Tests how CDataSheetView handles OK and Cancel clicks, loading and closing for a program run on
 * temporary drives, then checks two per-program tables, DefaultOkForm and SettingsKeyOf. GridView
 * keeps its grid state in public fields, so a test can set the flags, click a button through
 * notify, and then check the flags, the messages the backend recorded and the files on drive C.
 * ProgramRun builds a module whose factory makes a GridView, plus an app on that module.
 * InitInstance must succeed before view() is used. Each message box takes an answer that the test
 * pushed to drives.backend.answers before the click.
 */
#include <gtest/gtest.h>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/settings/settings_store.h"
#include "framework/view/data_sheet_view.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// A grid program's view as the OK and Cancel forms see it: flags only.
class GridView : public CDataSheetView {
public:
  // zone starts at 2, the value the editing-guard case uses for a pointer outside the editor.
  // usedRows feeds GridUsedRows, which the Cancel cases vary.
  int changed = 0, editing = 0, zone = 2, usedRows = 0;
  // Stays false unless a scratch file of the program still exists when the sheet is loaded. The
  // stale-scratch test expects false, which shows those files were deleted before loading.
  bool scratchSeenAtLoad = false;

  // The three edits 1089 to 1091 receive the site file's lines. 1016 and 1017 are the buttons that
  // OkButtonId and CancelButtonId report.
  void CreateForm() override {
    createControls({{plat::ControlKind::Edit, 1089, "", 0, 0, 100, 20},
                    {plat::ControlKind::Edit, 1090, "", 0, 24, 100, 20},
                    {plat::ControlKind::Edit, 1091, "", 0, 48, 100, 20},
                    {plat::ControlKind::Button, 1016, "OK", 0, 72, 80, 24},
                    {plat::ControlKind::Button, 1017, "ｷｬﾝｾﾙ", 90, 72, 80, 24}});
  }

protected:
  int OkButtonId() const override { return 1016; }
  int CancelButtonId() const override { return 1017; }
  // The results are ORed, so one surviving scratch file is enough to set the flag.
  void OnLoadDataSheet() override {
    for (const auto& f : ScratchFilesOf(CurrentRun().g_strProgramId))
      scratchSeenAtLoad |= plat::fileExists(CurrentRun().g_strWorkFolder + f.name);
  }
  // A one-line sheet is enough: the OK tests only check whether kSheet exists to tell whether a
  // write happened.
  bool WriteDataSheet() override {
    DataSheetWriter w;
    w.AddLine("<試験情報>");
    return WriteSheet(w);
  }
  // Replaces %1 in message 132, which gives the full text the first test expects.
  std::string PendingEntryWord() const override { return "圧密過程"; }
  bool HasGrid() const override { return true; }
  int GridChangedFlag() const override { return changed; }
  void SetGridChangedFlag(int v) override { changed = v; }
  int GridEditingFlag() const override { return editing; }
  void SetGridEditingFlag(int v) override { editing = v; }
  int GridMouseZone() const override { return zone; }
  void SetGridMouseZone(int v) override { zone = v; }
  int GridUsedRows() const override { return usedRows; }
};

// Message texts by number: 130 is Cancel's question and 132 is OK's pending-entry question.
const plat::StringTable kStrings = {
    {130, "データが変更されましたが、キャンセルしてよいのですか？"},
    {132, "%1データが変更されましたが、追加や上書きしますか？"},
};

struct ProgramRun {
  // module is declared before app, so it is built first and app receives a complete module.
  explicit ProgramRun(const char* id) : module{id, &kStrings, [] { return std::make_unique<GridView>(); }}, app(module) {}
  // The cast holds because the module's factory only ever makes GridView.
  GridView& view() { return *static_cast<GridView*>(app.view()); }
  ProgramModule module;
  CDataSheetApp app;
};

// Trxun (2026 edition) without a location file: the default work folder on C.
constexpr const char* kWork = "Brenhol/Vemtra2026/A2026/";
// The Windows form of kWork on drive C, plus the program id and .tmp. OK writes the sheet here.
constexpr const char* kSheet = "C:\\Brenhol\\Vemtra2026\\A2026\\Trxun.tmp";

}  // namespace

TEST(FormView, PendingEntryQuestionAndEditingGuardKeepTheViewOpen) {
  testing_support::TempDrives drives;
  drives.writeBytes('C', std::string(kWork) + "README", "work folder");
  ProgramRun run("Trxun");
  ASSERT_TRUE(run.app.InitInstance());
  GridView& v = run.view();

  // Yes to 132: back to the form, nothing written.
  v.m_nPendingEntry = 1;
  // Yes keeps the form open without writing, and sets the mouse zone to 4.
  drives.backend.answers.push_back(plat::IDYES);
  v.notify(1016, plat::Notify::Click);
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 132);
  EXPECT_EQ(drives.backend.messages[0].text, "圧密過程データが変更されましたが、追加や上書きしますか？");
  EXPECT_TRUE(run.app.running());
  EXPECT_FALSE(plat::fileExists(kSheet));
  EXPECT_EQ(v.zone, 4);
  // The entry stays pending: the next OK asks again.
  EXPECT_EQ(v.m_nPendingEntry, 1);
  drives.backend.answers.push_back(plat::IDYES);
  v.notify(1016, plat::Notify::Click);
  ASSERT_EQ(drives.backend.messages.size(), 2u);
  EXPECT_EQ(drives.backend.messages[1].number, 132);
  EXPECT_TRUE(run.app.running());
  EXPECT_FALSE(plat::fileExists(kSheet));
  v.m_nPendingEntry = 0;

  // While a cell is edited OK only ends the editing (pointer outside the editor)...
  v.editing = 1;
  // With zone 2, OK only clears the editing flag and the view stays open.
  v.zone = 2;
  v.notify(1016, plat::Notify::Click);
  EXPECT_EQ(v.editing, 0);
  EXPECT_TRUE(run.app.running());
  // ...and with the pointer over the editor it does not even end it.
  v.editing = 1;
  // With zone 1, OK moves the zone to 8 and leaves editing set.
  v.zone = 1;
  v.notify(1016, plat::Notify::Click);
  EXPECT_EQ(v.zone, 8);
  EXPECT_EQ(v.editing, 1);
  EXPECT_FALSE(plat::fileExists(kSheet));

  // No to 132: written, settings text emptied and saved, closed.
  v.editing = 0;
  v.m_nPendingEntry = 1;
  // A non-empty value shows that OK empties the settings text before it saves the settings.
  CurrentRun().g_strSettingsText = "stale";
  drives.backend.answers.push_back(plat::IDNO);
  v.notify(1016, plat::Notify::Click);
  EXPECT_FALSE(run.app.running());
  EXPECT_TRUE(plat::fileExists(kSheet));
  auto settings = plat::readFileBytes("C:\\Brenhol\\Vemtra2026\\A2026\\Vav.ndx");
  ASSERT_TRUE(settings);
  // The saved record starts with the key Trxun, and "stale" no longer appears in it.
  EXPECT_EQ(*settings, "Trxun,1,1,0,0,$\r\n_\r\n");
  // Closing removes the run marker that loading writes, as MarkerAndSiteFile shows.
  EXPECT_FALSE(plat::fileExists("C:\\Brenhol\\Vemtra2026\\A2026\\VeskRun.tmp"));
}

TEST(FormView, CancelAsksWhenAChangedGridHoldsARowOrAnEntryIsPending) {
  struct Case {
    int changed, pending, usedRows;
    bool asks;
  } cases[] = {{1, 0, 0, false}, {0, 0, 3, false}, {1, 0, 1, true}, {0, 1, 2, true}, {0, 1, 0, true}};
  for (const auto& c : cases) {
    testing_support::TempDrives drives;
    ProgramRun run("Trxun");
    ASSERT_TRUE(run.app.InitInstance());
    GridView& v = run.view();
    v.changed = c.changed;
    v.m_nPendingEntry = c.pending;
    v.usedRows = c.usedRows;
    // The queued No keeps the view open. The later Yes closes it and clears both changed and
    // pending.
    if (c.asks) drives.backend.answers.push_back(plat::IDNO);
    v.notify(1017, plat::Notify::Click);
    EXPECT_EQ(drives.backend.messages.size(), c.asks ? 1u : 0u);
    EXPECT_EQ(run.app.running(), c.asks);
    if (c.asks) {
      EXPECT_EQ(drives.backend.messages[0].number, 130);
      // No keeps every flag that made the question.
      EXPECT_EQ(v.changed, c.changed);
      EXPECT_EQ(v.m_nPendingEntry, c.pending);
      drives.backend.answers.push_back(plat::IDYES);
      v.notify(1017, plat::Notify::Click);
      EXPECT_FALSE(run.app.running());
      EXPECT_EQ(v.changed, 0);
      EXPECT_EQ(v.m_nPendingEntry, 0);
    }
  }
}

TEST(FormView, StaleScratchFilesGoBeforeTheSheetIsReadAndTheCloseDeletesItsOwn) {
  // Cnsil keeps its graph section at close; Smpec deletes all four sections.
  struct Case {
    const char* id;
    const char* work;
    // Each scratch file is paired with whether it must still exist after the close.
    std::vector<std::pair<const char*, bool>> leftAfterClose;
  } cases[] = {
      {"Cnsil", "Brenhol/Vemtra2026/A2026/", {{"A0000.tmp", true}}},
      {"Smpec", "Brenhol/Vemtra2017/A2017/", {{"B0001.tmp", false}, {"B0002.tmp", false}, {"B0004.tmp", false}}},
      {"Dbshr", "Brenhol/Vemtra2026/A2026/", {{"B0000.tmp", false}, {"B0001.tmp", false}}},
  };
  for (const auto& c : cases) {
    testing_support::TempDrives drives;
    const std::string work = c.work;
    // Files written before InitInstance count as stale, and loading must not find them.
    for (const auto& [name, kept] : c.leftAfterClose) drives.writeBytes('C', work + name, "<グラフ>\r\n");
    // B0009.tmp belongs to none of these programs, so it must survive both the load and the close.
    drives.writeBytes('C', work + "B0009.tmp", "not a file of these programs");
    ProgramRun run(c.id);
    ASSERT_TRUE(run.app.InitInstance());
    EXPECT_FALSE(run.view().scratchSeenAtLoad) << c.id;
    // The program's dialogs write their sections while it runs.
    for (const auto& [name, kept] : c.leftAfterClose) drives.writeBytes('C', work + name, "<グラフ>\r\n");
    run.app.CloseFrame();
    std::string windowsWork = "C:\\" + work;
    for (auto& ch : windowsWork)
      if (ch == '/') ch = '\\';
    for (const auto& [name, kept] : c.leftAfterClose)
      EXPECT_EQ(plat::fileExists(windowsWork + name), kept) << c.id << " " << name;
    EXPECT_TRUE(plat::fileExists(windowsWork + "B0009.tmp")) << c.id;
  }
}

TEST(FormView, MarkerAndSiteFile) {
  testing_support::TempDrives drives;
  // The site file is CP932 bytes. Its second, third and fourth lines fill the three edits in
  // order.
  drives.writeBytes('C', std::string(kWork) + "VeskSiti.tmp",
                    plat::encodeCp932("launcher\r\n試料-1\r\n3.00\r\n4.50\r\nTRXCP\r\n"));
  ProgramRun run("Trxun");
  ASSERT_TRUE(run.app.InitInstance());
  // The site file's lines reach the fields without their line ends.
  EXPECT_EQ(run.view().getText(1089), "試料-1");
  EXPECT_EQ(run.view().getText(1090), "3.00");
  EXPECT_EQ(run.view().getText(1091), "4.50");
  const std::string marker = "C:\\Brenhol\\Vemtra2026\\A2026\\VeskRun.tmp";
  auto bytes = plat::readFileBytes(marker);
  ASSERT_TRUE(bytes);
  // The marker holds the sheet path plus CR LF.
  EXPECT_EQ(*bytes, std::string(kSheet) + "\r\n");
  // The launcher removed the marker first: the close says nothing.
  ASSERT_TRUE(plat::deleteFile(marker));
  run.app.CloseFrame();
  EXPECT_TRUE(drives.backend.messages.empty());
  EXPECT_FALSE(plat::fileExists(marker));
}

TEST(FormView, OkFormsOfThePrograms) {
  // The second argument is true for the grid programs and for Cnscr, and false for Wsolc and
  // Igols.
  EXPECT_EQ(DefaultOkForm("Trxun", true), OkForm::GridWithPendingQuestion);
  EXPECT_EQ(DefaultOkForm("Rkprm", true), OkForm::Grid);
  EXPECT_EQ(DefaultOkForm("Wtden", true), OkForm::Grid);
  // The column-entry grids ask no pending-entry question.
  EXPECT_EQ(DefaultOkForm("Wtcnt", true), OkForm::GridKeepSettingsText);
  EXPECT_EQ(DefaultOkForm("Ptden", true), OkForm::GridKeepSettingsText);
  EXPECT_EQ(DefaultOkForm("Lqplm", true), OkForm::GridKeepSettingsText);
  EXPECT_EQ(DefaultOkForm("Shrnk", true), OkForm::GridNoSettings);
  EXPECT_EQ(DefaultOkForm("Crctr", true), OkForm::Monitoring);
  EXPECT_EQ(DefaultOkForm("Wsolc", false), OkForm::TableDriven);
  EXPECT_EQ(DefaultOkForm("Igols", false), OkForm::TableDrivenNoSettings);
  EXPECT_EQ(DefaultOkForm("Cnscr", true), OkForm::TableDrivenNoSettings);
}

TEST(FormView, SettingsKeysOfThePrograms) {
  // Two pairs of programs share one settings record.
  EXPECT_EQ(SettingsKeyOf("Cyliq"), "Trxcs");
  EXPECT_EQ(SettingsKeyOf("Rkprm"), "Lgtst");
  for (const char* id : {"Trxcs", "Lgtst", "Wsolc", "Mmden", "Trxun"}) EXPECT_EQ(SettingsKeyOf(id), id);
}
