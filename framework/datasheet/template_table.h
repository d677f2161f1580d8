#pragma once
// DataSheetTemplateTable: one section of a data sheet as XML line templates.
//
// A template is either a literal line ("<試料情報>", "</試験情報>") or a value
// line holding "%s" between its tags ("<土質名称>%s</土質名称>"). Walking the
// templates in order, the k-th value line is field k (1-based); field k is
// filled from the control given for it (or, in a section that repeats per
// grid row, from grid column k). A control id of 0 or below stands for no
// control: the writer writes an empty value and the reader drops the value.
//
// The same table drives the writer (framework/datasheet/sheet_writer.h) and
// the element-name reader (framework/datasheet/element_reader.h); a program
// only declares its tables, one SheetLine per line: the line and, for a
// value line, the control it is filled from and the caption the form shows
// for it.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

// One line of a section: a literal line (control 0) or a value line with
// the control (or grid column) it is filled from and, where the form takes
// it from here, the field's caption.
struct SheetLine {
  std::string templ;
  int control = 0;
  std::string caption;
};

class DataSheetTemplateTable {
public:
  DataSheetTemplateTable() = default;
  // The section line by line; a value line's control is its field's.
  explicit DataSheetTemplateTable(const std::vector<SheetLine>& lines);

  int lastIndex() const { return static_cast<int>(templates_.size()) - 1; }
  int fieldCount() const { return static_cast<int>(controls_.size()) - 1; }
  const std::string& templateAt(int index) const { return templates_.at(index); }
  const std::vector<std::string>& templates() const { return templates_; }
  // The template in code page 932, as the writer puts it on the sheet.
  const std::string& encodedAt(int index) const { return encoded_.at(index); }

  // The control of field k (1-based); 0 when k is out of range.
  int controlOfField(int k) const;
  // The field of template `index` (0 for a literal line).
  int fieldIndex(int index) const { return fieldIndex_.at(index); }
  // The templates whose field is filled from this control.
  std::vector<int> templatesOfControl(int controlId) const;
  // How many templates hold a value ("%s" between the tags).
  int valueTemplateCount() const;
  // The caption declared for the control's line; empty when none is.
  std::string captionOf(int controlId) const;

  // The template index map: walking the templates in order, the k-th
  // template whose value (LineValueText, xml_text.h) contains "%s" gets
  // field index k, every other one 0. Run at start-up; running it
  // again gives the same map.
  void BuildIndexMap();

  // The element name of a template (the text between "<" and ">").
  static std::string ElementName(std::string_view line);
  // The template filled with a value in place of "%s", as the writer
  // writes it (SheetValueText).
  static std::string Fill(std::string_view templ, std::string_view value);

private:
  std::vector<std::string> templates_;
  std::vector<std::string> encoded_;
  std::vector<int> controls_{0};  // slot 0 unused
  std::vector<int> fieldIndex_;
  std::vector<std::string> captions_;  // by template index, where declared
};

// Helpers for declaring tables.
// "<name>%s</name>"
std::string ValueTemplate(std::string_view name);
// "<name>" and "</name>"
std::string OpenTag(std::string_view name);
std::string CloseTag(std::string_view name);
// The same as lines of a table: a value line filled from `control` (0: none).
SheetLine Field(std::string_view name, int control, std::string_view caption = {});
SheetLine Open(std::string_view name);
SheetLine Close(std::string_view name);
SheetLine Literal(std::string_view line);
// The lists one after another, as one table's lines.
std::vector<SheetLine> SheetLines(std::initializer_list<std::vector<SheetLine>> parts);
// A graph entry of a sheet: "<グラフ DTD_version="04">" (or the version
// given), its basic information (number, repeat number, title,
// orientation), the image file name and "</グラフ>"; its fields have no
// control.
std::vector<SheetLine> GraphEntryLines(std::string_view dtdVersion = "04");
// The elements of a graph entry held flat in "<グラフ ...>", without
// "<グラフ基本情報>" (as sheets of other tools hold it; the graph number
// begins an entry), and the field of the entry each gives (1 to 5).
struct GraphFlatElement {
  std::string_view name;
  int field;
};
const std::vector<GraphFlatElement>& GraphFlatEntryElements();

// Searches templates from..to (inclusive) for a sheet line's element: only
// value templates; the first whose name equals `name` (the line's element
// with a value) or `emptyName` (its empty-element form) wins. Returns the
// template index, -1 when none; `empty` tells which form matched.
int FindValueTemplate(const DataSheetTemplateTable& table, int from, int to, const std::string& name,
                      const std::string& emptyName, bool& empty);

// Bytes a line may have with its CR LF: the longest line the reader takes
// whole.
constexpr size_t kMaxSheetLineBytes = 799;

// Code page 932 bytes by which template `index` filled with `value` (and
// its CR LF) exceeds kMaxSheetLineBytes; 0 when it fits.
size_t ExcessLineBytes(const DataSheetTemplateTable& table, int index, std::string_view value);

}  // namespace vemtra
