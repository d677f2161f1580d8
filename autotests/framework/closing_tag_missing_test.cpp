// A block whose closing tag was deleted (a hand edit) keeps what it holds:
// every program, on its largest fixture sheets, with the first closing tag
// of each kind of block deleted in turn, tells the damage once at start-up,
// and OK then writes every value the damaged sheet holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::linesOf;
using testing_support::readHostFile;
using testing_support::SheetRun;
using testing_support::startOnSheetAndOk;

std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The value lines of a sheet ("<a>1</a>", a value not empty), each as often
// as it occurs.
std::map<std::string, int> Values(const std::string& bytes) {
  std::map<std::string, int> values;
  for (const std::string& line : linesOf(bytes)) {
    const std::string text = WithoutLineEnd(plat::decodeCp932(line));
    if (text.find("</") != std::string::npos && !TextBetween(text, ">", "<").empty()) ++values[text];
  }
  return values;
}

// The value lines of `in` that `out` holds fewer times.
std::vector<std::string> Missing(const std::string& in, const std::string& out) {
  const auto written = Values(out);
  std::vector<std::string> missing;
  for (const auto& [line, n] : Values(in)) {
    const auto at = written.find(line);
    if (at == written.end() || at->second < n) missing.push_back(line);
  }
  return missing;
}

// A program's fixture sheets, the largest first (those of most blocks).
std::vector<fs::path> LargestSheets(const std::string& id, size_t count) {
  const std::string marker = plat::encodeCp932("<試験情報>");
  std::vector<std::pair<size_t, fs::path>> sized;
  std::set<std::string> seen;
  for (const fs::path& path : testing_support::fixtureSheetsOf(id)) {
    const std::string bytes = readHostFile(path.string());
    if (bytes.find(marker) != std::string::npos && seen.insert(bytes).second) sized.emplace_back(bytes.size(), path);
  }
  std::sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> sheets;
  for (size_t i = 0; i < sized.size() && i < count; ++i) sheets.push_back(sized[i].second);
  return sheets;
}

TEST(ClosingTagMissing, EveryBlockKeepsItsValuesAndTheSheetIsTold) {
  int programs = 0, deletions = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    ++programs;
    for (const fs::path& path : LargestSheets(info.id, 2)) {
      const auto folder = testing_support::baseFolderFiles(path);
      const std::string bytes = readHostFile(path.string());
      const SheetRun whole = startOnSheetAndOk(*module, info, folder, bytes, "/dev/shm");
      if (!whole.closed || whole.damageTold > 0) continue;  // a fixture damaged or refused on purpose
      // Values the program drops from the whole sheet too are not the
      // deletion's doing.
      const std::vector<std::string> dropped = Missing(bytes, whole.sheet);
      const auto lines = linesOf(bytes);
      // The lines before "<試験情報>" are no reader's (a block there is none).
      size_t first = 0;
      while (first < lines.size() && !lines[first].starts_with(plat::encodeCp932("<試験情報>"))) ++first;
      std::set<std::string> done;
      for (size_t i = first; i < lines.size(); ++i) {
        const std::string text = WithoutLineEnd(plat::decodeCp932(lines[i]));
        const std::string name(TextBetween(text, "<", ">"));
        // A closing tag alone, met for the first time; not the sheet's
        // own last lines.
        if (name.size() < 2 || name[0] != '/' || text != "<" + name + ">" || name == "/試験情報" ||
            name.ends_with("データシート情報") || !done.insert(name).second)
          continue;
        std::string damaged;
        for (size_t j = 0; j < lines.size(); ++j)
          if (j != i) damaged += lines[j];
        ++deletions;
        const SheetRun run = startOnSheetAndOk(*module, info, folder, damaged, "/dev/shm");
        const std::string where = path.string() + " without line " + std::to_string(i + 1) + " " + text;
        EXPECT_EQ(run.damageTold, 1) << where;
        if (!run.closed) {
          ADD_FAILURE() << where << ": OK did not close the program";
          continue;
        }
        for (const std::string& line : Missing(damaged, run.sheet))
          if (std::find(dropped.begin(), dropped.end(), line) == dropped.end())
            ADD_FAILURE() << where << ": OK dropped " << line;
      }
    }
  }
  EXPECT_EQ(programs, static_cast<int>(testing_support::programFolderIds().size()));
  EXPECT_GT(deletions, 300);
}

}  // namespace
