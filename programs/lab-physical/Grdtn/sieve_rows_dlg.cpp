/*
 * Sieve helpers shared by the sieve dialogs: finding the next smaller sieve in a list, copying a
 * selected sieve into its entry, and filling a list. Also here are the readings layout of the rows
 * text and the profiles of dialogs 138 and 139. CSieveRowsDlg is handed a rows text and loads its
 * nine-field groups into a list grid, where rows are added, overwritten or deleted. On OK it
 * stores the grid's used rows back through the layout and hands the result back in m_strRows via
 * given_. given_ is told at start-up what was given and what the loaded rows would store back as.
 */
#include "programs/lab-physical/Grdtn/sieve_rows_dlg.h"

#include "framework/readings/reading_entry.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace grdtn {

std::string NextSmallerSieve(plat::Window& window, const std::string& text, int listId) {
  // The list's selection is cleared first, whether or not a smaller sieve is found.
  window.setCurSel(listId, -1);
  const plat::Control* list = window.find(listId);
  if (!list) return {};
  const double size = TextToReal(text);
  // Items are scanned in list order and the first one below the size is returned, so the list must
  // run from largest to smallest. "0.425" gives "0.250"; "0.075" gives nothing.
  for (const std::string& item : list->items)
    if (TextToReal(item) < size) return item;
  return {};
}

void TakeSelectedSieve(plat::Window& window, int listId, int sieveId) {
  const int sel = window.getCurSel(listId);
  const plat::Control* list = window.find(listId);
  // No selection (-1) or an index outside the items leaves the entry alone.
  if (!list || sel < 0 || sel >= static_cast<int>(list->items.size())) return;
  window.setText(sieveId, list->items[sel]);
}

void FillSieveList(plat::Window& window, int listId, const std::vector<std::string>& sieves) {
  // The list is emptied first, so filling it again does not duplicate items.
  window.resetContent(listId);
  for (const std::string& s : sieves) window.addString(listId, s);
}

ReadingsLayout SieveRowsLayout() {
  ReadingsLayout layout;
  // Nine fields to a group, keyed by field 1 read as a real number.
  layout.fieldsPerGroup = CSieveRowsDlg::kFields;
  layout.keyField = 1;
  layout.keyNumber = KeyNumber::Real;
  // A row typed without a sieve is kept, as sieve 0: nothing typed is lost.
  layout.unkeyed = UnkeyedReadings::SortAsZero;
  layout.direction = KeyDirection::Descending;
  // A group of nine empty fields (a row left blank) is no row.
  layout.loadBlankGroups = false;
  layout.maxReadings = 0;  // the grid reports what it cannot show
  return layout;
}

}  // namespace grdtn

using namespace grdtn;

namespace {

// The sieves below 2 mm, largest first, as NextSmallerSieve requires.
const std::vector<std::string> kSieves = {"0.850", "0.425", "0.250", "0.106", "0.075"};

}  // namespace

SieveRowsDlgProfile PassingSieveDlgProfile() {
  return {138, "Grdtn > ふるい分析 m1sのふるい分析  沈降分析を行わない場合",
          "2mmふるい通過分m1sのふるい分析 (沈降分析を行わない場合)"};
}

SieveRowsDlgProfile SedimentSieveDlgProfile() {
  return {139, "Grdtn > ふるい分析　沈降分析を行う場合", "ふるい分析 沈降分析を行う場合"};
}

CSieveRowsDlg::CSieveRowsDlg(SieveRowsDlgProfile profile)
    : plat::Dialog(profile.resourceId), profile_(std::move(profile)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  // The guard is given a predicate that is true only while onInitDialog loads the records.
  GuardReadingEntries(*grid_, [this] { return loading_; });
  grid_->hooks.defaultCellText = [this](int row, int field) { return GetDefaultCellText(row, field); };
  bind(kAdd, plat::Notify::Click, [this] { OnButtonAdd(); });
  bind(kSieveList, plat::Notify::SelChange, [this] { TakeSelectedSieve(*this, kSieveList, kSieve); });
}

CSieveRowsDlg::~CSieveRowsDlg() = default;

GridProfile CSieveRowsDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = kFields;
  const char* headings[kFields] = {"ふるい", "No", "残留+容器", "容器", "m(d)", "∑m(d)", "残留率", "P", "P(d)"};
  const int widths[kFields] = {80, 74, 74, 72, 72, 72, 72, 72, 72};
  for (int f = 0; f < kFields; ++f) g.columns.push_back({1, kEntryIds[f], widths[f], headings[f]});
  g.keyKind = KeyKind::Real;
  g.keyField = 1;
  g.keyTolerance = 0.000001;
  // No validate hook is set here, so the grid's standard check alone applies. Sieves from -1000 to
  // 90000, including zero, are accepted.
  g.keyRules = {{1, true, true, -1000, 90000}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "ふるい";
  g.duplicateQuestion = 4000;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kSieve;
  g.defaultTextFields = {1};
  return g;
}

void CSieveRowsDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = profile_.caption;
  const int listWidth = 664;
  // 8 + 12 + 664 + 12 + 80 + 12 = 788.
  const int width = 8 + 12 + listWidth + 12 + 80 + 12;
  rect = {0, 0, width, 470};
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 12, 11, 56, 17},
      {ControlKind::Edit, kSampleNo, "", 70, 8, 200, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::GroupBox, -1, profile_.groupCaption, 8, 38, width - 16, 380},
  };
  // The entry fields under the grid's headings.
  int x = 20;
  // The entry fields take their headings, ids and widths from the grid's columns, so they sit over
  // the matching columns.
  for (int f = 0; f < kFields; ++f) {
    const GridColumnDef& c = gridProfile_.columns[f];
    out.push_back({ControlKind::Static, -1, c.header, x, 60, c.width - 4, 17});
    out.push_back({ControlKind::Edit, c.controlId, "", x, 78, c.width - 4, 21});
    x += c.width;
  }
  const int buttonsY = 106;
  const plat::Layout buttons = {
      {ControlKind::Button, kAdd, "追加", 20, buttonsY, 70, 25},
      {ControlKind::Button, kOverwrite, "上書き", 96, buttonsY, 70, 25},
      {ControlKind::Button, kDelete, "行削除", 172, buttonsY, 70, 25},
      {ControlKind::CheckBox, kAutoCopy, "自動コピー", 260, buttonsY + 2, 110, 21},
  };
  out.insert(out.end(), buttons.begin(), buttons.end());
  layout_parts::rowGridFrameLast(out, gridProfile_, 20, 140, listWidth, 266, 60);
  const plat::Layout rest = {
      {ControlKind::Static, -1, "ふるい", 20 + listWidth + 12, 60, 80, 17},
      {ControlKind::ListBox, kSieveList, "", 20 + listWidth + 12, 78, 80, 110},
      {ControlKind::Edit, kRowsText, "", 12, 440, 10, 10, st::Hidden},
      {ControlKind::Button, plat::IDOK, "OK", width - 8 - 2 * 88 - 8, 430, 88, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 8 - 88, 430, 88, 26},
  };
  out.insert(out.end(), rest.begin(), rest.end());
  createControls(out);
}

bool CSieveRowsDlg::onInitDialog() {
  setTextSilently(kSampleNo, m_strSampleNo);
  setTextSilently(kRowsText, m_strRows);
  setCheck(kAutoCopy, m_nAutoCopy ? 1 : 0);
  lastAutoCopy_ = m_nAutoCopy ? 1 : 0;
  // Every group holding a value is a row; the grid tells the user about
  // rows it cannot show.
  const LoadedReadings loaded = LoadReadings(m_strRows, SieveRowsLayout());
  GridRecords records(loaded.readings.begin(), loaded.readings.end());
  // loading_ brackets LoadRecords, so the entry guard can tell loading apart from typing.
  loading_ = true;
  grid_->CreateGrid();
  grid_->LoadRecords(records);
  loading_ = false;
  FillSieveList(*this, kSieveList, kSieves);
  grid_->FinishStartUp();
  // given_ records the text as given, the text the loaded rows would store back as, and whether
  // every loaded reading fitted the grid.
  given_.Note(m_strRows, StoreReadings(grid_->UsedRows(), SieveRowsLayout()), AllShown(loaded, grid_->profile().records));
  return true;
}

void CSieveRowsDlg::CollectRowsSortedDesc() {
  const std::vector<Reading> rows = grid_->UsedRows();
  // The used rows are stored in the layout's descending order, and given_.HandBack decides the
  // text handed back.
  m_strRows = given_.HandBack(StoreReadings(rows, SieveRowsLayout()));
  setTextSilently(kRowsText, m_strRows);
}

void CSieveRowsDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  CollectRowsSortedDesc();
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CSieveRowsDlg::onCancel() {
  // Unlike dialog 134, the grid's cancel check is called with no rows-changed flag.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CSieveRowsDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

void CSieveRowsDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  s.editing = 0;
  // Same as dialog 134's add, except that the next sieve and the focus are set on every successful
  // add, without checking the current row.
  if (grid_->AddRecord(1) == 1) {
    const std::string added = s.staged[1];
    grid_->ClearFields();
    lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
    const std::string next = NextSmallerSieve(*this, added, kSieveList);
    if (lastAutoCopy_ == 1) {
      if (!next.empty()) setText(kSieve, next);
      setFocus(kContainer);
    } else {
      setFocus(kSieve);
    }
  } else {
    // After a failed add, the focus follows the check state from the last add or from start-up.
    setFocus(lastAutoCopy_ == 1 ? kContainer : kSieve);
  }
  grid_->ClearCurrentRow();
}

std::string CSieveRowsDlg::GetDefaultCellText(int row, int field) {
  // The sieve column's default comes from the row above, and only while the copying box is
  // checked.
  if (field != 1 || row < 2) return {};
  if (IsButtonChecked(*this, kAutoCopy) != 1) return {};
  return NextSmallerSieve(*this, grid_->Field(row - 1, 1), kSieveList);
}

}  // namespace vemtra
