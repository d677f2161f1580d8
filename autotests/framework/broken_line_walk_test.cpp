// Every program, on its largest whole fixture sheet broken inside a line:
// a value line cut partway and glued to the next line, a value line's
// closing tag cut with its line end kept, the launcher's lines in front of
// a sheet that lost its "<試験情報>", and the sheet cut right after
// "</試験情報>". For each, the start-up tells 4049 once; the sheet OK writes
// loads again with no message and saves again as the same bytes; it holds
// every value line the damaged sheet held whole, and no value of the broken
// line's element that the damaged sheet did not hold whole (nor the program
// fill in itself).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetRun;
using testing_support::valueLinesOf;
using testing_support::WholeFixture;

constexpr size_t kValueLinesAProgram = 12;  // of each kind of damage

std::string Joined(const std::vector<std::string>& lines, size_t from, size_t to) {
  std::string bytes;
  for (size_t i = from; i < to && i < lines.size(); ++i) bytes += lines[i];
  return bytes;
}

std::string WithoutLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return line;
}

// The indexes of the sheet's value lines (a value not empty), one of each
// element name, at most `count` of them spread over the sheet.
std::vector<size_t> SomeValueLines(const std::vector<std::string>& lines, size_t count) {
  std::vector<size_t> all;
  std::set<std::string> seen;
  for (size_t i = 0; i + 1 < lines.size(); ++i) {
    const std::string text = WithoutLineEnd(lines[i]);
    const std::string_view element = TextBetween(text, "<", ">");
    const bool value =
        !element.empty() && text.ends_with("</" + std::string(element) + ">") && !TextBetween(text, ">", "<").empty();
    if (value && seen.insert(std::string(element)).second) all.push_back(i);
  }
  if (all.size() <= count) return all;
  std::vector<size_t> some;
  for (size_t k = 0; k < count; ++k) some.push_back(all[k * all.size() / count]);
  return some;
}

// The lines of the record (a block within "<試験情報>") that holds line
// `at`; none for a line of the head.
std::pair<size_t, size_t> RecordAround(const std::vector<std::string>& lines, size_t at) {
  std::vector<size_t> open;  // the blocks open at each line, by their first line
  for (size_t i = 0; i < at; ++i) {
    const std::string text = WithoutLineEnd(lines[i]);
    if (text.starts_with("</") && !open.empty())
      open.pop_back();
    else if (text.find("</") == std::string::npos && !TextBetween(text, "<", ">").empty() && !text.starts_with("<?"))
      open.push_back(i);
  }
  if (open.size() < 2) return {at, at};
  size_t depth = 0, end = open[1];
  while (++end < lines.size()) {
    const std::string text = WithoutLineEnd(lines[end]);
    if (text.starts_with("</") && depth-- == 0) break;
    if (text.find("</") == std::string::npos && !TextBetween(text, "<", ">").empty()) ++depth;
  }
  return {open[1], end};
}

struct Variant {
  std::string what, bytes;
  std::string element;          // of the line broken (empty: none)
  std::set<std::string> mayGo;  // value lines a reader may not place without the value cut
  std::set<std::string> held;   // the value lines it holds whole
  std::string alike;            // a sheet that OK must write the same on (empty: none)
  bool endsAsEmpty = false;     // written, it ends as the program ends an empty sheet
};

std::vector<Variant> VariantsOf(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  std::vector<Variant> variants;
  for (size_t i : SomeValueLines(lines, kValueLinesAProgram)) {
    const std::string text = WithoutLineEnd(lines[i]);
    const std::string before = Joined(lines, 0, i), after = Joined(lines, i + 1, lines.size());
    const size_t valueAt = text.find('>') + 1, valueEnd = text.find('<', valueAt);
    const std::string element = plat::decodeCp932(text.substr(1, valueAt - 2)), line = std::to_string(i + 1);
    // Cut inside its value (half of it; none of a one-byte value), the next
    // line glued on: the value is not held whole.
    Variant& glued = variants.emplace_back();
    glued.what = "line " + line + " cut and glued";
    glued.bytes = before + text.substr(0, valueAt + (valueEnd - valueAt) / 2) + after;
    glued.element = element;
    glued.held = valueLinesOf(before + after);
    // A record whose key was cut (a stage's pressure, a reading's time) may
    // not be placed: the other values of the record may go with it.
    const auto [from, to] = RecordAround(lines, i);
    glued.mayGo = valueLinesOf(Joined(lines, from, to));
    // Its closing tag cut, its line end kept: the value is held whole.
    Variant& cut = variants.emplace_back();
    cut.what = "line " + line + " without its >";
    cut.bytes = before + text.substr(0, text.size() - 1) + "\r\n" + after;
    cut.element = element;
    cut.held = valueLinesOf(f.bytes);
  }
  // Completed by the launcher, its first line lost: as the sheet without the
  // launcher's lines.
  Variant& completed = variants.emplace_back();
  completed.what = "completed, first line lost";
  completed.alike = Joined(lines, 1, lines.size());
  const std::string root = WithoutLineEnd(lines.back()).substr(2);
  completed.bytes = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<" + root + "\r\n" + completed.alike;
  completed.held = valueLinesOf(completed.alike);
  // Cut right after "</試験情報>".
  const std::string headEnd = plat::encodeCp932("</試験情報>\r\n");
  Variant& head = variants.emplace_back();
  head.what = "cut after its head";
  head.bytes = f.bytes.substr(0, f.bytes.rfind(headEnd) + headEnd.size());
  head.held = valueLinesOf(head.bytes);
  head.endsAsEmpty = true;
  return variants;
}

// What every sheet the program writes ends with: its lines after
// "</試験情報>" on an empty sheet.
std::string SheetEnd(const std::string& sheet) {
  const std::string headEnd = plat::encodeCp932("</試験情報>\r\n");
  const size_t at = sheet.rfind(headEnd);
  return at == std::string::npos ? std::string() : sheet.substr(at);
}

// What is wrong with what OK wrote on the variant; empty when nothing.
std::string Fault(const WholeFixture& f, const Variant& v, const SheetRun& run) {
  if (run.damageTold != 1) return "4049 told " + std::to_string(run.damageTold) + " times";
  if (!run.closed) return {};  // refused (an empty key): nothing written
  const std::set<std::string> written = valueLinesOf(run.sheet), wholeOk = valueLinesOf(f.whole.sheet),
                              fresh = valueLinesOf(f.fresh.sheet);
  for (const std::string& line : v.held)
    if (wholeOk.contains(line) && !written.contains(line) && !v.mayGo.contains(line)) return "a value lost: " + line;
  // A value of the broken line's element that neither a whole line nor the
  // program gives (a computed value follows the values it is made from).
  for (const std::string& line : written)
    if (!v.element.empty() && TextBetween(line, "<", ">") == v.element && !v.held.contains(line) &&
        !fresh.contains(line) && !wholeOk.contains(line))
      return "a value made up: " + line;
  if (v.endsAsEmpty && SheetEnd(run.sheet) != SheetEnd(f.fresh.sheet))
    return "its end: " + firstDifference(SheetEnd(f.fresh.sheet), SheetEnd(run.sheet), "empty sheet's", "written");
  const SheetRun again = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, run.sheet, "/dev/shm");
  if (!again.texts.empty()) return "what OK wrote loads with a message: " + again.texts.front();
  if (again.sheet != run.sheet) return "saved again: " + firstDifference(run.sheet, again.sheet, "first", "second");
  return {};
}

TEST(BrokenLineWalk, EveryProgramTellsItOnceAndWritesAWholeSheet) {
  const std::vector<WholeFixture> fixtures = testing_support::largestWholeFixtures("/dev/shm");
  int variants = 0;
  for (const WholeFixture& f : fixtures) {
    for (const Variant& v : VariantsOf(f)) {
      ++variants;
      const SheetRun run = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.bytes, "/dev/shm");
      const std::string fault = Fault(f, v, run);
      EXPECT_TRUE(fault.empty()) << f.info.id << ", " << v.what << ": " << fault;
      if (v.alike.empty()) continue;
      const SheetRun alike = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.alike, "/dev/shm");
      EXPECT_TRUE(run.sheet == alike.sheet)
          << f.info.id << ", " << v.what << ": " << firstDifference(alike.sheet, run.sheet, "without", "with");
    }
  }
  EXPECT_EQ(fixtures.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 1000);
}

}  // namespace
