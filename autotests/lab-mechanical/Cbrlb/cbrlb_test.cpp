/*
 * Tests for the CBR set section: reading it, writing it, the round trip between the two, its
 * one-line summary and time-field parsing. It also tests shared pieces: EditMatrix packing, graph
 * entry sorting and the penetration dialog table. written() builds a section with AddSetSection
 * using a fixed header and empty averages, then decodes the CP932 bytes so tests can count tags in
 * UTF-8 text. lines() produces input in the form ReadSetSection expects.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "autotests/support/test_support.h"
#include "autotests/support/zone_scenarios.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/graph/graph_section.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_dlg.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_section.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"
#include "programs/lab-mechanical/shared/penetration_readings.h"

using namespace vemtra;
using namespace vemtra::cbrlb;

namespace {


// Lines as the reader gets them (UTF-8, CR LF kept).
std::vector<std::string> lines(std::initializer_list<const char*> texts) {
  std::vector<std::string> out;
  // Each line gets CR LF because the reader receives lines with their ends kept.
  for (const char* t : texts) out.push_back(std::string(t) + "\r\n");
  return out;
}

std::string written(const std::vector<std::vector<std::string>>& specimens) {
  DataSheetWriter w;
  // The header and averages are fixed, so only the specimen rows change between calls.
  AddSetSection(w, {"10", "3", "A", "1", "50"}, specimens, {"", "", "", ""});
  return plat::decodeCp932(w.bytes());
}

int count(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one past each hit, so overlapping occurrences are counted too.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

// The swelling dates are calendar arithmetic on the typed date and time:
// the scenarios give the same dates in every time zone, across daylight
// saving too.
TEST(Cbrlb, SwellingTimesAreTheSameInEveryTimeZone) {
  testing_support::expectScenariosInEveryTimeZone("lab-mechanical/Cbrlb", {"swelling_times.scn", "swelling_dst.scn"});
}

TEST(Cbrlb, TwoWaterContentGroupsFillTheirOwnColumns) {
  // The first water-content group fills columns 1 to 5 and the second fills 6 to 10. The empty ma
  // tag leaves column 7 empty. The second specimen block, with only a soaking time, yields no row.
  const SetSection s = ReadSetSection(lines({
      "<CBR試験>", "<突固め回数>10</突固め回数>", "<供試体>", "<供試体No>1</供試体No>", "<初期状態>",
      "<初期状態_含水比>", "<初期状態_含水比_容器No>a</初期状態_含水比_容器No>", "<初期状態_w>1</初期状態_w>",
      "</初期状態_含水比>", "<初期状態_含水比>", "<初期状態_含水比_容器No>b</初期状態_含水比_容器No>",
      "<初期状態_ma/>", "<初期状態_w>2</初期状態_w>", "</初期状態_含水比>", "</初期状態>", "</供試体>",
      "<供試体>", "<吸水膨張試験>", "<水浸時間>0</水浸時間>", "</吸水膨張試験>", "</供試体>",  // no value before swelling
      "<平均値>", "<乾燥密度>1.7</乾燥密度>", "<平均CBR>8</平均CBR>", "</平均値>",
  }));
  ASSERT_EQ(s.specimens.size(), 1u);
  const auto& row = s.specimens[0];
  EXPECT_EQ(row[0], "1");
  EXPECT_EQ(row[1], "a");
  EXPECT_EQ(row[5], "1");
  EXPECT_EQ(row[6], "b");
  EXPECT_EQ(row[7], "");
  EXPECT_EQ(row[10], "2");
  EXPECT_EQ(s.header[0], "10");
  EXPECT_EQ(s.averages[0], "1.7");
  EXPECT_EQ(s.averages[3], "8");
}

TEST(Cbrlb, SwellingAndPenetrationBlocks) {
  // Every column starts as an empty string, so only the columns that are set get filled.
  std::vector<std::string> row(kSetColumns);
  row[0] = "1";
  // An empty text: the bare pair.
  std::string out = written({row});
  EXPECT_EQ(count(out, "<測定>\r\n</測定>\r\n"), 1);
  EXPECT_EQ(count(out, "<貫入試験>\r\n</貫入試験>\r\n"), 1);
  EXPECT_EQ(count(out, "<水浸時間>"), 0);
  // Nine rows present, even empty, give nine blocks.
  row[kSwellingColumn] = std::string(44, ',');
  // Two groups of six fields, each followed by a comma, give two penetration blocks. The second
  // group's first field, 0.5, is written as 読み1.
  row[kPenetrationColumn] = "0,,,,,,0.5,,,,,,";
  out = written({row});
  EXPECT_EQ(count(out, "<測定>"), 9);
  EXPECT_EQ(count(out, "<水浸時間></水浸時間>"), 9);
  EXPECT_EQ(count(out, "<貫入試験>"), 2);
  EXPECT_NE(out.find("<貫入量_読み1>0.5</貫入量_読み1>"), std::string::npos);
  // An empty row before the last used one is written too; the dry density
  // never is.
  std::vector<std::string> empty(kSetColumns);
  // The trailing empty row is dropped, but the leading one is kept, giving two specimens.
  out = written({empty, row, empty});
  EXPECT_EQ(count(out, "<供試体>"), 2);
  EXPECT_EQ(count(out, "<乾燥密度>"), 0);
}

TEST(Cbrlb, WrittenSectionReadsBack) {
  std::vector<std::string> row(kSetColumns);
  for (int c = 0; c < kSetColumns; ++c) row[static_cast<size_t>(c)] = "v" + std::to_string(c);
  // The ampersand checks that such a character comes back unchanged after writing and reading.
  row[kSwellingColumn] = "0,2024-01-31,9:30,0.1,a&b,1,,,,,";
  row[kPenetrationColumn] = "0,0,0,1,2,3,0.5,0.5,0.5,4,5,6,";
  const std::string out = written({row});
  std::vector<std::string> back;
  size_t from = 0;
  // Each line is split with its CR LF kept, in the same form that lines() produces.
  for (size_t end; (end = out.find("\r\n", from)) != std::string::npos; from = end + 2)
    back.push_back(out.substr(from, end + 2 - from));
  const SetSection s = ReadSetSection(back);
  ASSERT_EQ(s.specimens.size(), 1u);
  EXPECT_EQ(s.specimens[0], row);
}

TEST(Cbrlb, SummaryOfASet) {
  std::vector<std::string> row(kSetColumns);
  row[0] = "1";
  row[5] = "12.3";
  row[kSwellingColumn] = "0,,,,";
  // The five header values come first, then the row's non-empty values 1 and 12.3, then the
  // averages after index 0. Empty values add nothing.
  EXPECT_EQ(SetSummary({"10", "3", "A-1", "5.2", "50"}, {row}, {"", "8.1", "", ""}), "10,3,A-1,5.2,50,1,12.3,8.1,");
  // At most 8 values before the averages, 10 in all.
  std::vector<std::string> full(kSetColumns, "x");
  // Five header values plus three row values reach eight. averages[1] and [2] then make ten, so
  // averages[0] and [3] are left out.
  EXPECT_EQ(SetSummary({"1", "2", "3", "4", "5"}, {full}, {"9", "a", "b", "c"}), "1,2,3,4,5,x,x,x,a,b,");
}

TEST(Cbrlb, TimeFieldValue) {
  testing_support::TempDrives drives;
  struct Case {
    const char* text;
    int part;
    int value;
    int message;  // 0 none
  } cases[] = {
      {"9:30", 1, 9, 0},  {"9:30", 2, 30, 0}, {"24:00", 1, 24, 0}, {"25:00", 1, 0, 4010}, {"9:61", 2, 0, 4010},
      {"930", 1, 0, 4010}, {"", 1, 0, 4013},   {"9", 1, 0, 4010},   {"a:10", 1, 0, 4010},  {"10", 2, 0, 0},
  };
  for (const Case& c : cases) {
    drives.backend.messages.clear();
    // An IDOK is queued only for cases that expect a message, so every message box has an answer.
    if (c.message) drives.backend.answers.push_back(plat::IDOK);
    EXPECT_EQ(GetTimeFieldValue(c.text, c.part), c.value) << c.text;
    ASSERT_EQ(drives.backend.messages.size(), c.message ? 1u : 0u) << c.text;
    if (c.message) {
      EXPECT_EQ(drives.backend.messages[0].number, c.message) << c.text;
    }
  }
}

TEST(CbrShared, EditMatrixPacksAndUnpacks) {
  testing_support::TempDrives drives;
  plat::Window w;
  // Two rows of three edits. Packing order runs from id 1000 upward, so "b" goes to 1001 and "d"
  // to 1003.
  const EditMatrix m(2, 3, EditMatrix::StridedIds(2, 3, 1000, 3));
  for (int id : m.ids()) w.addControl(plat::ControlKind::Edit, id);
  m.Unpack(w, "a,b,,d");
  // EachFollowed puts a comma after each of the six fields. Joined puts commas only between them.
  EXPECT_EQ(m.Pack(w, CommaPacking::EachFollowed), "a,b,,d,,,");
  EXPECT_EQ(m.Pack(w, CommaPacking::Joined), "a,b,,d,,");
  w.setText(1001, "x,y");  // a comma inside a value comes back whole
  const std::string packed = m.Pack(w, CommaPacking::Joined);
  m.Clear(w);
  m.Unpack(w, packed);
  EXPECT_EQ(w.getText(1001), "x,y");
  EXPECT_EQ(w.getText(1003), "d");
  // Complete rows only, from column 2: the first column keeps its text.
  m.Clear(w);
  w.setText(1000, "step");
  // UnpackRows reads the text in groups as wide as a row and fills from column 2, dropping each
  // group's first value. "1,2,3" fills row 1 with 2 and 3, and the incomplete "4,5" is ignored.
  m.UnpackRows(w, "1,2,3,4,5", 2);
  EXPECT_EQ(w.getText(1000), "step");
  EXPECT_EQ(w.getText(1002), "3");
  EXPECT_EQ(w.getText(1004), "");
}

TEST(GraphSection, UnnumberedEntriesLast) {
  // The rows are an unnumbered entry, entries 2 and 1, and an all-empty entry. The empty entry is
  // dropped, which leaves three.
  std::vector<GraphEntry> rows = {{"", "1", "a", "", ""}, {"2", "1", "b", "", ""}, {"1", "1", "c", "", ""}, {}};
  GraphSectionFormat f;
  EXPECT_EQ(SortGraphEntries(rows, f)[0].title, "a");
  f.unnumberedLast = true;
  const auto sorted = SortGraphEntries(rows, f);
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].title, "c");
  EXPECT_EQ(sorted[1].title, "b");
  EXPECT_EQ(sorted[2].title, "a");
  EXPECT_TRUE(IsUnnumberedGraphEntry(rows[0]));
  EXPECT_FALSE(IsUnnumberedGraphEntry(rows[3]));
}

// The penetration dialog's table: the steps in 読み1, complete groups of the
// readings text in the other columns, at most twelve.
TEST(CbrShared, PenetrationTableOpensAndPacks) {
  testing_support::TempDrives drives;
  plat::Window w;
  const EditMatrix& t = CPenetrationDlg::Table();
  for (int id : t.ids()) w.addControl(plat::ControlKind::Edit, id);
  // Puts the twelve fixed steps into column 1, with the other columns empty.
  ShowPenetrationSteps(w, t);
  EXPECT_EQ(t.Pack(w, CommaPacking::EachFollowed),
            "0,,,,,,0.5,,,,,,1.0,,,,,,1.5,,,,,,2.0,,,,,,2.5,,,,,,3.0,,,,,,4.0,,,,,,5.0,,,,,,7.5,,,,,,10.0,,,,,,12.5,,,,,,");
  std::string eighty;
  for (int n = 1; n <= 80; ++n) eighty += std::to_string(n) + ",";
  // Eighty values make thirteen full groups of six, but only the first twelve fit the table's
  // rows.
  t.UnpackRows(w, eighty, 2);
  std::string expected;
  for (int r = 1; r <= 12; ++r) {
    expected += std::string(g_astrPenetrationSteps[r - 1]) + ",";
    for (int c = 2; c <= 6; ++c) expected += std::to_string(6 * (r - 1) + c) + ",";
  }
  EXPECT_EQ(t.Pack(w, CommaPacking::EachFollowed), expected);
  // The means of the numeric readings.
  const std::pair<const char*, const char*> cases[] = {{"2.61", "2.555"}, {"abc", "2.5"}, {"", "2.5"}};
  for (const auto& [second, mean] : cases) {
    w.setText(t.id(6, 2), second);
    ComputeReadingMeans(w, t);
    EXPECT_EQ(w.getText(t.id(6, 3)), mean) << second;
  }
  // A zero reading still gives the text 0, not an empty field.
  w.setText(t.id(1, 2), "0");
  ComputeReadingMeans(w, t);
  EXPECT_EQ(w.getText(t.id(1, 3)), "0");
}
