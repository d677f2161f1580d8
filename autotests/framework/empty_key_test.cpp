// An empty key names no record. On every form whose grid is keyed by a
// number, entry fields typed under an empty key make OK ask 132, also over
// a sheet whose first record is keyed 0 (the number an empty text reads as).
// Yes keeps the program open with the typing.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/text/cp932.h"
#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

namespace {

namespace fs = std::filesystem;

struct Case {
  const char* program;
  int ok;
  int key;              // the key's entry field
  int field;            // another entry field of the record
  const char* element;  // the key's element in the sheet
  const char* first;    // the key of the sheet's first record...
  const char* zero;     // ...made this
  int keyColumn;        // the key's column in the grid
};

const Case kCases[] = {
    {"Cgprm", 1027, 1000, 1018, "経過時間", "0", "0", 1},
    {"Pzmtr", 1027, 1020, 1023, "経過時間", "0", "0", 3},
    {"Dycon", 1000, 1003, 1007, "貫入長さ", "0", "0", 2},
    {"Prsmt", 1021, 1006, 1010, "メーター指示圧力", "0", "0", 1},
    {"Mccpt", 1000, 1011, 1020, "測定深さ", "0.20", "0.00", 1},
    {"Ptcon", 1000, 1011, 1020, "測定深さ", "0.25", "0.00", 1},
    {"Swsnd", 1000, 1007, 1005, "貫入深さ", "0.25", "0.00", 3},
    {"Rkprm", 1061, 1014, 1016, "注水圧力", "0.1", "0", 1},
    {"Lgtst", 1062, 1013, 1015, "注水圧力", "0.1", "0", 1},
};

// A copy of the drives of the program's round trip, the first record of
// its sheet keyed 0; the "drive" lines that name them.
std::string drivesWithKeyZero(const Case& c, const fs::path& folder, const fs::path& copy) {
  std::ifstream in(folder / "round_trip.scn");
  std::string line, drives;
  while (std::getline(in, line)) {
    if (line.rfind("drive ", 0) != 0) continue;
    std::istringstream words(line);
    std::string verb, letter, from;
    words >> verb >> letter >> from;
    const fs::path to = copy / letter;
    fs::copy(folder / from, to, fs::copy_options::recursive);
    drives += "drive " + letter + " " + to.string() + "\n";
    for (const auto& e : fs::recursive_directory_iterator(to)) {
      if (e.path().filename() != std::string(c.program) + ".tmp") continue;
      const std::string e0 = std::string("<") + c.element + ">";
      const std::string e1 = std::string("</") + c.element + ">";
      const std::string keyed = plat::encodeCp932(e0 + c.first + e1);
      std::string sheet = testing_support::readHostFile(e.path().string());
      const size_t at = sheet.find(keyed);
      if (at == std::string::npos) return {};
      sheet.replace(at, keyed.size(), plat::encodeCp932(e0 + c.zero + e1));
      std::ofstream(e.path(), std::ios::binary) << sheet;
    }
  }
  return drives;
}

TEST(EmptyKey, NamesNoRecordAndOkAsksForTheEntry) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.program);
    char tmpl[] = "/tmp/vemtra-empty-key-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const fs::path copy = tmpl;
    const fs::path folder = testing_support::programScenarioDir(c.program);
    const std::string drives = drivesWithKeyZero(c, folder, copy);
    ASSERT_FALSE(drives.empty()) << "no first record keyed " << c.first;
    const std::string key = std::to_string(c.key), field = std::to_string(c.field);
    const std::string text = "program " + std::string(c.program) + "\n" + drives + "start\nexpect-no-message\n" +
                             "expect-cell 1087 1 " + std::to_string(c.keyColumn) + " \"" + c.zero + "\"\n" + "type " +
                             key + " \"\"\ntype " + field + " \"7\"\nanswer yes\nclick " + std::to_string(c.ok) +
                             "\nexpect-message 132\nexpect-open\nexpect-text " + field + " \"7\"\n";
    const scenario::Result r = scenario::runScenario(text, folder.string());
    EXPECT_TRUE(r.passed) << "line " << r.line << ": " << r.message;
    fs::remove_all(copy);
  }
}

}  // namespace
