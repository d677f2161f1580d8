#include "programs/lab-physical/Grdtn/sieve_analysis_dlg.h"

#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Grdtn/section_parts.h"
#include "programs/lab-physical/Grdtn/sieve_rows_dlg.h"

namespace vemtra {

namespace grdtn {

namespace {

// Fields of the table.
constexpr int kFirstRowField = 26, kLastRowField = 33;     // a grid row
constexpr int kFirstGroupField = 56, kLastGroupField = 64;  // a group of the rows text
// Templates.
constexpr int kHeadLast = 36;
constexpr int kRowFirst = 37, kRowLast = 46;
constexpr int kPassingFirst = 47, kPassingLast = 76;
constexpr int kGroupFirst = 77, kGroupLast = 87;
constexpr int kSectionLast = 88;

const int kWholeWater[3][5] = {{1002, 1003, 1004, 1006, 1007}, {1010, 1011, 1012, 1013, 1014},
                               {1015, 1000, 1001, 1005, 1008}};
const int kPassingWater[3][5] = {{1033, 1034, 1035, 1036, 1037}, {1038, 1039, 1040, 1041, 1042},
                                 {1043, 1044, 1045, 1046, 1047}};
const int kRowIds[CSieveAnalysisDlg::kFields] = {1025, 1026, 1027, 1028, 1029, 1030, 1031, 1032};
const char* const kRowHeadings[CSieveAnalysisDlg::kFields] = {"ふるい", "No",     "残留+容器", "容器",
                                                              "m(d)",   "∑m(d)", "残留率",    "P(d)"};
const int kRowWidths[CSieveAnalysisDlg::kFields] = {76, 68, 68, 68, 68, 68, 66, 66};
const std::vector<std::string> kSieves = {"75", "53", "37.5", "26.5", "19", "9.5", "4.75", "2"};

std::vector<std::string> waterBlock(const std::string& part) {
  std::vector<std::string> t = {OpenTag(part + "_含水比")};
  for (const char* e : {"容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(part + "含水比_" + e));
  t.push_back(CloseTag(part + "_含水比"));
  return t;
}

std::vector<std::string> templates() {
  std::vector<std::string> t = {OpenTag("試験情報"), OpenTag("ふるい分析"), OpenTag("全試料")};
  for (int s = 0; s < 3; ++s)
    for (const std::string& line : waterBlock("全試料")) t.push_back(line);
  t.push_back(ValueTemplate("全試料含水比_平均値w"));
  for (const char* e : {"容器含む全試料質量", "容器No", "容器質量", "全試料質量", "炉乾燥質量"})
    t.push_back(ValueTemplate(std::string("全試料_") + e));
  t.push_back(CloseTag("全試料"));
  t.push_back(OpenTag("残留分水洗い試料"));
  for (const char* e : {"試料_容器質量", "容器No", "容器質量", "炉乾燥質量"})
    t.push_back(ValueTemplate(std::string("残留分水洗い試料_") + e));
  t.push_back(CloseTag("残留分水洗い試料"));
  t.push_back(OpenTag("残留分分析"));
  for (const char* e : {"ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量",
                        "加積残留率", "通過質量百分率"})
    t.push_back(ValueTemplate(std::string("残留分分析_") + e));
  t.push_back(CloseTag("残留分分析"));
  t.push_back(OpenTag("通過試料"));
  for (int s = 0; s < 3; ++s)
    for (const std::string& line : waterBlock("通過試料")) t.push_back(line);
  t.push_back(ValueTemplate("通過試料含水比_平均値w"));
  for (const char* e : {"試料_容器質量", "容器No", "容器質量", "通過試料質量", "炉乾燥質量", "全試料炉乾燥質量比"})
    t.push_back(ValueTemplate(std::string("通過試料_") + e));
  t.push_back(CloseTag("通過試料"));
  t.push_back(OpenTag("通過分ふるい分析"));
  for (const char* e : {"ふるい", "容器No", "残留試料_容器質量", "容器質量", "残留試料質量", "加積残留試料質量",
                        "加積残留率", "加積通過率", "通過質量百分率"})
    t.push_back(ValueTemplate(std::string("通過分ふるい分析_") + e));
  t.push_back(CloseTag("通過分ふるい分析"));
  t.push_back(CloseTag("ふるい分析"));
  return t;
}

std::vector<int> fieldControls() {
  std::vector<int> ids;
  for (const auto& sample : kWholeWater)
    for (int id : sample) ids.push_back(id);
  ids.push_back(1009);
  for (int id = 1016; id <= 1054; ++id) ids.push_back(id);
  for (int id : CSieveRowsDlg::kEntryIds) ids.push_back(id);  // dialog 138's; the rows text is written
  return ids;
}

}  // namespace

DataSheetTemplateTable& SieveAnalysisTable() {
  static DataSheetTemplateTable table = [] {
    DataSheetTemplateTable t(templates(), fieldControls());
    t.BuildIndexMap();
    return t;
  }();
  return table;
}

}  // namespace grdtn

using namespace grdtn;

CSieveAnalysisDlg::CSieveAnalysisDlg(std::string sectionPath) : plat::Dialog(134), path_(std::move(sectionPath)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  grid_->hooks.defaultCellText = [this](int row, int field) { return GetDefaultCellText(row, field); };
  grid_->hooks.validate = [this](int count, int report) { return ValidatePositiveKey(*grid_, count, report); };
  bind(kAdd, plat::Notify::Click, [this] { OnButtonAdd(); });
  bind(kDataInput, plat::Notify::Click, [this] { OnButtonDataInput(); });
  bind(kSieveList, plat::Notify::SelChange, [this] { TakeSelectedSieve(*this, kSieveList, kSieve); });
}

CSieveAnalysisDlg::~CSieveAnalysisDlg() = default;

GridProfile CSieveAnalysisDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = kFields;
  for (int f = 0; f < kFields; ++f) g.columns.push_back({1, kRowIds[f], kRowWidths[f], kRowHeadings[f]});
  g.keyKind = KeyKind::Real;
  g.keyField = 1;
  g.keyTolerance = 0.000001;
  g.keyRules = {{1, true, true, -10, 90000}};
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
  int y = 36;
  const int wholeTop = y;
  out.push_back({ControlKind::Static, -1, "含水比", lx + 12, y + 20, 60, 17});
  y = AddWaterContentBlock(out, lx + 12, y + 38, kWholeWater, 1009, "平均値 w");
  out.push_back({ControlKind::Static, -1, "質量", lx + 12, y + 2, 60, 17});
  y = AddLabelledEdits(out, lx + 12, y + 20, {{"mA", 1016}, {"No", 1017}, {"mc", 1018}, {"m", 1019}, {"ms", 1020}}, 3,
                       118, 30);
  out.push_back({ControlKind::GroupBox, -1, "全試料", lx, wholeTop, lw, y - wholeTop + 6});
  y += 12;
  const int washedTop = y;
  y = AddLabelledEdits(out, lx + 12, y + 20, {{"mA", 1021}, {"No", 1022}, {"m0c", 1023}, {"m0s", 1024}}, 3, 118, 30);
  out.push_back({ControlKind::GroupBox, -1, "水洗い後試料", lx, washedTop, lw, y - washedTop + 6});
  y += 12;
  const int passingTop = y;
  out.push_back({ControlKind::Static, -1, "含水比", lx + 12, y + 20, 60, 17});
  y = AddWaterContentBlock(out, lx + 12, y + 38, kPassingWater, 1048, "平均値 w,");
  out.push_back({ControlKind::Static, -1, "質量", lx + 12, y + 2, 60, 17});
  y = AddLabelledEdits(out, lx + 12, y + 20,
                       {{"mA", 1049}, {"No", 1050}, {"mc", 1051}, {"m1", 1052}, {"m1s", 1053}, {"比", 1054}}, 3, 118,
                       30);
  out.push_back({ControlKind::GroupBox, -1, "2mmふるい通過試料", lx, passingTop, lw, y - passingTop + 6});

  // The sieve grid of the retained part, on the right.
  const int rx = lx + lw + 8, rw = width - rx - 8;
  const int gx = rx + 12;
  std::vector<GridEntry> entries;
  for (int f = 0; f < kFields; ++f) entries.push_back({kRowHeadings[f], kRowIds[f], kRowWidths[f]});
  y = AddGridEntryRow(out, gx, 56, entries);
  int listWidth = 0;
  for (int w : kRowWidths) listWidth += w;
  const int listHeight = 20 + kRows * 17 + 4;
  const plat::Layout grid = {
      {ControlKind::Button, kAdd, "追加", gx, y, 70, 25},
      {ControlKind::Button, kOverwrite, "上書き", gx + 76, y, 70, 25},
      {ControlKind::Button, kDelete, "行削除", gx + 152, y, 70, 25},
      {ControlKind::CheckBox, kAutoCopy, "自動コピー", gx + 240, y + 2, 110, 21},
      {ControlKind::ListView, gridProfile_.listId, "", gx, y + 32, listWidth, listHeight},
      {ControlKind::Edit, gridProfile_.editorId, "", gx, y + 32, 60, 17, st::Hidden},
      {ControlKind::GroupBox, gridProfile_.frameId, "", gx - 4, y + 28, listWidth + 8, listHeight + 8, st::Hidden},
      {ControlKind::Static, -1, "ふるい", gx, y + 40 + listHeight, 50, 17},
      {ControlKind::ListBox, kSieveList, "", gx + 52, y + 40 + listHeight, 80, 72},
  };
  out.insert(out.end(), grid.begin(), grid.end());
  const int gridBottom = y + 40 + listHeight + 72;
  out.push_back({ControlKind::GroupBox, -1, "2mmふるい残留分m0sのふるい分析", rx, 36, rw, gridBottom - 36 + 8});
  y = gridBottom + 20;
  const plat::Layout rest = {
      {ControlKind::GroupBox, -1, "2mmふるい通過分m1sのふるい分析 (沈降分析を行わない場合)　", rx, y, rw, 60},
      {ControlKind::Button, kDataInput, "データ入力", gx, y + 22, 90, 25},
      {ControlKind::Edit, kRowsText, "", gx + 100, y + 24, rw - 124, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Button, plat::IDOK, "OK", width - 8 - 2 * 88 - 8, 684, 88, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 8 - 88, 684, 88, 26},
  };
  out.insert(out.end(), rest.begin(), rest.end());
  createControls(out);
}

bool CSieveAnalysisDlg::onInitDialog() {
  setTextSilently(kSampleNo, m_strSampleNo);
  setCheck(kAutoCopy, m_nAutoCopy ? 1 : 0);
  const int rows = LoadSection();
  FillSieveList(*this, kSieveList, kSieves);
  // A new sieve analysis starts with the copying on.
  if (rows == 0) setCheck(kAutoCopy, 1);
  lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
  grid_->FinishStartUp();
  return true;
}

int CSieveAnalysisDlg::LoadSection() {
  GridSectionShape shape;
  shape.restartLines = {"ふるい分析", "通過試料"};
  shape.rowBlock = "残留分分析";
  shape.rowFirstTemplate = kRowFirst;
  shape.firstRowField = kFirstRowField;
  shape.lastRowField = kLastRowField;
  shape.groupBlock = "通過分ふるい分析";
  shape.groupFirstTemplate = kGroupFirst;
  shape.firstGroupField = kFirstGroupField;
  shape.lastGroupField = kLastGroupField;
  shape.end = "/ふるい分析";
  grid_->CreateGrid();
  const GridSectionContents section = ReadGridSection(*this, path_, SieveAnalysisTable(), shape);
  setTextSilently(kRowsText, section.rowsText);
  grid_->LoadRecords(section.rows);  // rows beyond the grid are reported
  return static_cast<int>(section.rows.size());
}

bool CSieveAnalysisDlg::WriteSection() {
  const DataSheetTemplateTable& table = SieveAnalysisTable();
  DataSheetWriter writer;
  const std::string summary = AddHeadWithSummary(writer, *this, table, kHeadLast);
  // The retained sieves from the largest to the smallest, in a copy: the
  // grid stays whole when the file cannot be written.
  const std::vector<Reading> rows = grid_->UsedRows();
  RecordOrder order;
  order.direction = KeyDirection::Descending;
  order.unkeyed = UnkeyedReadings::ZeroWhenFirst;
  order.hasKey = [](const Reading& r) { return !r.empty() && !r[0].empty(); };
  order.blank = BlankRecords::Keyed;
  for (const Reading& row : OrderRecords(rows, order))
    writer.AddTemplates(table, kRowFirst, kRowLast, [&](int field) {
      const int k = field - kFirstRowField;
      return k >= 0 && k < static_cast<int>(row.size()) ? row[k] : std::string();
    });
  writer.AddTemplates(table, kPassingFirst, kPassingLast,
                      [&](int field) { return getText(table.controlOfField(field)); });
  AddSieveRowBlocks(writer, table, kGroupFirst, kGroupLast, getText(kRowsText));
  writer.AddTemplates(table, kSectionLast, kSectionLast, {});
  // A section that cannot be written is reported; the dialog stays open.
  if (!WriteSectionFile(writer, path_)) return false;
  m_strSampleNo = summary;
  return true;
}

void CSieveAnalysisDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteSection()) return;
  m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CSieveAnalysisDlg::onCancel() {
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CSieveAnalysisDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

void CSieveAnalysisDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  s.editing = 0;
  const bool added = grid_->AddRecord(1) == 1;
  if (added) {
    const std::string sieve = s.staged[1];
    grid_->ClearFields();
    if (s.currentRow >= 1) {
      lastAutoCopy_ = IsButtonChecked(*this, kAutoCopy);
      const std::string next = NextSmallerSieve(*this, sieve, kSieveList);
      if (lastAutoCopy_ == 1) {
        if (!next.empty()) setText(kSieve, next);
        setFocus(kContainer);
      } else {
        setFocus(kSieve);
      }
    }
  }
  if (!added || s.currentRow < 1) setFocus(lastAutoCopy_ == 1 ? kContainer : kSieve);
  grid_->ClearCurrentRow();
}

std::string CSieveAnalysisDlg::GetDefaultCellText(int row, int field) {
  if (field != 1 || row < 2) return {};
  if (IsButtonChecked(*this, kAutoCopy) != 1) return {};
  return NextSmallerSieve(*this, grid_->Field(row - 1, 1), kSieveList);
}

void CSieveAnalysisDlg::OnButtonDataInput() {
  CSieveRowsDlg dlg(PassingSieveDlgProfile());
  dlg.m_strRows = getText(kRowsText);
  dlg.m_nAutoCopy = IsButtonChecked(*this, kAutoCopy);
  dlg.m_strSampleNo = getText(kSampleNo);
  if (dlg.doModal() != plat::IDOK) return;
  setText(kRowsText, dlg.m_strRows);
  grid_->state().changed = 1;
}

}  // namespace vemtra
