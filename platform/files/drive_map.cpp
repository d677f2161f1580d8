#include "platform/files/drive_map.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/files/user_folders.h"

namespace plat {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringAsciiCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lowerAscii(a[i]) != lowerAscii(b[i])) return false;
  return true;
}

std::string rootFromEnvironment() {
  const char* drives = std::getenv("VEMTRA_DRIVES");
  if (drives && *drives) return drives;
  return xdgBaseFolder("XDG_DATA_HOME", ".local/share") + "/vemtra/drives";
}

std::string trimTrailingSlashes(std::string s) {
  while (s.size() > 1 && s.back() == '/') s.pop_back();
  return s;
}

// The entry of folder `dir` that names `name` on Windows: the entry spelled
// exactly so when there is one, else the first (in byte order) that differs
// only in ASCII case. Empty when there is none or the folder cannot be read.
std::string findEntry(const std::string& dir, const std::string& name) {
  struct stat st;
  if (lstat((dir + "/" + name).c_str(), &st) == 0) return name;
  DIR* d = opendir(dir.c_str());
  if (!d) return {};
  std::string best;
  while (const dirent* e = readdir(d)) {
    const std::string entry = e->d_name;
    if (entry == "." || entry == "..") continue;
    if (equalsIgnoringAsciiCase(entry, name) && (best.empty() || entry < best)) best = entry;
  }
  closedir(d);
  return best;
}

// Splits a path below a drive root into its components, resolving "." and
// "..". False when ".." would climb above the drive root.
bool splitComponents(const std::string& rest, std::vector<std::string>& parts) {
  size_t i = 0;
  while (i < rest.size()) {
    while (i < rest.size() && isSeparator(rest[i])) ++i;
    size_t j = i;
    while (j < rest.size() && !isSeparator(rest[j])) ++j;
    if (j > i) {
      std::string part = rest.substr(i, j - i);
      if (part == "..") {
        if (parts.empty()) return false;
        parts.pop_back();
      } else if (part != ".") {
        parts.push_back(std::move(part));
      }
    }
    i = j;
  }
  return true;
}

}  // namespace

DriveMap& DriveMap::instance() {
  static DriveMap map;
  return map;
}

std::string DriveMap::defaultRoot() { return trimTrailingSlashes(rootFromEnvironment()); }

DriveMap::DriveMap() : root_(defaultRoot()) {}

void DriveMap::setRoot(const std::string& hostFolder) { root_ = trimTrailingSlashes(hostFolder); }

std::optional<std::string> DriveMap::toHost(const std::string& windowsPath) const {
  if (windowsPath.empty() || windowsPath.find('\0') != std::string::npos) return std::nullopt;

  // The current directory's drive and its path below the drive root.
  char currentDrive = 'c';
  std::string currentRest = "\\";
  if (currentDirectory_.size() >= 2 && isDriveLetter(currentDirectory_[0]) && currentDirectory_[1] == ':') {
    currentDrive = lowerAscii(currentDirectory_[0]);
    currentRest = currentDirectory_.substr(2);
  }

  char drive;
  std::string rest;
  if (windowsPath.size() >= 2 && isDriveLetter(windowsPath[0]) && windowsPath[1] == ':') {
    drive = lowerAscii(windowsPath[0]);
    rest = windowsPath.substr(2);
    // "X:name" is relative to the current folder of that drive; only the
    // current drive has one here, the others start at their root.
    if (!rest.empty() && !isSeparator(rest[0]) && drive == currentDrive) rest = currentRest + "\\" + rest;
  } else if (isSeparator(windowsPath[0])) {
    if (windowsPath.size() >= 2 && isSeparator(windowsPath[1])) return std::nullopt;  // network path
    drive = currentDrive;
    rest = windowsPath;
  } else {
    drive = currentDrive;
    rest = currentRest + "\\" + windowsPath;
  }

  std::vector<std::string> parts;
  if (!splitComponents(rest, parts)) return std::nullopt;

  std::string host = root_ + "/" + drive;
  // Spelled exactly as asked, the path (or its folder) is found by one
  // look rather than one for each folder on the way.
  std::string exact = host;
  for (const std::string& part : parts) exact += "/" + part;
  struct stat st;
  if (lstat(exact.c_str(), &st) == 0) return exact;
  size_t searchFrom = 0;
  if (!parts.empty()) {
    const std::string folder = exact.substr(0, exact.size() - parts.back().size() - 1);
    if (lstat(folder.c_str(), &st) == 0) {
      host = folder;
      searchFrom = parts.size() - 1;
    }
  }
  bool searching = true;  // false once a folder on the way does not exist
  for (size_t i = searchFrom; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    std::string name;
    if (searching) {
      name = findEntry(host, part);
      if (name.empty()) {
        name = part;
        searching = false;
      }
    } else {
      name = part;
    }
    host += "/" + name;
  }
  return host;
}

void DriveMap::ensureDrive(char letter) const {
  if (!isDriveLetter(letter)) return;
  std::error_code ec;
  const char lower = lowerAscii(letter);
  const std::string drive = root_ + "/" + lower;
  std::filesystem::create_directories(drive, ec);
  if (lower == 'c') {
    std::string windows = findEntry(drive, "Windows");
    if (windows.empty()) windows = "Windows";
    std::filesystem::create_directories(drive + "/" + windows, ec);
  }
}

std::string DriveMap::windowsDirectory() const {
  ensureDrive('c');
  return "C:\\Windows";
}

}  // namespace plat
