#pragma once
// The settings file "\Vav.ndx" in the work folder, shared by all programs of
// an edition: one record per key, each line
//   key,a,b,c,d,$text   (CR LF)
// at most 120 records, then a closing line "_". The four flags say what the
// Enter key does (in the form and in the grids); the text after "$" holds a
// few remembered values of the program.
// The flags and the text of the loaded record are members of the run's
// state (run_state.h).
#include <string>

#include "framework/app/run_state.h"

namespace vemtra {

struct SettingsRecord {
  std::string key;
  int enterKeyAction = 1;
  int gridEnterDirection = 1;
  int gridAtLastRow = 0;
  int gridAtLastColumn = 0;
  std::string text;

  // "%s,%d,%d,%d,%d,$%s"
  std::string format() const;
  // The flags and text of a record line (without its line end); a line
  // shorter than 4 bytes gives the defaults 1, 1, 0, 0 and an empty text.
  static SettingsRecord parse(const std::string& line);
};

constexpr int kMaxSettingsRecords = 120;
constexpr size_t kMaxSettingsLineBytes = 249;

// The line (without its line end) of the record whose first field is the
// key; empty when the file cannot be read or holds no such record.
std::string FindSettingsRecord(const std::string& path, const std::string& key);

// Puts `record` in place of every record of the key, or adds it after the
// others when the key has none and fewer than 120 records are stored, and
// rewrites the file whole (atomically) with the closing "_" line. The other
// records are kept as they are, however long. Returns
// false when the file was not written; its previous contents then stay.
bool UpdateSettingsRecord(const std::string& path, const std::string& key, const std::string& record);

// Sets the four flags and the text from the key's record (defaults when the
// file or the record is missing).
void LoadSettings(const std::string& path, const std::string& key);

// Writes the key's record from the four flags and the text. False when the
// file could not be written; the caller reports it (ReportFileNotWritten,
// framework/text/text_helpers.h) and stays open.
bool SaveSettings(const std::string& path, const std::string& key);

}  // namespace vemtra
