#pragma once
// Windows paths ("D:\Brenhol\Vemtra2017\A2017\Wsolc.tmp") mapped onto host
// folders. The drive map is a folder with one sub-folder per drive letter
// ("c", "d", ...). Its place is $VEMTRA_DRIVES, else
// $XDG_DATA_HOME/vemtra/drives, else ~/.local/share/vemtra/drives.
//
// File and folder names are matched without regard to case, as on Windows:
// an existing entry whose name differs only in case is used; a new entry is
// created with the name as written.
#include <optional>
#include <string>

namespace plat {

class DriveMap {
public:
  // The process-wide map (tests and the scenario runner point it elsewhere).
  static DriveMap& instance();

  // The root a new map starts with, from the environment as described above.
  static std::string defaultRoot();

  void setRoot(const std::string& hostFolder);
  const std::string& root() const { return root_; }

  // Host path of a Windows path ("X:\a\b"), resolving each component
  // case-insensitively against what exists. A path without a drive letter
  // is taken relative to the current directory's drive. Returns nullopt for
  // a text that is not a drive path at all.
  std::optional<std::string> toHost(const std::string& windowsPath) const;

  // The Windows directory: "C:\Windows" (created on the mapped C drive).
  std::string windowsDirectory() const;

  // The current directory as a Windows path (default "C:\").
  std::string currentDirectory() const { return currentDirectory_; }
  void setCurrentDirectory(const std::string& windowsPath) { currentDirectory_ = windowsPath; }

  // Creates the host folder of drive letter (and C:\Windows for C).
  void ensureDrive(char letter) const;

private:
  DriveMap();
  std::string root_;
  std::string currentDirectory_ = "C:\\";
};

}  // namespace plat
