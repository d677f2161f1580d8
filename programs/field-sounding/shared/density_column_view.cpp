/*
 * Turns a DensityColumnSpec into a column-entry grid and runs the view that reads and writes the
 * sheet of the density programs that use it. DensityColumnGrid builds the GridProfile: each
 * measurement is one column and each item one row, keyed by the first item as text.
 * LayOutDensityGrid places that grid, its button row and the entry fields on the form. At load, an
 * ElementNameReader sends header and trailer lines to the controls and stages the measurement
 * fields until each "/測定" line pushes one record into the grid. At write, the used columns whose
 * No. starts like a number are collected, sorted by that number when the check box is on, and
 * written between the header and trailer tables.
 */
#include "programs/field-sounding/shared/density_column_view.h"

#include <algorithm>
#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/readings/record_order.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "framework/view/grid_layout.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

constexpr int kSortCheckBox = 1079;
// Shown when the key entry is left holding text that does not start like a number.
constexpr int kBadNumberMessage = 4011;

bool beginsLikeNumber(const std::string& s) { return StartsLikeNumber(s); }

}  // namespace

// Only lines with a positive control become items, so literal lines are skipped and item k is the
// k-th value line of the section.
std::vector<DensityItem> DensityItemsOf(const std::vector<DensityLine>& lines) {
  std::vector<DensityItem> items;
  for (const DensityLine& l : lines)
    if (l.line.control > 0) items.push_back(l.item);
  return items;
}

// Keeps every line, literal ones included, in their order.
std::vector<SheetLine> DensitySheetLinesOf(const std::vector<DensityLine>& lines) {
  std::vector<SheetLine> sheet;
  for (const DensityLine& l : lines) sheet.push_back(l.line);
  return sheet;
}

GridProfile DensityColumnGrid(const DensityColumnSpec& spec) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  // The measurements keep the add's key rules (903 without a No., the
  // duplicate question); delete and start-up are the form view's. After an
  // overwrite no column is current: the next overwrite needs a column
  // clicked first (905).
  p.columnRules = ColumnRules::KeyedFormView;
  p.overwriteLeavesNoColumn = true;
  p.records = spec.measurements;
  p.fields = static_cast<int>(spec.items.size());
  // The last item's column takes 2 as its first value and all others take 1. For example, three
  // items give 1, 1, 2. Each column is tied to its item's entry field and headed by its label.
  for (size_t k = 0; k < spec.items.size(); ++k)
    p.columns.push_back({k + 1 == spec.items.size() ? 2 : 1, spec.items[k].entry, 1, spec.items[k].label});
  // Columns up to plainHeadings are headed " %d" and later ones " (%d)". With the defaults 8 and 4
  // the headings are " 1" to " 4", then " (5)" to " (8)".
  for (int c = 1; c <= spec.measurements; ++c) {
    char heading[16];
    std::snprintf(heading, sizeof heading, c <= spec.plainHeadings ? " %d" : " (%d)", c);
    p.recordHeadings.push_back(heading);
  }
  p.recordWidth = 56;
  p.labelHeading = "項目";
  p.labelWidth = 78;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, false}};
  p.keyLabel = "測定No.";
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.addButton = spec.addButton;
  p.overwriteButton = spec.overwriteButton;
  p.deleteButton = spec.deleteButton;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = spec.items.front().entry;
  p.addToggleField = spec.items.front().entry;
  p.addToggleToTop = true;
  // The writer leaves out a measurement whose No. is missing or not a
  // number: OK stops on it instead, naming its column (906).
  p.usedRecordKey = {{1}, true, {}, 906};
  // Leaving a toTopEntries field scrolls the grid back by 0 rows, which is its top. Leaving
  // lastEntry scrolls it six rows down.
  for (int id : spec.toTopEntries) p.scrollRules.push_back({id, 0});
  p.scrollRules.push_back({spec.lastEntry, 6});
  return p;
}

// Built once on first call as a function-local static, so the returned reference stays valid for
// the rest of the run.
const plat::StringTable& DensityColumnStrings() {
  static const plat::StringTable strings = {
      {906, "保存できません、%1 列目に 測定No. の数値がありません.\n測定No. を入力するか、その列を削除して下さい."},
      {4002,
       "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
  };
  return strings;
}

int LayOutDensityGrid(plat::Layout& out, const DensityColumnSpec& spec, const GridProfile& g, int x, int y,
                      int shownRows, int perColumn) {
  using plat::ControlKind;
  constexpr int kEditHeight = 21, kEntryStep = 23;
  // At most 11 columns are shown at once. With 8 measurements of width 56 the list is 8*56+24 =
  // 472 wide; with 14 it stops at 11*56+24 = 680.
  const int listWidth = std::min(spec.measurements, 11) * g.recordWidth + 24;
  const int listHeight = layout_parts::columnGridHeight(g, listWidth, std::min(shownRows, g.fields));
  const int items = static_cast<int>(spec.items.size());
  // Entry fields are set perColumn to a column, rounded up: 10 items at 4 a column need 3 columns.
  const int columns = (items + perColumn - 1) / perColumn;
  const int colW = 150;
  // The group is as wide as the wider of the label list with the grid, or the entry columns, plus
  // 16.
  const int width = std::max(g.labelWidth + 4 + listWidth, columns * colW) + 16;
  const int entriesHeight = std::min(items, perColumn) * kEntryStep;
  // The frame's top line clear above the lists' borders.
  out.push_back({ControlKind::GroupBox, -1, "測定", x - 8, y - 22, width, listHeight + entriesHeight + 80});
  layout_parts::columnGrid(out, g, x, y, listWidth, listHeight);
  y += listHeight + 8;
  layout_parts::recordButtonRow(out, g, x, y, 0, spec.addText);
  y += 34;
  for (int k = 0; k < items; ++k) {
    // Item k goes to column k / perColumn and row k % perColumn: with perColumn 4, item 5 lands in
    // column 1, row 1.
    const int ex = x + (k / perColumn) * colW, ey = y + (k % perColumn) * kEntryStep;
    const DensityItem& item = spec.items[k];
    // An empty symbol gives width 0, so the label keeps all 64 units. Otherwise the label shrinks
    // and the symbol sits right-aligned in the same 64 units.
    const int symbolWidth = *item.formSymbol ? FormTextWidth(item.formSymbol) + 6 : 0;
    out.push_back({ControlKind::Static, -1, item.formLabel, ex, ey + 3, 64 - symbolWidth, 17});
    if (symbolWidth) out.push_back({ControlKind::Static, -1, item.formSymbol, ex + 64 - symbolWidth, ey + 3, symbolWidth, 17});
    out.push_back({ControlKind::Edit, spec.items[k].entry, "", ex + 66, ey, 76, kEditHeight});
  }
  return y + entriesHeight + 16;
}

// spec_ is held by reference, so the spec must outlive the view.
CDensityColumnView::CDensityColumnView(const DensityColumnSpec& spec)
    : spec_(spec), grid_(*this, DensityColumnGrid(spec)) {
  SetFormGrid(&grid_);
}

void CDensityColumnView::CreateForm() {
  createControls(spec_.form());
  for (const auto& [combo, items] : spec_.comboItems)
    for (const std::string& item : items) addString(combo, item);
  for (const auto& [combo, next] : spec_.pickFocus) BindSelChangeFocusNext(*this, combo, next);
  // Only the key entry gets this number check when it loses focus.
  bind(keyEntry(), plat::Notify::KillFocus, [this] { OnKillFocusNumber(); });
}

void CDensityColumnView::OnKillFocusNumber() {
  const std::string key = getText(keyEntry());
  // A number told goes into no record.
  if (!IsBlankText(key) && !StartsLikeNumber(key)) {
    plat::messageBox(kBadNumberMessage);
    grid_.RefuseFieldText(keyEntry());
  }
  grid_.OnKillFocusField(keyEntry());
}

void CDensityColumnView::OnSettingsLoaded() {
  std::string field;
  // The first comma field of the settings text is the sort flag. Only the value 1 ticks the check
  // box and sorts at write.
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  sortFlag_ = TextToInt(field);
}

void CDensityColumnView::OnLoadDataSheet() {
  GridRecords measurements;
  // Slot 0 is unused so that field k lands at index k. The sink below drops any k outside 1 to the
  // item count.
  std::vector<std::string> staged(spec_.items.size() + 1);
  ElementNameReader reader;
  const int header = reader.AddState(*spec_.header, ControlSink(*this, *spec_.header));
  const int measurement = reader.AddState(*spec_.measurement, [&staged](int k, const std::string& v, bool) {
    if (k >= 1 && k < static_cast<int>(staged.size())) staged[k] = v;
  });
  // The comment's lines are joined.
  const int trailer = reader.AddState(*spec_.trailer, ControlSink(*this, *spec_.trailer), true);
  reader.AddSectionLine("試験情報", header);
  reader.AddSectionLine("測定", measurement);
  // A measurement whose closing line is missing is kept all the same.
  reader.AddBlock("測定", "/測定", [&] {
    // The finished measurement becomes one record, and the slots are emptied so that fields of one
    // block never leak into the next.
    measurements.push_back(staged);
    staged.assign(staged.size(), std::string());
    reader.SetState(0);  // nothing is read until the next section
  });
  for (const std::string& name : spec_.trailerNames) reader.AddSectionLine(name, trailer);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  // Measurements beyond the grid's columns are told, never dropped silently.
  grid_.StartUp(measurements);
  TellBlocksBeyondTables({spec_.header, spec_.measurement, spec_.trailer});
  FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, spec_.soilCombo);
  // The box is ticked only for exactly 1.
  setCheck(kSortCheckBox, sortFlag_ == 1 ? 1 : 0);
}

bool CDensityColumnView::WriteDataSheet() {
  // The box's current state becomes the flag, and the sort below uses it.
  sortFlag_ = IsCheckBoxOn(*this, kSortCheckBox);
  const int n = grid_.GetLastUsedColumn();
  // (OK has refused a used measurement without a No. that is a number.)
  std::vector<Reading> records;
  std::vector<int> columns;
  // Columns with a blank No., or one not starting like a number, are left out. columns and records
  // stay parallel, so records[i] belongs to column columns[i].
  for (int c = 1; c <= n; ++c) {
    if (!beginsLikeNumber(grid_.Field(c, 1))) continue;
    columns.push_back(c);
    records.push_back({grid_.Field(c, 1)});
  }
  if (sortFlag_ == 1) {
    // Ascending integer value of the No. (its leading digits); equal values
    // keep their order.
    RecordOrder order;
    order.keys = {RecordKey{1, KeyNumber::Integer, {}}};
    std::vector<int> sorted;
    // The ordered indices point into records and are mapped back to column numbers. For example,
    // Nos "10", "2" and "7" in columns 1 to 3 give the column order 2, 3, 1.
    for (size_t i : OrderRecordIndices(records, order)) sorted.push_back(columns[i]);
    columns = sorted;
  }
  DataSheetWriter writer;
  writer.AddTable(*spec_.header, ControlValues(*this, *spec_.header));
  // One block from index 0 to the table's last index is written for each chosen column, in that
  // order. Field k of column c is read straight from the grid.
  writer.AddRecordBlocks(*spec_.measurement, 0, spec_.measurement->lastIndex(), columns,
                         [this](int c, int k) { return grid_.Field(c, k); });
  writer.AddTable(*spec_.trailer, ControlValues(*this, *spec_.trailer));
  return WriteSheet(writer);
}

}  // namespace vemtra
