/*
 * Runs a program on a fixture sheet placed in temporary drives and reports what it told and wrote,
 * and cuts sheet lines into blocks, value lines and record contents for the walks that damage
 * sheets. startOnSheetAndEnd writes the fixture's base-folder files and the sheet under drive C,
 * starts the app, counts message 4049, runs the caller's step, presses OK or Cancel, and reads
 * back the messages and the sheet. wholeFixtures keeps, for each program, the first fixture sheet
 * whose OK run closes with no message and writes back the same bytes. The line parsers skip every
 * line before the opening "<試験情報>" tag and match a closing tag only against the innermost open
 * block.
 */
#include "support/sheet_walk.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string_view>

#include "framework/datasheet/sheet_lines.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

namespace testing_support {

namespace fs = std::filesystem;

BaseFolder baseFolderFiles(const fs::path& sheet) {
  BaseFolder files;
  // The base folder is two levels above the sheet: a sheet at .../X/A2017/id.tmp gives .../X,
  // whose other files are kept under paths relative to it.
  const fs::path base = sheet.parent_path().parent_path();
  for (const auto& e : fs::recursive_directory_iterator(base))
    if (e.is_regular_file() && e.path() != sheet)
      files.emplace_back(fs::relative(e.path(), base).generic_string(), readHostFile(e.path().string()));
  return files;
}

bool walkAll() {
  // Only the exact text "1" turns it on; an unset variable or "true" does not.
  const char* all = std::getenv("VEMTRA_WALK_ALL");
  return all && std::string_view(all) == "1";
}

std::vector<fs::path> fixtureSheetsOf(const std::string& id) {
  std::vector<fs::path> paths;
  for (const auto& e : fs::recursive_directory_iterator(autotestsDir()))
    if (e.is_regular_file() && e.path().filename() == id + ".tmp") paths.push_back(e.path());
  // Sorted so that the order does not depend on how the directory iterator visits files.
  std::sort(paths.begin(), paths.end());
  return paths;
}

namespace {

bool pressFormButton(vemtra::CDataSheetApp& app, const std::set<std::string>& captions) {
  if (app.running()) {
    vemtra::CDataSheetView& view = *app.view();
    for (const auto& c : view.controls())
      if (c->kind == plat::ControlKind::Button && captions.contains(c->text)) {
        view.clickButton(c->id);
        break;
      }
  }
  return !app.running();
}

}  // namespace

bool pressFormOk(vemtra::CDataSheetApp& app) { return pressFormButton(app, {"OK"}); }

bool pressFormCancel(vemtra::CDataSheetApp& app) { return pressFormButton(app, {"ｷｬﾝｾﾙ", "キャンセル"}); }

namespace {

SheetRun startOnSheetAndEnd(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                            const BaseFolder& folder, const std::string& sheet, const std::string& parent,
                            const BeforeOk& before, bool ok) {
  // With edition 2017 and id "X" the sheet goes to "Brenhol/Vemtra2017/A2017/X.tmp", the folder's
  // files below "Brenhol/Vemtra2017/", matching the two levels baseFolderFiles strips.
  const std::string year = std::to_string(info.edition);
  const std::string base = "Brenhol/Vemtra" + year + "/";
  const std::string sheetFile = base + "A" + year + "/" + info.id + ".tmp";
  const auto drives = parent.empty() ? std::make_unique<TempDrives>() : std::make_unique<TempDrives>(parent);
  for (const auto& [path, bytes] : folder) drives->writeBytes('C', base + path, bytes);
  drives->writeBytes('C', sheetFile, sheet);
  SheetRun run;
  {
    vemtra::CDataSheetApp app(module);
    app.InitInstance();
    // Counted right after InitInstance, so only the 4049 messages shown while the program starts
    // count as damage told.
    for (const auto& m : drives->backend.messages) run.damageTold += m.number == 4049 ? 1 : 0;
    // The caller's step runs only where the start left the program running.
    if (before && app.running()) before(app, drives->backend);
    run.closed = ok ? pressFormOk(app) : pressFormCancel(app);
    // Where OK or Cancel did not end the program, the frame is closed here; `closed` stays false.
    if (app.running()) app.CloseFrame();
  }
  // Read after the app's scope ends, so the texts and the sheet include whatever it shows or
  // writes while being destroyed.
  for (const auto& m : drives->backend.messages) run.texts.push_back(m.text);
  run.sheet = readHostFile(drives->hostPath('C', sheetFile));
  return run;
}

}  // namespace

SheetRun startOnSheetAndOk(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                           const BaseFolder& folder, const std::string& sheet, const std::string& parent,
                           const BeforeOk& before) {
  return startOnSheetAndEnd(module, info, folder, sheet, parent, before, true);
}

SheetRun startOnSheetAndCancel(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info,
                               const BaseFolder& folder, const std::string& sheet, const std::string& parent) {
  return startOnSheetAndEnd(module, info, folder, sheet, parent, {}, false);
}

std::string joinedLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& l : lines) bytes += l;
  return bytes;
}

std::vector<SheetBlock> blocksOf(const std::vector<std::string>& lines) {
  std::vector<SheetBlock> blocks;
  std::vector<size_t> open;  // indexes into blocks
  bool started = false;
  for (size_t i = 0; i < lines.size(); ++i) {
    const vemtra::LineTag tag = vemtra::LineTagOf(lines[i]);
    // Once the head tag is seen, `started` stays true for all later lines.
    started = started || (tag.kind == vemtra::LineTag::Kind::Opening && plat::decodeCp932(tag.element) == "試験情報");
    if (!started) continue;
    if (tag.kind == vemtra::LineTag::Kind::Opening) {
      // A block's outer element is that of the innermost block still open, empty for the head
      // block; `close` stays 0 until its closing line is found.
      blocks.push_back({i, 0, std::string(tag.element), open.empty() ? "" : blocks[open.back()].element});
      open.push_back(blocks.size() - 1);
    } else if (tag.kind == vemtra::LineTag::Kind::Closing && !open.empty() &&
               blocks[open.back()].element == tag.element) {
      blocks[open.back()].close = i;
      open.pop_back();
    }
  }
  return blocks;
}

std::vector<SheetBlock> innerBlocksOf(const std::vector<std::string>& lines) {
  std::vector<SheetBlock> inner;
  for (const SheetBlock& b : blocksOf(lines))
    if (!b.outer.empty() && b.close) inner.push_back(b);
  return inner;
}

std::string kindOf(const SheetBlock& block) { return block.outer + "/" + block.element; }

// Count 5 gives {0, 2, 4}, count 2 gives {0, 1}, count 1 gives {0}; the set drops repeats.
std::set<size_t> firstMiddleAndLast(size_t count) { return {0, count / 2, count - 1}; }
std::set<size_t> middleOne(size_t count) { return {count / 2}; }
std::set<size_t> firstOne(size_t) { return {0}; }

std::vector<fs::path> fixtureSheetsLargestFirst(const std::string& id, bool atStart) {
  // With `atStart` the marker includes its CRLF and must be the file's first bytes; otherwise it
  // may be anywhere.
  const std::string marker = plat::encodeCp932(atStart ? "<試験情報>\r\n" : "<試験情報>");
  std::vector<std::pair<size_t, fs::path>> sized;
  for (const fs::path& path : fixtureSheetsOf(id)) {
    const std::string b = readHostFile(path.string());
    if (atStart ? b.starts_with(marker) : b.find(marker) != std::string::npos) sized.emplace_back(b.size(), path);
  }
  // Stable, so sheets of equal size keep the path order fixtureSheetsOf gives.
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<fs::path> paths;
  for (auto& entry : sized) paths.push_back(std::move(entry.second));
  return paths;
}

namespace {

// How many places (an element in the blocks around it) of a sheet hold a
// value.
size_t valuedPlacesOf(const std::string& bytes) {
  std::set<std::string> places;
  std::vector<std::string_view> open;
  for (const std::string& line : linesOf(bytes)) {
    const vemtra::LineTag tag = vemtra::LineTagOf(line);
    if (tag.kind == vemtra::LineTag::Kind::Opening) open.push_back(tag.element);
    if (tag.kind == vemtra::LineTag::Kind::Closing && !open.empty() && open.back() == tag.element) open.pop_back();
    // Value lines with an empty value are skipped, so they add no place.
    if (tag.kind != vemtra::LineTag::Kind::Value || vemtra::TextBetween(line, ">", "<").empty()) continue;
    std::string place;
    for (std::string_view o : open) place += std::string(o) + "/";
    // A place is the chain of open elements plus the value's element, so two records each holding
    // <a> count as one place, "r/a".
    places.insert(place + std::string(tag.element));
  }
  return places.size();
}

std::vector<WholeFixture> wholeFixtures(const std::string& parent, bool fullest) {
  std::vector<WholeFixture> fixtures;
  for (const vemtra::ProgramInfo& info : vemtra::allPrograms()) {
    const vemtra::ProgramModule* module = vemtra::findModule(info.id);
    if (!module) continue;
    std::vector<fs::path> paths = fixtureSheetsLargestFirst(info.id, true);
    if (fullest) {
      std::map<fs::path, size_t> valued;
      for (const fs::path& path : paths) valued[path] = valuedPlacesOf(readHostFile(path.string()));
      // Stable over the largest-first list, so sheets with as many valued places keep the larger
      // first.
      std::stable_sort(paths.begin(), paths.end(),
                       [&valued](const fs::path& a, const fs::path& b) { return valued[a] > valued[b]; });
    }
    for (const fs::path& path : paths) {
      WholeFixture f{module, info, baseFolderFiles(path), readHostFile(path.string()), {}, {}};
      f.whole = startOnSheetAndOk(*module, info, f.folder, f.bytes, parent);
      // A fixture damaged, refused or told on purpose, or one whose lines the
      // program reads quietly but writes its own way (a tag's attributes).
      if (!f.whole.closed || !f.whole.texts.empty() || f.whole.sheet != f.bytes) continue;
      // The empty-sheet run shows what the program writes on its own.
      f.fresh = startOnSheetAndOk(*module, info, f.folder, "", parent);
      fixtures.push_back(std::move(f));
      // One fixture per program; a program with no module or with no sheet passing the check above
      // is left out.
      break;
    }
  }
  return fixtures;
}

}  // namespace

std::vector<WholeFixture> largestWholeFixtures(const std::string& parent) { return wholeFixtures(parent, false); }

std::vector<WholeFixture> fullestWholeFixtures(const std::string& parent) { return wholeFixtures(parent, true); }

std::vector<WholeFixture> largestAndFullestWholeFixtures(const std::string& parent) {
  std::vector<WholeFixture> fixtures = wholeFixtures(parent, false);
  const size_t largest = fixtures.size();
  for (WholeFixture& f : wholeFixtures(parent, true)) {
    // Compared only with the largest list's entries; a fullest fixture equal to its program's
    // largest is dropped, and the others are appended after all the largest ones.
    const bool same = std::any_of(fixtures.begin(), fixtures.begin() + static_cast<std::ptrdiff_t>(largest),
                                  [&f](const WholeFixture& l) { return l.info.id == f.info.id && l.bytes == f.bytes; });
    if (!same) fixtures.push_back(std::move(f));
  }
  return fixtures;
}

std::set<std::string> valueLinesOf(const std::string& bytes) {
  std::set<std::string> values;
  for (const std::string& line : linesOf(bytes)) {
    std::string text = plat::decodeCp932(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    // Kept: lines with a closing tag and a non-empty text between the first '>' and the '<' after
    // it.
    if (text.find("</") != std::string::npos && !vemtra::TextBetween(text, ">", "<").empty()) values.insert(text);
  }
  return values;
}

std::vector<ValueLine> valueLinesIn(const std::vector<std::string>& lines) {
  std::vector<ValueLine> found;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string_view text = lines[i];
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    const vemtra::LineTag tag = vemtra::LineTagOf(text);
    if (tag.kind != vemtra::LineTag::Kind::Value) continue;
    // For "<mb>75.10</mb>" valueAt is 4 and valueEnd 9; offsets count from the line's start, so
    // they hold for the line with its line end too.
    const size_t valueAt = text.find('>') + 1, valueEnd = text.rfind("</");
    // Requires a non-empty value and a closing tag naming exactly the line's element.
    if (valueEnd > valueAt && text.substr(valueEnd) == "</" + std::string(tag.element) + ">")
      found.push_back({i, valueAt, valueEnd, std::string(tag.element)});
  }
  return found;
}

std::vector<ValueLine> someValueLines(const std::vector<ValueLine>& all, size_t count) {
  const auto element = [](const ValueLine& v) { return v.element; };
  // The first line of each element, then at most `count` of those, spread over them.
  return sampleOf(sampleOfEachKind(all, element, firstOne), count);
}

std::multiset<std::string> recordContentsOf(const std::vector<std::string>& lines) {
  const std::vector<std::string> contents = recordContentsInOrderOf(lines);
  return {contents.begin(), contents.end()};
}

std::vector<std::string> recordContentsInOrderOf(const std::vector<std::string>& lines) {
  struct Open {
    std::string element, path, held;
  };
  std::vector<std::string> contents;
  std::vector<Open> open;
  bool started = false;
  for (const std::string& line : lines) {
    const vemtra::LineTag tag = vemtra::LineTagOf(line);
    started = started || (tag.kind == vemtra::LineTag::Kind::Opening && plat::decodeCp932(tag.element) == "試験情報");
    if (!started) continue;
    if (tag.kind == vemtra::LineTag::Kind::Opening) {
      const std::string element(tag.element);
      // The path chains the open elements, for example "試験情報/r/t" for a t block inside a record.
      open.push_back({element, open.empty() ? element : open.back().path + "/" + element, ""});
    } else if (tag.kind == vemtra::LineTag::Kind::Closing && !open.empty() && open.back().element == tag.element) {
      // For the first t block of kRecordSheet this gives "試験情報/r/t | <u>a</u> <w>b</w>"; the inner
      // t ends, and is listed, before its r.
      contents.push_back(open.back().path + " |" + open.back().held);
      open.pop_back();
    } else if (tag.kind == vemtra::LineTag::Kind::Value && !open.empty() &&
               !vemtra::TextBetween(line, ">", "<").empty()) {
      // Only value lines directly inside the innermost open block are held, trimmed and without
      // their line end.
      open.back().held += " " + std::string(vemtra::sheet_lines::Trimmed(vemtra::sheet_lines::WithoutLineEnd(line)));
    }
  }
  // Blocks never closed are added at the end, outermost first.
  for (const Open& o : open) contents.push_back(o.path + " |" + o.held);
  return contents;
}

}  // namespace testing_support
