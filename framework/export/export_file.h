#pragma once
// Instrument export files: the text file a field instrument saves, placed in
// the work folder under a program's data-sheet file name in place of a data
// sheet. Line 1 holds a marker of the instrument; "$$" section lines divide
// the rest into comma rows (sections "A" and "C") and whole header lines
// (section "Z"). Each program says which markers it knows and how large its
// tables are (ExportFormat); the reader sorts the lines into the tables and
// the program maps them into its form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

struct ExportFormat {
  // Looked for anywhere in line 1, in this order; when several are found the
  // later one in this order decides (Prsmt: "$$_LLKRAMO3", then
  // "$$_PRKRAMO3").
  std::vector<std::string> markers;
  int aRows = 0;     // section "A": rows kept, fields kept of each row
  int aFields = 0;
  int cRows = 0;     // section "C" (0: the program has none)
  int cFields = 0;
  int zLines = 0;    // section "Z": header lines kept
};

// The tables of one export file. Rows and lines are numbered from 1 and
// fields from 1, as the format numbers them; a row that no line reached is
// empty.
class ExportTables {
public:
  explicit ExportTables(const ExportFormat& format) : format_(format) {}

  // One line of the file, its CR LF already cut.
  void ParseExportLine(std::string_view line);

  // Cell [row][field] of section "A" or "C"; "" outside what was stored.
  std::string A(int row, int field) const { return cell(a_, row, field); }
  std::string C(int row, int field) const { return cell(c_, row, field); }
  // Header line [line] of section "Z"; "" when not stored.
  std::string Z(int line) const;
  int aRowsStored() const { return static_cast<int>(a_.size()); }
  int cRowsStored() const { return static_cast<int>(c_.size()); }

  // Data lines of "A" and "C" sections beyond the tables' capacities: they
  // are not kept, and the program tells the user (ReportDroppedRows).
  int droppedARows() const { return droppedA_; }
  int droppedCRows() const { return droppedC_; }

  // The parser's position: the section letter ('\0' before the first
  // section line) and the row counter of the current section.
  char section() const { return section_; }
  int row() const { return row_; }

private:
  static std::string cell(const std::vector<std::vector<std::string>>& t, int row, int field);
  void storeRow(std::vector<std::vector<std::string>>& table, int capacity, int fields, int& dropped,
                std::string_view line);

  ExportFormat format_;
  char section_ = '\0';
  int row_ = 0;
  int field_ = 0;
  std::vector<std::vector<std::string>> a_, c_;
  std::vector<std::string> z_;
  int droppedA_ = 0, droppedC_ = 0;
};

// The index (into format.markers) of the marker that makes line 1 an export
// file's first line; -1 when it holds none.
int FindExportMarker(std::string_view firstLine, const ExportFormat& format);

// A data-sheet file read as an export file.
struct ExportFile {
  int marker = -1;      // which of the format's markers decided
  ExportTables tables;
};

// Reads `lines` (as plat::readBinaryLines gives them: line ends kept, long
// lines already split at 799 bytes) as an export file when line 1 holds one
// of the format's markers; nullopt when it does not (the file is a data
// sheet) or when there are no lines.
std::optional<ExportFile> ReadExportLines(const std::vector<std::string>& lines, const ExportFormat& format);

// Tells the user, in one message, how many rows of the file's "A" or "C"
// section did not fit the table (nothing when all did).
void ReportDroppedExportRows(int dropped, int capacity, char section);

}  // namespace vemtra
