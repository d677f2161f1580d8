#pragma once
// Places in a template table found by their text.
//
// A program never counts its templates: where it writes, reads or splits a
// section around a line, it finds that line in its table here. A place that
// must stay a constant (a switch label, an array size) is checked against
// its table by a unit test.
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/template_table.h"

namespace vemtra {

// The n-th (0-based) template whose text is `line` ("<測定>", "</試験情報>",
// "<荷重>%s</荷重>"); -1 when there is none.
int TemplateIndex(const DataSheetTemplateTable& table, std::string_view line, int n = 0);
// The same in template lines not yet made a table.
int TemplateIndex(const std::vector<std::string>& templates, std::string_view line, int n = 0);
// The first template from `from` on whose element name is `name` ("/試験情報",
// "コメント"); -1 when there is none.
int TemplateNamed(const DataSheetTemplateTable& table, std::string_view name, int from = 0);
// The first template from `from` on whose element name starts with
// `prefix` ("グラフ DTD_version"); -1 when there is none.
int TemplateStarting(const DataSheetTemplateTable& table, std::string_view prefix, int from = 0);
// The field of the first value template from `from` on whose element name
// is `name`; 0 when there is none.
int FieldNamed(const DataSheetTemplateTable& table, std::string_view name, int from = 0);

// The templates of the n-th (0-based) block `name`: the indexes of its
// "<name>" and of the "</name>" that closes it (one past the table's last
// template when the table ends inside the block); -1 both when there is
// none.
struct TemplateSpan {
  int first = -1;
  int last = -1;
};
TemplateSpan BlockSpan(const DataSheetTemplateTable& table, std::string_view name, int n = 0);
// The first graph entry (GraphEntryLines): its "<グラフ DTD_version=...>"
// and the "</グラフ>" after it; -1 both when there is none.
TemplateSpan GraphEntrySpan(const DataSheetTemplateTable& table);

}  // namespace vemtra
