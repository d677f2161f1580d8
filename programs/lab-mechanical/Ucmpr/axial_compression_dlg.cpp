/*
 * The dialog edits the compression steps of one specimen in an 80-row, five-field grid keyed by
 * ΔH. The steps are loaded from m_strReadings at start-up and packed back into it on OK. Layout()
 * fixes how the readings text splits into steps, and makeGridProfile() sets the grid's columns,
 * key rules and record buttons. The constructor binds each entry field's kill-focus and the preset
 * list's selection to handlers that forward to the grid. given_ records the text as given at
 * start-up, and OK passes the final packed text through it.
 */
#include "programs/lab-mechanical/Ucmpr/axial_compression_dlg.h"

#include <cstdio>

#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"

namespace vemtra::ucmpr {

namespace {

// One grid column: the entry edit bound to it and its heading, used for the grid column, the label
// above the edit and the kill-focus binding.
struct Field {
  int control;
  const char* heading;
};

// The order here is the grid field order, so ΔH (control 1002, kDeltaH) is field 1, the key.
const Field kFieldTable[CAxialCompressionDlg::kFields] = {
    {1002, "圧縮量ΔH"}, {1003, "ひずみε"}, {1005, "読みR"}, {1006, "圧縮力P"}, {1007, "圧縮応力σ"},
};

GridProfile makeGridProfile() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = CAxialCompressionDlg::kRows;
  p.fields = CAxialCompressionDlg::kFields;
  // Every column is 72 wide, the width create() assumes when it computes gridWidth.
  for (const Field& f : kFieldTable) p.columns.push_back({1, f.control, 72, f.heading});
  p.keyKind = KeyKind::Real;
  p.keyField = 1;
  // An out-of-range ΔH is reported with string 4012 from the program's string table.
  p.keyRules = {{1, true, true, -2}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "圧縮量ΔH";
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.firstField = CAxialCompressionDlg::kDeltaH;
  // The fields' kill-focus handlers are the dialog's own.
  p.bindFieldSync = false;
  return p;
}

}  // namespace

// The layout is built once, on the first call, and shared by loading and packing.
const ReadingsLayout& CAxialCompressionDlg::Layout() {
  static const ReadingsLayout layout = [] {
    ReadingsLayout l;
    l.fieldsPerGroup = kFields;
    l.keyField = 1;
    l.keyNumber = KeyNumber::Real;
    // The steps are taken by a search from the first step left: an empty ΔH
  // there counts as 0, a later one never wins the search.
  l.unkeyed = UnkeyedReadings::ZeroWhenFirst;
    l.loadBlankGroups = false;
    l.maxReadings = 0;  // the grid reports what it cannot show
    return l;
  }();
  return layout;
}

// The step is 0.02 while x is below 1 and 0.04 after that. The 2.001 bound lets the value near 2
// through despite accumulated floating-point error, giving 0.00, 0.02, … up to 2.00.
std::vector<std::string> CAxialCompressionDlg::PresetTexts() {
  std::vector<std::string> texts;
  char buf[32];
  for (double x = 0; x <= 2.001; x += x < 1 ? 0.02 : 0.04) {
    std::snprintf(buf, sizeof buf, "%.2f", x);
    texts.emplace_back(buf);
  }
  return texts;
}

// gridProfile_ is declared before grid_, so it is already built when the grid takes a reference to
// it here.
CAxialCompressionDlg::CAxialCompressionDlg() : plat::Dialog(131), gridProfile_(makeGridProfile()) {
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  GuardReadingEntries(*grid_);  // a comma, double quote or "$" is refused at entry
  using plat::Notify;
  for (const Field& f : kFieldTable) {
    const int id = f.control;
    // id is captured by value, so each lambda forwards its own control's id.
    bind(id, Notify::KillFocus, [this, id] { OnKillFocusField(id); });
  }
  bind(kPresetList, Notify::SelChange, [this] { OnSelChangePresetList(); });
}

CAxialCompressionDlg::~CAxialCompressionDlg() = default;

void CAxialCompressionDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Ucmpr > 軸圧縮過程";
  // Five 72-wide columns plus 24 gives 384.
  const int gridWidth = 5 * 72 + 24;
  const int gx = 112;
  plat::Layout out = {
      {ControlKind::Static, -1, "供試体No", 12, 14, 60, 18},
      {ControlKind::Edit, kSpecimenNo, "", 74, 12, 80, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Static, -1, "・圧縮量ΔHで ｿｰﾄ", 170, 14, 140, 18},
      {ControlKind::Edit, kReadingsText, "", 320, 12, 10, 10, st::Hidden},
      {ControlKind::Static, -1, "ΔH", 12, 44, 60, 18},
      // The steps down to the record buttons' row.
      {ControlKind::ListBox, kPresetList, "", 12, 64, 70, 385},
      {ControlKind::Static, -1, "→", 86, 380, 20, 18},
      {ControlKind::ListView, gridProfile_.listId, "", gx, 44, gridWidth, 320},
      {ControlKind::Edit, gridProfile_.editorId, "", gx, 44, 60, 17, st::Hidden},
      {ControlKind::GroupBox, gridProfile_.frameId, "", gx - 4, 38, gridWidth + 8, 330, st::Hidden},
  };
  const int top = 374;
  for (int k = 0; k < kFields; ++k) {
    // The edits sit 76 apart under the grid columns; for example, k = 2 puts the ε edit at x = 112
    // + 152 = 264.
    const int x = gx + k * 76;
    out.push_back({ControlKind::Static, -1, kFieldTable[k].heading, x, top, 74, 17});
    out.push_back({ControlKind::Edit, kFieldTable[k].control, "", x, top + 18, 72, 21});
  }
  const int by = top + 50;
  // 112 + 384 + 16 = 512, so OK starts at 340 and Cancel at 424, both right-aligned.
  const int width = gx + gridWidth + 16;
  out.push_back({ControlKind::Button, 1064, "追加", gx, by, 64, 25});
  out.push_back({ControlKind::Button, 1065, "上書き", gx + 70, by, 64, 25});
  out.push_back({ControlKind::Button, 1068, "行削除", gx + 140, by, 64, 25});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, by + 34, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, by + 34, 76, 25});
  rect = {0, 0, width, by + 34 + 25 + 16};
  createControls(out);
}

bool CAxialCompressionDlg::onInitDialog() {
  // The grid must exist before LoadRecords, and the records must be loaded before PackedReadings
  // below re-packs them.
  const LoadedReadings loaded = LoadReadings(m_strReadings, Layout());
  GridRecords records(loaded.readings.begin(), loaded.readings.end());
  grid_->CreateGrid();
  grid_->LoadRecords(records);  // steps beyond the rows are reported
  grid_->FinishStartUp();
  setTextSilently(kSpecimenNo, m_strSpecimenNo);
  setTextSilently(kReadingsText, m_strReadings);
  for (const std::string& t : PresetTexts()) addString(kPresetList, t);
  // The packed form is taken from the grid as loaded, so it can be compared later with what OK
  // packs.
  given_.Note(m_strReadings, PackedReadings(), AllShown(loaded, grid_->profile().records));
  return true;
}

void CAxialCompressionDlg::OnSelChangePresetList() {
  const int sel = getCurSel(kPresetList);
  const plat::Control* list = find(kPresetList);
  // The handler returns on no selection (-1), a missing control or an index past the list's items.
  if (!list || sel < 0 || sel >= static_cast<int>(list->items.size())) return;
  setText(kDeltaH, list->items[sel]);
}

void CAxialCompressionDlg::OnKillFocusField(int id) {
  // With a row current the row takes the fields; with none, a stored ΔH
  // typed shows its reading all the same (and add goes off).
  grid_->OnKillFocusField(id);
  // Only the key field can change whether the typed ΔH is already stored, so only it refreshes the
  // add button.
  if (id == kDeltaH) grid_->UpdateAddButton();
}

// Rows 1 to the last used row are packed; each record's first element is dropped, so a Reading
// holds just the five fields.
std::string CAxialCompressionDlg::PackedReadings() const {
  std::vector<Reading> rows;
  const int n = grid_->GetLastUsedRow();
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> record = grid_->Record(r);
    rows.emplace_back(record.begin() + 1, record.end());
  }
  return StoreReadings(rows, Layout());
}

void CAxialCompressionDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  m_strReadings = given_.HandBack(PackedReadings());
  setTextSilently(kReadingsText, m_strReadings);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CAxialCompressionDlg::onCancel() {
  // When the grid's OnCancel returns false, the dialog stays open.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

}  // namespace vemtra::ucmpr
