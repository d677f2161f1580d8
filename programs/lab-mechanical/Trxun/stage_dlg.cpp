/*
 * Edits one specimen's consolidation stages in a ten-column grid of twelve items, with an entry
 * field for each item below it. The stage text arrives in m_strStageText. onInitDialog splits it
 * into readings by StageLayout and hands them to the grid. onOK reads the used columns back, sorts
 * them by stage number and joins them into the text again. Each item field and the cell editor
 * check their text on losing focus, and the grid's validate hook checks the staged values, so a
 * value the stage text cannot carry is refused unless the current stage already holds it.
 */
#include "programs/lab-mechanical/Trxun/stage_dlg.h"

#include <cstdio>

#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Trxun/trxun_sheet.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"

namespace vemtra {

namespace {

// Grid columns, one stage each; at most this many stages are shown.
constexpr int kStages = 10;
constexpr int kSpecimenNoId = 1089;
constexpr int kStageTextId = 1107;
constexpr int kStageNoId = 1000;
constexpr int kSrtId = 1023;
constexpr int kLabelList = 1182;

struct Item {
  const char* gridLabel;  // row label in the label list
  const char* formLabel;  // label of the entry field
  int control;
};

// Table order is the field order 1 to 12: field 1 is the stage number n (1000) and field 12 is Srt
// (1023). These two get their own kill-focus handlers in the constructor.
const Item kItems[trxun::kStageFields] = {
    {"n", "載荷段階数", 1000}, {"σr", "σr", 1001},     {"Ua", "ua", 1002},   {"σrnet", "σrnet", 1003},
    {"ΔVt", "ΔVt", 1004},     {"Vt", "Vt", 1005},       {"ΔHt", "ΔHt", 1006}, {"Ht", "Ht", 1007},
    {"ΔVwt", "ΔVwt", 1008},   {"wt", "Wt", 1009},       {"et", "et", 1022},   {"Srt", "Srt", 1023},
};

GridProfile stageProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = kStages;
  p.fields = trxun::kStageFields;
  for (int k = 1; k <= trxun::kStageFields; ++k)
    p.columns.push_back({k == trxun::kStageFields ? 2 : 1, kItems[k - 1].control, 1, kItems[k - 1].gridLabel});
  for (int c = 1; c <= kStages; ++c) {
    char heading[16];
    // Stages 1 to 6 get a padded number and stages 7 to 10 a bracketed one: c=3 gives " 3" and c=8
    // gives " (8)". Sixteen chars is ample, since c is at most 10.
    std::snprintf(heading, sizeof heading, c <= 6 ? " %2d" : " (%d)", c);
    p.recordHeadings.push_back(heading);
  }
  p.recordWidth = 60;
  p.labelHeading = "項目";
  p.labelWidth = 72;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, true, false, 0, 9999}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "載荷段階数n";
  p.addButton = 1072;
  p.overwriteButton = 1073;
  p.deleteButton = 1074;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = kStageNoId;
  // Every item field has the dialog's own kill-focus handler.
  p.bindFieldSync = false;
  // The stage text keeps only stages with a number.
  p.usedRecordKey = {{1}, true, {}, 906};
  return p;
}

// Built once, so every dialog instance uses the same profile object.
const GridProfile& stageGridProfile() {
  static const GridProfile profile = stageProfile();
  return profile;
}

}  // namespace

// A stage text is read as groups of twelve fields keyed by the first field, the stage number,
// taken as an integer. Groups without a number are left out. The same layout also orders the
// stages in BuildStageText.
const ReadingsLayout& CConsolidationStageDlg::StageLayout() {
  static const ReadingsLayout layout = [] {
    ReadingsLayout l;
    l.fieldsPerGroup = trxun::kStageFields;
    l.keyField = 1;
    l.keyNumber = KeyNumber::Integer;
    l.unkeyed = UnkeyedReadings::LeftOut;
    return l;
  }();
  return layout;
}

// Field 1 and field 12 get their own handlers; every other item shares OnKillFocusItem with its id
// and field number k.
CConsolidationStageDlg::CConsolidationStageDlg() : plat::Dialog(134), grid_(*this, stageGridProfile()) {
  using plat::Notify;
  for (int k = 1; k <= trxun::kStageFields; ++k) {
    const int id = kItems[k - 1].control;
    if (id == kStageNoId)
      bind(id, Notify::KillFocus, [this] { OnKillFocusStageNo(); });
    else if (id == kSrtId)
      bind(id, Notify::KillFocus, [this] { OnKillFocusSrt(); });
    else
      bind(id, Notify::KillFocus, [this, id, k] { OnKillFocusItem(id, k); });
  }
  // The cell editor's text is checked before the grid takes it.
  bind(grid_.profile().editorId, Notify::KillFocus, [this] { OnKillFocusEditor(); });
  // Storing a stage runs validateStage, so the grid's own checks are extended with the
  // reading-value check.
  grid_.hooks.validate = [this](int count, int report) { return validateStage(count, report); };
  // A cell edit ended by Enter is checked as well.
  GuardReadingCells(grid_);
}

void CConsolidationStageDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Trxun > 圧密過程";
  // listWidth is ten 60-wide columns plus 24 = 624. listHeight is 20 + twelve 17-high rows + 20 =
  // 244, room for all twelve items. The dialog width is then 92 + 624 + 16 = 732.
  const int listLeft = 92, listTop = 38, listWidth = kStages * 60 + 24, listHeight = 20 + 12 * 17 + 20;
  const int width = listLeft + listWidth + 16;
  // The height of 430 is only a start; the bottom is set again once the button row is placed.
  rect = {0, 0, width, 430};
  plat::Layout out = {
      {ControlKind::Static, -1, "供試体No", 12, 11, 60, 17},
      {ControlKind::Edit, kSpecimenNoId, "", 76, 8, 80, 21, st::ReadOnly},
      {ControlKind::Edit, kStageTextId, "", 170, 8, 40, 21, st::Hidden},
      {ControlKind::GroupBox, grid_.profile().frameId, "", 6, listTop - 4, width - 12, listHeight + 8, st::Hidden},
      {ControlKind::ListView, kLabelList, "", 12, listTop, 80, listHeight},
      {ControlKind::ListView, grid_.profile().listId, "", listLeft, listTop, listWidth, listHeight},
      {ControlKind::Edit, grid_.profile().editorId, "", listLeft, listTop, 60, 17, st::Hidden},
  };
  // The item fields, four to a row.
  const int top = listTop + listHeight + 12;
  for (int k = 0; k < trxun::kStageFields; ++k) {
    // Four fields to a row, 170 apart and 26 down. For example, k=5 lands at x=182, y=top+26. The
    // twelve items fill three rows.
    const int x = 12 + (k % 4) * 170, y = top + (k / 4) * 26;
    out.push_back({ControlKind::Static, -1, kItems[k].formLabel, x, y + 3, 70, 17});
    out.push_back({ControlKind::Edit, kItems[k].control, "", x + 72, y, 80, 21});
  }
  // The buttons sit 8 below the third row of item fields.
  const int by = top + 3 * 26 + 8;
  out.push_back({ControlKind::Button, 1072, "追加", 12, by, 64, 25});
  out.push_back({ControlKind::Button, 1073, "上書き", 84, by, 64, 25});
  out.push_back({ControlKind::Button, 1074, "列削除", 156, by, 64, 25});
  out.push_back({ControlKind::Button, 1104, "←", 236, by, 36, 25});
  out.push_back({ControlKind::Button, 1105, "→", 276, by, 36, 25});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by, 76, 25});
  // The bottom leaves 16 under the 25-high buttons.
  rect.bottom = by + 25 + 16;
  createControls(out);
}

bool CConsolidationStageDlg::onInitDialog() {
  setText(kSpecimenNoId, m_strSpecimenNo);
  setTextSilently(kStageTextId, m_strStageText);
  // Each complete group of twelve fields is one stage column. Blank groups
  // beyond the grid's columns hold nothing that could be lost.
  std::vector<Reading> stages = LoadReadings(m_strStageText, StageLayout()).readings;
  // Only blank groups past the tenth are dropped, from the end. Say twelve groups are read and the
  // last two are blank: both go and ten remain. If the twelfth has any value, the loop stops and
  // all twelve stay.
  while (static_cast<int>(stages.size()) > kStages) {
    const Reading& last = stages.back();
    bool blank = true;
    for (const auto& f : last) blank = blank && f.empty();
    if (!blank) break;
    stages.pop_back();
  }
  GridRecords records(stages.begin(), stages.end());
  grid_.StartUp(records);
  return true;
}

// Takes columns 1 to the last used one, twelve fields each. SortReadings orders them by the
// layout's key, the stage number, and each stage is appended through JoinStageFields. A grid with
// no used column gives an empty text.
std::string CConsolidationStageDlg::BuildStageText() const {
  std::vector<Reading> columns;
  const int last = grid_.GetLastUsedColumn();
  for (int c = 1; c <= last; ++c) {
    Reading r;
    for (int k = 1; k <= trxun::kStageFields; ++k) r.push_back(grid_.Field(c, k));
    columns.push_back(std::move(r));
  }
  std::string text;
  for (const Reading& stage : SortReadings(columns, StageLayout())) text += trxun::JoinStageFields(stage);
  return text;
}

void CConsolidationStageDlg::onOK() {
  // A cell being edited (only the editing ends), or a stage without its number (told).
  if (!grid_.OnOK()) return;
  // The text passes through the hidden field and is read back, so m_strStageText holds exactly
  // what the field holds.
  setTextSilently(kStageTextId, BuildStageText());
  m_strStageText = getText(kStageTextId);
  endDialog(plat::IDOK);
}

// grid_.OnCancel decides; a false result keeps the dialog open.
void CConsolidationStageDlg::onCancel() {
  if (grid_.OnCancel()) endDialog(plat::IDCANCEL);
}

// ---- values that a stage text cannot carry -------------------------------------------

bool CConsolidationStageDlg::valueAllowed(const std::string& text, int field) const {
  // Any text the reading check accepts passes. Other text passes only if it equals what the
  // current column already holds in that field, so a value loaded from the sheet may stay as it
  // is. With no column in 1 to 10 selected, such text is refused.
  if (validateReadingValue(text)) return true;
  // A value read from the sheet that the selected stage holds already.
  const int column = grid_.state().currentColumn;
  return column >= 1 && column <= kStages && text == grid_.Field(column, field);
}

bool CConsolidationStageDlg::CheckItemValue(int controlId, int field) {
  const std::string text = getText(controlId);
  if (valueAllowed(text, field)) return true;
  // The user is told of the value; the field keeps its text.
  ConfirmReadingValue(text);
  return false;
}

int CConsolidationStageDlg::validateStage(int count, int report) {
  // The grid's standard checks run first, and any result but 1 refuses the stage. Then staged
  // fields 1 to 12 are checked, with index 0 unused and the size bound guarding a short list. Only
  // a positive report shows the message.
  if (grid_.StandardValidateFields(count, report) != 1) return 0;
  const auto& staged = grid_.state().staged;
  for (int k = 1; k <= trxun::kStageFields && k < static_cast<int>(staged.size()); ++k) {
    if (valueAllowed(staged[k], k)) continue;
    if (report > 0) ConfirmReadingValue(staged[k]);
    return 0;
  }
  return 1;
}

void CConsolidationStageDlg::OnKillFocusEditor() {
  plat::Control* ed = find(grid_.profile().editorId);
  const GridState& s = grid_.state();
  // Acts only while the editor is visible, a cell is being edited and its text fails the reading
  // check.
  if (ed && ed->visible && s.editing == 1 && !validateReadingValue(ed->text)) {
    // The cell keeps its text.
    const std::string kept = grid_.Field(s.currentColumn, s.currentRow);
    // A text equal to the cell's own passes silently. Any other text is reported, and the editor
    // is set back to the cell's text.
    if (ed->text != kept) {
      ConfirmReadingValue(ed->text);
      ed->text = kept;
    }
  }
  // Runs in every case, so the grid always finishes its own kill-focus handling.
  grid_.OnKillFocusCellEdit();
}

// ---- item fields -----------------------------------------------------------------------------

void CConsolidationStageDlg::OnKillFocusItem(int controlId, int field) {
  CheckItemValue(controlId, field);
  grid_.OnKillFocusField(controlId);
}

// Scrolls by whole rows, rows times the row height, and then realigns the label list so the labels
// stay level with the grid rows.
void CConsolidationStageDlg::scrollGridBy(int rows) {
  plat::Control& list = grid_.list();
  list.scrollBy(0, rows * list.geometry.rowHeight);
  backend().controlChanged(*this, list);
  grid_.AlignLabelList();
}

void CConsolidationStageDlg::OnKillFocusStageNo() {
  CheckItemValue(kStageNoId, 1);
  const std::string stageNo = getText(kStageNoId);
  // A non-blank stage number that does not start like a number shows message 4011; the text is
  // kept.
  if (!IsBlankText(stageNo) && !StartsLikeNumber(stageNo)) plat::messageBox(4011);
  const GridState& s = grid_.state();
  if (s.currentColumn >= 1 && s.currentColumn <= kStages) {
    grid_.UpdateSelectedFromFields();
    grid_.KeyFieldLeft();
  } else {
    grid_.OnKillFocusField(kStageNoId);  // none current: a stored stage's number shows it
  }
  grid_.UpdateAddButton();
  // Scrolling back by the current top index returns the grid to its first row.
  scrollGridBy(-grid_.list().geometry.topIndex);
}

void CConsolidationStageDlg::OnKillFocusSrt() {
  CheckItemValue(kSrtId, trxun::kStageFields);
  const GridState& s = grid_.state();
  if (s.currentColumn >= 1 && s.currentColumn <= kStages) grid_.UpdateSelectedFromFields();
  // Leaving Srt scrolls five rows down while the top row is under 5: top 0 becomes 5, but top 7
  // stays and only the labels are realigned.
  if (grid_.list().geometry.topIndex < 5) scrollGridBy(5);
  else grid_.AlignLabelList();
}

}  // namespace vemtra
