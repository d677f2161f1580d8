/*
 * Edits one specimen's loading stages in a column-records grid and converts them to and from the
 * specimen's loading text. On start-up StagesOfText cuts the text into 92-field stages and folds
 * each stage's 80 cycle fields into one cell, so a stage becomes a 13-item column. On OK,
 * PackStages reverses this: it sorts the used columns by integer stage number and pads the cycles
 * back to ten of eight fields. The cycle cell is edited only through CCyclicLoadingDlg, and that
 * dialog's auto-increment state travels in a hidden edit. Grid hooks propose the next stage
 * number, note a stored record and refresh the cycle summary.
 */
#include "programs/lab-mechanical/Cydef/loading_stage_dlg.h"

#include <cstdio>
#include <cstdlib>

#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Cydef/cyclic_loading_dlg.h"
#include "programs/lab-mechanical/Cydef/specimen_tables.h"

namespace vemtra {

using namespace cydef;

namespace {

struct Item {
  const char* gridLabel;  // row label in the label list
  const char* formLabel;  // label of the entry field
  int control;
};

// Entry k is grid row k and field k of a column, and its control is the matching entry field. The
// last entry has no form label because the cycle text sits in a hidden edit and is shown only
// through the summary.
const Item kItemTable[CLoadingStageDlg::kItems] = {
    {"段階", "載荷段階", 1000}, {"ΔHn", "ΔHn", 1001}, {"ΔVn", "ΔVn", 1002}, {"Hn", "Hn", 1003},
    {"Dn", "Dn", 1004},         {"Don", "Don", 1005}, {"Din", "Din", 1006}, {"Vn", "Vn", 1007},
    {"An", "An", 1008},         {"en", "ｅn", 1009},  {"ΔHn", "ΔHn", 1015}, {"ΔVn", "ΔVn", 1010},
    {"繰返し載荷", "", CLoadingStageDlg::kCycleText},
};

GridProfile stageProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = CLoadingStageDlg::kStages;
  p.fields = CLoadingStageDlg::kItems;
  for (int k = 1; k <= CLoadingStageDlg::kItems; ++k) {
    // Traced: k=13 (the cycle text) gives kind 0, k=12 (ΔVn after loading) gives kind 2, and every
    // other row gives kind 1.
    const int kind = k == CLoadingStageDlg::kItems ? 0 : k == CLoadingStageDlg::kItems - 1 ? 2 : 1;
    p.columns.push_back({kind, kItemTable[k - 1].control, 1, kItemTable[k - 1].gridLabel});
  }
  for (int c = 1; c <= CLoadingStageDlg::kStages; ++c) {
    char heading[16];
    // Stages 1 to 14 are headed by their number in two places (" 1", " 14"). Stages 15 to 20 are
    // bracketed, as in " (15)". The 16-byte buffer holds either form.
    std::snprintf(heading, sizeof heading, c <= 14 ? " %2d" : " (%d)", c);
    p.recordHeadings.push_back(heading);
  }
  p.recordWidth = 60;
  p.labelHeading = "項目";
  p.labelWidth = 76;  // "繰返し載荷" whole
  p.keyKind = KeyKind::Integer;
  p.keyField = 1;
  // The stages are kept as integers: a fraction or a number beyond the
  // range is refused, typed into the entry or into a cell.
  p.keyRules = {{.field = 1, .min = 0, .max = 999, .whole = true, .checkedInCell = true}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "載荷段階";
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.deleteQuestion = 1013;
  p.firstField = CLoadingStageDlg::kStageNo;
  p.addToggleField = CLoadingStageDlg::kStageNo;
  p.addToggleToTop = true;
  p.defaultTextFields = {1};
  p.dblClickNeedsEditKind = true;
  p.messageField = CLoadingStageDlg::kItems;
  p.messageFieldNumber = 134;
  // A stage without a number would be lost with its cycles: OK refuses it,
  // naming its column (906), until the user numbers it or empties it.
  p.usedRecordKey = {{1}, true, {}, 906};
  return p;
}

const GridProfile& stageGridProfile() {
  // Built on the first call only, so every loading-stage dialog gets the same profile object.
  static const GridProfile profile = stageProfile();
  return profile;
}

// The ascending order of the stages: by the integer value of the stage
// number, equal numbers in their column order.
const RecordOrder& stageOrder() {
  static const RecordOrder order = [] {
    RecordOrder o;
    RecordKey key;
    key.field = 1;
    key.number = KeyNumber::Integer;
    o.keys = {key};
    // With LeftOut, a column whose stage number gives no key does not appear in the ordered result
    // at all.
    o.unkeyed = UnkeyedReadings::LeftOut;
    return o;
  }();
  return order;
}

// Only the first character is checked: "12a", "-" and ".5" pass, while "" and "x1" fail. The value
// itself is converted later by TextToInt.
bool startsLikeNumber(const std::string& s) {
  if (s.empty()) return false;
  const char c = s[0];
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

CLoadingStageDlg::CLoadingStageDlg() : plat::Dialog(133), grid_(*this, stageGridProfile()) {
  using plat::Notify;
  bind(1064, Notify::Click, [this] { OnButtonAdd(); });
  // The member mirrors the check box on each click, so proposedStageNo and OnButtonAdd read the
  // member and not the control.
  bind(kAutoIncrement, Notify::Click, [this] { m_bAutoIncrement = getCheck(kAutoIncrement) == 1 ? 1 : 0; });
  bind(kCycleButton, Notify::Click, [this] { OnButtonCycles(); });
  // The hooks tie the grid to this dialog. An empty cell asks proposedStageNo for its text, a
  // stored record sets added_ for OnButtonAdd, and after a copy the summary is recomputed from the
  // hidden cycle text.
  grid_.hooks.defaultCellText = [this](int row, int column) { return proposedStageNo(row, column); };
  grid_.hooks.afterRecordStored = [this] { added_ = true; };
  grid_.hooks.afterCopy = [this](int, int) { refreshCycleSummary(); };
}

std::vector<Reading> CLoadingStageDlg::StagesOfText(const std::string& text) {
  const std::vector<std::string> fields = SplitCommaFields(text);
  std::vector<Reading> stages;
  // Walks the fields 92 at a time, and resize pads a short last stage with empty fields. For
  // example, 100 fields give two stages, the second holding 8 read fields and 84 empty ones.
  for (size_t at = 0; at < fields.size(); at += kStageFields) {
    Reading stage(fields.begin() + static_cast<long>(at),
                  fields.begin() + static_cast<long>(std::min(fields.size(), at + kStageFields)));
    stage.resize(kStageFields);
    // Skips a stage whose number field is empty or not number-like, such as one made of trailing
    // empty fields.
    if (!startsLikeNumber(stage[0])) continue;
    Reading column(stage.begin(), stage.begin() + kStageValues);
    std::string cycles;
    // The 80 cycle fields become a single cell value, each field passed through PackCommaField and
    // followed by a comma.
    for (int f = kStageValues; f < kStageFields; ++f) cycles += PackCommaField(stage[f]) + ",";
    column.push_back(cycles);
    stages.push_back(std::move(column));
  }
  return stages;
}

std::string CLoadingStageDlg::CycleSummary(const std::string& cycleText) {
  const std::vector<std::string> fields = SplitCommaFields(cycleText);
  std::string numbers;
  // Steps eight fields at a time and reads only each cycle's first field, for at most ten cycles.
  // If cycle 1 starts with "1", cycle 2 with "5" and the rest are empty, the result is "サイクル:1 5
  // ".
  for (size_t f = 0; f < fields.size() && f < static_cast<size_t>(kCycles * kCycleValues); f += kCycleValues)
    if (!fields[f].empty()) numbers += fields[f] + " ";
  return numbers.empty() ? std::string() : "サイクル:" + numbers;
}

void CLoadingStageDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Cydef > 供試体 > 載荷";
  const int labelLeft = 12, labelWidth = 80, listTop = 40;
  // The list is sized for ten columns of the profile's recordWidth of 60 plus 22, which is half of
  // the 20 stage columns.
  const int listLeft = labelLeft + labelWidth, listWidth = 10 * 60 + 22;
  // 22 + 13 × 17 + 22 = 265: one 17-high line per item between two 22-high margins.
  const int listHeight = 22 + kItems * 17 + 22;
  const int width = listLeft + listWidth + 16;
  plat::Layout out = {
      {ControlKind::Static, -1, "供試体No", 12, 13, 60, 17},
      {ControlKind::Edit, kSpecimenNo, "", 76, 10, 80, 21, st::ReadOnly},
      {ControlKind::Edit, kLoadingText, "", 170, 10, 20, 21, st::Hidden},
      {ControlKind::Edit, kCycleAutoState, "", 194, 10, 20, 21, st::Hidden},
      {ControlKind::Edit, kCycleText, "", 218, 10, 20, 21, st::Hidden},
  };
  layout_parts::dialogGrid(out, grid_.profile(), labelLeft, listTop, width, labelWidth, listWidth, listHeight, 60);
  // The items: the stage number, the state before the cyclic loading, the
  // changes after it.
  int y = listTop + listHeight + 14;
  out.push_back({ControlKind::Static, -1, "載荷段階", 12, y + 3, 60, 17});
  out.push_back({ControlKind::Edit, kStageNo, "", 76, y, 60, 21});
  out.push_back({ControlKind::CheckBox, kAutoIncrement, "自動増分", 150, y + 2, 90, 17});
  y += 42;
  out.push_back({ControlKind::GroupBox, -1, "", 8, y - 16, width - 16, 74});
  // Items 2 to 10 go in two rows of five, 128 apart. For example, k=7 (i=5) starts the second row
  // at x=16, 26 below the first.
  for (int k = 2; k <= 10; ++k) {
    const int i = k - 2, x = 16 + (i % 5) * 128, yy = y + 4 + (i / 5) * 26;
    out.push_back({ControlKind::Static, -1, kItemTable[k - 1].formLabel, x, yy + 3, 40, 17});
    out.push_back({ControlKind::Edit, kItemTable[k - 1].control, "", x + 42, yy, 76, 21});
  }
  y += 80;
  out.push_back({ControlKind::GroupBox, -1, "", 8, y - 20, 280, 46});
  // Items 11 and 12 sit side by side, 134 apart, left of the cycle button.
  for (int k = 11; k <= 12; ++k) {
    const int x = 16 + (k - 11) * 134;
    out.push_back({ControlKind::Static, -1, kItemTable[k - 1].formLabel, x, y + 3, 40, 17});
    out.push_back({ControlKind::Edit, kItemTable[k - 1].control, "", x + 42, y, 80, 21});
  }
  out.push_back({ControlKind::Button, kCycleButton, "繰返し載荷", 300, y - 1, 90, 25});
  out.push_back(
      {ControlKind::Edit, kCycleSummary, "", 396, y, width - 412, 21, st::ReadOnly | st::NoTabStop | st::Preview});
  const int by = y + 40;
  out.push_back({ControlKind::Button, 1064, "追加", 12, by, 64, 25});
  out.push_back({ControlKind::Button, 1065, "上書き", 84, by, 64, 25});
  out.push_back({ControlKind::Button, 1068, "列 削除", 156, by, 64, 25});
  // The move buttons are created hidden, although the grid profile still names them.
  out.push_back({ControlKind::Button, 1104, "←", 236, by, 36, 25, st::Hidden});
  out.push_back({ControlKind::Button, 1105, "→", 276, by, 36, 25, st::Hidden});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by, 76, 25});
  rect = {0, 0, width, by + 25 + 16};
  createControls(out);
}

bool CLoadingStageDlg::onInitDialog() {
  setText(kSpecimenNo, m_strSpecimenNo);
  setTextSilently(kLoadingText, m_strLoadingText);
  // The flag goes in as text, so OnButtonCycles and onOK can read it back with atoi.
  setTextSilently(kCycleAutoState, std::to_string(m_bCycleAutoIncrement));
  // More stages than columns are reported by the grid's load.
  const std::vector<Reading> stages = StagesOfText(m_strLoadingText);
  grid_.StartUp(GridRecords(stages.begin(), stages.end()));
  setCheck(kAutoIncrement, m_bAutoIncrement ? 1 : 0);
  return true;
}

void CLoadingStageDlg::PackStages() {
  std::vector<Reading> columns;
  // Reads only the columns up to the last used one, each as its 13 fields in row order.
  for (int c = 1; c <= grid_.GetLastUsedColumn(); ++c) {
    Reading r;
    for (int k = 1; k <= kItems; ++k) r.push_back(grid_.Field(c, k));
    columns.push_back(std::move(r));
  }
  std::string text;
  for (const Reading& stage : OrderRecords(columns, stageOrder())) {
    // The stage number is written as TextToInt of the cell, so the stored text always holds an
    // integer.
    text += std::to_string(TextToInt(stage[0])) + ",";
    for (int k = 2; k <= kStageValues; ++k) text += PackCommaField(stage[k - 1]) + ",";
    // The cycle cell is split again and cut or padded to exactly 80 fields, so each stage keeps 12
    // value fields and 80 cycle fields whatever the cell held.
    std::vector<std::string> cycles = SplitCommaFields(stage[kItems - 1]);
    cycles.resize(kCycles * kCycleValues);
    text += JoinCommaFields(cycles);
  }
  setTextSilently(kLoadingText, text);
  // The caller (CSpecimenDlg::EditPart) reads the member once the dialog ends.
  m_strLoadingText = text;
}

void CLoadingStageDlg::onOK() {
  // A cell being edited (only the editing ends), or a stage without its number (told).
  if (!grid_.OnOK()) return;
  PackStages();
  // Reads the state that OnButtonCycles wrote to the hidden edit. After a cancel, the member keeps
  // the value it was given.
  m_bCycleAutoIncrement = std::atoi(getText(kCycleAutoState).c_str());
  endDialog(plat::IDOK);
}

void CLoadingStageDlg::onCancel() {
  if (grid_.OnCancel()) endDialog(plat::IDCANCEL);
}

void CLoadingStageDlg::OnButtonAdd() {
  // Read before the add, so the proposed next number follows the number that was typed.
  const std::string stageNo = getText(kStageNo);
  added_ = false;
  // added_ is cleared first and set only by the afterRecordStored hook, so a refused add leaves
  // the entry as it was.
  grid_.OnButtonAdd();
  if (!added_) return;
  // The added column stays highlighted, but no item of it is current: the
  // fields now hold the next stage, so leaving the stage number enables add
  // again instead of leaving the entry with nowhere to go.
  grid_.state().currentRow = 0;
  if (m_bAutoIncrement) {
    // For example, adding stage "7" puts "8" in the entry and moves the focus to ΔHn, the second
    // item.
    setText(kStageNo, std::to_string(TextToInt(stageNo) + 1));
    setFocus(kItemTable[1].control);
  }
}

std::string CLoadingStageDlg::proposedStageNo(int row, int column) const {
  // Proposes a number only for row 1 of a column after the first, and only with auto increment on.
  // For example, column 4 next to a column 3 holding "12" gets "13".
  if (row != 1 || column <= 1 || !m_bAutoIncrement) return {};
  const std::string before = grid_.Field(column - 1, 1);
  if (!StartsLikeNumber(before)) return {};
  return std::to_string(TextToInt(before) + 1LL);  // INT_MAX + 1 without overflow
}

void CLoadingStageDlg::refreshCycleSummary() { setText(kCycleSummary, CycleSummary(getText(kCycleText))); }

void CLoadingStageDlg::OnButtonCycles() {
  CCyclicLoadingDlg dlg;
  dlg.m_strStageNo = getText(kStageNo);
  // The cycle dialog gets the stage number and cycle text currently in the entry, plus its own
  // remembered auto state.
  dlg.m_strCycleText = getText(kCycleText);
  dlg.m_bAutoIncrement = std::atoi(getText(kCycleAutoState).c_str());
  if (dlg.doModal() != plat::IDOK) return;
  // Reached only on OK, so a cancelled cycle dialog leaves the hidden state unchanged.
  setTextSilently(kCycleAutoState, std::to_string(dlg.m_bAutoIncrement));
  // Cycles handed back unchanged were only looked at.
  if (grid_.TakeDialogText(kCycleText, dlg.m_strCycleText) != CListGrid::DialogText::Unchanged) refreshCycleSummary();
}

}  // namespace vemtra
