// The lines before a sheet's first line "<試験情報>". Where that line was
// lost (a hand edit, another tool) the sheet is read as if the line were
// there: every program, on each of its fixture sheets without that line,
// tells message 4049 once at start-up, and OK writes what OK writes on the
// whole sheet, also where the launcher completed it and a stray line that
// no value line of the head block is stands in front. Where the launcher
// completed the fragment (the XML declaration and the root's opening tag in
// front), or a stray line stands before it, those lines give nothing and
// are no damage: OK writes what it writes on the fragment. The declaration
// without the root's opening tag after it is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_mend.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::firstDifference;
using testing_support::readHostFile;
using testing_support::SheetRun;

// Every program on each of its fixture sheets that starts with
// "<試験情報>" and holds more, told no damage: variants of the sheet
// (`run` starts the program on one and presses OK) checked against the
// plain sheet's start and OK.
template <typename Check>
void EveryPlainSheet(Check check) {
  const std::string firstLine = plat::encodeCp932("<試験情報>\r\n");
  int programs = 0, sheets = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    ++programs;
    std::set<std::string> done;  // a sheet met in several fixtures is tried once
    for (const fs::path& path : testing_support::fixtureSheetsOf(info.id)) {
      const std::string whole = readHostFile(path.string());
      if (!whole.starts_with(firstLine) || !done.insert(whole).second) continue;
      const std::string rest = whole.substr(firstLine.size());
      if (rest.find_first_not_of(" \t\r\n") == std::string::npos) continue;  // nothing but the line
      SCOPED_TRACE(path.string());
      const auto folder = testing_support::baseFolderFiles(path);
      const SheetRun plain = testing_support::startOnSheetAndOk(*module, info, folder, whole);
      // A fixture damaged on purpose (cut short, a long line) is told
      // whole already: the fixture walk of the damaged sheets has it. One
      // whose OK refuses on purpose writes nothing to compare.
      if (plain.damageTold > 0 || !plain.closed) continue;
      ++sheets;
      check(info, whole, plain, [&](const std::string& variant) {
        return testing_support::startOnSheetAndOk(*module, info, folder, variant);
      });
    }
  }
  EXPECT_EQ(programs, static_cast<int>(testing_support::programFolderIds().size()));
  EXPECT_GT(sheets, 150);
}

// The element of the sheet's first value line ("<h>1</h>" gives "h").
std::string FirstValueElement(const std::string& sheet) {
  for (const std::string& line : testing_support::linesOf(plat::decodeCp932(sheet)))
    if (const size_t close = line.find("</"); close != std::string::npos && close > 0 && line[0] == '<')
      return line.substr(1, line.find('>') - 1);
  return "h";
}

TEST(FirstLineMissing, EveryProgramReadsTheSheetAsIfTheLineWereThere) {
  const size_t firstLine = plat::encodeCp932("<試験情報>\r\n").size();
  EveryPlainSheet([&](const ProgramInfo&, const std::string& whole, const SheetRun& plain, const auto& run) {
    const SheetRun damaged = run(whole.substr(firstLine));
    EXPECT_EQ(damaged.damageTold, 1);
    EXPECT_EQ(damaged.closed, plain.closed);
    EXPECT_TRUE(damaged.sheet == plain.sheet)
        << firstDifference(plain.sheet, damaged.sheet, "whole sheet", "without its first line");
  });
}

const std::string kDeclaration = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";
const std::string kRoot = plat::encodeCp932("<試験データシート情報>\r\n");

// A stray line of an element the head block does not hold by the program's
// layout (the sheet's first value line inside a block); empty where the
// sheet has none.
std::string StrayOfNoHeadElement(const ProgramInfo& info, const std::string& whole) {
  const SheetLayout* layout = SheetLayoutOf(info.id);
  const auto* head = layout ? layout->HoldingsOf(plat::encodeCp932("試験情報")) : nullptr;
  int depth = 0;
  for (const std::string& line : testing_support::linesOf(whole)) {
    const LineTag tag = LineTagOf(line);
    if (tag.kind == LineTag::Kind::Opening) ++depth;
    if (tag.kind == LineTag::Kind::Closing) --depth;
    if (head && depth >= 2 && tag.kind == LineTag::Kind::Value && !head->contains(tag.element))
      return "<" + std::string(tag.element) + ">" + plat::encodeCp932("迷い9") + "</" + std::string(tag.element) +
             ">\r\n";
  }
  return {};
}

TEST(FirstLineMissing, StraysInFrontOfACompletedSheetWithoutItAreLeftOut) {
  const size_t firstLine = plat::encodeCp932("<試験情報>\r\n").size();
  int tried = 0;
  EveryPlainSheet([&](const ProgramInfo& info, const std::string& whole, const SheetRun& plain, const auto& run) {
    const std::string stray = StrayOfNoHeadElement(info, whole);
    if (stray.empty()) return;
    ++tried;
    const SheetRun damaged = run(kDeclaration + kRoot + stray + whole.substr(firstLine));
    EXPECT_EQ(damaged.damageTold, 1);
    EXPECT_TRUE(damaged.sheet == plain.sheet)
        << firstDifference(plain.sheet, damaged.sheet, "whole sheet", "completed, a stray, without its first line");
  });
  EXPECT_GT(tried, 100);
}

// The launcher writes the root's opening tag after the declaration: a sheet
// with the declaration alone in front lost that line, which is told, and OK
// writes the fragment.
TEST(LinesBeforeTheFirstLine, TheDeclarationWithoutTheRootsOpeningTagIsTold) {
  EveryPlainSheet([&](const ProgramInfo&, const std::string& whole, const SheetRun& plain, const auto& run) {
    const SheetRun damaged = run(kDeclaration + whole);
    EXPECT_EQ(damaged.damageTold, 1);
    EXPECT_TRUE(damaged.sheet == plain.sheet)
        << firstDifference(plain.sheet, damaged.sheet, "the fragment", "with the declaration alone in front");
  });
}

TEST(LinesBeforeTheFirstLine, GiveNothingAndAreNoDamage) {
  EveryPlainSheet([&](const ProgramInfo&, const std::string& whole, const SheetRun& plain, const auto& run) {
    const std::string& declaration = kDeclaration;
    const std::string& root = kRoot;
    const std::string element = FirstValueElement(whole);
    const std::string stray = plat::encodeCp932("<" + element + ">迷い9</" + element + ">\r\n");
    for (const auto& [name, front] : {std::pair{"completed by the launcher", declaration + root},
                                      std::pair{"a stray line in front", declaration + root + stray}}) {
      SCOPED_TRACE(name);
      const SheetRun completed = run(front + whole);
      EXPECT_EQ(completed.damageTold, 0);
      EXPECT_EQ(completed.closed, plain.closed);
      EXPECT_TRUE(completed.sheet == plain.sheet)
          << firstDifference(plain.sheet, completed.sheet, "the fragment", "with lines in front");
    }
  });
}

}  // namespace
