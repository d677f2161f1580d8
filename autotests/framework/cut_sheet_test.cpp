// A sheet cut short anywhere (an interrupted copy) is saved as a fixed
// point: started on the cut sheet, OK writes a sheet; started again on what
// it wrote, OK writes the same bytes. Every program, on each of its fixture
// sheets, cut after the lines that differ in kind (see CutPoints). A cut
// inside "<試験情報>" is told once at start-up (4049), and the start-up
// leaves the cut file as it is, for Cancel to keep it.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::readHostFile;

// The number of lines kept at each cut. Cutting after every line would run
// the programs some 200,000 times; a cut after a line is like a cut after
// any other line of the same kind, so each kind is cut at its first two
// occurrences: the kind is the line's element name with the path of the
// elements open around it (a block repeated for each grid row is cut in
// its first two rows only; a section met twice, in both). The whole sheet
// is one more point.
std::vector<size_t> CutPoints(const std::vector<std::string>& lines) {
  std::vector<size_t> cuts;
  std::vector<std::string> open;
  std::map<std::string, int> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string text = plat::decodeCp932(lines[i]);
    const std::string name(TextBetween(text, "<", ">"));
    const std::string element = name.substr(0, name.find(' '));
    std::string path;
    for (const std::string& o : open) path += o + "/";
    const std::string kind = path + "|" + element;
    if (!element.empty() && element[0] == '/') {
      const auto at = std::find(open.rbegin(), open.rend(), element.substr(1));
      if (at != open.rend()) open.erase(std::next(at).base(), open.end());
    } else if (!element.empty() && element.back() != '/' && text.find("</") == std::string::npos) {
      open.push_back(element);  // a start tag alone
    }
    if (seen[kind]++ < 2) cuts.push_back(i + 1);
  }
  if (cuts.empty() || cuts.back() != lines.size()) cuts.push_back(lines.size());
  return cuts;
}

// Where the drive maps go: in memory where there is a place for it (each
// OK flushes the sheet to the disk, which the walk does some 20,000 times).
std::string DrivesParent() {
  std::error_code ec;
  return fs::is_directory("/dev/shm", ec) ? "/dev/shm" : "/tmp";
}

// A program started on its work folder and closed by OK.
struct Save {
  bool closed = false;       // OK closed the program
  std::string sheet;         // the sheet afterwards
  int damageTold = 0;        // messages 4049 of the start-up
  int unreadableTold = 0;    // messages 4046 (a cut that leaves nothing it reads)
  bool keptAtStart = false;  // the sheet as it was after the start-up
};

class CutSheet {
public:
  CutSheet(const ProgramModule& module, const ProgramInfo& info) : module_(module), info_(info) {}

  // Both saves of one cut sheet: the program started on it, OK; started
  // again, OK.
  std::pair<Save, Save> SaveTwice(const testing_support::BaseFolder& folder, const std::string& cut) const {
    testing_support::TempDrives drives(DrivesParent());
    for (const auto& [path, bytes] : folder) drives.writeBytes('C', BaseFolder() + path, bytes);
    drives.writeBytes('C', SheetFile(), cut);
    const Save first = StartAndOk(drives);
    if (!first.closed) return {first, {}};
    resetRunState();
    return {first, StartAndOk(drives)};
  }

private:
  std::string BaseFolder() const { return "Brenhol/Vemtra" + std::to_string(info_.edition) + "/"; }
  std::string WorkFolder() const { return BaseFolder() + "A" + std::to_string(info_.edition) + "/"; }
  std::string SheetFile() const { return WorkFolder() + info_.id + ".tmp"; }

  Save StartAndOk(testing_support::TempDrives& drives) const {
    Save result;
    const std::string host = drives.hostPath('C', SheetFile());
    const std::string before = readHostFile(host);
    const size_t earlier = drives.backend.messages.size();  // those of the first start
    {
      CDataSheetApp app(module_);
      app.InitInstance();
      for (size_t i = earlier; i < drives.backend.messages.size(); ++i) {
        const plat::MessageRecord& m = drives.backend.messages[i];
        if (m.number == 4049 && !m.text.empty()) ++result.damageTold;
        if (m.number == 4046) ++result.unreadableTold;
      }
      result.keptAtStart = readHostFile(host) == before;
      result.closed = testing_support::pressFormOk(app);
      if (app.running()) app.CloseFrame();
    }
    result.sheet = readHostFile(host);
    return result;
  }

  const ProgramModule& module_;
  const ProgramInfo& info_;
};

TEST(CutSheet, EverySheetCutShortSavesAsAFixedPoint) {
  const auto began = std::chrono::steady_clock::now();
  const std::string marker = plat::encodeCp932("<試験情報>");
  std::set<std::string> faulty;
  int programs = 0, sheets = 0, cuts = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    ++programs;
    const std::vector<fs::path> paths = testing_support::fixtureSheetsOf(info.id);
    std::set<std::string> done;  // a sheet met in several fixtures is walked once
    const CutSheet program(*module, info);
    for (const fs::path& path : paths) {
      const std::string bytes = readHostFile(path.string());
      if (bytes.find(marker) == std::string::npos || !done.insert(bytes).second) continue;
      ++sheets;
      const testing_support::BaseFolder folder = testing_support::baseFolderFiles(path);
      const auto lines = linesOf(bytes);
      // The line that closes "<試験情報>": a cut before it ends inside it.
      const std::string close = plat::encodeCp932("</試験情報>");
      size_t closeLine = lines.size();
      for (size_t i = 0; i < lines.size() && closeLine == lines.size(); ++i)
        if (lines[i].starts_with(close)) closeLine = i;
      int failures = 0;
      for (size_t kept : CutPoints(lines)) {
        std::string cut;
        for (size_t i = 0; i < kept; ++i) cut += lines[i];
        ++cuts;
        const auto [first, second] = program.SaveTwice(folder, cut);
        EXPECT_TRUE(first.keptAtStart) << path.string() << " cut after line " << kept;
        if (kept <= closeLine && kept < lines.size()) {
          EXPECT_EQ(first.damageTold + first.unreadableTold, 1) << path.string() << " cut after line " << kept;
        }
        if (!first.closed) continue;  // OK refused the cut sheet: nothing was saved
        if (second.closed && second.sheet == first.sheet) continue;
        faulty.insert(info.id);
        if (++failures <= 2)
          ADD_FAILURE() << path.string() << " cut after line " << kept << ": "
                        << (second.closed ? firstDifference(first.sheet, second.sheet, "first save", "second save")
                                          : "the second OK did not close the program");
      }
      if (failures > 2) ADD_FAILURE() << path.string() << ": " << failures << " cuts in all";
    }
  }
  const auto seconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count() / 1000.0;
  std::string names;
  for (const std::string& id : faulty) names += " " + id;
  std::printf("cut walk: %d programs, %d sheets, %d cuts, %.1f s; faulty:%s\n", programs, sheets, cuts, seconds,
              names.c_str());
  EXPECT_EQ(programs, static_cast<int>(testing_support::programFolderIds().size()));
  EXPECT_GT(sheets, 150);
}

}  // namespace
