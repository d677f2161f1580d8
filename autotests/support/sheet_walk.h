#pragma once
// Walks of a program over variants of its fixture sheets: the program
// started on a sheet beside the other files of the fixture's base folder,
// then the form's OK, and what it told and wrote.
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "platform/headless/headless_backend.h"

namespace testing_support {

// The files of a fixture's base folder but the sheet, by their paths in it.
using BaseFolder = std::vector<std::pair<std::string, std::string>>;
BaseFolder baseFolderFiles(const std::filesystem::path& sheet);

// Every fixture sheet of program `id` below autotests/ (files named
// "<id>.tmp"), in the order of their paths.
std::vector<std::filesystem::path> fixtureSheetsOf(const std::string& id);

// Whether a walk takes every variant of its damage (the environment's
// VEMTRA_WALK_ALL=1) rather than the sample it takes by default, which
// keeps the walks to seconds.
bool walkAll();

// At most `count` of `all`, spread over it; all of them where walkAll().
template <typename T>
std::vector<T> sampleOf(const std::vector<T>& all, size_t count) {
  if (walkAll() || all.size() <= count) return all;
  std::vector<T> some;
  for (size_t k = 0; k < count; ++k) some.push_back(all[k * all.size() / count]);
  return some;
}

// Which of the `count` items of one kind a walk takes: the first, a
// middle and the last; the middle one; or the first.
std::set<size_t> firstMiddleAndLast(size_t count);
std::set<size_t> middleOne(size_t count);
std::set<size_t> firstOne(size_t count);

// Of `all`, grouped by `kindOf` (a string for each), those whose indexes
// among their kind's `picks` gives, kinds in the order they first come;
// all of them where walkAll().
template <typename T, typename KindOf>
std::vector<T> sampleOfEachKind(const std::vector<T>& all, KindOf kindOf,
                                std::set<size_t> (*picks)(size_t count) = firstMiddleAndLast) {
  if (walkAll()) return all;
  std::map<std::string, std::vector<size_t>> kinds;
  std::vector<std::string> order;
  for (size_t i = 0; i < all.size(); ++i) {
    std::vector<size_t>& of = kinds[kindOf(all[i])];
    if (of.empty()) order.push_back(kindOf(all[i]));
    of.push_back(i);
  }
  std::vector<T> picked;
  for (const std::string& kind : order) {
    const std::vector<size_t>& of = kinds[kind];
    for (size_t i : picks(of.size())) picked.push_back(all[of[i]]);
  }
  return picked;
}

// The fixture sheets of program `id` that hold the sheet's first line
// "<試験情報>" (`atStart`: that begin with it), largest first.
std::vector<std::filesystem::path> fixtureSheetsLargestFirst(const std::string& id, bool atStart = false);

// Presses the form's OK button while the program runs; whether it ended.
bool pressFormOk(vemtra::CDataSheetApp& app);
// The same with its Cancel button ("ｷｬﾝｾﾙ").
bool pressFormCancel(vemtra::CDataSheetApp& app);

struct SheetRun {
  int damageTold = 0;              // messages 4049
  bool closed = false;             // OK closed the program
  std::string sheet;               // the sheet afterwards
  std::vector<std::string> texts;  // the texts of every message shown
};

// What a person does between the start and OK: the program, the backend
// that shows its dialogs.
using BeforeOk = std::function<void(vemtra::CDataSheetApp& app, plat::HeadlessBackend& backend)>;

// The program started on `sheet` beside the base folder's files (a drive
// map below `parent`, as TempDrives takes it; empty: the usual place),
// then `before`, then OK.
SheetRun startOnSheetAndOk(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                           const BaseFolder& folder, const std::string& sheet, const std::string& parent = {},
                           const BeforeOk& before = {});

// A program's largest fixture sheet that loads with no message and that OK
// saves (below autotests/, its first line "<試験情報>"), with what OK writes on it and
// on an empty sheet (what the program fills in itself); one a program.
struct WholeFixture {
  const vemtra::ProgramModule* module;
  vemtra::ProgramInfo info;
  BaseFolder folder;
  std::string bytes;
  SheetRun whole, fresh;
};
// The runs' drive maps below `parent`, as startOnSheetAndOk takes it.
std::vector<WholeFixture> largestWholeFixtures(const std::string& parent = {});
// The same, of the fixture sheets that hold a value in the most places
// (elements in the blocks around them), the larger first where they tie:
// the sheet with the most of the program's fields filled.
std::vector<WholeFixture> fullestWholeFixtures(const std::string& parent = {});
// Both, a program's fullest after its largest where they differ.
std::vector<WholeFixture> largestAndFullestWholeFixtures(const std::string& parent = {});

// The program started on `sheet` as startOnSheetAndOk starts it, then the
// form's Cancel (a question it asks answered by the backend); whether
// Cancel closed it in `closed`, the file afterwards in `sheet`.
SheetRun startOnSheetAndCancel(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                               const BaseFolder& folder, const std::string& sheet, const std::string& parent = {});

// The lines one after another.
std::string joinedLines(const std::vector<std::string>& lines);

// A block of a sheet's lines: its opening and closing lines (the closing
// one 0 where none closes it), its element, that of the block around it
// (code page 932; empty: none).
struct SheetBlock {
  size_t open = 0, close = 0;
  std::string element;
  std::string outer;
};
// The blocks from "<試験情報>" on, in the order they open.
std::vector<SheetBlock> blocksOf(const std::vector<std::string>& lines);

// The blocks a walk damages: those inside a block that have their closing
// line (not the head block, whose loss the sheet's first line tells).
std::vector<SheetBlock> innerBlocksOf(const std::vector<std::string>& lines);
// A block's kind, as sampleOfEachKind takes it: its element in the block
// around it.
std::string kindOf(const SheetBlock& block);

// The value lines of a sheet's bytes ("<a>1</a>", its value not empty),
// decoded, without their line ends.
std::set<std::string> valueLinesOf(const std::string& bytes);

// A value line of a sheet's lines ("<mb>75.10</mb>", its value not empty):
// its index, where its value starts and ends (bytes of the line), its
// element (code page 932).
struct ValueLine {
  size_t at = 0;
  size_t valueAt = 0, valueEnd = 0;
  std::string element;
};
std::vector<ValueLine> valueLinesIn(const std::vector<std::string>& lines);
// One line of each element (every line where the walk takes all), at most
// `count` spread over the sheet.
std::vector<ValueLine> someValueLines(const std::vector<ValueLine>& all, size_t count);

// What each block of a sheet (code page 932 lines, from "<試験情報>" on)
// holds: the elements of the blocks around it and its own, then the value
// lines of its own level that hold a value, in their order (code page 932,
// without line ends): one entry a block, whatever the order of the blocks.
std::multiset<std::string> recordContentsOf(const std::vector<std::string>& lines);
// The same, in the order the blocks end (a block's inner blocks before it).
std::vector<std::string> recordContentsInOrderOf(const std::vector<std::string>& lines);

}  // namespace testing_support
