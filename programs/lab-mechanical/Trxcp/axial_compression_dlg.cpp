/*
 * A dialog for the axial-compression readings of one specimen, one reading per grid row across
 * fifteen fields, keyed and sorted by axial strain εa. The caller fills m_strReadings before the
 * dialog runs; onInitDialog parses it with Layout() into the grid, and CollectReadings stores the
 * grid's used rows back into it on OK. The dialog binds each field's kill-focus itself and passes
 * it to the grid. Two radio buttons choose whether the axial reading or ΔH is entered.
 */
#include "programs/lab-mechanical/Trxcp/axial_compression_dlg.h"

#include <algorithm>

#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// One field of a reading: its grid column heading, its entry control, the caption over that entry
// and its grid column width in pixels.
struct Field {
  const char* heading;
  int control;
  const char* label;
  int width;
};

// Entry k is grid field k, so the sixth, εa, is the key field in both the grid profile and
// Layout().
const Field kFieldTable[CAxialCompressionDlg::kFields] = {
    {"年月日", 1002, "測定年月日", 66}, {"時刻", 1003, "測定時刻", 46},   {"時間", 1005, "経過時間t", 46},
    {"hr", 1006, "軸変位量 読み", 44}, {"ΔH", 1007, "軸変位量 ΔH", 45}, {"εa", 1010, "軸ひずみ εa", 45},
    {"wr", 1011, "荷重計 wr", 45},     {"P", 1012, "軸圧縮力 P", 45},   {"σ.-σ", 1013, "主応力差 σ.-σ", 48},
    {"ur", 1014, "間隙水圧計　ur", 44}, {"vr", 1015, "体積変化計　vr", 44}, {"u", 1000, "u", 44},
    {"ΔV", 1001, "ΔV", 44},            {"ue", 1004, "ue", 44},          {"εv", 1008, "εv", 44},
};

GridProfile makeGridProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = CAxialCompressionDlg::kRows;
  p.fields = CAxialCompressionDlg::kFields;
  for (int k = 1; k <= CAxialCompressionDlg::kFields; ++k) {
    const Field& f = kFieldTable[k - 1];
    p.columns.push_back({k == CAxialCompressionDlg::kFields ? 2 : 1, f.control, f.width, f.heading});
  }
  p.keyKind = KeyKind::Real;
  p.keyField = 6;
  p.keyRules = {{6, true, true, -100}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "軸ひずみεa";
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.firstField = 1003;
  // The measuring date keeps its text when the entries are cleared.
  p.keepOnClear = {CAxialCompressionDlg::kDate};
  // The fields' kill-focus handlers are the dialog's own.
  p.bindFieldSync = false;
  return p;
}

}  // namespace

const ReadingsLayout& CAxialCompressionDlg::Layout() {
  static const ReadingsLayout layout = [] {
    ReadingsLayout l;
    l.fieldsPerGroup = kFields;
    l.keyField = 6;
    l.keyNumber = KeyNumber::Real;
    l.unkeyed = UnkeyedReadings::Last;
    l.colonFieldsOnStore = {2};
    l.loadBlankGroups = false;
    l.maxReadings = 0;  // the grid reports what it cannot show
    return l;
  }();
  return layout;
}

CAxialCompressionDlg::CAxialCompressionDlg(const std::string& captionPrefix)
    : plat::Dialog(133), captionPrefix_(captionPrefix), gridProfile_(makeGridProfile()) {
  // grid_ is built in the body, once gridProfile_ is set, and takes that member profile.
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  GuardReadingEntries(*grid_);  // a comma, double quote or "$" is refused at entry
  using plat::Notify;
  for (const Field& f : kFieldTable) {
    const int id = f.control;
    // Because bindFieldSync is false, this is the only kill-focus binding each field gets.
    bind(id, Notify::KillFocus, [this, id] { OnKillFocusField(id); });
  }
  bind(kReadingRadio, Notify::Click, [this] { OnClickedRadio(true); });
  bind(kDisplacementRadio, Notify::Click, [this] { OnClickedRadio(false); });
}

CAxialCompressionDlg::~CAxialCompressionDlg() = default;

void CAxialCompressionDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = captionPrefix_ + "> 供試体 > 軸圧縮過程";
  // The grid's width is 24 plus the column widths: 24 + 694 = 718, and the dialog is 742 wide.
  int gridWidth = 24;
  for (const Field& f : kFieldTable) gridWidth += f.width;
  const int width = gridWidth + 24;
  plat::Layout out = {
      {ControlKind::Static, -1, "供試体No", 12, 14, 60, 18},
      {ControlKind::Edit, kSpecimenNo, "", 74, 12, 80, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Static, -1, "・軸ひずみ\n εaで ｿｰﾄ", 170, 8, 90, 30},
      {ControlKind::Edit, kReadingsText, "", 280, 12, 10, 10, st::Hidden},
  };
  layout_parts::rowGridFrameLast(out, gridProfile_, 12, 44, gridWidth, 300, 60, 4, 6);
  // The entry fields, six to a row.
  const int top = 356;
  for (int k = 0; k < kFields; ++k) {
    // Six entries to a row, 118 apart: entry k = 7 lands at x 130, y 402. The fifteen entries fill
    // three rows, so the buttons sit at top + 3 * 46 + 6 = 500.
    const int x = 12 + (k % 6) * 118, y = top + (k / 6) * 46;
    if (kFieldTable[k].control == kReading) {
      // The radio buttons beside 読み and ΔH are one group, one stop in the
      // tab order, before the two fields they choose between.
      out.push_back({ControlKind::RadioButton, kReadingRadio, "", x, y + 20, 16, 17, st::Group});
      // The second radio goes one slot to the right, where the entry after the reading, ΔH, is
      // laid out.
      out.push_back({ControlKind::RadioButton, kDisplacementRadio, "", x + 118, y + 20, 16, 17});
    }
    out.push_back({ControlKind::Static, -1, kFieldTable[k].label, x, y, 112, 17});
    out.push_back({ControlKind::Edit, kFieldTable[k].control, "", x + 16, y + 18, 84, 21});
  }
  out.push_back({ControlKind::Static, -1, "軸ひずみεa", 300, 14, 100, 17});
  const int by = top + 3 * 46 + 6;
  layout_parts::rowRecordButtons(out, gridProfile_, 12, by);
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by, 76, 25});
  // The height runs to 16 below the buttons: 500 + 25 + 16 = 541.
  rect = {0, 0, width, by + 25 + 16};
  createControls(out);
}

bool CAxialCompressionDlg::onInitDialog() {
  const LoadedReadings loaded = LoadReadings(m_strReadings, Layout());
  GridRecords records(loaded.readings.begin(), loaded.readings.end());
  grid_->CreateGrid();
  grid_->LoadRecords(records);  // readings beyond the rows are reported
  grid_->FinishStartUp();
  setTextSilently(kSpecimenNo, m_strSpecimenNo);
  setTextSilently(kReadingsText, m_strReadings);
  // Start with displacement chosen and the reading entry disabled, as after OnClickedRadio(false)
  // but without moving focus.
  setCheck(kDisplacementRadio, 1);
  setCheck(kReadingRadio, 0);
  enable(kReading, false);
  // The date entry takes the first reading's first field only when that field starts like a
  // number.
  if (!loaded.readings.empty() && StartsLikeNumber(loaded.readings.front()[0]))
    setTextSilently(kDate, loaded.readings.front()[0]);
  // given_ notes the text handed in, its re-stored form and whether every reading fit the grid's
  // rows. CollectReadings later passes the new text through given_.HandBack.
  given_.Note(m_strReadings, StoreReadings(grid_->UsedRows(), Layout()), AllShown(loaded, grid_->profile().records));
  return true;
}

void CAxialCompressionDlg::OnClickedRadio(bool reading) {
  // Both checks are set by hand so that exactly one radio is on. Only the chosen entry is enabled
  // and focused.
  setCheck(kReadingRadio, reading ? 1 : 0);
  setCheck(kDisplacementRadio, reading ? 0 : 1);
  enable(kReading, reading);
  enable(kDisplacement, !reading);
  setFocus(reading ? kReading : kDisplacement);
}

void CAxialCompressionDlg::OnKillFocusField(int id) {
  // With a row current the row takes the fields; with none, a stored εa
  // typed shows its reading all the same (and add goes off).
  grid_->OnKillFocusField(id);
  grid_->UpdateAddButton();
}

void CAxialCompressionDlg::CollectReadings() {
  const std::vector<Reading> rows = grid_->UsedRows();
  m_strReadings = given_.HandBack(StoreReadings(rows, Layout()));
  setTextSilently(kReadingsText, m_strReadings);
}

void CAxialCompressionDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  CollectReadings();
  // The grid's change count is cleared once its rows are in m_strReadings.
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CAxialCompressionDlg::onCancel() {
  // Cancel closes the dialog only when the grid's OnCancel returns true.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

}  // namespace vemtra
