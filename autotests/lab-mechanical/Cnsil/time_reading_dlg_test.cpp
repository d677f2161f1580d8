/*
 * Drives the shared time reading dialog with Cnsil's string table through a headless backend. run
 * sets the dialog's readings, date, stage and two check options, lets the backend's pump call the
 * test's steps while doModal runs, and returns the readings text only if the dialog ended with OK.
 * The tests cover the standard elapsed-time list, loading and storing readings, proposals for
 * empty cells, and the clock time worked out from a start time and elapsed minutes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "autotests/support/test_support.h"
#include "framework/times/clock_time.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"
#include "programs/lab-mechanical/shared/time_reading_dlg.h"

using namespace vemtra;

namespace {

class TimeReadingDlgTest : public ::testing::Test {
protected:
  void SetUp() override { plat::installStringTable(&cnsil::Strings(), "Cnsil"); }
  void TearDown() override { plat::installStringTable(nullptr, ""); }

  // Runs the dialog on `readings` with the person's steps; the dialog's
  // readings text after it ended with OK, or nothing.
  std::optional<std::string> run(const std::string& readings, const std::function<void(CTimeReadingDlg&)>& steps,
                                 int autoCopy = 1, int autoCalc = 1) {
    CTimeReadingDlg dlg;
    dlg.m_strReadings = readings;
    dlg.m_strDate = "2024-01-02";
    dlg.m_strStage = "3";
    dlg.m_bAutoCopy = autoCopy;
    dlg.m_bAutoCalc = autoCalc;
    // The pump hands the dialog to the steps. Each step list here ends by closing the dialog,
    // either through OK or through endDialog.
    drives_.backend.setPump([&](const std::function<bool()>&) { steps(dlg); });
    if (dlg.doModal() != plat::IDOK) return std::nullopt;
    return dlg.m_strReadings;
  }

  testing_support::TempDrives drives_;
};

}  // namespace

TEST_F(TimeReadingDlgTest, NextStandardTimeSelectsItsEntry) {
  run("", [](CTimeReadingDlg& dlg) {
    // 1.5 is not a list entry, so the next one up, 2, is returned and selected. 1440 has no entry
    // after it, which leaves "" and no selection. An empty time gives the first entry, 0.05.
    EXPECT_EQ(dlg.GetNextStandardTime("1.5"), "2");
    EXPECT_EQ(dlg.item(CTimeReadingDlg::kTimeList).items[dlg.getCurSel(CTimeReadingDlg::kTimeList)], "2");
    EXPECT_EQ(dlg.GetNextStandardTime("1440"), "");
    EXPECT_EQ(dlg.getCurSel(CTimeReadingDlg::kTimeList), -1);
    EXPECT_EQ(dlg.GetNextStandardTime(""), "0.05");
    EXPECT_EQ(dlg.item(CTimeReadingDlg::kTimeList).items.size(), 26u);
    dlg.endDialog(plat::IDCANCEL);
  });
}

TEST_F(TimeReadingDlgTest, LoadsCompleteReadingsAndStartTimeAndStoresThemSorted) {
  // A trailing incomplete reading is not loaded; the start time goes back
  // past midnight.
  auto text = run("d,0:10,30,1.0,d,0:20,40,0.9,x,y,", [](CTimeReadingDlg& dlg) {
    const plat::Control& list = dlg.item(1087);
    EXPECT_EQ(list.usedRowCount(), 2);
    EXPECT_EQ(list.cell(0, 1), "0.10");
    // Clock times are shown with a dot. The start time is the first reading's 0:10 minus its 30
    // elapsed minutes, which falls back past midnight to 23.40.
    EXPECT_EQ(dlg.getText(CTimeReadingDlg::kStartTime), "23.40");
    EXPECT_EQ(dlg.getText(CTimeReadingDlg::kStage), "3");
    EXPECT_EQ(dlg.getText(CTimeReadingDlg::kDate), "2024-01-02");
    EXPECT_EQ(dlg.grid().state().currentRow, 3);
    dlg.grid().SetField(2, 4, "0.8");
    dlg.notify(plat::IDOK, plat::Notify::Click);
  });
  ASSERT_TRUE(text);
  // Once a cell has changed, the text is rebuilt from the grid: clock times get their colon back,
  // the trailing incomplete group is dropped, and the edited 0.8 is stored.
  EXPECT_EQ(*text, "d,0:10,30,1.0,d,0:20,40,0.8,");
}

// Readings only looked at go back as they came, whatever the dialog would
// make of them: empty ones, ones out of order, a trailing incomplete one.
TEST_F(TimeReadingDlgTest, OkWithNothingChangedHandsBackTheReadingsAsGiven) {
  for (const std::string given : {",,,,", "d,0:20,40,0.9,d,0:10,30,1.0,", "d,0:10,30,1.0,x,y,"}) {
    auto text = run(given, [](CTimeReadingDlg& dlg) { dlg.notify(plat::IDOK, plat::Notify::Click); });
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, given);
  }
  // More readings than rows: told when the dialog opens, and its OK keeps
  // the ones it shows, as it told.
  std::string many;
  for (int k = 1; k <= 60; ++k) many += "d,0:10," + std::to_string(k) + ",1.0,";
  int rows = 0;
  auto text = run(many, [&rows](CTimeReadingDlg& dlg) {
    rows = dlg.grid().profile().records;
    dlg.notify(plat::IDOK, plat::Notify::Click);
  });
  ASSERT_TRUE(text);
  ASSERT_LT(rows, 60);
  // The expected text is the given one cut just before reading rows + 1, which leaves the first
  // `rows` readings.
  EXPECT_EQ(*text, many.substr(0, many.find("d,0:10," + std::to_string(rows + 1) + ",")));
}

TEST_F(TimeReadingDlgTest, AReadingWithoutElapsedTimeIsKeptAndBlankRowsAreLeftOut) {
  auto text = run("", [](CTimeReadingDlg& dlg) {
    CListGrid& g = dlg.grid();
    // Row 2 is all blank and is left out. Row 3 has no elapsed time and row 5 has only 0.5, yet
    // both are kept. The stored text puts row 3 first, then elapsed 0.5, 1 and 5, with 9.01
    // written as 9:01.
    const std::vector<std::vector<std::string>> rows = {
        {"d", "9.05", "5", "r1"}, {"", "", "", ""}, {"d", "", "", "r3"}, {"d", "9.01", "1", "r4"}, {"", "", "0.5", ""}};
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
      for (int f = 1; f <= 4; ++f) g.SetField(r + 1, f, rows[r][f - 1]);
    dlg.notify(plat::IDOK, plat::Notify::Click);
  });
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "d,,,r3,,,0.5,,d,9:01,1,r4,d,9:05,5,r1,");
}

TEST_F(TimeReadingDlgTest, ProposalsForEmptyCells) {
  run("d1,9:00,0,1.0,", [](CTimeReadingDlg& dlg) {
    dlg.setText(CTimeReadingDlg::kStartTime, "9.00");
    EXPECT_EQ(dlg.PrepareNextReading(1, 1), "");
    // Row 1 has no row above to copy from, while row 2 copies the date "d1".
    EXPECT_EQ(dlg.PrepareNextReading(2, 1), "d1");
    EXPECT_EQ(dlg.PrepareNextReading(2, 3), "0.05");
    EXPECT_EQ(dlg.PrepareNextReading(1, 3), "0.05");  // row 1 starts from 0.0
    EXPECT_EQ(dlg.PrepareNextReading(2, 2), "9.00");
    // The elapsed proposal is the standard time after the row above's 0. The clock proposal, 9.00
    // plus 0.05 minutes, stays 9.00.
    EXPECT_EQ(dlg.getText(CTimeReadingDlg::kElapsed), "0.05");
    EXPECT_EQ(dlg.PrepareNextReading(2, 4), "");
    dlg.setCheck(CTimeReadingDlg::kAutoCopy, 0);
    EXPECT_EQ(dlg.PrepareNextReading(2, 2), "");
    EXPECT_EQ(dlg.PrepareNextReading(2, 3), "");
    dlg.endDialog(plat::IDCANCEL);
  });
}

TEST_F(TimeReadingDlgTest, ClockTimeOfTheFields) {
  struct Case {
    const char* start;
    const char* elapsed;
    int result;
    const char* clock;  // 1003 after the calculation (it starts as "x")
    const char* warning;
  } cases[] = {
      {"9.30", "90", kClockTimeComputed, "11.00", ""},
      {"23.50", "20", kClockTimeComputed, "0.10", ""},
      {"13.00", "720", kClockTimeComputed, "1.00", kDateWarning},
      {"12.00", "720", kClockTimeComputed, "0.00", ""},
      {"9.00", "1440", kClockTimeComputed, "9.00", kDateWarning},
      {"9.00", "0.5", kClockTimeComputed, "9.00", ""},
      {"23.59", "1", kClockTimeComputed, "0.00", ""},
      {"9.75", "10", kClockTimeBadStart, "x", ""},
      {"24.00", "10", kClockTimeBadStart, "x", ""},
      {"-0.30", "10", kClockTimeBadStart, "x", ""},
      {"", "10", kClockTimeNoStart, "x", ""},
      {"abc", "10", kClockTimeNoStart, "x", ""},
  };
  run("", [&](CTimeReadingDlg& dlg) {
    for (const Case& c : cases) {
      dlg.setText(CTimeReadingDlg::kStartTime, c.start);
      dlg.setText(CTimeReadingDlg::kElapsed, c.elapsed);
      dlg.setText(CTimeReadingDlg::kClockTime, "x");
      // Start times are hours.minutes and elapsed times are minutes: 9.30 + 90 gives 11.00, and
      // 23.50 + 20 wraps to 0.10. A start of 9.75, 24.00 or -0.30 is a bad start and leaves the
      // clock as it was. An empty or non-numeric start counts as no start.
      EXPECT_EQ(dlg.ComputeClockTime(false), c.result) << c.start << " + " << c.elapsed;
      EXPECT_EQ(dlg.getText(CTimeReadingDlg::kClockTime), c.clock) << c.start << " + " << c.elapsed;
      EXPECT_EQ(dlg.getText(CTimeReadingDlg::kWarning), c.warning) << c.start << " + " << c.elapsed;
    }
    dlg.endDialog(plat::IDCANCEL);
  });
  // When the calculation is called with false, none of these cases leaves a message for the
  // backend to record.
  EXPECT_TRUE(drives_.backend.messages.empty());
}
