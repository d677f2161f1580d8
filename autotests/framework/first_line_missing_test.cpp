// A sheet whose first line "<試験情報>" was lost (a hand edit, another
// tool) is read as if the line were there: every program, on each of its
// fixture sheets without that line, tells message 4049 once at start-up,
// and OK writes what OK writes on the whole sheet.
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
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::firstDifference;
using testing_support::readHostFile;
using testing_support::SheetRun;

TEST(FirstLineMissing, EveryProgramReadsTheSheetAsIfTheLineWereThere) {
  const std::string firstLine = plat::encodeCp932("<試験情報>\r\n");
  int programs = 0, sheets = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    ++programs;
    const std::vector<fs::path> paths = testing_support::fixtureSheetsOf(info.id);
    std::set<std::string> done;  // a sheet met in several fixtures is tried once
    for (const fs::path& path : paths) {
      const std::string whole = readHostFile(path.string());
      if (!whole.starts_with(firstLine) || !done.insert(whole).second) continue;
      const std::string rest = whole.substr(firstLine.size());
      if (rest.find_first_not_of(" \t\r\n") == std::string::npos) continue;  // nothing but the line
      SCOPED_TRACE(path.string());
      const auto folder = testing_support::baseFolderFiles(path);
      const SheetRun plain = testing_support::startOnSheetAndOk(*module, info, folder, whole);
      // A fixture damaged on purpose (cut short, a long line) is told
      // whole already: the fixture walk of the damaged sheets has it.
      if (plain.damageTold > 0) continue;
      const SheetRun damaged = testing_support::startOnSheetAndOk(*module, info, folder, rest);
      ++sheets;
      EXPECT_EQ(damaged.damageTold, 1);
      EXPECT_EQ(damaged.closed, plain.closed);
      EXPECT_TRUE(damaged.sheet == plain.sheet)
          << firstDifference(plain.sheet, damaged.sheet, "whole sheet", "without its first line");
    }
  }
  EXPECT_EQ(programs, static_cast<int>(testing_support::programFolderIds().size()));
  EXPECT_GT(sheets, 150);
}

}  // namespace
