/*
 * Dialog 134 and the template table of its section. sieveLines fixes the order of templates and
 * fields; SieveAnalysisTable builds the table from it once, and Shape derives the positions of the
 * row and group blocks. On opening, LoadSection reads the scratch file with ReadGridSection: head
 * values go into controls, row blocks go into the grid, and group blocks go into the rows text. On
 * OK, SectionWriter rebuilds the whole section in table order (head, sorted grid rows, passing
 * block, rows text as blocks, closing tag), and shown_ writes it. The rows text is edited only
 * through dialog 138, opened by the data-input button.
 */
#include "programs/lab-physical/Grdtn/sieve_analysis_dlg.h"

#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Grdtn/section_parts.h"
#include "programs/lab-physical/Grdtn/sieve_rows_dlg.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra {

namespace grdtn {

namespace {

// Block names; they must match the Open/Close names in sieveLines.
constexpr const char* kRowBlock = "残留分分析";
constexpr const char* kPassingBlock = "通過試料";
constexpr const char* kGroupBlock = "通過分ふるい分析";

// Control ids per sample, in the order No, ma, mb, mc, w. addWaterBlocks and AddWaterContentBlock
// both walk this order, so the sheet fields and the edits line up.
const int kWholeWater[3][5] = {{1002, 1003, 1004, 1006, 1007}, {1010, 1011, 1012, 1013, 1014},
                               {1015, 1000, 1001, 1005, 1008}};
const int kPassingWater[3][5] = {{1033, 1034, 1035, 1036, 1037}, {1038, 1039, 1040, 1041, 1042},
                                 {1043, 1044, 1045, 1046, 1047}};
// The widths of the grid's columns (the retained part's fields).
const int kRowWidths[CSieveAnalysisDlg::kFields] = {76, 68, 68, 68, 68, 68, 66, 66};
// Sieve sizes from largest to smallest. NextSmallerSieve returns the first item below a size, so
// after "19" it gives "9.5", and after "2" nothing.
const std::vector<std::string> kSieves = {"75", "53", "37.5", "26.5", "19", "9.5", "4.75", "2"};

// For each of the three samples, writes an opening tag, five fields named part + "含水比_" + suffix
// bound to that sample's ids, and a closing tag.
void addWaterBlocks(std::vector<SheetLine>& lines, const std::string& part, const int (&ids)[3][5]) {
  for (const auto& sample : ids) {
    lines.push_back(Open(part + "_含水比"));
    int k = 0;
    for (const char* e : {"容器No", "ma", "mb", "mc", "w"}) lines.push_back(Field(part + "含水比_" + e, sample[k++]));
    lines.push_back(Close(part + "_含水比"));
  }
}

// The rows text's fields are dialog 138's entries (the rows text is
// written as blocks, not from them).
std::vector<SheetLine> sieveLines() {
  // The order of these lines fixes the template indices that Shape, BlockSpan and the head writer
  // rely on.
  std::vector<SheetLine> l = {Open("試験情報"), Open("ふるい分析"), Open("全試料")};
  addWaterBlocks(l, "全試料", kWholeWater);
  for (const SheetLine& line : {
           Field("全試料含水比_平均値w", 1009),
           Field("全試料_容器含む全試料質量", 1016, "mA"),
           Field("全試料_容器No", 1017, "No"),
           Field("全試料_容器質量", 1018, "mc"),
           Field("全試料_全試料質量", 1019, "m"),
           Field("全試料_炉乾燥質量", 1020, "ms"),
           Close("全試料"),
           Open("残留分水洗い試料"),
           Field("残留分水洗い試料_試料_容器質量", 1021, "mA"),
           Field("残留分水洗い試料_容器No", 1022, "No"),
           Field("残留分水洗い試料_容器質量", 1023, "m0c"),
           Field("残留分水洗い試料_炉乾燥質量", 1024, "m0s"),
           Close("残留分水洗い試料"),
           Open(kRowBlock),
           Field("残留分分析_ふるい", 1025, "ふるい"),
           Field("残留分分析_容器No", 1026, "No"),
           Field("残留分分析_残留試料_容器質量", 1027, "残留+容器"),
           Field("残留分分析_容器質量", 1028, "容器"),
           Field("残留分分析_残留試料質量", 1029, "m(d)"),
           Field("残留分分析_加積残留試料質量", 1030, "∑m(d)"),
           Field("残留分分析_加積残留率", 1031, "残留率"),
           Field("残留分分析_通過質量百分率", 1032, "P(d)"),
           Close(kRowBlock),
           Open(kPassingBlock),
       })
    l.push_back(line);
  addWaterBlocks(l, "通過試料", kPassingWater);
  for (const SheetLine& line : {
           Field("通過試料含水比_平均値w", 1048),
           Field("通過試料_試料_容器質量", 1049, "mA"),
           Field("通過試料_容器No", 1050, "No"),
           Field("通過試料_容器質量", 1051, "mc"),
           Field("通過試料_通過試料質量", 1052, "m1"),
           Field("通過試料_炉乾燥質量", 1053, "m1s"),
           Field("通過試料_全試料炉乾燥質量比", 1054, "比"),
           Close(kPassingBlock),
           Open(kGroupBlock),
       })
    l.push_back(line);
  // The group block's nine fields use dialog 138's entry ids. ReadGridSection stages them into the
  // rows text instead of setting them into controls here.
  int k = 0;
  for (const char* e : {"ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量",
                        "加積残留率", "加積通過率", "通過質量百分率"})
    l.push_back(Field(std::string("通過分ふるい分析_") + e, CSieveRowsDlg::kEntryIds[k++]));
  l.push_back(Close(kGroupBlock));
  l.push_back(Close("ふるい分析"));
  return l;
}

// The section's shape: the retained part's row block (a grid row) and the
// blocks of the rows text.
const GridSectionShape& Shape() {
  // Built once, on first use, from the table. The restart lines are the section's opening and the
  // passing block's opening.
  static const GridSectionShape shape =
      GridSectionShapeOf(SieveAnalysisTable(), {"ふるい分析", "通過試料"}, kRowBlock, kGroupBlock, "/ふるい分析");
  return shape;
}

}  // namespace

// A function-local static, built from sieveLines on first call and shared by every dialog 134.
DataSheetTemplateTable& SieveAnalysisTable() {
  static DataSheetTemplateTable table(sieveLines());
  return table;
}

}  // namespace grdtn

using namespace grdtn;

// gridProfile_ is filled before the grid is made, because the grid is given that member.
CSieveAnalysisDlg::CSieveAnalysisDlg(std::string sectionPath) : plat::Dialog(134), path_(std::move(sectionPath)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  grid_->hooks.defaultCellText = [this](int row, int field) { return GetDefaultCellText(row, field); };
  // The grid's own check, plus the refusal of sieves at zero or below.
  grid_->hooks.validate = [this](int count, int report) { return ValidatePositiveKey(*grid_, count, report); };
  bind(kAdd, plat::Notify::Click, [this] { OnButtonAdd(); });
  bind(kDataInput, plat::Notify::Click, [this] { OnButtonDataInput(); });
  // Picking a sieve in the list copies it into the sieve entry.
  bind(kSieveList, plat::Notify::SelChange, [this] { TakeSelectedSieve(*this, kSieveList, kSieve); });
}

CSieveAnalysisDlg::~CSieveAnalysisDlg() = default;

GridProfile CSieveAnalysisDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = kFields;
  // The reader adds a row per block of the section, however many there are.
  g.keepExtraRecords = true;
  const auto fields = CaptionedFields(SieveAnalysisTable(), kRowBlock);
  // One column per field of the row block, in table order, with its caption and the width from
  // kRowWidths.
  for (int f = 0; f < kFields; ++f) g.columns.push_back({1, fields[f].second, kRowWidths[f], fields[f].first});
  g.keyKind = KeyKind::Real;
  // The key is field 1, the sieve, compared as a real number within the tolerance.
  g.keyField = 1;
  g.keyTolerance = 0.000001;
  // The grid's standard range check allows -10 to 90000. ValidatePositiveKey then also refuses
  // anything at or below zero.
  g.keyRules = {{1, true, true, -10, 90000}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "ふるい";
  g.duplicateQuestion = 4000;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kSieve;
  // Only field 1 takes default text, and GetDefaultCellText answers only for field 1.
  g.defaultTextFields = {1};
  return g;
}

void CSieveAnalysisDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Grdtn > ふるい分析";
  const int width = 960;
  rect = {0, 0, width, 720};
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 12, 11, 56, 17},
      {ControlKind::Edit, kSampleNo, "", 70, 8, 200, 21, st::ReadOnly | st::NoTabStop},
  };
  // The whole sample, the washed sample and the part passing 2 mm, on the left.
  const int lx = 8, lw = 370;
  // y walks down the left column; each Add* helper returns the y below what it placed.
  int y = 36;
  const int wholeTop = y;
  out.push_back({ControlKind::Static, -1, "含水比", lx + 12, y + 20, 60, 17});
  y = AddWaterContentBlock(out, lx + 12, y + 38, kWholeWater, 1009, "平均値 w");
  out.push_back({ControlKind::Static, -1, "質量", lx + 12, y + 2, 60, 17});
  const DataSheetTemplateTable& table = SieveAnalysisTable();
  y = AddLabelledEdits(out, lx + 12, y + 20, CaptionedFields(table, "全試料"), 3, 118, 30);
  // Each group box is added after its contents, spanning from its top to 6 below the last row.
  out.push_back({ControlKind::GroupBox, -1, "全試料", lx, wholeTop, lw, y - wholeTop + 6});
  y += 12;
  const int washedTop = y;
  y = AddLabelledEdits(out, lx + 12, y + 20, CaptionedFields(table, "残留分水洗い試料"), 3, 118, 30);
  out.push_back({ControlKind::GroupBox, -1, "水洗い後試料", lx, washedTop, lw, y - washedTop + 6});
  y += 12;
  const int passingTop = y;
  out.push_back({ControlKind::Static, -1, "含水比", lx + 12, y + 20, 60, 17});
  y = AddWaterContentBlock(out, lx + 12, y + 38, kPassingWater, 1048, "平均値 w,");
  out.push_back({ControlKind::Static, -1, "質量", lx + 12, y + 2, 60, 17});
  y = AddLabelledEdits(out, lx + 12, y + 20, CaptionedFields(table, kPassingBlock), 3, 118, 30);
  out.push_back({ControlKind::GroupBox, -1, "2mmふるい通過試料", lx, passingTop, lw, y - passingTop + 6});

  // The sieve grid of the retained part, on the right.
  const int rx = lx + lw + 8, rw = width - rx - 8;
  const int gx = rx + 12;
  std::vector<GridEntry> entries;
  const auto fields = CaptionedFields(table, kRowBlock);
  for (int f = 0; f < kFields; ++f) entries.push_back({fields[f].first, fields[f].second, kRowWidths[f]});
  // The entry row sits at 56 and returns 98, which is where the buttons go.
  y = AddGridEntryRow(out, gx, 56, entries);
  int listWidth = 0;
  for (int w : kRowWidths) listWidth += w;
  // With 16 rows: 20 + 16 × 17 + 4 = 296.
  const int listHeight = 20 + kRows * 17 + 4;
  const plat::Layout grid = {
      {ControlKind::Button, kAdd, "追加", gx, y, 70, 25},
      {ControlKind::Button, kOverwrite, "上書き", gx + 76, y, 70, 25},
      {ControlKind::Button, kDelete, "行削除", gx + 152, y, 70, 25},
      {ControlKind::CheckBox, kAutoCopy, "自動コピー", gx + 240, y + 2, 110, 21},
  };
  out.insert(out.end(), grid.begin(), grid.end());
  layout_parts::rowGridFrameLast(out, gridProfile_, gx, y + 32, listWidth, listHeight, 60);
  out.push_back({ControlKind::Static, -1, "ふるい", gx, y + 40 + listHeight, 50, 17});
  out.push_back({ControlKind::ListBox, kSieveList, "", gx + 52, y + 40 + listHeight, 80, 72});
  // With y = 98 and a list height of 296, the sieve list starts at 434, so gridBottom is 506. The
  // right-hand group box ends at 514, and the lower box starts at 526.
  const int gridBottom = y + 40 + listHeight + 72;
  out.push_back({ControlKind::GroupBox, -1, "2mmふるい残留分m0sのふるい分析", rx, 36, rw, gridBottom - 36 + 8});
  y = gridBottom + 20;
  const plat::Layout rest = {
      {ControlKind::GroupBox, -1, "2mmふるい通過分m1sのふるい分析 (沈降分析を行わない場合)　", rx, y, rw, 60},
      {ControlKind::Button, kDataInput, "データ入力", gx, y + 22, 90, 25},
      {ControlKind::Edit, kRowsText, "", gx + 100, y + 24, rw - 124, 21, st::ReadOnly | st::NoTabStop | st::Preview},
      {ControlKind::Button, plat::IDOK, "OK", width - 8 - 2 * 88 - 8, 684, 88, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 8 - 88, 684, 88, 26},
  };
  out.insert(out.end(), rest.begin(), rest.end());
  createControls(out);
}

bool CSieveAnalysisDlg::onInitDialog() {
  setTextSilently(kSampleNo, m_strSampleNo);
  setCheck(kAutoCopy, m_nAutoCopy ? 1 : 0);
  // Loaded before the list is filled; the number of grid rows read decides the copying state
  // below.
  const int rows = LoadSection();
  FillSieveList(*this, kSieveList, kSieves);
  // A new sieve analysis starts with the copying on.
  if (rows == 0) setCheck(kAutoCopy, 1);
  // Remembers the check state for the focus choice after a failed add.
  lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
  grid_->FinishStartUp();
  std::string summary;
  // Records the section as it would be written now. WriteSection compares against this, and the
  // summary produced here is discarded.
  shown_.Note(SectionWriter(summary), path_);
  return true;
}

int CSieveAnalysisDlg::LoadSection() {
  // The grid must exist before ReadGridSection's rows are loaded into it.
  grid_->CreateGrid();
  const GridSectionContents section = ReadGridSection(*this, path_, SieveAnalysisTable(), Shape());
  setTextSilently(kRowsText, section.rowsText);
  grid_->LoadRecords(section.rows);  // every row, also beyond the grid's 16
  return static_cast<int>(section.rows.size());
}

DataSheetWriter CSieveAnalysisDlg::SectionWriter(std::string& summary) const {
  const DataSheetTemplateTable& table = SieveAnalysisTable();
  const GridSectionShape& shape = Shape();
  DataSheetWriter writer;
  // The head is every template before the row block's opening tag.
  summary = AddHeadWithSummary(writer, *this, table, shape.rowFirstTemplate - 1);
  // The retained sieves from the largest to the smallest, in a copy: the
  // grid stays whole when the file cannot be written.
  const std::vector<Reading> rows = grid_->UsedRows();
  RecordOrder order;
  order.direction = KeyDirection::Descending;
  order.unkeyed = UnkeyedReadings::ZeroWhenFirst;
  // A row counts as keyed when its first field, the sieve, is non-empty.
  order.hasKey = [](const Reading& r) { return !r.empty() && !r[0].empty(); };
  order.blank = BlankRecords::Keyed;
  for (const Reading& row : OrderRecords(rows, order))
    writer.AddTemplates(table, shape.rowFirstTemplate, shape.rowLastTemplate, [&](int field) {
      // Field offsets within the row block pick the row's values; missing ones are written empty.
      const int k = field - shape.firstRowField;
      return k >= 0 && k < static_cast<int>(row.size()) ? row[k] : std::string();
    });
  const TemplateSpan passing = BlockSpan(table, kPassingBlock);
  // The passing sample's block is written from its controls as they stand.
  writer.AddTemplates(table, passing.first, passing.last,
                      [&](int field) { return getText(table.controlOfField(field)); });
  // The rows text from dialog 138 becomes one group block per nine-field group.
  AddSieveRowBlocks(writer, table, shape.groupFirstTemplate, shape.groupLastTemplate, getText(kRowsText));
  // The section's last template, its closing tag, is written alone.
  writer.AddTemplates(table, table.lastIndex(), table.lastIndex(), {});
  return writer;
}

bool CSieveAnalysisDlg::WriteSection() {
  std::string summary;
  // A section that cannot be written is reported; the dialog stays open.
  if (!shown_.Write(SectionWriter(summary), path_)) return false;
  // The caller gets the summary back in place of the sample number.
  m_strSampleNo = summary;
  return true;
}

void CSieveAnalysisDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteSection()) return;
  // The copying state is handed back only on a successful OK.
  m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CSieveAnalysisDlg::onCancel() {
  // OnCancel is told whether dialog 138 handed back other rows. The dialog closes only when it
  // returns true.
  if (grid_->OnCancel(rowsChanged_)) endDialog(plat::IDCANCEL);
}

bool CSieveAnalysisDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

void CSieveAnalysisDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  s.editing = 0;
  // AddRecord returns 1 when the staged entry became a row.
  const bool added = grid_->AddRecord(1) == 1;
  if (added) {
    // The added sieve is copied before ClearFields runs, so the next-sieve lookup does not depend
    // on what clearing leaves.
    const std::string sieve = s.staged[1];
    grid_->ClearFields();
    if (s.currentRow >= 1) {
      lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
      // After adding "19" this gives "9.5". After "2" it is empty, and the sieve entry is left as
      // clearing left it.
      const std::string next = NextSmallerSieve(*this, sieve, kSieveList);
      if (lastAutoCopy_ == 1) {
        if (!next.empty()) setText(kSieve, next);
        setFocus(kContainer);
      } else {
        setFocus(kSieve);
      }
    }
  }
  // After a failed add, or with no current row, the focus follows the check state saved at the
  // last add or at start-up.
  if (!added || s.currentRow < 1) setFocus(lastAutoCopy_ == 1 ? kContainer : kSieve);
  grid_->ClearCurrentRow();
}

std::string CSieveAnalysisDlg::GetDefaultCellText(int row, int field) {
  // Only the sieve column gets a default, and only from the second row on, since row 1 has nothing
  // above it.
  if (field != 1 || row < 2) return {};
  if (IsButtonChecked(*this, kAutoCopy) != 1) return {};
  // Row 3 under a row 2 of "37.5" gets "26.5".
  return NextSmallerSieve(*this, grid_->Field(row - 1, 1), kSieveList);
}

void CSieveAnalysisDlg::OnButtonDataInput() {
  // Dialog 138 works on the rows text, the copying state and the sample number.
  CSieveRowsDlg dlg(PassingSieveDlgProfile());
  dlg.m_strRows = getText(kRowsText);
  dlg.m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  dlg.m_strSampleNo = getText(kSampleNo);
  if (dlg.doModal() != plat::IDOK) return;
  // rowsChanged_ is set only when TakeDialogText reports that the text was taken.
  if (TakeDialogText(*this, kRowsText, dlg.m_strRows)) rowsChanged_ = true;
}

}  // namespace vemtra
