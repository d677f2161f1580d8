#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/export/export_file.h"

namespace vemtra {
namespace {

// Two markers; A keeps 1351 rows of 11 fields, C is empty, and Z keeps 70 lines. The cases check
// these limits: row 1352 is dropped, 13 fields keep 11, and 75 Z lines keep 70.
ExportFormat swsnd() { return {{"$$_SWJKRAMO3", "$$_SWCKRAMO3"}, 1351, 11, 0, 0, 70}; }
// Only zLines differs from swsnd, so the Z case with 95 lines and capacity 90 keeps exactly 90.
ExportFormat withZ(int z) {
  ExportFormat f = swsnd();
  f.zLines = z;
  return f;
}

// Lines as the binary reader gives them: each with CR LF unless told.
std::vector<std::string> file(std::initializer_list<std::string> lines) {
  std::vector<std::string> out;
  // Each line gets CR LF. The case that needs a bare LF or no line end lists its lines by hand
  // instead.
  for (const std::string& l : lines) out.push_back(l + "\r\n");
  return out;
}

// Lines are numbered from 1 after the header. For example, "r," with count 3 gives "r,1", "r,2"
// and "r,3", so field 2 of A row n reads "n".
std::vector<std::string> repeated(std::vector<std::string> head, const std::string& line, int count) {
  for (int i = 1; i <= count; ++i) head.push_back(line + std::to_string(i) + "\r\n");
  return head;
}

struct Case {
  const char* name;
  ExportFormat format;
  std::vector<std::string> lines;
  bool isExport;
  // Checks on the tables (row, field, expected) of A, and (line, expected) of Z.
  std::vector<std::tuple<int, int, std::string>> a;
  std::vector<std::pair<int, std::string>> z;
  // Left at -1, the stored-row count is not compared. droppedA stays 0 unless a case sets it, so
  // every other case expects nothing dropped.
  int aRows = -1;  // rows stored, -1: not checked
  int droppedA = 0;
};

TEST(ExportFile, PartsEdgeCases) {
  const std::vector<Case> cases = {
      {"line 1 marker, ignored lines, then three A rows",
       swsnd(),
       file({"$$_SWCKRAMO3", "ignored,1", "ignored,2", "$$A", "1,2,3", "4,5,6", "7,8,9"}),
       true,
       {{1, 1, "1"}, {2, 2, "5"}, {3, 3, "9"}, {4, 1, ""}},
       {},
       3},
      {"marker later in line 1", swsnd(), file({"header text $$_SWJKRAMO3 x", "$$A", "1"}), true, {{1, 1, "1"}}, {}, 1},
      {"marker only in line 2 is a data sheet", swsnd(), file({"<試験情報>", "$$_SWJKRAMO3"}), false, {}, {}},
      {"a line of just $$ keeps the section; ab$$ starts section $",
       swsnd(),
       file({"$$_SWJKRAMO3", "$$A", "1,a", "$$", "2,b", "ab$$", "3,c"}),
       true,
       {{1, 2, "a"}, {2, 2, "b"}, {3, 1, ""}},
       {},
       2},
      {"row 1351 stored, row 1352 dropped and counted",
       swsnd(),
       repeated(file({"$$_SWJKRAMO3", "$$A"}), "r,", 1352),
       true,
       {{1351, 2, "1351"}, {1351, 1, "r"}},
       {},
       1351,
       1},
      {"Z section of 75 lines keeps 70",
       swsnd(),
       repeated(file({"$$_SWJKRAMO3", "$$Z"}), " z,\"", 75),
       true,
       {},
       {{1, " z,\"1"}, {70, " z,\"70"}, {71, ""}}},
      {"Z capacity 90 keeps 90",
       withZ(90),
       repeated(file({"$$_SWJKRAMO3", "$$Z"}), "h", 95),
       true,
       {},
       {{90, "h90"}, {91, ""}}},
      {"13 fields keep 11; a quoted comma stays in its field",
       swsnd(),
       file({"$$_SWJKRAMO3", "$$A", "1,2,3,4,5,6,7,8,9,10,11,12,13", "x,\"a,b\",y"}),
       true,
       {{1, 11, "11"}, {1, 12, ""}, {2, 2, "a,b"}, {2, 3, "y"}},
       {}},
      {"last line without line end; a lone line feed stays in Z, not in A",
       swsnd(),
       {"$$_SWJKRAMO3\r\n", "$$Z\r\n", "z1\n", "$$A\r\n", "a,b\n", "c,d"},
       true,
       {{1, 2, "b"}, {2, 2, "d"}},
       {{1, "z1\n"}}},
      {"a second A section replaces the rows it reaches",
       swsnd(),
       file({"$$_SWJKRAMO3", "$$A", "1,1", "2,2", "3,3", "$$A", "9"}),
       true,
       {{1, 1, "9"}, {1, 2, ""}, {2, 1, "2"}, {3, 2, "3"}},
       {},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = ReadExportLines(c.lines, c.format);
    // ASSERT returns from the whole TEST, so a wrong export verdict stops all later cases too.
    ASSERT_EQ(read.has_value(), c.isExport);
    // A result that is not an export has no tables to look at.
    if (!read) continue;
    // Probes past the stored data also read "". Examples are row 4 of the three-row case and field
    // 12 of the 13-field row.
    for (const auto& [row, field, text] : c.a) EXPECT_EQ(read->tables.A(row, field), text) << row << "," << field;
    for (const auto& [line, text] : c.z) EXPECT_EQ(read->tables.Z(line), text) << line;
    if (c.aRows >= 0) {
      EXPECT_EQ(read->tables.aRowsStored(), c.aRows);
    }
    // Checked for every case, including those that never set droppedA.
    EXPECT_EQ(read->tables.droppedARows(), c.droppedA);
  }
}

// Two markers with different imports: the later one in the format's order
// decides when line 1 holds both; a C section has its own table.
TEST(ExportFile, MarkerOrderAndSectionC) {
  // The result is the marker's index in the format's list. A line holding both gives 1, the later
  // one, whatever order the markers take in the line. Text matching neither gives -1.
  const ExportFormat prsmt{{"$$_LLKRAMO3", "$$_PRKRAMO3"}, 120, 12, 0, 0, 70};
  EXPECT_EQ(FindExportMarker("$$_PRKRAMO3 $$_LLKRAMO3", prsmt), 1);
  EXPECT_EQ(FindExportMarker("$$_LLKRAMO3", prsmt), 0);
  EXPECT_EQ(FindExportMarker("$$_KRAMO3", prsmt), -1);

  // C keeps 100 rows of 4 fields, and A's capacity is 100.
  const ExportFormat dycon{{"$$_PDCKRAMO"}, 100, 11, 100, 4, 70};
  std::vector<std::string> lines = file({"$$_PDCKRAMO", "$$C", "5,4.5,4.5,11,extra"});
  // The C header row plus rows 2 to 101 make 101 rows, so one is dropped. The header's fifth field
  // "extra" is cut, which is why C(1,5) reads "".
  for (int i = 2; i <= 101; ++i) lines.push_back("1," + std::to_string(i) + "\r\n");
  const auto read = ReadExportLines(lines, dycon);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tables.C(1, 4), "11");
  EXPECT_EQ(read->tables.C(1, 5), "");
  EXPECT_EQ(read->tables.cRowsStored(), 100);
  EXPECT_EQ(read->tables.droppedCRows(), 1);
  // Rows under $$C go only to the C table, so A stays empty.
  EXPECT_EQ(read->tables.aRowsStored(), 0);
}

}  // namespace
}  // namespace vemtra
