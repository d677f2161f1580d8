#pragma once
// The user's folders of the XDG base directories, and the suite's own
// folder in the user's cache ($XDG_CACHE_HOME/vemtra, else
// ~/.cache/vemtra): copies of files made for other programs to read.
#include <optional>
#include <string>

namespace plat {

// $HOME, else the password database's home folder, else /tmp.
std::string homeFolder();

// The XDG base folder named by `variable` (XDG_DATA_HOME, XDG_CACHE_HOME)
// when it holds an absolute path, else `belowHome` in the home folder
// (".local/share", ".cache"); XDG asks to ignore a relative one.
std::string xdgBaseFolder(const char* variable, const char* belowHome);

// The suite's folder in the user's cache.
std::string userCacheFolder();

// Writes `bytes` anew as the file `name` in the sub-folder `sub` of the
// cache folder, creating the folders that are missing; an older copy is
// removed first (a program still reading it keeps what it opened). The
// file's absolute host path, or nullopt when it could not be written.
std::optional<std::string> writeCacheFile(const std::string& sub, const std::string& name,
                                          const std::string& bytes);

}  // namespace plat
