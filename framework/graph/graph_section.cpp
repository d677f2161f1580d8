/*
 * Converts between GraphEntry rows and the CR LF text of a graph section, and builds the dialogs'
 * title lists and image names. Writing sorts the rows, takes the summary from the first sorted
 * entry, formats one block per entry from the numbered templates and replaces the file atomically.
 * Reading splits the file into lines and parses them. Block entries are matched against the same
 * templates with a forward-only cursor. Flat entries are matched by the element names from
 * GraphFlatEntryElements.
 */
#include "framework/graph/graph_section.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/xml_text.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

// field() returns a reference, so an out-of-range k needs an empty string with static lifetime.
const std::string kNoField;

constexpr const char* kEntryOpen = "グラフ基本情報";
constexpr const char* kEntryClose = "/グラフ";
constexpr int kTitleField = 3;

// The field of an element of a flat entry (0: none). Its first element,
// the graph number, starts the entry.
int FlatEntryField(const std::string& name) {
  for (const auto& [element, field] : GraphFlatEntryElements())
    if (name == element) return field;
  return 0;
}

}  // namespace

const std::string& GraphEntry::field(int k) const {
  switch (k) {
    case 1: return graphNo;
    case 2: return repetitionNo;
    case 3: return title;
    case 4: return orientation;
    case 5: return imageFile;
    default: return kNoField;
  }
}

void GraphEntry::setField(int k, std::string value) {
  switch (k) {
    case 1: graphNo = std::move(value); break;
    case 2: repetitionNo = std::move(value); break;
    case 3: title = std::move(value); break;
    case 4: orientation = std::move(value); break;
    case 5: imageFile = std::move(value); break;
    default: break;
  }
}

bool GraphEntry::isBlank() const {
  return graphNo.empty() && repetitionNo.empty() && title.empty() && orientation.empty() && imageFile.empty();
}

std::vector<GraphTitle> ListedGraphTitles(const GraphTitleTable& table) {
  std::vector<GraphTitle> listed;
  for (const auto& t : table) {
    // The first empty graph number ends the list; entries after it are never shown.
    if (t.graphNo.empty()) break;
    listed.push_back(t);
  }
  return listed;
}

std::array<int, 3> GraphTitleListWidths(const GraphTitleTable& table, const int (&widths)[3]) {
  // The margins of a cell's text, as a list draws it.
  constexpr int kCellMargin = 12;
  std::array<int, 3> out = {widths[0], widths[1], widths[2]};
  for (const GraphTitle& t : ListedGraphTitles(table)) {
    const std::string cells[3] = {t.graphNo, t.title, t.orientation};
    // Each column is the wider of its given width and its longest cell plus margin. A cell 80 wide
    // against a width of 72 makes the column 92.
    for (int c = 0; c < 3; ++c) out[c] = std::max(out[c], FormTextWidth(cells[c]) + kCellMargin);
  }
  return out;
}

void FillGraphTitleList(plat::Control& list, const GraphTitleTable& table, const std::string (&headings)[3],
                        const int (&widths)[3]) {
  const std::array<int, 3> columns = GraphTitleListWidths(table, widths);
  list.columns.clear();
  for (int c = 0; c < 3; ++c) list.columns.push_back({headings[c], columns[c]});
  list.deleteAllRows();
  for (const GraphTitle& t : ListedGraphTitles(table)) {
    const int row = list.rowCount();
    list.insertRow(row);
    const std::string cells[3] = {t.graphNo, t.title, t.orientation};
    for (int c = 0; c < 3; ++c) list.setCell(row, c, cells[c]);
  }
}

DataSheetTemplateTable GraphSectionTemplates(const GraphSectionFormat& format) {
  // The entry's lines, its value lines numbered 1, 2, ... as their fields.
  std::vector<SheetLine> lines = GraphEntryLines(format.dtdVersion);
  int field = 0;
  for (SheetLine& line : lines)
    if (line.templ.find("%s") != std::string::npos) line.control = ++field;
  return DataSheetTemplateTable(lines);
}

std::string GraphImageFileName(std::string_view graphNo, std::string_view repetitionNo, GraphImageKind kind) {
  char buf[40];
  // Both numbers are padded to at least two digits. "3" and "12" give "GR0312.TIF"; a number above
  // 99 makes the name longer, which the 40-byte buffer still holds.
  std::snprintf(buf, sizeof buf, "GR%02d%02d.%s", TextToInt(graphNo), TextToInt(repetitionNo),
                kind == GraphImageKind::Tif ? "TIF" : "JPG");
  return buf;
}

bool IsUnnumberedGraphEntry(const GraphEntry& entry) { return !entry.isBlank() && entry.graphNo.empty(); }

std::vector<GraphEntry> SortGraphEntries(std::vector<GraphEntry> entries, const GraphSectionFormat& format) {
  std::vector<Reading> records;
  for (const GraphEntry& e : entries) {
    Reading r;
    // Record element 0 is the graph number and element 1 the repetition number, which keys 1 and 2
    // sort by.
    for (int k = 1; k <= GraphEntry::kFieldCount; ++k) r.push_back(e.field(k));
    records.push_back(std::move(r));
  }
  RecordOrder order;
  order.keys = {RecordKey{1, KeyNumber::Integer, {}}, RecordKey{2, KeyNumber::Integer, {}}};
  // By default every record counts as keyed, so an entry without a graph number sorts among the
  // numbered ones.
  order.hasKey = [](const Reading&) { return true; };
  if (format.unnumberedLast) {
    order.unkeyed = UnkeyedReadings::Last;
    // With the flag, records whose graph number is empty are unkeyed and go after the keyed ones.
    // Numbers "2", "" and "1" come out as "1", "2", "".
    order.hasKey = [](const Reading& r) { return !r.empty() && !r[0].empty(); };
  }
  std::vector<GraphEntry> sorted;
  for (size_t i : OrderRecordIndices(records, order)) sorted.push_back(std::move(entries[i]));
  return sorted;
}

std::string FormatGraphSection(const std::vector<GraphEntry>& sorted, const GraphSectionFormat& format) {
  const DataSheetTemplateTable templates = GraphSectionTemplates(format);
  std::string text;
  for (const GraphEntry& entry : sorted) {
    for (int i = 0; i <= templates.lastIndex(); ++i) {
      const std::string& templ = templates.templateAt(i);
      const int k = templates.fieldIndex(i);
      // Lines without a field are copied as they stand.
      if (k == 0) {
        text += templ;
      } else {
        std::string value = SheetValueText(entry.field(k));
        // The apostrophe is replaced after SheetValueText, so the '&' it adds is not escaped
        // again.
        if (k == kTitleField && format.escapeApostropheInTitle) value = ReplaceAll(value, "'", "&apos;");
        std::string line = templ;
        // Only the first "%s" of the template is replaced.
        line.replace(line.find("%s"), 2, value);
        text += line;
      }
      text += "\r\n";
    }
  }
  return text;
}

std::string GraphSummary(const std::vector<GraphEntry>& sorted) {
  if (sorted.empty()) return {};
  const GraphEntry& first = sorted.front();
  // For "1", "2", "T", "0" and "GR0102.TIF" the summary is "12T0GR0102.TIF".
  return first.graphNo + first.repetitionNo + first.title + first.orientation + first.imageFile;
}

void AddToLoadedGraphSummary(std::string& summary, const std::string& line, size_t maxBytes) {
  // The length is checked before appending, so the last value added may carry the summary past
  // maxBytes. A 9-byte summary with maxBytes 10 still takes a whole value.
  if (plat::cp932Length(summary) > maxBytes) return;
  const std::string value = LineValue(line);
  if (!value.empty()) summary += value + " ";
}

std::string GraphEntryCommaText(const GraphEntry& entry) {
  std::string text;
  // The last field is followed by a comma too, as in "1,2,T,0,GR0102.TIF,".
  for (int k = 1; k <= GraphEntry::kFieldCount; ++k) text += entry.field(k) + ",";
  return text;
}

GraphSectionWriteResult WriteGraphSection(const std::string& windowsPath, const std::vector<GraphEntry>& rows,
                                          const GraphSectionFormat& format) {
  GraphSectionWriteResult result;
  result.entries = SortGraphEntries(rows, format);
  // The summary comes from the sorted list, so it describes the first entry in written order.
  result.summary = GraphSummary(result.entries);
  result.written = plat::writeFileAtomic(windowsPath, FormatGraphSection(result.entries, format),
                                        plat::Durability::Transient);
  return result;
}

std::vector<GraphEntry> ParseGraphSection(const std::vector<std::string>& lines, const GraphSectionFormat& format) {
  const DataSheetTemplateTable templates = GraphSectionTemplates(format);
  std::vector<GraphEntry> entries;
  bool inside = false;  // within a "<グラフ基本情報>" entry
  bool flat = false;    // within a flat entry
  int cursor = 0;
  GraphEntry staged;
  auto endEntry = [&] {
    // An entry whose fields are all empty is dropped here. This is the only point where entries
    // are added.
    if (!staged.isBlank()) entries.push_back(staged);
    staged = {};
    inside = flat = false;
    cursor = 0;
  };
  for (const std::string& line : lines) {
    // Lines keep their line end, so an empty line reads as "\r\n".
    if (line == "\r\n") continue;
    const std::string name = GetTextBetween(line, "<", ">");
    const std::string emptyName = GetTextBetween(line, "<", "/>");
    // A block opening also ends a flat entry staged before it, so that entry is kept.
    if (name == kEntryOpen) {
      endEntry();
      inside = true;
      continue;
    }
    // Only the closing of "グラフ" ends a block entry. The image file name that follows the
    // "<グラフ基本情報>" block still belongs to the entry.
    if (name == kEntryClose) {
      endEntry();
      continue;
    }
    if (!inside) {
      // A flat entry: its elements without "<グラフ基本情報>", from its graph
      // number to the next one or the end of the graph element.
      const bool emptyElement = FlatEntryField(name) == 0;
      // When the tag is not a flat element name, it is looked up as a self-closing element, whose
      // value is empty.
      const int k = FlatEntryField(emptyElement ? emptyName : name);
      // A graph number starts a new flat entry. Flat elements seen before any graph number are
      // ignored because `flat` is still false.
      if (k == 1) {
        endEntry();
        flat = true;
      }
      if (flat && k > 0) staged.setField(k, emptyElement ? std::string() : LineValue(line));
      continue;
    }
    // The scan starts after the template last matched, so an element earlier in template order
    // than one already read in this entry is skipped. Lines without a field (k 0) are passed over.
    for (int i = cursor + 1; i <= templates.lastIndex(); ++i) {
      const int k = templates.fieldIndex(i);
      if (k <= 0) continue;
      const std::string element = DataSheetTemplateTable::ElementName(templates.templateAt(i));
      if (element.empty()) continue;
      if (element == name) {
        staged.setField(k, LineValue(line));
        cursor = i;
        break;
      }
      if (element == emptyName) {
        staged.setField(k, "");
        cursor = i;
        break;
      }
    }
  }
  // A flat entry still staged at the end is kept. A block entry with no closing "</グラフ>" is not
  // added.
  if (flat) endEntry();
  return entries;
}

std::vector<GraphEntry> ReadGraphSection(const std::string& windowsPath, const GraphSectionFormat& format) {
  const auto lines = ReadSheetLines(windowsPath);
  // A missing or unreadable file yields no entries.
  if (!lines) return {};
  return ParseGraphSection(*lines, format);
}

}  // namespace vemtra
