/*
 * Finds the user's home and XDG base folders from the environment, falling back step by step, and
 * writes files into the suite's cache folder beneath them. writeCacheFile resolves that folder
 * through xdgBaseFolder and homeFolder, creates it, then hands the bytes to writeHostFileAtomic.
 */
#include "platform/files/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/files/file_io.h"

namespace plat {

namespace {

std::string envValue(const char* name) {
  const char* v = std::getenv(name);
  // An unset variable and an empty one both give an empty string, so callers treat them alike.
  return v ? std::string(v) : std::string();
}

}  // namespace

std::string homeFolder() {
  std::string home = envValue("HOME");
  if (!home.empty()) return home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  return "/tmp";
}

std::string xdgBaseFolder(const char* variable, const char* belowHome) {
  const std::string value = envValue(variable);
  // A relative value such as "cache" falls back to the home folder: with HOME=/home/a this gives
  // /home/a/.cache.
  if (!value.empty() && value[0] == '/') return value;
  return homeFolder() + "/" + belowHome;
}

std::string userCacheFolder() { return xdgBaseFolder("XDG_CACHE_HOME", ".cache") + "/vemtra"; }

std::optional<std::string> writeCacheFile(const std::string& sub, const std::string& name,
                                          const std::string& bytes) {
  // A name with a slash could reach outside `sub`, and an empty one would name the folder itself.
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(userCacheFolder() + "/" + sub, ec);
  if (ec) return std::nullopt;
  std::filesystem::create_directories(folder, ec);
  if (ec) return std::nullopt;
  const std::string path = (folder / name).lexically_normal().string();
  // Made afresh: an older copy goes first, whatever its mode.
  std::filesystem::remove(path, ec);
  if (!writeHostFileAtomic(path, bytes, Durability::Transient)) return std::nullopt;
  return path;
}

}  // namespace plat
