// Every program, on its largest and its fullest whole fixture sheets, with
// a bare "<" put into one value line's value in turn, as a writer that does
// not escape or a hand edit leaves it: after the value's first character,
// in front of it or at its end ("7<5.10", "<75.10", "75.10<"). The value
// is read whole to its element's closing tag: nothing is told, and OK
// writes what it writes on the sheet with that value escaped
// ("7&lt;5.10"), byte for byte, where the line is one the program copies
// as it found it (a section no dialog rewrote) the line as found. A
// sample of value lines a program, one place each; with VEMTRA_WALK_ALL=1
// every value line with the "<" at each of the three places.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/text/cp932.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"

namespace {

using testing_support::firstDifference;
using testing_support::linesOf;
using testing_support::SheetRun;
using testing_support::ValueLine;
using testing_support::WholeFixture;

constexpr size_t kValueLinesAProgram = 8;  // a fixture's, where the walk samples

// The length of the code page 932 character at the start of `text`.
size_t FirstCharacter(const std::string& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  return ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) && text.size() > 1 ? 2 : 1;
}

struct Variant {
  std::string what;
  std::string bare, escaped;          // the sheet with the bare "<", and with it escaped
  std::string bareLine, escapedLine;  // the line changed, in each
};

std::vector<Variant> VariantsOf(const WholeFixture& f) {
  const std::vector<std::string> lines = linesOf(f.bytes);
  std::vector<Variant> variants;
  size_t turn = 0;
  for (const ValueLine& v :
       testing_support::someValueLines(testing_support::valueLinesIn(lines), kValueLinesAProgram)) {
    const std::string& line = lines[v.at];
    const std::string value = line.substr(v.valueAt, v.valueEnd - v.valueAt);
    const size_t places[] = {FirstCharacter(value), 0, value.size()};
    const char* names[] = {"after its first character", "in front", "at its end"};
    for (size_t k = 0; k < 3; ++k, ++turn) {
      if (!testing_support::walkAll() && turn % 3 != k) continue;
      Variant variant;
      variant.what = "line " + std::to_string(v.at + 1) + " " + plat::decodeCp932(v.element) + ", \"<\" " + names[k];
      for (const bool bare : {true, false}) {
        std::vector<std::string> changed = lines;
        changed[v.at] = line.substr(0, v.valueAt) + value.substr(0, places[k]) + (bare ? "<" : "&lt;") +
                        value.substr(places[k]) + line.substr(v.valueEnd);
        (bare ? variant.bareLine : variant.escapedLine) = changed[v.at];
        (bare ? variant.bare : variant.escaped) = testing_support::joinedLines(changed);
      }
      variants.push_back(std::move(variant));
    }
    ++turn;
  }
  return variants;
}

// `sheet` with its line `line` (one whole line) as `instead`, where it has it.
std::string WithLineAs(std::string sheet, const std::string& line, const std::string& instead) {
  for (size_t at = sheet.find(line); at != std::string::npos; at = sheet.find(line, at + 1))
    if (at == 0 || sheet[at - 1] == '\n') return sheet.replace(at, line.size(), instead);
  return sheet;
}

// What is wrong with what OK wrote on the variant; empty when nothing.
std::string Fault(const WholeFixture& f, const Variant& v, const SheetRun& run) {
  // The program writes the fixture as it stands: the value escaped, or its
  // line copied as found (a section no dialog rewrote).
  if (run.texts.empty() && run.closed && (run.sheet == v.escaped || run.sheet == v.bare)) return {};
  // Where the value counts (a key that orders the records, a number
  // checked), what the sheet with the value escaped gives.
  const SheetRun escaped = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.escaped, "/dev/shm");
  if (escaped.texts != run.texts)
    return "told " + (run.texts.empty() ? std::string("nothing") : run.texts.front()) + ", with \"&lt;\" " +
           (escaped.texts.empty() ? std::string("nothing") : escaped.texts.front());
  if (escaped.closed != run.closed) return "OK closed otherwise than with \"&lt;\"";
  if (run.sheet == escaped.sheet || run.sheet == WithLineAs(escaped.sheet, v.escapedLine, v.bareLine)) return {};
  return firstDifference(escaped.sheet, run.sheet, "OK with \"&lt;\"", "OK with \"<\"");
}

TEST(BareLtValueWalk, AValueWithABareLtIsReadWholeAndWrittenEscaped) {
  const auto start = std::chrono::steady_clock::now();
  const std::vector<WholeFixture> fixtures = testing_support::largestAndFullestWholeFixtures("/dev/shm");
  size_t variants = 0, failed = 0;
  for (const WholeFixture& f : fixtures)
    for (const Variant& v : VariantsOf(f)) {
      ++variants;
      const SheetRun run = testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, v.bare, "/dev/shm");
      const std::string fault = Fault(f, v, run);
      failed += fault.empty() ? 0 : 1;
      EXPECT_TRUE(fault.empty()) << f.info.id << ", " << v.what << ": " << fault;
    }
  EXPECT_GE(fixtures.size(), testing_support::programFolderIds().size());
  EXPECT_GT(variants, 600u);
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ::testing::Test::RecordProperty("seconds", std::to_string(seconds));
  ::testing::Test::RecordProperty("variants", std::to_string(variants));
  ::testing::Test::RecordProperty("failed", std::to_string(failed));
}

}  // namespace
