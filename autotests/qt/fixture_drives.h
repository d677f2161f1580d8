#pragma once
// The drive maps the GUI tests run programs on: the demo's (location files
// naming D:\Brenhol\Vemtra20xx, the demo base folder with its word lists,
// soil names and help texts, the site file), with a program's fixture sheet
// in its work folder.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/program_table.h"
#include "platform/text/cp932.h"
#include "support/test_support.h"

namespace gui_test {

namespace fixture_detail {
inline std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
}  // namespace fixture_detail

inline void layOutDemo(const testing_support::TempDrives& drives) {
  namespace fs = std::filesystem;
  const fs::path base = fs::path(testing_support::autotestsDir()) / ".." / "demo" / "base";
  for (const char* edition : {"2017", "2026"}) {
    const std::string folder = std::string("Brenhol/Vemtra") + edition;
    drives.writeBytes('C', std::string("Brenhol/Kesta") + edition + ".whr",
                      plat::encodeCp932(std::string("D:\\Brenhol\\Vemtra") + edition + "\r\n"));
    for (const auto& e : fs::recursive_directory_iterator(base)) {
      if (!e.is_regular_file()) continue;
      std::string rel = fs::relative(e.path(), base).string();
      if (rel[0] == 'A' && rel.rfind(std::string("A") + edition + "/", 0) != 0) continue;  // other edition
      drives.writeBytes('D', folder + "/" + rel, fixture_detail::bytesOf(e.path()));
    }
    drives.writeBytes('D', folder + "/A" + edition + "/VeskSiti.tmp",
                      plat::encodeCp932("デモ現場\r\nT-1\r\n1.00\r\n1.50\r\n"));
  }
}

// The program's fixture sheets ("<Id>.tmp"), the largest first.
inline std::vector<std::string> fixtureSheets(const std::string& id) {
  namespace fs = std::filesystem;
  std::vector<std::pair<uintmax_t, std::string>> found;
  for (const auto& group : fs::directory_iterator(testing_support::autotestsDir())) {
    const fs::path fixtures = group.path() / id / "fixtures";
    if (!fs::is_directory(fixtures)) continue;
    for (const auto& e : fs::recursive_directory_iterator(fixtures))
      if (e.is_regular_file() && e.path().filename() == id + ".tmp")
        found.push_back({e.file_size(), e.path().string()});
  }
  std::sort(found.rbegin(), found.rend());
  std::vector<std::string> sheets;
  for (auto& f : found) sheets.push_back(f.second);
  return sheets;
}

// The fixture sheet `sheet` as program `id`'s sheet on the demo drive.
inline void putSheet(testing_support::TempDrives& drives, const std::string& id, const std::string& sheet) {
  const std::string edition = std::to_string(vemtra::findProgram(id)->edition);
  drives.writeBytes('D', "Brenhol/Vemtra" + edition + "/A" + edition + "/" + id + ".tmp",
                    fixture_detail::bytesOf(sheet));
}

// The program's fullest fixture on the demo drive: the files of its
// "full" fixture (its sheet, the word lists and soil names it was made
// with) put in the demo's base folder, else its largest sheet. False when
// it has none.
inline bool putFullestFixture(testing_support::TempDrives& drives, const std::string& id) {
  namespace fs = std::filesystem;
  for (const auto& group : fs::directory_iterator(testing_support::autotestsDir())) {
    const fs::path full = group.path() / id / "fixtures" / "full";
    if (!fs::is_directory(full)) continue;
    for (const auto& e : fs::recursive_directory_iterator(full)) {
      if (!e.is_regular_file()) continue;
      // (d/Brenhol/Vemtra2026/A2026/Cnsil.tmp: from Brenhol/ on)
      const std::string rel = fs::relative(e.path(), full).string();
      const size_t brenhol = rel.find("Brenhol/Vemtra");
      if (brenhol != std::string::npos) drives.writeBytes('D', rel.substr(brenhol), fixture_detail::bytesOf(e.path()));
    }
    return true;
  }
  const std::vector<std::string> sheets = fixtureSheets(id);
  if (sheets.empty()) return false;
  putSheet(drives, id, sheets.front());
  return true;
}

}  // namespace gui_test
