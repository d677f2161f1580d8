// Two neighbouring lines swapped, one of them a block's opening or closing
// line. A value line goes back over the block's edge to the block its
// layout places it in: out of the block it was pushed into, at its start
// or its end, or into the block beside it, also between two records of
// one name (into the one that lacks it); a line of an element no block
// there holds, but one inside a record, stays, and is told. Two block
// lines that no longer nest go back in place, with no record added. Told
// once.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/text/cp932.h"
#include "support/small_sheet.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

using testing_support::RecordSheetLayout;
const Lines& kTwo = testing_support::kRecordSheet;

TEST(SheetEdgeMend, AValueLineSwappedWithABlocksEdgeGoesBack) {
  const struct {
    const char* name;
    size_t line;  // swapped with the line after it
  } cases[] = {
      {"the head's value into a record", 1},
      {"a record's value into the block after it", 3},
      {"a block's first value out to the record", 4},
      {"a block's last value out to the record", 6},
      {"a record's value into the block before it", 7},
      {"a record's last value between two records", 8},
      {"a record's first value between two records", 10},
      {"the last record's last value out to the head", 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = kTwo;
    std::swap(lines[c.line], lines[c.line + 1]);
    const std::string bytes = testing_support::SheetBytes(lines);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &RecordSheetLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), kTwo);
    EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
  }
}

// A record's last value line swapped with the next record's first (lines
// that are no neighbours, over the edge between the two records): each
// value stands in the other record, which holds a line of its element in
// its place. Told once; both are written empty, and neither goes into the
// other record, nor makes a block there: each record keeps its own values.
TEST(SheetEdgeMend, ValuesSwappedBetweenTwoRecordsGoIntoNeither) {
  const struct {
    const char* name;
    size_t last, first;  // the first record's last value line, the second's first
  } cases[] = {
      {"a value of the record", 8, 11},
      {"a value of a block inside the record", 6, 11},
  };
  // "<v>x</v>" written empty.
  const auto empty = [](const std::string& line) {
    const std::string element = line.substr(1, line.find('>') - 1);
    return "<" + element + "></" + element + ">";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = kTwo;
    std::swap(lines[c.last], lines[c.first]);
    Lines read = kTwo;
    read[c.last] = empty(read[c.last]);
    read[c.first] = empty(read[c.first]);
    const std::string bytes = testing_support::SheetBytes(lines);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &RecordSheetLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), read);
    EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
  }
}

TEST(SheetEdgeMend, ALineNoBlockBesideItHoldsStays) {
  Lines lines = kTwo;
  // Held only by a block inside the record: its reader passes it over, and
  // it is told.
  lines.insert(lines.begin() + 2, "<u>e</u>");
  const std::string bytes = testing_support::SheetBytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &RecordSheetLayout(); });
  EXPECT_EQ(testing_support::SheetLinesOf(sheet), lines);
  EXPECT_EQ(sheet.damage, SheetDamage::LineOutOfPlace);
}

TEST(SheetSwapMend, TwoBlockLinesSwappedGoBackInPlace) {
  Lines withoutV = kTwo;
  withoutV.erase(withoutV.begin() + 16);  // the second record ends with its block t
  Lines emptyV = kTwo;
  emptyV[16] = "<v></v>";  // (the one line it lacks, written back empty)
  const struct {
    const char* name;
    Lines whole;
    std::vector<size_t> lines;  // each swapped with the line after it
    Lines read;
  } cases[] = {
      {"two records' closing and opening lines", kTwo, {9}, kTwo},
      {"a block's closing line and its record's", withoutV, {15}, emptyV},
      {"both in one sheet", withoutV, {9, 15}, emptyV},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Lines lines = c.whole;
    for (size_t line : c.lines) std::swap(lines[line], lines[line + 1]);
    const std::string bytes = testing_support::SheetBytes(lines);
    const SheetStructure sheet = ReadSheetStructure(bytes, [] { return &RecordSheetLayout(); });
    EXPECT_EQ(testing_support::SheetLinesOf(sheet), c.read);
    EXPECT_EQ(sheet.damage, SheetDamage::BlockReopened);
  }
}

}  // namespace
