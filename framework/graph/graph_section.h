#pragma once
// The graph section of a data sheet: one element "グラフ" per graph, each
// with a "<グラフ基本情報>" block (number, repetition number, title,
// orientation) and the image file name. The graph dialogs keep the section
// in a scratch file in the work folder (code page 932, CR LF lines) that the
// program's writer copies into the sheet; these functions write and read
// that file and build the names of the image files.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "platform/ui/control.h"

namespace vemtra {

// One graph: the five fields of a row of the graph grid, in this order.
struct GraphEntry {
  std::string graphNo;       // field 1: graph number n
  std::string repetitionNo;  // field 2: repetition number m
  std::string title;         // field 3
  std::string orientation;   // field 4: "0" landscape, "1" portrait
  std::string imageFile;     // field 5: "GRnnmm.TIF" / "GRnnmm.JPG"

  static constexpr int kFieldCount = 5;
  // Field k (1 to 5); fields out of range read as "" and take nothing.
  const std::string& field(int k) const;
  void setField(int k, std::string value);
  // Every field empty.
  bool isBlank() const;
  bool operator==(const GraphEntry&) const = default;
};

// One standard title of a test's graph-title table.
struct GraphTitle {
  std::string graphNo;
  std::string title;
  std::string orientation;
};
// A test's graph-title table (`InitGraphTitles`): the dialogs list it up to
// the first entry whose graph number is empty.
using GraphTitleTable = std::vector<GraphTitle>;
// The entries a dialog lists: those before the first empty graph number.
std::vector<GraphTitle> ListedGraphTitles(const GraphTitleTable& table);
// The column widths of a reference list of the listed titles: the given
// ones, each widened to the longest entry of its column. The list that
// shows them is as wide as their sum (and its vertical scroll bar).
std::array<int, 3> GraphTitleListWidths(const GraphTitleTable& table, const int (&widths)[3]);
// A dialog's reference list of the listed titles: the given headings, the
// widths of GraphTitleListWidths, one row per title.
void FillGraphTitleList(plat::Control& list, const GraphTitleTable& table, const std::string (&headings)[3],
                        const int (&widths)[3]);

// How a program writes its graph section.
struct GraphSectionFormat {
  // The attribute DTD_version of "グラフ": "04" in all programs but one,
  // which writes "03".
  std::string dtdVersion = "04";
  // One program also writes an apostrophe in a title as "&apos;".
  bool escapeApostropheInTitle = false;
  // Entries without a graph number come after the numbered ones, in their
  // order (else an empty number sorts as 0).
  bool unnumberedLast = false;
};

// Items of the orientation combo.
inline constexpr const char* kOrientationLandscape = "0  よこ置き";
inline constexpr const char* kOrientationPortrait = "1  たて置き";

// The nine line templates of one graph block (the static table of the
// dialogs); the value lines bind to fields 1 to 5 in template order.
DataSheetTemplateTable GraphSectionTemplates(const GraphSectionFormat& format = {});

// "GR%02d%02d.TIF" / "GR%02d%02d.JPG" of atoi(n) and atoi(m).
enum class GraphImageKind { Tif, Jpg };
std::string GraphImageFileName(std::string_view graphNo, std::string_view repetitionNo, GraphImageKind kind);

// The entries to write: blank entries left out, the rest in ascending order
// of atoi(graph number), then atoi(repetition number); equal keys keep
// their order. With format.unnumberedLast the entries without a graph number
// follow the others.
std::vector<GraphEntry> SortGraphEntries(std::vector<GraphEntry> entries, const GraphSectionFormat& format = {});
// Whether an entry that is not blank has no graph number.
bool IsUnnumberedGraphEntry(const GraphEntry& entry);

// The section text of sorted entries: nine lines per entry, each ending in
// CR LF, values escaped for XML.
std::string FormatGraphSection(const std::vector<GraphEntry>& sorted, const GraphSectionFormat& format = {});

// The summary a graph dialog hands back: the five fields of the first entry
// written, without separators ("" when there is none).
std::string GraphSummary(const std::vector<GraphEntry>& sorted);

// The summary a form's reload builds from the lines of its graph section:
// each line's value (decoded), when not empty, followed by a blank, while
// the summary holds at most `maxBytes` code page 932 bytes.
void AddToLoadedGraphSummary(std::string& summary, const std::string& line, size_t maxBytes);

// The display text of a single graph: each field followed by ",".
std::string GraphEntryCommaText(const GraphEntry& entry);

struct GraphSectionWriteResult {
  bool written = false;  // false: the file could not be written (its old contents stay)
  std::string summary;
  std::vector<GraphEntry> entries;  // what was written, in order
};

// Sorts the rows (SortGraphEntries) and replaces the scratch file with their
// section, atomically. An empty list writes an empty file.
GraphSectionWriteResult WriteGraphSection(const std::string& windowsPath, const std::vector<GraphEntry>& rows,
                                          const GraphSectionFormat& format = {});

// The entries of a graph section read line by line (each line as read in
// binary mode, line end kept). An entry becomes a row only when at least
// one of its values is not empty. Elements are taken in template order: an
// element that comes before one already read in the same entry is ignored.
// Entries held flat, without "<グラフ基本情報>" (each from its
// "<グラフ番号>" to the next one or "</グラフ>", its other values named
// 繰り返し番号, グラフタイトル, 向き and 図ファイル名 or as in the blocks),
// are read too.
std::vector<GraphEntry> ParseGraphSection(const std::vector<std::string>& lines,
                                          const GraphSectionFormat& format = {});

// The entries of the scratch file; none when it is missing or unreadable.
std::vector<GraphEntry> ReadGraphSection(const std::string& windowsPath, const GraphSectionFormat& format = {});

}  // namespace vemtra
