#include "programs/lab-mechanical/Cbrfd/point_section.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_places.h"
#include "programs/lab-mechanical/Cbrfd/measurement_dlg.h"

namespace vemtra {

namespace {

// A row of the matrix: "<貫入試験>" .. "</貫入試験>", its fields the row's
// columns in order.
constexpr const char* kRowBlock = "貫入試験";

// The section table's field number of a row's first column.
int FirstRowField() {
  const DataSheetTemplateTable& t = CMeasurementDlg::SectionTable();
  return t.fieldIndex(BlockSpan(t, kRowBlock).first + 1);
}

int ColumnOfField(int k) {
  const int column = k - FirstRowField() + 1;
  return column >= 1 && column <= kPenetrationColumns ? column : 0;
}

}  // namespace

bool CbrPointSection::RowLacksLine() const {
  return std::any_of(rows.begin(), rows.end(), [](const CbrPenetrationRow& row) {
    return std::find(row.read.begin(), row.read.end(), false) != row.read.end();
  });
}

// "<測定>" starts the fields; each "<貫入試験>" is the next row, each of its
// values going into the column of its element. "<貫入量2.5mmにおけるCBR>"
// ends the rows; met again after the results began, it is passed over and
// the search starts again from the top.
CbrPointSection ReadCbrPointSection(const std::vector<std::string>& lines) {
  const DataSheetTemplateTable& t = CMeasurementDlg::SectionTable();
  CbrPointSection point;
  ElementNameReader reader;
  const int fields = reader.AddState(t, [&point](int k, const std::string& value, bool) {
    if (ColumnOfField(k) == 0) point.fields[k] = value;
  });
  const int rows = reader.AddState(t, [&point](int k, const std::string& value, bool) {
    const int column = ColumnOfField(k);
    if (point.rows.empty() || column == 0) return;
    CbrPenetrationRow& row = point.rows.back();
    row.values[static_cast<size_t>(column - 1)] = value;
    row.read[static_cast<size_t>(column - 1)] = true;
  });
  reader.SetState(fields, 0, Recognition::NotCounted);
  reader.AddSectionLine("測定", fields);
  reader.AddSectionLine(kRowBlock, rows);
  reader.AddLineAction(kRowBlock, [&point] { point.rows.emplace_back(); });
  reader.AddLineAction("貫入量2.5mmにおけるCBR", [&] {
    if (reader.matchPosition() < TemplateNamed(t, "貫入量2.5mmにおけるCBR")) {
      reader.SetState(fields, reader.matchPosition());
      return;
    }
    reader.SetState(fields, 0);
    reader.PassOverLine();
  });
  for (const std::string& line : lines) reader.FeedLine(line);
  reader.EndOfSheet();
  return point;
}

void AddCbrPointSection(DataSheetWriter& writer, const CbrPointSection& point) {
  const DataSheetTemplateTable& t = CMeasurementDlg::SectionTable();
  const TemplateSpan span = BlockSpan(t, kRowBlock);
  auto field = [&point](int k) {
    const auto it = point.fields.find(k);
    return it == point.fields.end() ? std::string() : it->second;
  };
  writer.AddTemplates(t, 0, span.first - 1, field);
  for (const CbrPenetrationRow& row : point.rows)
    writer.AddTemplates(t, span.first, span.last,
                        [&row](int k) { return row.values[static_cast<size_t>(ColumnOfField(k) - 1)]; });
  writer.AddTemplates(t, span.last + 1, t.lastIndex(), field);
}

}  // namespace vemtra
