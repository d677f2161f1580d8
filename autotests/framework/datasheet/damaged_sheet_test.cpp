// A sheet whatever its line ends, and a sheet damaged after it was written
// (cut short, a closing tag deleted, a line too long), read by the
// framework's readers: what is kept, and the damage the start-up tells.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_mend.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "support/small_sheet.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using Records = std::vector<std::vector<std::string>>;

const std::vector<std::string>& kSheet = testing_support::kSmallSheet;

// What the readers kept.
struct Read {
  std::string header, comment;
  Records records;
  std::string graph;  // the graph section's scratch file, "-" when none
  bool operator==(const Read&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Read& r) {
  os << "header " << r.header << ", comment " << r.comment << ", graph " << r.graph << ", records";
  for (const auto& rec : r.records) os << " {" << rec.at(0) << "," << rec.at(1) << "}";
  return os;
}

class DamagedSheet : public ::testing::Test {
protected:
  DamagedSheet() {
    std::filesystem::create_directories(drives.hostPath('C', "Work"));
    CurrentRun().g_strWorkFolder = "C:\\Work";
  }

  // Splits off the graph section and reads the rest with a record-block
  // state, as the programs' readers do.
  Read ReadSheet(const std::string& bytes) {
    drives.writeBytes('C', "Work/S.tmp", bytes);
    const DataSheetTemplateTable table({Open("試験情報"), Field("h", 0), Open("s"), Field("k", 0), Field("v", 0),
                                        Close("s"), Close("試験情報"), Field("コメント", 0)});
    Read out;
    RecordBlock block;
    block.firstField = 2;
    block.lastField = 3;
    block.closeTemplate = 5;
    block.restartPosition = 2;
    block.onRecord = [&out](const std::vector<std::string>& r) { out.records.push_back(r); };
    ElementNameReader reader;
    const int state = reader.AddRecordBlockState(
        table, [&out](int k, const std::string& v, bool) { (k == 1 ? out.header : out.comment) = v; }, block);
    reader.AddSectionLine("試験情報", state);
    SectionFiles sections({{"\\B0000.tmp", {"グラフ", "/グラフ", true}}});
    EXPECT_TRUE(sections.SplitSheet("C:\\Work\\S.tmp", reader));
    out.graph = plat::decodeCp932(plat::readFileBytes("C:\\Work\\B0000.tmp").value_or("-"));
    return out;
  }

  testing_support::TempDrives drives;
};

// The sheet's lines, each ended by `end`, the last `cut` bytes left off.
std::string Bytes(const std::vector<std::string>& lines, const std::string& end, size_t cut = 0) {
  return testing_support::SheetBytes(lines, end, cut);
}

// The sheet up to (and with) the first line that starts with `text`.
std::vector<std::string> Upto(const std::string& text) {
  std::vector<std::string> lines;
  for (const std::string& l : kSheet) {
    lines.push_back(l);
    if (l.starts_with(text)) break;
  }
  return lines;
}

std::vector<std::string> Without(size_t index) {
  std::vector<std::string> lines = kSheet;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  return lines;
}

std::vector<std::string> WithHeader(const std::string& header) {
  std::vector<std::string> lines = kSheet;
  lines[1] = "<h>" + header + "</h>";
  return lines;
}

TEST_F(DamagedSheet, WhatIsKeptAndWhatIsTold) {
  const std::string graph = "<グラフ DTD_version=\"04\">\r\n<n>1</n>\r\n</グラフ>\r\n";
  const Read whole{"上", "c", {{"A", "1"}, {"B", "あい"}}, graph};
  std::string wide;  // 400 full-width characters: 800 bytes
  for (int i = 0; i < 400; ++i) wide += "長";
  Read longHeader = whole;
  longHeader.header = wide;
  struct Case {
    const char* name;
    std::string bytes;
    Read kept;
    std::optional<SheetDamage> damage;
  } cases[] = {
      {"CR LF", Bytes(kSheet, "\r\n"), whole, std::nullopt},
      {"LF", Bytes(kSheet, "\n"), whole, std::nullopt},
      {"CR alone", Bytes(kSheet, "\r"), whole, std::nullopt},
      {"no line end after the root", Bytes(kSheet, "\r\n", 2), whole, std::nullopt},
      // Cut short: a block's values kept as far as they go, the graph
      // section as far as it goes.
      {"cut in a block", Bytes(Upto("<k>B"), "\r\n"), {"上", "", {{"A", "1"}, {"B", ""}}, "-"}, SheetDamage::CutShort},
      {"cut in a block, CR alone",
       Bytes(Upto("<k>B"), "\r"),
       {"上", "", {{"A", "1"}, {"B", ""}}, "-"},
       SheetDamage::CutShort},
      {"cut inside a double-byte character",
       Bytes(Upto("<v>あ"), "\r\n", 7),
       {"上", "", {{"A", "1"}, {"B", ""}}, "-"},
       SheetDamage::CutShort},
      {"cut in the graph section",
       Bytes(Upto("<n>"), "\r\n"),
       {"上", "", {{"A", "1"}, {"B", "あい"}}, "<グラフ DTD_version=\"04\">\r\n<n>1</n>\r\n"},
       SheetDamage::CutShort},
      {"cut in the comment",
       Bytes(Upto("<コメント>"), "\r\n", 13),
       {"上", "", whole.records, graph},
       SheetDamage::CutShort},
      // The first block's closing tag deleted: both blocks kept.
      {"block reopened", Bytes(Without(5), "\r\n"), whole, SheetDamage::BlockReopened},
      {"block reopened, LF", Bytes(Without(5), "\n"), whole, SheetDamage::BlockReopened},
      {"line too long", Bytes(WithHeader(wide), "\r\n"), longHeader, SheetDamage::LongLine},
      {"line just long enough",
       Bytes(WithHeader(wide.substr(0, 3 * 395)), "\r\n"),
       {wide.substr(0, 3 * 395), "c", whole.records, graph},
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ReadSheet(c.bytes), c.kept);
    EXPECT_EQ(SheetStructureDamage(c.bytes), c.damage);
    plat::deleteFile("C:\\Work\\B0000.tmp");
  }
}

TEST(SheetFileLines, EveryLineEndsInCrLfAndComesWhole) {
  const std::string longLine(1000, 'x');
  EXPECT_EQ(SheetLineBytes("a\r\nb\nc\rd\r\r\n" + longLine + "\n\x82"),
            (std::vector<std::string>{"a\r\n", "b\r\n", "c\r\n", "d\r\n", "\r\n", longLine + "\r\n", "\x82"}));
  EXPECT_EQ(SheetLineBytes(""), std::vector<std::string>{});
}

}  // namespace
