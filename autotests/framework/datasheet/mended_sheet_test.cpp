// A sheet as every reader takes it: the launcher's lines before
// "<試験情報>" left out, and a sheet damaged after it was written mended,
// so that what the forms and dialogs show is what OK writes back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/run_state.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_mend.h"
#include "framework/datasheet/sheet_writer.h"
#include "platform/text/cp932.h"
#include "support/small_sheet.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using Lines = std::vector<std::string>;

const Lines& kSheet = testing_support::kSmallSheet;

// The lines' bytes, each ended in CR LF, the last `cut` bytes left off.
std::string Bytes(const Lines& lines, size_t cut = 0) { return testing_support::SheetBytes(lines, "\r\n", cut); }

// The first `count` lines, then `more`.
Lines First(size_t count, const Lines& more = {}) {
  Lines lines(kSheet.begin(), kSheet.begin() + static_cast<std::ptrdiff_t>(count));
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

Lines Without(size_t index) {
  Lines lines = kSheet;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(index));
  return lines;
}

Lines Replaced(size_t index, const std::string& line) {
  Lines lines = kSheet;
  lines[index] = line;
  return lines;
}

Lines Inserted(size_t index, const std::string& line) {
  Lines lines = kSheet;
  lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(index), line);
  return lines;
}

// The mended lines, decoded, without their CR LF (each must have one).
Lines Mended(const SheetStructure& sheet) {
  Lines lines;
  for (const std::string_view line : sheet.lines) {
    EXPECT_TRUE(line.ends_with("\r\n")) << plat::decodeCp932(line);
    lines.push_back(plat::decodeCp932(line.substr(0, line.size() - 2)));
  }
  return lines;
}

TEST(MendedSheet, ReadersTakeTheSheetWholeAndTheDamageIsTold) {
  struct Case {
    const char* name;
    std::string bytes;
    Lines mended;
    std::optional<SheetDamage> damage;
  } cases[] = {
      {"as written", Bytes(kSheet), kSheet, std::nullopt},
      {"no line end after the root", Bytes(kSheet, 2), kSheet, std::nullopt},
      // The launcher completes the fragment; a stray line there gives nothing.
      {"declaration and root in front",
       Bytes(Lines{"<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>", "<試験データシート情報>"}) + Bytes(kSheet), kSheet,
       std::nullopt},
      {"a stray value in front", Bytes(Lines{"<h>下</h>"}) + Bytes(kSheet), kSheet, std::nullopt},
      // A sheet without its first line is read as it stands.
      {"first line missing", Bytes(Without(0)), Without(0), std::nullopt},
      // Cut short: the last line keeps what the readers show of it, on a
      // line of its own, and every block is closed.
      {"cut inside a value", Bytes(First(5), 6), First(4, {"<v></v>", "</s>", "</試験情報>"}), SheetDamage::CutShort},
      {"cut inside a double-byte character", Bytes(First(9), 7), First(8, {"<v></v>", "</s>", "</試験情報>"}),
       SheetDamage::CutShort},
      {"cut inside the closing tag", Bytes(First(9), 3), First(8, {"<v>あい</v>", "</s>", "</試験情報>"}),
       SheetDamage::CutShort},
      {"cut inside the opening tag", Bytes(First(5), 8), First(4, {"</s>", "</試験情報>"}), SheetDamage::CutShort},
      {"cut after a block's opening line", Bytes(First(11)), First(11, {"</グラフ>", "</試験情報>"}),
       SheetDamage::CutShort},
      {"cut after a block's opening tag", Bytes(First(11), 2), First(11, {"</グラフ>", "</試験情報>"}),
       SheetDamage::CutShort},
      {"cut inside a closing line", Bytes(First(6), 3), First(5, {"</s>", "</試験情報>"}), SheetDamage::CutShort},
      // Cut right after a value element's opening tag: a value line, as its
      // element's lines elsewhere show.
      {"cut after a value's opening tag", Bytes(First(8)) + plat::encodeCp932("<v>"),
       First(8, {"<v></v>", "</s>", "</試験情報>"}), SheetDamage::CutShort},
      // A value line cut within the sheet (its end, or its line end, lost):
      // the value the readers show, on a line of its own.
      {"value cut within", Bytes(First(4, {"<v>1"})) + Bytes(Lines(kSheet.begin() + 5, kSheet.end())),
       Replaced(4, "<v></v>"), SheetDamage::CutShort},
      {"line end lost", Bytes(First(3, {"<k>A<v>1</v>"})) + Bytes(Lines(kSheet.begin() + 5, kSheet.end())),
       Replaced(3, "<k></k>"), SheetDamage::CutShort},
      // A value broken over two lines is joined back.
      {"value of two lines", Bytes(First(3, {"<k>A", "B</k>"})), First(3, {"<k>AB</k>", "</s>", "</試験情報>"}),
       SheetDamage::CutShort},
      // A closing tag deleted: the block is closed where the next one opens,
      // or where the block around it closes.
      {"block reopened", Bytes(Without(5)), kSheet, SheetDamage::BlockReopened},
      // Where the block would close around what follows it, it closes before
      // the first line no whole block of its name holds.
      {"block closed around", Bytes(Without(9)), kSheet, SheetDamage::BlockReopened},
      {"block closed around, none whole",
       Bytes({"<試験情報>", "<s>", "<k>A</k>", "<t>", "<u>1</u>", "</t>", "<グラフ>", "<n>1</n>", "</グラフ>",
              "</試験情報>", "<コメント></コメント>"}),
       {"<試験情報>", "<s>", "<k>A</k>", "<t>", "<u>1</u>", "</t>", "</s>", "<グラフ>", "<n>1</n>", "</グラフ>",
        "</試験情報>", "<コメント></コメント>"},
       SheetDamage::BlockReopened},
      // An opening line written twice: one block.
      {"opening line twice", Bytes(Inserted(2, "<s>")), kSheet, SheetDamage::BlockReopened},
      {"graph opening twice", Bytes(Inserted(10, "<グラフ DTD_version=\"04\">")), kSheet, SheetDamage::BlockReopened},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SheetStructure sheet = ReadSheetStructure(c.bytes);
    EXPECT_EQ(Mended(sheet), c.mended);
    EXPECT_EQ(sheet.damage, c.damage);
  }
}

TEST(MendedSheet, ALineTooLongStaysWholeAndTheWriterRefusesIt) {
  std::string wide;  // 400 full-width characters: 800 bytes
  for (int i = 0; i < 400; ++i) wide += "長";
  Lines lines = kSheet;
  lines[11] = "<n>" + wide + "</n>";
  const std::string bytes = Bytes(lines);
  const SheetStructure sheet = ReadSheetStructure(bytes);
  EXPECT_EQ(Mended(sheet), lines);
  EXPECT_EQ(sheet.damage, SheetDamage::LongLine);

  // Copied as a section's line, or as a literal line, it is refused.
  testing_support::TempDrives drives;
  drives.writeBytes('C', "Work/B0000.tmp", plat::encodeCp932("<グラフ>\r\n" + lines[11] + "\r\n</グラフ>"));
  DataSheetWriter section;
  EXPECT_TRUE(section.AddScratchSection("C:\\Work\\B0000.tmp"));
  ASSERT_EQ(section.overlongLines().size(), 1u);
  EXPECT_EQ(section.overlongLines()[0].ElementName(), "n");
  EXPECT_EQ(section.overlongLines()[0].excessBytes, 10u);  // "<n>", 800 bytes, "</n>" and CR LF: 809
  EXPECT_EQ(section.Write("C:\\Work\\S.tmp"), DataSheetWriter::Result::Overlong);
  // A section file cut short gains its last line end.
  EXPECT_EQ(section.bytes(), plat::encodeCp932("<グラフ>\r\n" + lines[11] + "\r\n</グラフ>\r\n"));
  DataSheetWriter literal;
  literal.AddLine(lines[11]);
  EXPECT_EQ(literal.overlongLines().size(), 1u);
}

// The run's data sheet is read from its file once: every reader takes the
// same mended lines until the sheet is written.
TEST(MendedSheet, TheDataSheetIsReadOnceUntilItIsWritten) {
  testing_support::TempDrives drives;
  std::filesystem::create_directories(drives.hostPath('C', "Work"));
  CurrentRun().g_strDataSheetPath = "C:\\Work\\S.tmp";
  drives.writeBytes('C', "Work/S.tmp", Bytes(First(5), 6));
  const Lines cut = First(4, {"<v></v>", "</s>", "</試験情報>"});
  auto decoded = [](const SheetFileLines& lines) {
    Lines out;
    if (lines)
      for (const std::string& l : *lines) out.push_back(l.substr(0, l.size() - 2));
    return out;
  };
  EXPECT_EQ(decoded(ReadSheetLines("C:\\Work\\S.tmp")), cut);
  EXPECT_EQ(DataSheetDamage(), SheetDamage::CutShort);
  // Another file's lines are as the file has them.
  drives.writeBytes('C', "Work/T.tmp", Bytes(First(5), 6));
  EXPECT_EQ(ReadSheetLines("C:\\Work\\T.tmp")->back(), "<v>1");

  drives.writeBytes('C', "Work/S.tmp", Bytes(kSheet));
  EXPECT_EQ(decoded(ReadSheetLines("C:\\Work\\S.tmp")), cut);  // as read
  DataSheetWriter writer;
  for (const std::string& line : kSheet) writer.AddLine(line);
  EXPECT_EQ(writer.Write("C:\\Work\\S.tmp"), DataSheetWriter::Result::Written);
  EXPECT_EQ(decoded(ReadSheetLines("C:\\Work\\S.tmp")), kSheet);
  EXPECT_EQ(DataSheetDamage(), std::nullopt);
  ForgetDataSheet();
  EXPECT_EQ(*DataSheetBytes(), Bytes(kSheet));
}

}  // namespace
