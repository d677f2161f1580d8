// A value holding ",", a double quote or "$" comes back as it was, in every
// program: each fixture sheet that OK writes back byte for byte, with every
// stored value changed to end in one of them (one sheet for each), is
// written back byte for byte by the form's OK too. The dialogs that hold a
// record's values packed into one text do the same when they are opened and
// OKed unchanged on such a sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"
#include "programs/lab-mechanical/shared/penetration_readings.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::firstDifference;
using testing_support::readHostFile;
using testing_support::SheetRun;

const char* const kMarks[] = {",", "\"", "$"};

// The sheet with `mark` after the value of every value line that holds one
// ("<a>1</a>" gives "<a>1,</a>"; "<a></a>" stays), but for the elements
// named in `unmarked` (code page 932).
std::string Marked(const std::string& sheet, const std::string& mark, const std::set<std::string>& unmarked = {}) {
  std::string out;
  for (const std::string& line : testing_support::linesOf(sheet)) {
    const size_t open = line.find('>');
    const size_t close = line.rfind("</");
    if (line.empty() || line[0] != '<' || line[1] == '/' || open == std::string::npos || close == std::string::npos ||
        close <= open + 1 || unmarked.contains(line.substr(1, open - 1))) {
      out += line;
      continue;
    }
    out += line.substr(0, close) + mark + line.substr(close);
  }
  return out;
}

TEST(PackedValuesWalk, EveryStoredValueComesBackAtOk) {
  int programs = 0, sheets = 0;
  for (const ProgramInfo& info : allPrograms()) {
    const ProgramModule* module = findModule(info.id);
    if (!module) continue;
    ++programs;
    std::set<std::string> done;
    for (const fs::path& path : testing_support::fixtureSheetsOf(info.id)) {
      const std::string whole = readHostFile(path.string());
      if (whole.find("</") == std::string::npos || !done.insert(whole).second) continue;
      const auto folder = testing_support::baseFolderFiles(path);
      const SheetRun plain = testing_support::startOnSheetAndOk(*module, info, folder, whole, "/dev/shm");
      // A sheet that OK mends or completes (damaged, cut, written by hand
      // with lines to join) is the other walks' part.
      if (plain.damageTold > 0 || !plain.closed || plain.sheet != whole) continue;
      ++sheets;
      for (const char* mark : kMarks) {
        SCOPED_TRACE(path.string() + " with " + mark);
        const std::string marked = Marked(whole, mark);
        const SheetRun run = testing_support::startOnSheetAndOk(*module, info, folder, marked, "/dev/shm");
        EXPECT_EQ(run.damageTold, 0);
        EXPECT_TRUE(run.closed);
        EXPECT_TRUE(run.sheet == marked) << firstDifference(marked, run.sheet, "marked", "written");
      }
    }
  }
  EXPECT_EQ(programs, static_cast<int>(testing_support::programFolderIds().size()));
  EXPECT_GT(sheets, 150);
}

// A dialog walk: a program's scenario whose drives hold a full sheet that
// the steps (open each dialog, OK it unchanged, then the form's OK) write
// back byte for byte. The stage numbers of Cydef and Wrtnt are written as
// the whole numbers they are read as: they are left unmarked.
struct DialogWalk {
  const char* program;
  const char* scenario;
  const char* steps;
  std::set<std::string> unmarked = {};
};

const DialogWalk kDialogWalks[] = {
    {"Trxcs", "packed_values_dialog.scn", "click 1067\ndialog-ok\nclick 1000\n"},
    {"Grdtn", "dialogs_round_trip.scn",
     "click 1077\nclick 1077\ndialog-ok\ndialog-ok\nclick 1000\nclick 1077\ndialog-ok\ndialog-ok\nclick 1062\n"},
    {"Shprm", "round_trip0.scn", "click 1028\ndialog-ok\nclick 1008\n"},
    {"Shprm", "round_trip1.scn", "click 1028\ndialog-ok\nclick 1008\n"},
    {"Shprm", "round_trip2.scn", "click 1028\ndialog-ok\nclick 1008\n"},
    {"Cyliq", "packed_values.scn", "cell 1087 1 1 click\nclick 1067\ndialog-ok\nclick 1056\n"},
    {"Trxcp", "round_trip.scn",
     "click 1078\ncell 1087 1 1 click\nclick 1063\ndialog-ok\nclick 1078\ndialog-ok\ndialog-ok\nclick 1062\n"},
    {"Cbrlb", "penetration_unchanged_written.scn", "click 1031\nclick 1100\ndialog-ok\ndialog-ok\nclick 1000\n"},
    {"Dbshr", "readings_round_trip.scn",
     "click 1078\ncell 1087 1 1 click\nclick 1062\ndialog-ok\nclick 1063\ndialog-ok\ndialog-ok\nclick 1062\n"},
    {"Cydef", "round_trip.scn",
     "click 1097\ncell 1087 1 1 click\nclick 1097\ncell 1087 1 1 click\nclick 1062\ndialog-ok\ndialog-ok\ndialog-ok\n"
     "click 1062\n",
     {"載荷段階"}},
    {"Trxun", "round_trip.scn", "cell 1087 1 1 click\nclick 1020\ndialog-ok\nclick 1016\n"},
    {"Ucmpr", "round_trip.scn", "cell 1087 1 1 click\nclick 1047\ndialog-ok\nclick 1065\nclick 1062\n"},
    {"Cnsil", "round_trip.scn", "cell 1087 2 1 click\nclick 1078\ndialog-ok\nclick 1062\n"},
    {"Wrtnt", "dialogs_unchanged.scn",
     "click 1016\ncell 1087 1 1 click\nclick 1000\ndialog-ok\ndialog-ok\nclick 1017\ncell 1087 1 1 click\nclick 1000\n"
     "dialog-ok\ndialog-ok\nclick 1000\n",
     {"吸引法加圧法_測定段階", "遠心法_測定段階"}},
};

// The walk's scenario on copies of its drives below `base`, the sheet in
// them marked: the sheet written must be the marked sheet.
scenario::Result RunDialogWalk(const DialogWalk& w, const std::string& mark, const fs::path& base) {
  const fs::path dir = testing_support::programScenarioDir(w.program);
  const std::string opening = testing_support::scenarioOpening(w.program, w.scenario);
  std::string check;
  for (const std::string& line : testing_support::linesOf(opening)) {
    if (!line.starts_with("drive ")) continue;
    const char letter = line[6];
    const std::string folder = line.substr(8, line.find_last_not_of("\r\n") - 7);
    fs::remove_all(base / folder);
    fs::create_directories(base / folder);
    fs::copy(dir / folder, base / folder, fs::copy_options::recursive);
    for (const auto& e : fs::recursive_directory_iterator(base / folder)) {
      if (!e.is_regular_file() || e.path().filename() != std::string(w.program) + ".tmp") continue;
      std::set<std::string> unmarked;
      for (const std::string& name : w.unmarked) unmarked.insert(plat::encodeCp932(name));
      const std::string marked = Marked(readHostFile(e.path().string()), mark, unmarked);
      std::ofstream(e.path(), std::ios::binary) << marked;
      const std::string inside = fs::relative(e.path(), base / folder).generic_string();
      std::string windows = std::string(1, letter) + ":\\" + inside;
      for (char& c : windows)
        if (c == '/') c = '\\';
      check = "expect-closed\nexpect-file " + testing_support::quoted(windows) + " " + folder + "/" + inside + "\n";
    }
  }
  return scenario::runScenario(opening + w.steps + "expect-no-message\n" + check, base.string());
}

// Line breaks too, as the sheet holds them (comments, which have line-break
// rules of their own, are the plain walk's reason to leave them out).
TEST(PackedValuesWalk, DialogsOkedUnchangedGiveEveryValueBack) {
  const fs::path base = fs::temp_directory_path() / ("packed-values-walk-" + std::to_string(::getpid()));
  for (const DialogWalk& w : kDialogWalks)
    for (const char* mark : {"", ",", "\"", "$", "&#13;&#10;"}) {
      SCOPED_TRACE(std::string(w.program) + " " + w.scenario + " with '" + mark + "'");
      const scenario::Result r = RunDialogWalk(w, mark, base);
      EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
    }
  fs::remove_all(base);
}

// The dialogs whose fields are packed into one text as they stand: a value
// holding ",", a double quote and "$" typed into every field comes back in
// that field, and in no other, when the dialog opens again.
struct TypedWalk {
  const char* program;
  const char* scenario;  // whose drives the walk starts on
  const char* open;      // from the form to the dialog
  const char* again;     // from where its OK leads back to it
  std::vector<int> ids;
};

std::vector<int> Ids(int first, int last, std::set<int> left = {}) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id)
    if (!left.contains(id)) ids.push_back(id);
  return ids;
}

TEST(PackedValuesWalk, ValuesTypedIntoEveryPackedFieldComeBack) {
  // Cbrlb's 読み1 column shows the penetration steps.
  const EditMatrix& penetration = CPenetrationDlg::Table();
  std::vector<int> readings;
  for (int r = 1; r <= penetration.rows(); ++r)
    for (int c = 2; c <= penetration.columns(); ++c) readings.push_back(penetration.id(r, c));
  const TypedWalk walks[] = {
      {"Trxcs", "round_trip.scn", "click 1067\n", "click 1067\n", Ids(1002, 1038, {1004})},
      {"Cbrlb", "penetration_unchanged_written.scn", "click 1031\nclick 1100\n", "click 1100\n",
       readings},
      // Each record's code and amplitude come from its pick.
      {"Cyliq", "round_trip.scn", "cell 1087 1 1 click\nclick 1067\n", "click 1067\n",
       {1006, 1005, 1007, 1000, 1001, 1004, 1012, 1013, 1014, 1017, 1021, 1022, 1025, 1026, 1027}},
  };
  for (const TypedWalk& w : walks) {
    SCOPED_TRACE(w.program);
    std::string typed, expected;
    for (int id : w.ids) {
      const std::string value = "\"" + std::to_string(id) + ",\\\"$,\"";  // 1002,"$, as a scenario word
      typed += "type " + std::to_string(id) + " " + value + "\n";
      expected += "expect-text " + std::to_string(id) + " " + value + "\n";
    }
    const std::string text = testing_support::scenarioOpening(w.program, w.scenario) + w.open + typed +
                             "dialog-ok\nexpect-no-message\n" + w.again + expected + "dialog-cancel\n";
    const scenario::Result r = scenario::runScenario(text, testing_support::programScenarioDir(w.program));
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
  }
}

}  // namespace
