// Rows beyond a grid's room are never lost without a word: every program,
// on its largest fixture sheet, with each repeated group (the holes,
// specimens, trials, readings of a record: sibling blocks of one name in a
// row; and the repeated value lines of fixed places, such as a specimen's
// measured diameters or a sketch's lines) made longer than its room. OK must then
// either write every block of the group back (into the one block that
// holds the group: a record's stages, not every record's), or the load
// must have told that rows would be lost ("... OK で保存すると失われます").
//
// A grid's room is found from the program itself: the group is first made
// 48 blocks longer; where the load tells the message, its "(N 件中 R 件を
// 表示)" gives the room R, and the group made R + 1 blocks long must be
// told too. Where nothing is told and every block comes back, the program
// keeps the rows. A copied block takes a fresh number where its first value
// is a whole number (a key), so that no copy repeats a stored key.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/datasheet/sheet_lines.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::linesOf;
using testing_support::readHostFile;
using testing_support::SheetRun;

constexpr int kFarBeyond = 48;

std::string Decoded(const std::string& line) { return plat::decodeCp932(line); }

// A run of sibling blocks (or value lines) of one name: lines [first, end)
// hold `count` of them, the last from `lastStart`.
struct Group {
  std::string path;  // the names of the blocks around it and its own, "/"-joined
  std::string name;
  size_t first = 0, lastStart = 0, end = 0;
  int count = 0;
};

// The first run of two or more sibling blocks, or value lines, for each
// path of names.
std::vector<Group> GroupsOf(const std::vector<std::string>& lines) {
  std::vector<Group> groups;
  std::map<std::string, bool> seen;
  struct Open {
    std::string name;
    size_t start;
  };
  std::vector<Open> open;
  // runs[d]: the run of the last block closed with d blocks around it.
  std::vector<std::optional<Group>> runs(1);
  auto flush = [&](std::optional<Group>& run) {
    if (run && run->count >= 2 && !seen[run->path]) {
      seen[run->path] = true;
      groups.push_back(*run);
    }
    run.reset();
  };
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string text = Decoded(lines[i]);
    const LineTag tag = LineTagOf(text);
    if (tag.kind == LineTag::Kind::Opening) {
      open.push_back({std::string(tag.element), i});
      if (runs.size() < open.size() + 1) runs.resize(open.size() + 1);
      continue;
    }
    if (tag.kind == LineTag::Kind::Value) {  // a run of value lines of one name
      std::string path;
      for (const Open& o : open) path += o.name + "/";
      path += std::string(tag.element);
      std::optional<Group>& run = runs[open.size()];
      if (run && run->name == tag.element && run->end == i) {
        run->lastStart = i;
        run->end = i + 1;
        run->count++;
      } else {
        flush(run);
        run = Group{path, std::string(tag.element), i, i, i + 1, 1};
      }
      continue;
    }
    if (tag.kind != LineTag::Kind::Closing || open.empty() || open.back().name != tag.element) continue;
    flush(runs[open.size()]);  // the runs inside the block end with it
    const Open block = open.back();
    open.pop_back();
    std::string path;
    for (const Open& o : open) path += o.name + "/";
    path += block.name;
    std::optional<Group>& run = runs[open.size()];
    if (run && run->name == block.name && run->end == block.start) {
      run->lastStart = block.start;
      run->end = i + 1;
      run->count++;
    } else {
      flush(run);
      run = Group{path, block.name, block.start, block.start, i + 1, 1};
    }
  }
  for (auto& run : runs) flush(run);
  return groups;
}

// The sheet with the group made `length` blocks long: copies of its last
// block, none the same as the one before it (a block written twice is
// damage, not a row): a whole-number first value (a key) takes a fresh
// number, else the block's first value that is not empty gets the copy's
// number after it.
std::string Lengthened(const std::vector<std::string>& lines, const Group& g, int length) {
  std::vector<std::string> block(lines.begin() + static_cast<long>(g.lastStart), lines.begin() + static_cast<long>(g.end));
  const auto valueOf = [](const std::string& text) {
    const size_t from = text.find('>') + 1, to = text.find("</");
    return text.substr(from, to - from);
  };
  // The block's first value line of its own (not of a block inside it),
  // where it holds a whole number.
  std::optional<size_t> keyLine;
  long keyValue = 0;
  int depth = 0;
  for (size_t k = 1; k + 1 < block.size() && !keyLine; ++k) {
    const std::string text = Decoded(block[k]);
    const LineTag tag = LineTagOf(text);
    if (tag.kind == LineTag::Kind::Opening) depth++;
    if (tag.kind == LineTag::Kind::Closing) depth--;
    if (tag.kind != LineTag::Kind::Value || depth != 0) continue;
    const std::string value = valueOf(text);
    if (!value.empty() && value.size() < 9 && std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      keyLine = k;
      keyValue = std::stol(value);
    }
    break;
  }
  // Else the first value line that holds a value (the group's own line,
  // for a run of value lines).
  std::optional<size_t> markedLine;
  for (size_t k = 0; k < block.size() && !keyLine && !markedLine; ++k) {
    const std::string text = Decoded(block[k]);
    if (LineTagOf(text).kind == LineTag::Kind::Value && !valueOf(text).empty()) markedLine = k;
  }
  std::string bytes;
  for (size_t i = 0; i < g.end; ++i) bytes += lines[i];
  for (int c = 1; c <= length - g.count; ++c) {
    for (size_t k = 0; k < block.size(); ++k) {
      const std::string text = Decoded(block[k]);
      const size_t from = text.find('>') + 1, to = text.find("</");
      if (keyLine && k == *keyLine)
        bytes += plat::encodeCp932(text.substr(0, from) + std::to_string(keyValue + c) + text.substr(to));
      else if (markedLine && k == *markedLine)
        bytes += plat::encodeCp932(text.substr(0, to) + std::to_string(c) + text.substr(to));
      else
        bytes += block[k];
    }
  }
  for (size_t i = g.end; i < lines.size(); ++i) bytes += lines[i];
  return bytes;
}

// The most blocks (or value lines) of the group's path one block of a sheet
// holds: the lengthened one's, where OK wrote them all.
int MostOnPathInABlock(const std::string& sheet, const std::string& path) {
  int most = 0;
  struct Open {
    std::string name;
    int held = 0;  // of the path, directly
  };
  std::vector<Open> open(1);
  const auto pathTo = [&open](std::string_view element) {
    std::string p;
    for (size_t k = 1; k < open.size(); ++k) p += open[k].name + "/";
    return p + std::string(element);
  };
  for (const std::string& line : linesOf(sheet)) {
    const std::string text = Decoded(line);
    const LineTag tag = LineTagOf(text);
    if (tag.kind == LineTag::Kind::Closing && open.size() > 1 && open.back().name == tag.element) {
      open.pop_back();
      continue;
    }
    if (tag.kind != LineTag::Kind::Opening && tag.kind != LineTag::Kind::Value) continue;
    if (pathTo(tag.element) == path) most = std::max(most, ++open.back().held);
    if (tag.kind == LineTag::Kind::Opening) open.push_back({std::string(tag.element)});
  }
  return most;
}

// The room R of the load's message "(N 件中 R 件を表示)", or -1 when no
// message told of rows that OK would lose; 0 for such a message of another
// wording.
int RoomTold(const SheetRun& run) {
  for (const std::string& text : run.texts) {
    if (text.find("OK で保存すると失われます") == std::string::npos) continue;
    const size_t at = text.find(" 件中 ");
    if (at == std::string::npos) return 0;
    return std::atoi(text.c_str() + at + std::string(" 件中 ").size());
  }
  return -1;
}

// Groups whose blocks beyond their places are kept another way.
bool KeptOtherwise(const std::string& id, const Group& g) {
  // A fourth shear-strength block adds its values to the first block of
  // its measurement type.
  return id == "Vnshr" && g.name == "せん断強さの算出";
}

struct Subject {
  const ProgramModule* module;
  ProgramInfo info;
  testing_support::BaseFolder folder;
  std::string bytes;
};

// A program's largest fixture sheet that OK saves with nothing told.
std::optional<Subject> LargestSheet(const ProgramInfo& info) {
  const ProgramModule* module = findModule(info.id);
  if (!module) return std::nullopt;
  for (const fs::path& path : testing_support::fixtureSheetsLargestFirst(info.id)) {
    Subject s{module, info, testing_support::baseFolderFiles(path), readHostFile(path.string())};
    const SheetRun whole = testing_support::startOnSheetAndOk(*module, info, s.folder, s.bytes, "/dev/shm");
    if (whole.closed && whole.texts.empty()) return s;
  }
  return std::nullopt;
}

// What is wrong with OK on the sheet whose group is `length` blocks long;
// empty when nothing. `room` gets the room the load told.
std::string Fault(const Subject& s, const std::vector<std::string>& lines, const Group& g, int length, int& room) {
  const SheetRun run =
      testing_support::startOnSheetAndOk(*s.module, s.info, s.folder, Lengthened(lines, g, length), "/dev/shm");
  room = RoomTold(run);
  if (room >= 0) return {};
  if (!run.closed) return "OK did not close the program";
  const int written = MostOnPathInABlock(run.sheet, g.path);
  if (written >= length) return {};
  return std::to_string(length) + " blocks, " + std::to_string(written) + " written, nothing told";
}

}  // namespace

TEST(GridRoomWalk, RowsBeyondAGridsRoomAreKeptOrToldAtLoad) {
  int programs = 0, groups = 0;
  std::vector<std::string> faults;
  for (const ProgramInfo& info : allPrograms()) {
    const std::optional<Subject> s = LargestSheet(info);
    if (!s) continue;
    programs++;
    const std::vector<std::string> lines = linesOf(s->bytes);
    for (const Group& g : GroupsOf(lines)) {
      if (KeptOtherwise(info.id, g)) continue;
      groups++;
      int room = -1;
      std::string fault = Fault(*s, lines, g, g.count + kFarBeyond, room);
      if (fault.empty() && room > 0) {
        // One block more than the room told must be told too.
        fault = Fault(*s, lines, g, room + 1, room);
      }
      if (!fault.empty()) faults.push_back(std::string(info.id) + " <" + g.path + ">: " + fault);
    }
  }
  // Every program of the tree walked, each with a group at least.
  const int tree = static_cast<int>(testing_support::programFolderIds().size());
  EXPECT_EQ(programs, tree);
  EXPECT_GT(groups, tree);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}
