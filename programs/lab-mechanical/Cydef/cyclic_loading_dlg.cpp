/*
 * Runs dialog 141, where the loading cycles of one stage are edited in a 10-row, 8-column grid
 * keyed by cycle number. The cycles come in as a packed cycle text, which is loaded into the grid
 * when the dialog starts. On OK, the grid's rows are packed back into the same format, sorted and
 * padded to ten cycles. GivenText notes the text as it was given so that an unchanged grid hands
 * back the original. A hidden edit control carries the cycle text, and the auto-increment flag
 * proposes each next cycle number both in the entry field and in a new grid cell.
 */
#include "programs/lab-mechanical/Cydef/cyclic_loading_dlg.h"


#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"

namespace vemtra {

namespace {

struct Column {
  const char* heading;
  const char* formLabel;
  int control;
};

const Column kColumns[CCyclicLoadingDlg::kFields] = {
    {"ｻｲｸﾙ", "サイクル", 1000}, {"σd", "σd", 1001}, {"τd", "τd", 1002},   {"εa", "εa", 1003},
    {"γ", "γ", 1004},           {"Eeq", "Eeq", 1005}, {"Geq", "Geq", 1006}, {"h", "h", 1007},
};

GridProfile cycleProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = CCyclicLoadingDlg::kRows;
  p.fields = CCyclicLoadingDlg::kFields;
  // Columns 1 to 7 are edited in place.
  for (int k = 1; k <= CCyclicLoadingDlg::kFields; ++k) {
    // Column 8 (h) gets kind 0, column 7 gets kind 2 and the rest kind 1. Together with
    // dblClickNeedsEditKind, this means the last column can only be edited through its entry
    // field.
    const int kind = k < 7 ? 1 : k == 7 ? 2 : 0;
    p.columns.push_back({kind, kColumns[k - 1].control, 50, kColumns[k - 1].heading});
  }
  p.keyKind = KeyKind::Integer;
  p.keyField = 1;
  // A cycle number beyond the range is refused in a cell as in the entry.
  p.keyRules = {{.field = 1, .min = 0, .max = 999, .checkedInCell = true}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "サイクル";
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.firstField = CCyclicLoadingDlg::kCycleNo;
  p.addToggleField = CCyclicLoadingDlg::kCycleNo;
  p.defaultTextFields = {1};
  p.dblClickNeedsEditKind = true;  // the last column only through its field
  return p;
}

const GridProfile& cycleGridProfile() {
  // The profile is built once, on first use, and shared by every dialog instance.
  static const GridProfile profile = cycleProfile();
  return profile;
}

}  // namespace

const ReadingsLayout& CCyclicLoadingDlg::Layout() {
  static const ReadingsLayout layout = [] {
    ReadingsLayout l;
    l.fieldsPerGroup = kFields;
    l.keyField = 1;
    l.keyNumber = KeyNumber::Integer;
    l.unkeyed = UnkeyedReadings::Last;
    // Blank cycle groups in the text are not loaded as grid rows.
    l.loadBlankGroups = false;
    return l;
  }();
  return layout;
}

std::string CCyclicLoadingDlg::PackCycleText(const std::vector<Reading>& rows) {
  std::string text = StoreReadings(rows, Layout());
  const size_t cycles = SortReadings(rows, Layout()).size();
  // Each missing cycle is written as eight empty fields. For example, three stored cycles get
  // seven groups of eight commas, 56 in all. With ten or more cycles nothing is added.
  for (size_t c = cycles; c < static_cast<size_t>(kRows); ++c) text += std::string(kFields, ',');
  return text;
}

CCyclicLoadingDlg::CCyclicLoadingDlg() : plat::Dialog(141), grid_(*this, cycleGridProfile()) {
  using plat::Notify;
  bind(1064, Notify::Click, [this] { OnButtonAdd(); });
  // The check box state is mirrored into m_bAutoIncrement, which OnButtonAdd and proposedCycleNo
  // both read.
  bind(kAutoIncrement, Notify::Click, [this] { m_bAutoIncrement = getCheck(kAutoIncrement) == 1 ? 1 : 0; });
  grid_.hooks.defaultCellText = [this](int row, int column) { return proposedCycleNo(row, column); };
  // added_ lets OnButtonAdd tell whether the grid actually stored a record.
  grid_.hooks.afterRecordStored = [this] { added_ = true; };
}

void CCyclicLoadingDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "載荷段階 > 繰り返し載荷";
  // With eight 50-wide columns the list is 424 wide and 22 + 10 × 17 + 6 = 198 high, so the dialog
  // is 452 wide.
  const int listTop = 40, listWidth = kFields * 50 + 24, listHeight = 22 + kRows * 17 + 6;
  const int width = 12 + listWidth + 16;
  plat::Layout out = {
      {ControlKind::Static, -1, "載荷段階", 12, 13, 60, 17},
      {ControlKind::Edit, kStageNo, "", 76, 10, 60, 21, st::ReadOnly},
      {ControlKind::Edit, kCycleText, "", 150, 10, 20, 21, st::Hidden},
  };
  layout_parts::dialogGrid(out, grid_.profile(), 12, listTop, width, 0, listWidth, listHeight, 50);
  int y = listTop + listHeight + 14;
  for (int k = 0; k < kFields; ++k) {
    // The fields are laid out four per row, 110 apart, with rows 26 apart. For example, field 5
    // sits at x = 122 on the second row, which is why y later advances by two rows.
    const int x = 12 + (k % 4) * 110, yy = y + (k / 4) * 26;
    out.push_back({ControlKind::Static, -1, kColumns[k].formLabel, x, yy + 3, 48, 17});
    out.push_back({ControlKind::Edit, kColumns[k].control, "", x + 50, yy, 56, 21});
  }
  y += 2 * 26 + 4;
  out.push_back({ControlKind::CheckBox, kAutoIncrement, "自動増分", 12, y + 4, 90, 17});
  const int by = y + 30;
  layout_parts::rowRecordButtons(out, grid_.profile(), 12, by);
  // OK and Cancel are placed from the right edge: with the 452 width they start at x = 280 and x =
  // 364.
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by, 76, 25});
  rect = {0, 0, width, by + 25 + 16};
  createControls(out);
}

bool CCyclicLoadingDlg::onInitDialog() {
  setText(kStageNo, m_strStageNo);
  setTextSilently(kCycleText, m_strCycleText);
  // More cycles than rows are reported by the grid's load.
  const LoadedReadings loaded = LoadReadings(m_strCycleText, Layout());
  grid_.StartUp(GridRecords(loaded.readings.begin(), loaded.readings.end()));
  setCheck(kAutoIncrement, m_bAutoIncrement ? 1 : 0);
  // The original text, its repacked form and whether every cycle fit in the grid are all recorded,
  // so that HandBack can return the original text when nothing was edited.
  given_.Note(m_strCycleText, CyclesText(), AllShown(loaded, grid_.profile().records));
  return true;
}

std::string CCyclicLoadingDlg::CyclesText() const {
  std::vector<Reading> rows;
  for (int r = 1; r <= grid_.GetLastUsedRow(); ++r) {
    Reading row;
    for (int k = 1; k <= kFields; ++k) row.push_back(grid_.Field(r, k));
    rows.push_back(std::move(row));
  }
  return PackCycleText(rows);
}

void CCyclicLoadingDlg::PackCycles() {
  // The text goes through the hidden control and is then read back, so m_strCycleText always holds
  // exactly what the control shows.
  setTextSilently(kCycleText, given_.HandBack(CyclesText()));
  m_strCycleText = getText(kCycleText);
}

void CCyclicLoadingDlg::onOK() {
  if (!grid_.OnOK()) return;  // a cell was being edited: only the editing ends
  PackCycles();
  endDialog(plat::IDOK);
}

void CCyclicLoadingDlg::onCancel() {
  if (grid_.OnCancel()) endDialog(plat::IDCANCEL);
}

void CCyclicLoadingDlg::OnButtonAdd() {
  // The cycle number is read before the add, so the increment starts from the number that was just
  // stored.
  const std::string cycleNo = getText(kCycleNo);
  added_ = false;
  grid_.OnButtonAdd();
  if (!added_) return;
  if (m_bAutoIncrement) {
    setText(kCycleNo, std::to_string(TextToInt(cycleNo) + 1));
    // Focus moves to the σd field, ready for the next cycle's values.
    setFocus(kColumns[1].control);
  }
}

std::string CCyclicLoadingDlg::proposedCycleNo(int row, int column) const {
  // A number is only proposed for the cycle column, below the first row, and only while
  // auto-increment is on. For example, row 3 under a row 2 of "7" gets "8".
  if (column != 1 || row <= 1 || !m_bAutoIncrement) return {};
  const std::string before = grid_.Field(row - 1, 1);
  if (!StartsLikeNumber(before)) return {};
  return std::to_string(TextToInt(before) + 1LL);  // INT_MAX + 1 without overflow
}

}  // namespace vemtra
