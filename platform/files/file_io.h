#pragma once
// Files of the suite, addressed by Windows paths through the drive map.
// Content crosses the boundary as code page 932; the functions here hand out
// UTF-8 (decoded losslessly, see text/cp932.h).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

bool fileExists(const std::string& windowsPath);   // a regular file
bool entryExists(const std::string& windowsPath);  // anything of that name: a file of any kind, a folder
bool deleteFile(const std::string& windowsPath);   // true when a file was removed

// Whole file as raw bytes; nullopt when it cannot be opened.
std::optional<std::string> readFileBytes(const std::string& windowsPath);

// Binary line reads: CR LF, LF and a CR alone each end a line, and each
// line keeps its line end as the file has it. A line longer than maxBytes
// (code page 932 bytes) is split into pieces of maxBytes, as a fixed-buffer
// reader would return it (0: whole lines). nullopt when the file cannot be
// opened.
std::optional<std::vector<std::string>> readBinaryLines(const std::string& windowsPath, size_t maxBytes);

// The lines of `bytes` as readBinaryLines cuts them, not decoded.
std::vector<std::string_view> splitLines(std::string_view bytes, size_t maxBytes);

// Text reads: line ends (CR LF, LF or CR) dropped; same splitting of long
// lines.
std::optional<std::vector<std::string>> readTextLines(const std::string& windowsPath, size_t maxBytes);

// Whether a written file must survive a crash of the machine: sheets,
// dictionaries and settings are flushed to the disk before they replace the
// old file; files that live only while a program runs (its run marker and
// scratch files, which every start-up deletes) are replaced just as
// atomically but not flushed.
enum class Durability { Durable, Transient };

// Creates the file anew with this UTF-8 text encoded as code page 932,
// atomically: a temporary file beside it, then a rename. The previous file
// is untouched when anything fails. An existing file without any write bit
// in its mode is read-only and is not replaced; a replaced file keeps its
// permission bits. Returns false on failure.
bool writeFileAtomic(const std::string& windowsPath, const std::string& utf8Text,
                     Durability durability = Durability::Durable);
bool writeFileBytesAtomic(const std::string& windowsPath, const std::string& bytes,
                          Durability durability = Durability::Durable);
// The same for a file named by its host path (a file of ours outside the
// drive map).
bool writeHostFileAtomic(const std::string& hostPath, const std::string& bytes,
                         Durability durability = Durability::Durable);

// As writeFileAtomic, durable, except that a file which already holds
// exactly these bytes is left as it is: a dictionary, history or settings
// file that nothing changed costs no rewrite and no flush. A read-only file
// is refused as writeFileAtomic refuses it.
bool updateFileAtomic(const std::string& windowsPath, const std::string& utf8Text);

// While one lives, a durable write leaves the flush of the folder it renamed
// its file into to it, and it flushes each such folder once when it ends:
// the files that OK writes side by side (the sheet and the settings) cost
// one flush of their folder rather than one each. Until it ends, a crash
// may keep the old file in place of a new one, never half of either.
class FolderFlushes {
 public:
  FolderFlushes();
  ~FolderFlushes();
  FolderFlushes(const FolderFlushes&) = delete;
  FolderFlushes& operator=(const FolderFlushes&) = delete;

  // The host folders waiting for their flush, each once.
  const std::vector<std::string>& pending() const { return folders_; }

 private:
  friend bool writeHostFileAtomic(const std::string&, const std::string&, Durability);
  void wait(const std::string& dir);  // dir's flush waits for this one's end
  FolderFlushes* outer_;
  std::vector<std::string> folders_;
};

// A write that its process did not live to finish leaves its temporary
// file beside the file it was for (a hidden name: "." + the file's name +
// ".tmp" + the writer's process id + "-" + a number). These remove such
// files, and nothing of any other name: only regular files whose whole
// name is of that form.
//
// Every temporary in the folder: for a folder that this process holds, so
// that no other program can be writing there. Returns how many were
// removed.
int removeTemporaries(const std::string& windowsFolder);
// The temporaries of one file in a folder that programs of other folders
// write too: only those whose writer is no longer running on this machine
// and that nothing has touched for ten minutes (a writer on another
// machine sharing the folder finishes long before that).
int removeAbandonedTemporaries(const std::string& windowsPath);

// The folder part of a Windows path (without the trailing backslash).
std::string parentFolder(const std::string& windowsPath);

}  // namespace plat
