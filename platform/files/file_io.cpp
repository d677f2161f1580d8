#include "platform/files/file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <limits>

#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"

namespace plat {

namespace {

std::optional<std::string> hostPath(const std::string& windowsPath) { return DriveMap::instance().toHost(windowsPath); }

bool isRegularFile(const std::string& host) {
  struct stat st;
  return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Hands `take` the pieces a fixed-buffer line reader hands out: each piece
// ends after its line end (CR LF, LF, or a CR alone) or when it holds
// maxBytes bytes, whichever comes first; a last line without a line end is
// the last piece. maxBytes 0 means no limit. Without crLfOneEnd a CR and
// the LF after it end a line each (text whose CR LF pairs were already
// made one LF).
template <typename Take>
void forEachPiece(std::string_view bytes, size_t maxBytes, Take take, bool crLfOneEnd = true) {
  const size_t limit = maxBytes == 0 ? std::numeric_limits<size_t>::max() : maxBytes;
  size_t i = 0;
  while (i < bytes.size()) {
    const std::string_view room = bytes.substr(i, std::min(limit, bytes.size() - i));
    // The first CR or LF, each found by memchr: find_first_of tests each
    // byte against the set with a call of its own, which costs a large
    // sheet milliseconds.
    size_t end = room.find('\n');
    if (const size_t cr = room.substr(0, end).find('\r'); cr != std::string_view::npos) end = cr;
    size_t len = room.size();
    if (end != std::string_view::npos && end + 1 < room.size())
      len = crLfOneEnd && room[end] == '\r' && room[end + 1] == '\n' ? end + 2 : end + 1;
    // A CR that fills the buffer ends the piece either way; an LF after it
    // comes as the next piece, as a fixed buffer returns it.
    take(room.substr(0, len));
    i += len;
  }
}

// A line's end as a text-mode reader drops it.
std::string_view withoutLineEnd(std::string_view piece) {
  if (!piece.empty() && (piece.back() == '\n' || piece.back() == '\r')) piece.remove_suffix(1);
  return piece;
}

// The temporary file of a write: "." + name + ".tmp" + pid + "-" + n.
constexpr std::string_view kTemporaryMark = ".tmp";

std::string temporaryName(const std::string& name, unsigned n) {
  return "." + name + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(n);
}

// A number of one to ten decimal digits that fits an int; -1 otherwise.
long long smallNumber(std::string_view digits) {
  if (digits.empty() || digits.size() > 10) return -1;
  long long value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value <= std::numeric_limits<int>::max() ? value : -1;
}

// What a name made by temporaryName tells: the file it was for and the
// writer's process id. Nothing for any other name.
struct TemporaryOf {
  std::string_view file;
  pid_t pid = 0;
};

std::optional<TemporaryOf> parseTemporaryName(std::string_view entry) {
  if (entry.size() < 2 || entry.front() != '.') return std::nullopt;
  const size_t dash = entry.rfind('-');
  if (dash == std::string_view::npos || smallNumber(entry.substr(dash + 1)) < 0) return std::nullopt;
  const size_t mark = entry.rfind(kTemporaryMark, dash);
  if (mark == std::string_view::npos || mark < 2) return std::nullopt;  // the file's name is not empty
  const size_t pidAt = mark + kTemporaryMark.size();
  const long long pid = smallNumber(entry.substr(pidAt, dash - pidAt));
  if (pid <= 0) return std::nullopt;
  return TemporaryOf{entry.substr(1, mark - 1), static_cast<pid_t>(pid)};
}

// Removes the regular files of the host folder whose names are temporaries
// that `stale` accepts; the number removed.
template <typename Stale>
int removeTemporariesIn(const std::string& hostFolder, Stale stale) {
  DIR* dir = ::opendir(hostFolder.c_str());
  if (!dir) return 0;
  const int dirFd = ::dirfd(dir);
  int removed = 0;
  while (const dirent* e = ::readdir(dir)) {
    const auto temporary = parseTemporaryName(e->d_name);
    if (!temporary) continue;
    struct stat st;
    if (::fstatat(dirFd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    if (stale(*temporary, st) && ::unlinkat(dirFd, e->d_name, 0) == 0) ++removed;
  }
  ::closedir(dir);
  return removed;
}

bool processRuns(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

constexpr time_t kAbandonedAfterSeconds = 10 * 60;

// The flushes waiting for the FolderFlushes that lives (the programs write
// their files on one thread).
FolderFlushes* currentFlushes = nullptr;

void flushFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

bool fileExists(const std::string& windowsPath) {
  const auto host = hostPath(windowsPath);
  return host && isRegularFile(*host);
}

bool deleteFile(const std::string& windowsPath) {
  const auto host = hostPath(windowsPath);
  if (!host || !isRegularFile(*host)) return false;
  return ::unlink(host->c_str()) == 0;
}

bool entryExists(const std::string& windowsPath) {
  const auto host = hostPath(windowsPath);
  struct stat st;
  return host && ::lstat(host->c_str(), &st) == 0;
}

std::optional<std::string> readFileBytes(const std::string& windowsPath) {
  const auto host = hostPath(windowsPath);
  if (!host) return std::nullopt;
  const int fd = ::open(host->c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st;
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  std::string data;
  if (st.st_size > 0) data.reserve(static_cast<size_t>(st.st_size));
  char buf[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    data.append(buf, static_cast<size_t>(n));
  }
  ::close(fd);
  return data;
}

std::vector<std::string_view> splitLines(std::string_view bytes, size_t maxBytes) {
  std::vector<std::string_view> lines;
  forEachPiece(bytes, maxBytes, [&lines](std::string_view piece) { lines.push_back(piece); });
  return lines;
}

std::optional<std::vector<std::string>> readBinaryLines(const std::string& windowsPath, size_t maxBytes) {
  const auto bytes = readFileBytes(windowsPath);
  if (!bytes) return std::nullopt;
  std::vector<std::string> lines;
  forEachPiece(*bytes, maxBytes, [&lines](std::string_view piece) { lines.push_back(decodeCp932(piece)); });
  return lines;
}

std::optional<std::vector<std::string>> readTextLines(const std::string& windowsPath, size_t maxBytes) {
  const auto bytes = readFileBytes(windowsPath);
  if (!bytes) return std::nullopt;
  // A text-mode reader sees CR LF as a single "\n" before it fills its buffer.
  std::string text;
  text.reserve(bytes->size());
  for (size_t i = 0; i < bytes->size(); ++i) {
    if ((*bytes)[i] == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n') continue;
    text += (*bytes)[i];
  }
  std::vector<std::string> lines;
  forEachPiece(
      text, maxBytes, [&lines](std::string_view piece) { lines.push_back(decodeCp932(withoutLineEnd(piece))); }, false);
  return lines;
}

bool writeFileAtomic(const std::string& windowsPath, const std::string& utf8Text, Durability durability) {
  return writeFileBytesAtomic(windowsPath, encodeCp932(utf8Text), durability);
}

bool writeFileBytesAtomic(const std::string& windowsPath, const std::string& bytes, Durability durability) {
  const auto host = hostPath(windowsPath);
  return host && writeHostFileAtomic(*host, bytes, durability);
}

bool writeHostFileAtomic(const std::string& host, const std::string& bytes, Durability durability) {
  const size_t slash = host.rfind('/');
  if (slash == std::string::npos || slash + 1 == host.size()) return false;
  const std::string dir = slash == 0 ? "/" : host.substr(0, slash);
  const std::string name = host.substr(slash + 1);

  // As on Windows, a file is never written into a folder that is not there.
  struct stat st;
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;

  // A file whose mode has no write bit is read-only, as a file with the
  // read-only attribute is on Windows, whoever runs the program: the rename
  // below would replace it regardless (and root may write anything), so the
  // mode is checked here. A file that is replaced keeps its permission bits.
  struct stat old;
  const bool replacing = stat(host.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replacing && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;

  static std::atomic<unsigned> counter{0};
  std::string temp;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = dir + "/" + temporaryName(name, counter++);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  const bool durable = durability == Durability::Durable;
  // Best effort: a file system without modes (a Windows share) may refuse
  // it, and the sheet is worth more than its mode.
  if (replacing) (void)::fchmod(fd, old.st_mode & 0777);
  bool ok = writeAll(fd, bytes.data(), bytes.size()) && (!durable || ::fsync(fd) == 0);
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = ::rename(temp.c_str(), host.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    return false;
  }
  if (!durable) return true;
  // Make the rename itself durable, now or with the other files written
  // beside it.
  if (currentFlushes)
    currentFlushes->wait(dir);
  else
    flushFolder(dir);
  return true;
}

FolderFlushes::FolderFlushes() : outer_(currentFlushes) { currentFlushes = this; }

void FolderFlushes::wait(const std::string& dir) {
  if (std::find(folders_.begin(), folders_.end(), dir) == folders_.end()) folders_.push_back(dir);
}

FolderFlushes::~FolderFlushes() {
  currentFlushes = outer_;
  for (const std::string& dir : folders_) flushFolder(dir);
}

bool updateFileAtomic(const std::string& windowsPath, const std::string& utf8Text) {
  const std::string bytes = encodeCp932(utf8Text);
  if (const auto host = hostPath(windowsPath)) {
    struct stat st;
    const bool writable =
        stat(host->c_str(), &st) == 0 && S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    if (writable && static_cast<size_t>(st.st_size) == bytes.size()) {
      const auto held = readFileBytes(windowsPath);
      if (held && *held == bytes) return true;
    }
  }
  return writeFileBytesAtomic(windowsPath, bytes);
}

int removeTemporaries(const std::string& windowsFolder) {
  const auto host = hostPath(windowsFolder);
  if (!host) return 0;
  return removeTemporariesIn(*host, [](const TemporaryOf&, const struct stat&) { return true; });
}

int removeAbandonedTemporaries(const std::string& windowsPath) {
  const auto host = hostPath(windowsPath);
  if (!host) return 0;
  const size_t slash = host->rfind('/');
  if (slash == std::string::npos || slash + 1 == host->size()) return 0;
  const std::string dir = slash == 0 ? "/" : host->substr(0, slash);
  const std::string name = host->substr(slash + 1);
  const time_t now = std::time(nullptr);
  return removeTemporariesIn(dir, [&](const TemporaryOf& t, const struct stat& st) {
    return t.file == name && !processRuns(t.pid) && now - st.st_mtime >= kAbandonedAfterSeconds;
  });
}

std::string parentFolder(const std::string& windowsPath) {
  const size_t pos = windowsPath.find_last_of("\\/");
  if (pos == std::string::npos) return {};
  return windowsPath.substr(0, pos);
}

}  // namespace plat
