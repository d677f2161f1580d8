/*
 * Helpers for the unit tests that find program folders and scenario fixtures under the autotests
 * tree, read host files and compare them line by line, and set up a per-test environment.
 * TempDrives makes a fresh temporary folder, points the drive map at it with C: as the current
 * drive, and installs its headless backend as current. Its destructor undoes this and deletes the
 * folder. Its path helpers all build on hostPath. ScopedTimeZone swaps TZ and calls tzset so that
 * time conversions follow the new zone until the object is destroyed.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "framework/app/run_state.h"
#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"

namespace fs = std::filesystem;

namespace testing_support {

std::string autotestsDir() { return VEMTRA_AUTOTESTS_DIR; }

// Scans ../programs two levels deep from the autotests folder: each group folder, then each folder
// in it that holds a CMakeLists.txt adds its bare name. Plain files at group level are skipped.
std::vector<std::string> programFolderIds() {
  std::vector<std::string> ids;
  for (const auto& group : fs::directory_iterator(fs::path(autotestsDir()) / ".." / "programs")) {
    if (!group.is_directory()) continue;
    for (const auto& folder : fs::directory_iterator(group.path()))
      if (fs::exists(folder.path() / "CMakeLists.txt")) ids.push_back(folder.path().filename().string());
  }
  // Sorted because directory iteration order is unspecified.
  std::sort(ids.begin(), ids.end());
  return ids;
}

std::string programScenarioDir(const std::string& id) {
  // Returns the first group under autotests that holds a folder named id, so with the same id in
  // two groups the winner follows iteration order.
  for (const auto& group : fs::directory_iterator(autotestsDir()))
    if (group.is_directory() && fs::is_directory(group.path() / id)) return (group.path() / id).string();
  return {};
}

std::string scenarioOpening(const std::string& id, const std::string& scenarioFile) {
  std::ifstream in(fs::path(programScenarioDir(id)) / scenarioFile);
  std::string line, drives;
  while (std::getline(in, line))
    if (line.rfind("drive ", 0) == 0) drives += line + "\n";
  return "program " + id + "\n" + drives + "start\nexpect-no-message\n";
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string readHostFile(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> linesOf(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  // Each piece keeps its '\n', and a last piece without one is still added: "a\nb" gives {"a\n",
  // "b"}, and empty input gives no lines.
  while (from < bytes.size()) {
    size_t nl = bytes.find('\n', from);
    nl = nl == std::string::npos ? bytes.size() : nl + 1;
    lines.push_back(bytes.substr(from, nl - from));
    from = nl;
  }
  return lines;
}

std::string firstDifference(const std::string& a, const std::string& b, const std::string& aName,
                            const std::string& bName) {
  const auto la = linesOf(a), lb = linesOf(b);
  for (size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
    // Lines are compared after decoding, and a line missing on one side reads "(end)", so a
    // shorter file differs at its first absent line.
    const std::string x = i < la.size() ? plat::decodeCp932(la[i]) : "(end)";
    const std::string y = i < lb.size() ? plat::decodeCp932(lb[i]) : "(end)";
    if (x != y) return "line " + std::to_string(i + 1) + ": " + aName + " " + x + " / " + bName + " " + y;
  }
  return "(same lines)";
}

TempDrives::TempDrives() : TempDrives("/tmp") {}

TempDrives::TempDrives(const std::string& parent) {
  // Reset before the drive map is repointed, so earlier tests leave no run state behind.
  vemtra::resetRunState();
  std::string tmpl = parent + "/vemtra-test-XXXXXX";
  // mkdtemp rewrites the XXXXXX inside tmpl's buffer, so root_ receives the created name.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
  root_ = tmpl;
  auto& map = plat::DriveMap::instance();
  map.setRoot(root_);
  map.setCurrentDirectory("C:\\");
  map.ensureDrive('C');
  plat::Backend::setCurrent(&backend);
}

TempDrives::~TempDrives() {
  // The backend is detached first; removal errors land in ec, so the destructor never throws.
  plat::Backend::setCurrent(nullptr);
  vemtra::resetRunState();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string TempDrives::hostPath(char drive, const std::string& relative) const {
  // Drive letters become lowercase subfolders: hostPath('D', "x.txt") is root_/d/x.txt.
  return (fs::path(root_) / std::string(1, static_cast<char>(std::tolower(drive))) / relative).string();
}

void TempDrives::writeBytes(char drive, const std::string& relative, const std::string& bytes) const {
  fs::path p = hostPath(drive, relative);
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
}

void TempDrives::copyDrive(char drive, const std::string& fixture) const {
  fs::path to = hostPath(drive, "");
  fs::create_directories(to);
  // overwrite_existing lets the fixture replace files already written on that drive.
  fs::copy(fs::path(autotestsDir()) / fixture, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

ScopedTimeZone::ScopedTimeZone(const char* tz) {
  // Whether TZ existed is kept apart from its value, so the destructor can unset it instead of
  // setting it empty.
  if (const char* old = std::getenv("TZ")) {
    old_ = old;
    had_ = true;
  }
  setenv("TZ", tz, 1);
  tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (had_)
    setenv("TZ", old_.c_str(), 1);
  else
    unsetenv("TZ");
  // tzset again so the C library drops the test zone.
  tzset();
}

}  // namespace testing_support
