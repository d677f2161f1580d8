// OK on a sheet damaged after it was written writes a whole sheet with no
// value made up: every program, on its largest fixture sheet, cut inside a
// line, with a closing tag deleted, with an opening tag written twice, and
// with a graph title too long for its line. The sheet OK writes holds no
// line longer than the reader's, loads again with no damage told, saves
// again as the same bytes, and holds no value line that neither the sheet
// nor the program's OK on the whole sheet or on an empty one holds. A line too long is refused
// at OK with the message that names the bytes to cut.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/datasheet/template_table.h"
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
using testing_support::SheetRun;

std::string Decoded(const std::string& line) {
  std::string text = plat::decodeCp932(line);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

// The value lines of a sheet ("<a>1</a>", a value not empty).
std::set<std::string> ValueLines(const std::string& bytes) {
  std::set<std::string> values;
  for (const std::string& line : linesOf(bytes)) {
    const std::string text = Decoded(line);
    if (text.find("</") != std::string::npos && !TextBetween(text, ">", "<").empty()) values.insert(text);
  }
  return values;
}

// The kinds of line of a sheet: the element name with the path of the
// blocks open around it; each kind once, at its first line.
struct Kinds {
  std::vector<size_t> values, openings, closings;  // line indexes
};

Kinds KindsOf(const std::vector<std::string>& lines) {
  Kinds kinds;
  std::vector<std::string> open;
  std::set<std::string> seen;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string text = Decoded(lines[i]);
    const std::string name(TextBetween(text, "<", ">"));
    const std::string element = name.substr(0, name.find(' '));
    if (element.empty() || element.back() == '/' || element[0] == '?') continue;
    std::string path;
    for (const std::string& o : open) path += o + "/";
    const bool first = seen.insert(path + "|" + element).second;
    if (element[0] == '/') {
      const auto at = std::find(open.rbegin(), open.rend(), element.substr(1));
      if (at != open.rend()) open.erase(std::next(at).base(), open.end());
      // Not the root's closing tag, which no line opens.
      if (first && !element.ends_with("データシート情報")) kinds.closings.push_back(i);
    } else if (text.find("</") == std::string::npos) {
      open.push_back(element);
      if (first) kinds.openings.push_back(i);
    } else if (first) {
      kinds.values.push_back(i);
    }
  }
  return kinds;
}

// At most `count` of `all`, spread evenly.
std::vector<size_t> Spread(const std::vector<size_t>& all, size_t count) {
  if (all.size() <= count) return all;
  std::vector<size_t> some;
  for (size_t k = 0; k < count; ++k) some.push_back(all[k * all.size() / count]);
  return some;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l;
  return bytes;
}

// A program's largest fixture sheet that OK saves whole with no damage told.
struct Subject {
  const ProgramModule* module;
  ProgramInfo info;
  testing_support::BaseFolder folder;
  std::string bytes;
  SheetRun whole;
  SheetRun fresh;  // OK on an empty sheet: what the program fills in itself
};

std::vector<Subject> Subjects() {
  std::vector<Subject> subjects;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    for (const fs::path& path : testing_support::fixtureSheetsLargestFirst(info.id)) {
      Subject s{module, info, testing_support::baseFolderFiles(path), readHostFile(path.string()), {}, {}};
      s.whole = testing_support::startOnSheetAndOk(*module, info, s.folder, s.bytes, "/dev/shm");
      s.fresh = testing_support::startOnSheetAndOk(*module, info, s.folder, "", "/dev/shm");
      if (!s.whole.closed || s.whole.damageTold > 0) continue;  // a fixture damaged or refused on purpose
      subjects.push_back(std::move(s));
      break;
    }
  }
  return subjects;
}

// What is wrong with the sheet OK wrote on `damaged`; empty when nothing.
std::string Fault(const Subject& s, const std::string& damaged, const SheetRun& run) {
  for (const std::string& line : linesOf(run.sheet))
    if (line.size() > kMaxSheetLineBytes + (line.ends_with("\r\n") ? 0 : 2))
      return "a line of " + std::to_string(line.size()) + " bytes: " + Decoded(line).substr(0, 60);
  std::set<std::string> held = ValueLines(s.bytes);
  for (const SheetRun* run : {&s.whole, &s.fresh}) {
    const std::set<std::string> saved = ValueLines(run->sheet);
    held.insert(saved.begin(), saved.end());
  }
  const std::set<std::string> read = ValueLines(damaged);
  for (const std::string& line : ValueLines(run.sheet))
    if (!held.contains(line) && !read.contains(line)) return "a value made up: " + line;
  const SheetRun again = testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, run.sheet, "/dev/shm");
  if (again.damageTold > 0) return "what OK wrote is told as damaged";
  if (again.sheet != run.sheet) return "saved again: " + firstDifference(run.sheet, again.sheet, "first", "second");
  return {};
}

TEST(DamagedSheetOk, WritesAWholeSheetWithNoValueMadeUp) {
  const std::vector<Subject> subjects = Subjects();
  int variants = 0;
  for (const Subject& s : subjects) {
    const std::vector<std::string> lines = linesOf(s.bytes);
    const Kinds kinds = KindsOf(lines);
    std::vector<std::pair<std::string, std::string>> damaged;  // what was done, the sheet
    // Cut inside a value line: halfway, and one byte into its value.
    for (size_t i : Spread(kinds.values, 24)) {
      const std::string before = Joined({lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(i)});
      const size_t value = lines[i].find('>') + 2;
      for (size_t keep : {lines[i].size() / 2, value})
        damaged.emplace_back("cut in line " + std::to_string(i + 1) + " at byte " + std::to_string(keep),
                             before + lines[i].substr(0, keep));
    }
    for (size_t i : kinds.closings) {
      std::vector<std::string> without = lines;
      without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
      damaged.emplace_back("without line " + std::to_string(i + 1), Joined(without));
    }
    for (size_t i : kinds.openings) {
      std::vector<std::string> twice = lines;
      twice.insert(twice.begin() + static_cast<std::ptrdiff_t>(i), lines[i]);
      damaged.emplace_back("line " + std::to_string(i + 1) + " twice", Joined(twice));
    }
    for (const auto& [what, bytes] : damaged) {
      ++variants;
      const SheetRun run = testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, bytes, "/dev/shm");
      if (!run.closed) continue;  // OK refused the damaged sheet: nothing was saved
      const std::string fault = Fault(s, bytes, run);
      EXPECT_TRUE(fault.empty()) << s.info.id << ", " << what << ": " << fault;
    }
  }
  EXPECT_EQ(subjects.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 1000);
}

// A value of 900 bytes (an editor's paste) in a line the program keeps as
// it stands (a graph title, a section only a dialog shows) is refused at
// OK, which names the bytes to cut; the sheet stays as it was.
TEST(DamagedSheetOk, ALineTooLongIsRefusedWhereverItIsHeld) {
  int variants = 0;
  for (const Subject& s : Subjects()) {
    for (const char* element : {"グラフタイトル", "土質名称", "分散剤名", "記事"}) {
      const std::string open = plat::encodeCp932("<" + std::string(element) + ">");
      std::vector<std::string> lines = linesOf(s.bytes);
      const auto at =
          std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(open); });
      if (at == lines.end()) continue;
      ++variants;
      *at = open + std::string(900, 'T') + plat::encodeCp932("</" + std::string(element) + ">") + "\r\n";
      const size_t excess = at->size() - kMaxSheetLineBytes;
      const std::string bytes = Joined(lines);
      const SheetRun run = testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, bytes, "/dev/shm");
      const std::string where = std::string(s.info.id) + " " + element;
      EXPECT_FALSE(run.closed) << where;
      EXPECT_EQ(run.sheet, bytes) << where;
      const std::string named = "あと" + std::to_string(excess) + "バイト短くしてください";
      EXPECT_TRUE(std::any_of(run.texts.begin(), run.texts.end(), [&](const std::string& t) {
        return t.find(named) != std::string::npos;
      })) << where;
    }
  }
  EXPECT_GT(variants, 20);
}

}  // namespace
