/*
 * Helpers shared by the sieve-style grid dialogs: a key check that refuses zero or lower, the
 * writing of a section's head with its short summary, the writing of the rows text as repeated
 * blocks, layout builders for water-content blocks, labelled edits and grid entry rows, and the
 * reading of a section file back into a dialog. GridSectionShapeOf first works out where a
 * section's row block and group block sit in the template table. ReadGridSection then uses that
 * shape: fields inside either block are staged and turned into grid rows or rows text, and every
 * other field goes straight into its control.
 */
#include "programs/lab-physical/Grdtn/section_parts.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/files/file_io.h"
#include "platform/ui/messages.h"
#include "platform/text/cp932.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::grdtn {

namespace {

// The summary stops growing once its CP932 length reaches 12 bytes. The check comes before each
// append, so the last value can push it past 12: 11 bytes plus a 10-byte value and its comma make
// 22.
constexpr size_t kSummaryBytes = 12;
// Each group in the rows text holds nine fields, one sieve row.
constexpr int kSieveRowFields = 9;

}  // namespace

// The grid's standard check runs first and must return 1. The staged key is then read as a real
// number and must be above zero. For example, "-5" can pass the standard range check, but it is
// refused here with the same message 4012.
int ValidatePositiveKey(CListGrid& grid, int count, int report) {
  if (grid.StandardValidateFields(count, report) != 1) return 0;
  const GridProfile& p = grid.profile();
  if (TextToReal(grid.state().staged[p.keyField]) > 0) return 1;
  // The message is shown only when `report` is positive; the refusal itself happens either way.
  if (report > 0) plat::messageBox(p.keyRangeMessage, p.keyLabel);
  return 0;
}

std::string AddHeadWithSummary(DataSheetWriter& writer, const plat::Window& dialog,
                               const DataSheetTemplateTable& table, int last) {
  std::string summary;
  writer.AddTemplates(table, 0, last, [&](int field) {
    const std::string value = dialog.getText(table.controlOfField(field));
    // Every value is still returned to the writer. Only the summary is capped, so the section's
    // head is written whole.
    if (plat::cp932Length(summary) < kSummaryBytes) summary += value + ",";
    return value;
  });
  return summary;
}

void AddSieveRowBlocks(DataSheetWriter& writer, const DataSheetTemplateTable& table, int first, int last,
                       const std::string& rowsText) {
  const std::vector<Reading> groups = ReadingGroups(rowsText, kSieveRowFields);
  // With no groups, only the opening template and the closing template are written, so the block's
  // tags still appear once.
  if (groups.empty()) {
    writer.AddTemplates(table, first, first, {});
    writer.AddTemplates(table, last, last, {});
    return;
  }
  // The first value field is taken to be the one belonging to the template right after the opening
  // tag. Each field's offset from it picks the group's value: firstField+2 gives g[2].
  const int firstField = table.fieldIndex(first + 1);
  for (const Reading& g : groups)
    writer.AddTemplates(table, first, last, [&](int field) {
      const int k = field - firstField;
      // A group shorter than the block's fields gives empty strings for the missing ones.
      return k >= 0 && k < static_cast<int>(g.size()) ? g[k] : std::string();
    });
}

int AddWaterContentBlock(plat::Layout& out, int x, int y, const int (&ids)[3][5], int meanId,
                         const std::string& meanLabel, const std::string& waterLabel) {
  using plat::ControlKind;
  // One caption column 40 wide, then one 72-wide column per sample. Rows are 24 apart, and edits
  // are 4 narrower than their cell.
  const std::string rows[5] = {"No", "ma", "mb", "mc", waterLabel};
  const int labelWidth = 40, cell = 72;
  for (int s = 0; s < 3; ++s)
    out.push_back({ControlKind::Static, -1, "試料" + std::to_string(s + 1), x + labelWidth + s * cell, y, cell - 4, 17});
  y += 19;
  for (int r = 0; r < 5; ++r) out.push_back({ControlKind::Static, -1, rows[r], x, y + r * 24 + 3, labelWidth - 4, 17});
  // Sample after sample, each from top to bottom: the tab order follows
  // the sheet.
  for (int s = 0; s < 3; ++s)
    for (int r = 0; r < 5; ++r)
      out.push_back({ControlKind::Edit, ids[s][r], "", x + labelWidth + s * cell, y + r * 24, cell - 4, 21});
  // After the five rows, the mean's caption goes under the second sample column and its edit under
  // the third.
  y += 5 * 24;
  out.push_back({ControlKind::Static, -1, meanLabel, x + labelWidth + cell, y + 3, cell - 4, 17});
  out.push_back({ControlKind::Edit, meanId, "", x + labelWidth + 2 * cell, y, cell - 4, 21});
  return y + 24;
}

int AddLabelledEdits(plat::Layout& out, int x, int y, const std::vector<std::pair<std::string, int>>& items,
                     int perRow, int cellWidth, int labelWidth) {
  using plat::ControlKind;
  int i = 0;
  for (const auto& [label, id] : items) {
    const int cx = x + (i % perRow) * cellWidth;
    const int cy = y + (i / perRow) * 24;
    out.push_back({ControlKind::Static, -1, label, cx, cy + 3, labelWidth - 4, 17});
    out.push_back({ControlKind::Edit, id, "", cx + labelWidth, cy, cellWidth - labelWidth - 6, 21});
    ++i;
  }
  // The row count is rounded up: 7 items at 3 per row make 3 rows, so the result is y + 72.
  return y + ((i + perRow - 1) / perRow) * 24;
}

int AddGridEntryRow(plat::Layout& out, int x, int y, const std::vector<GridEntry>& fields) {
  using plat::ControlKind;
  for (const GridEntry& f : fields) {
    out.push_back({ControlKind::Static, -1, f.heading, x, y, f.width - 4, 17});
    out.push_back({ControlKind::Edit, f.id, "", x, y + 18, f.width - 4, 21});
    x += f.width;
  }
  // Each entry row takes 18 for the headings plus 24 for the edits, so the result is y + 42.
  return y + 18 + 24;
}

GridSectionShape GridSectionShapeOf(const DataSheetTemplateTable& table, std::vector<std::string> restartLines,
                                    const std::string& rowBlock, const std::string& groupBlock, std::string end) {
  GridSectionShape shape;
  shape.restartLines = std::move(restartLines);
  // BlockSpan gives the block's opening and closing template. The fields are assumed to lie
  // strictly between them.
  const TemplateSpan row = BlockSpan(table, rowBlock), group = BlockSpan(table, groupBlock);
  shape.rowBlock = rowBlock;
  shape.rowFirstTemplate = row.first;
  shape.rowLastTemplate = row.last;
  // The first field belongs to the template after the opening tag, and the last field to the
  // template before the closing tag.
  shape.firstRowField = table.fieldIndex(row.first + 1);
  shape.lastRowField = table.fieldIndex(row.last - 1);
  shape.groupBlock = groupBlock;
  shape.groupFirstTemplate = group.first;
  shape.groupLastTemplate = group.last;
  shape.firstGroupField = table.fieldIndex(group.first + 1);
  shape.lastGroupField = table.fieldIndex(group.last - 1);
  shape.end = std::move(end);
  return shape;
}

GridSectionContents ReadGridSection(plat::Window& dialog, const std::string& path,
                                    const DataSheetTemplateTable& table, const GridSectionShape& shape) {
  GridSectionContents out;
  // Staged values are indexed by field number directly, so the vector must reach the higher of the
  // two blocks' last fields.
  std::vector<std::string> staged(std::max(shape.lastRowField, shape.lastGroupField) + 1);
  int counted = 0;
  auto inRange = [](int field, int first, int last) { return field >= first && field <= last; };
  // Fields inside either block are staged and counted. Any other field that has a control (id
  // above zero) is set without notification, and fields with no control are dropped.
  auto sink = [&](int field, const std::string& value, bool) {
    if (inRange(field, shape.firstRowField, shape.lastRowField) ||
        inRange(field, shape.firstGroupField, shape.lastGroupField)) {
      staged[field] = value;
      ++counted;
    } else if (int id = table.controlOfField(field); id > 0) {
      dialog.setTextSilently(id, value);
    }
  };
  // Clears every staged value and the count, so that one block's values never leak into the next.
  auto restart = [&] {
    for (std::string& v : staged) v.clear();
    counted = 0;
  };
  ElementNameReader reader;
  const int state = reader.AddState(table, sink);
  for (const std::string& name : shape.restartLines) reader.AddSectionLine(name, state, 0);
  reader.AddSectionLine(shape.rowBlock, state, 0);
  reader.AddSectionLine("/" + shape.rowBlock, state, shape.rowFirstTemplate);
  reader.AddSectionLine(shape.groupBlock, state, 0);
  reader.AddSectionLine("/" + shape.groupBlock, state, shape.groupFirstTemplate);
  // The end line is registered with state 0.
  reader.AddSectionLine(shape.end, 0, 0);
  // A block's opening line starts its values afresh; its closing line
  // hands them on when any was read (also where the closing line is
  // missing: before the block opens again, or at the sheet's end).
  reader.AddLineAction(shape.rowBlock, restart);
  reader.AddLineAction(shape.groupBlock, restart);
  reader.AddBlock(shape.rowBlock, "/" + shape.rowBlock, [&] {
    // A block in which no value was read adds nothing, so an empty pair of tags gives no row.
    if (counted == 0) return;
    // The row is the staged values from firstRowField to lastRowField inclusive, in field order.
    out.rows.emplace_back(staged.begin() + shape.firstRowField, staged.begin() + shape.lastRowField + 1);
    restart();
  });
  reader.AddBlock(shape.groupBlock, "/" + shape.groupBlock, [&] {
    if (counted == 0) return;
    // Each group field is packed and followed by ",", then appended. Nine fields therefore add
    // nine comma-ended entries to the rows text.
    for (int k = shape.firstGroupField; k <= shape.lastGroupField; ++k) out.rowsText += PackCommaField(staged[k]) + ",";
    restart();
  });
  // All lines, actions and blocks must be registered before the file is read.
  reader.ReadFile(path);
  return out;
}

}  // namespace vemtra::grdtn
