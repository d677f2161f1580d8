#include "programs/lab-physical/Wrtnt/measurement_dlg.h"

#include <algorithm>
#include <cstdio>

#include "framework/readings/readings_text.h"
#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Wrtnt/specimen_section.h"
#include "programs/lab-physical/Wrtnt/wrtnt_tables.h"

namespace vemtra::wrtnt {

namespace {

constexpr int kSpecimenNoId = 1089;
constexpr int kListId = 1107;
constexpr int kAddId = 1071;
constexpr int kOverwriteId = 1072;
constexpr int kDeleteId = 1073;
constexpr int kMovePrevId = 1104;
constexpr int kMoveNextId = 1105;
constexpr int kAutoIncrementId = 1075;
constexpr int kStageNoId = 1005;
constexpr int kColumnWidth = 50;
constexpr int kMaxStageNo = 999;

GridProfile measurementProfile(const SpecimenMethod& method) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = kStagesShown;
  p.fields = method.stageValues();
  for (const MeasurementItem& item : method.items) p.columns.push_back({1, item.controlId, kColumnWidth, item.label});
  for (int c = 1; c <= kStagesShown; ++c) {
    char heading[16];
    std::snprintf(heading, sizeof heading, " %d", c);
    p.recordHeadings.push_back(heading);
  }
  p.recordWidth = kColumnWidth;
  p.labelHeading = "項目";
  p.labelWidth = 64;
  // Stage numbers are whole numbers 0 to 999, equal when their integer
  // values are; the list keeps them as integers, so a fraction or a number
  // beyond the range is refused, typed into the entry or into a cell.
  p.keyKind = KeyKind::Integer;
  p.keyField = 1;
  p.keyRules = {{.field = 1, .min = 0, .max = kMaxStageNo, .whole = true, .checkedInCell = true}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "測定段階";
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.noColumnMessage = 4018;
  p.columnRules = ColumnRules::StageDialog;
  p.addButton = kAddId;
  p.overwriteButton = kOverwriteId;
  p.deleteButton = kDeleteId;
  // The move buttons are hidden and do nothing.
  p.firstField = kStageNoId;
  p.defaultTextFields = {1};
  // Every entry has the dialog's own kill-focus handler.
  p.bindFieldSync = false;
  // A stage without a number would be lost: OK refuses it, naming its
  // column (906), until the user numbers it or empties it.
  p.usedRecordKey = {{1}, true, {}, 906};
  return p;
}

// The ascending order of the stages: by the integer value of the stage
// number, equal numbers in their column order, columns without a number
// left out.
const RecordOrder& stageOrder() {
  static const RecordOrder order = [] {
    RecordOrder o;
    RecordKey key;
    key.field = 1;
    key.number = KeyNumber::Integer;
    o.keys = {key};
    o.unkeyed = UnkeyedReadings::LeftOut;
    return o;
  }();
  return order;
}

}  // namespace

CMeasurementDlg::CMeasurementDlg(const SpecimenMethod& method, int& autoIncrement)
    : plat::Dialog(method.measurementResourceId), method_(method), autoIncrement_(autoIncrement), grid_(*this, measurementProfile(method)) {
  using plat::Notify;
  for (const MeasurementItem& item : method_.items) {
    const int id = item.controlId;
    bind(id, Notify::KillFocus, [this, id] { OnKillFocusItem(id); });
  }
  bind(kAddId, Notify::Click, [this] { OnButtonAdd(); });
  bind(kAutoIncrementId, Notify::Click, [this] { OnClickedAutoIncrement(); });
  bind(grid_.profile().editorId, Notify::KillFocus, [this] { OnKillFocusEditor(); });
  grid_.hooks.validate = [this](int count, int report) { return validateStage(count, report); };
  // A cell edit ended by Enter is checked as well.
  GuardReadingCells(grid_);
  grid_.hooks.defaultCellText = [this](int row, int column) { return proposedStageNo(row, column); };
  grid_.hooks.afterRecordStored = [this] { added_ = true; };
}

void CMeasurementDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = method_.measurementCaption;
  const int n = method_.stageValues();
  const int listTop = 40, labelLeft = 12, labelWidth = 68;
  const int listLeft = labelLeft + labelWidth, listWidth = kStagesShown * kColumnWidth + 22;
  const int listHeight = 22 + n * 17 + 4;
  const int cellWidth = 118, perRow = 6;
  const int width = std::max(listLeft + listWidth + 16, 12 + perRow * cellWidth + 12);
  plat::Layout out = {
      {ControlKind::Static, -1, "供試体No", 12, 13, 60, 17},
      {ControlKind::Edit, kSpecimenNoId, "", 76, 10, 80, 21, st::ReadOnly},
      {ControlKind::Edit, kListId, "", 170, 10, 40, 21, st::Hidden},
      {ControlKind::GroupBox, grid_.profile().frameId, "", 6, listTop - 4, width - 12, listHeight + 8, st::Hidden},
      {ControlKind::ListView, grid_.profile().labelListId, "", labelLeft, listTop, labelWidth, listHeight},
      {ControlKind::ListView, grid_.profile().listId, "", listLeft, listTop, listWidth, listHeight},
      {ControlKind::Edit, grid_.profile().editorId, "", listLeft, listTop, kColumnWidth, 17, st::Hidden},
  };
  // The entries in rows of six cells below the grid. A frame holds its
  // items whole, its caption above them: it starts a new row after entries
  // of no frame, or when its items do not fit on the current row; the
  // entries that follow a frame stand on its row, level with its items.
  auto groupOf = [this](int item) -> const SpecimenMethod::ItemGroup* {
    for (const auto& g : method_.itemGroups)
      if (item >= g.first && item <= g.last) return &g;
    return nullptr;
  };
  constexpr int kFrameTitle = 20, kFramedRow = kFrameTitle + 21 + 12, kPlainRow = 28;
  // The rows: the items of each, in item order.
  std::vector<std::vector<int>> rows(1);
  for (int k = 1; k <= n; ++k) {
    const SpecimenMethod::ItemGroup* group = groupOf(k);
    const int need = group && group->first == k ? group->last - group->first + 1 : 1;
    const bool frameStart = group && group->first == k;
    const bool afterPlain = k > 1 && !groupOf(k - 1);
    const bool full = static_cast<int>(rows.back().size()) + need > perRow;
    if (!rows.back().empty() && ((frameStart && afterPlain) || (full && !(group && group->first < k))))
      rows.emplace_back();
    rows.back().push_back(k);
  }
  int y = listTop + listHeight + 14;
  for (const auto& row : rows) {
    bool framed = false;
    for (int k : row) framed = framed || groupOf(k);
    const int ey = framed ? y + kFrameTitle : y;
    for (size_t c = 0; c < row.size(); ++c) {
      const int k = row[c];
      const int x = 12 + static_cast<int>(c) * cellWidth;
      const SpecimenMethod::ItemGroup* group = groupOf(k);
      if (group && group->first == k) {
        const int items = group->last - group->first + 1;
        out.push_back({ControlKind::GroupBox, -1, group->caption, x - 4, y, items * cellWidth - 4, kFramedRow - 4});
      }
      out.push_back({ControlKind::Static, -1, method_.items[k - 1].label, x, ey + 3, 50, 17});
      out.push_back({ControlKind::Edit, method_.items[k - 1].controlId, "", x + 54, ey, 50, 21});
    }
    y += framed ? kFramedRow : kPlainRow;
  }
  const int by = y + 6;
  out.push_back({ControlKind::Button, kAddId, "追加", 12, by, 64, 25});
  out.push_back({ControlKind::Button, kOverwriteId, "上書き", 84, by, 64, 25});
  out.push_back({ControlKind::Button, kDeleteId, "列 削除", 156, by, 64, 25});
  out.push_back({ControlKind::Button, kMovePrevId, "←", 228, by, 30, 25, st::Hidden});
  out.push_back({ControlKind::Button, kMoveNextId, "→", 262, by, 30, 25, st::Hidden});
  out.push_back({ControlKind::CheckBox, kAutoIncrementId, "自動増分", 240, by + 4, 90, 17});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by, 76, 25});
  rect = {0, 0, width, by + 25 + 16};
  createControls(out);
}

bool CMeasurementDlg::onInitDialog() {
  setText(kSpecimenNoId, m_strSpecimenNo);
  setTextSilently(kListId, m_strMeasurements);
  // The list's stages up to the last that holds a value; the grid reports
  // those it cannot show.
  const int n = method_.stageValues();
  const int groups = std::max(kStagesKept, static_cast<int>(SplitCommaFields(m_strMeasurements).size() + n - 1) / n);
  std::vector<Reading> stages = StagesOfList(m_strMeasurements, n, groups);
  while (!stages.empty() && !StageHasValue(stages.back())) stages.pop_back();
  grid_.StartUp(GridRecords(stages.begin(), stages.end()));
  setCheck(kAutoIncrementId, autoIncrement_ ? 1 : 0);
  return true;
}

std::string CMeasurementDlg::BuildList() const {
  const int n = method_.stageValues();
  std::vector<Reading> columns;
  for (int c = 1; c <= grid_.GetLastUsedColumn(); ++c) {
    Reading r;
    for (int k = 1; k <= n; ++k) r.push_back(grid_.Field(c, k));
    columns.push_back(std::move(r));
  }
  std::string list;
  for (const Reading& stage : OrderRecords(columns, stageOrder())) {
    list += std::to_string(TextToInt(stage[0])) + ",";
    for (int k = 1; k < n; ++k) list += PackCommaField(stage[k]) + ",";
  }
  return list;
}

void CMeasurementDlg::onOK() {
  // A cell being edited (only the editing ends), or a stage without its number (told).
  if (!grid_.OnOK()) return;
  // The stages as they came, but for the empty ones the list ends with, go
  // back as they came: only looked at.
  const auto withoutEmptyTail = [](std::string list) {
    while (!list.empty() && list.back() == ',') list.pop_back();
    return list;
  };
  const std::string list = BuildList();
  if (withoutEmptyTail(list) != withoutEmptyTail(m_strMeasurements)) setTextSilently(kListId, list);
  m_strMeasurements = getText(kListId);
  endDialog(plat::IDOK);
}

void CMeasurementDlg::onCancel() {
  if (grid_.OnCancel()) endDialog(plat::IDCANCEL);
}

void CMeasurementDlg::OnClickedAutoIncrement() { autoIncrement_ = getCheck(kAutoIncrementId) == 1 ? 1 : 0; }

void CMeasurementDlg::OnButtonAdd() {
  const std::string stageNo = getText(kStageNoId);
  added_ = false;
  grid_.OnButtonAdd();
  if (!added_) return;
  if (autoIncrement_) {
    setText(kStageNoId, std::to_string(TextToInt(stageNo) + 1));
    setFocus(method_.items[1].controlId);
  }
}

std::string CMeasurementDlg::proposedStageNo(int row, int column) const {
  if (row != 1 || column <= 1 || !autoIncrement_) return {};
  const std::string before = grid_.Field(column - 1, 1);
  if (!StartsLikeNumber(before)) return {};
  return std::to_string(TextToInt(before) + 1LL);  // INT_MAX + 1 without overflow
}

// ---- values that a measurement list cannot carry ---------------------------------------

bool CMeasurementDlg::valueAllowed(const std::string& text, int field) const {
  if (validateReadingValue(text)) return true;
  // A value read from the sheet that the selected stage holds already.
  const int column = grid_.state().currentColumn;
  return column >= 1 && column <= kStagesShown && text == grid_.Field(column, field);
}

int CMeasurementDlg::validateStage(int count, int report) {
  if (grid_.StandardValidateFields(count, report) != 1) return 0;
  const auto& staged = grid_.state().staged;
  for (int k = 1; k <= method_.stageValues() && k < static_cast<int>(staged.size()); ++k) {
    if (valueAllowed(staged[k], k)) continue;
    if (report > 0) ConfirmReadingValue(staged[k]);
    return 0;
  }
  return 1;
}

void CMeasurementDlg::OnKillFocusItem(int controlId) {
  int field = 0;
  for (int k = 1; k <= method_.stageValues(); ++k)
    if (method_.items[k - 1].controlId == controlId) field = k;
  const std::string text = getText(controlId);
  if (!valueAllowed(text, field)) ConfirmReadingValue(text);
  grid_.OnKillFocusField(controlId);
}

void CMeasurementDlg::OnKillFocusEditor() {
  plat::Control* ed = find(grid_.profile().editorId);
  const GridState& s = grid_.state();
  if (ed && ed->visible && s.editing == 1 && !validateReadingValue(ed->text)) {
    // The cell keeps its text.
    const std::string kept = grid_.Field(s.currentColumn, s.currentRow);
    if (ed->text != kept) {
      ConfirmReadingValue(ed->text);
      ed->text = kept;
    }
  }
  grid_.OnKillFocusCellEdit();
}

}  // namespace vemtra::wrtnt
