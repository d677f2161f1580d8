// Shrnk: the data sheet of the shrinkage constants test of soils. Up to
// nine measurements of 21 items in the column-entry grid, keyed by their
// measurement number (0 to 9999); "平均値" averages w, ws and R over the
// measurements and "←" copies each mean into the field written to the sheet.
#include "programs/lab-physical/Shrnk/shrnk_view.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::shrnk {

namespace {

constexpr int kMeasurements = 9;
constexpr int kKeyEntry = 1002;
constexpr int kLastEntry = 1032;
constexpr int kMeansButton = 1026;
// Items 16 to 18 (w, ws, R): their mean, its "←" and the field written.
constexpr int kMeanItems[] = {16, 17, 18};
constexpr int kMeanIds[] = {1038, 1039, 1040};
constexpr int kCopyButtons[] = {1041, 1042, 1043};
constexpr int kWrittenMeans[] = {1033, 1034, 1035};
constexpr int kComment = 1095;

// The sheet; the items of a measurement are the grid's rows, each with its
// label (also its caption on the form).
const std::vector<ItemLine>& SheetLines() {
  static const std::vector<ItemLine> lines = {
      Open("試験情報"),
      Open("サンプル"),
      Item("測定No", kKeyEntry, "測定No"),
      Item("収縮皿No", 1003, "皿No"),
      Open("湿潤試料体積"),
      Item("ガラス板の質量", 1005, "mg"),
      Item("収縮皿の質量", 1006, "mc"),
      Item("水の入った収縮皿とガラス板の質量", 1007, "m"),
      Item("水温", 1008, "T"),
      Item("水の密度", 1009, "ρw"),
      Item("湿潤試料の体積", 1010, "V"),
      Close("湿潤試料体積"),
      Open("炉乾燥試料体積"),
      Item("パラフィン塗布後試料の質量", 1011, "m1"),
      Item("水中における吊り皿見掛け質量", 1012, "m2"),
      Item("水中における試料及び吊り皿見掛け質量", 1018, "m3"),
      Item("炉乾燥試料の質量", 1019, "ms"),
      Item("パラフィンの密度", 1020, "ρp"),
      Item("炉乾燥試料の体積", 1021, "V0"),
      Close("炉乾燥試料体積"),
      Open("含水比"),
      Item("湿潤試料と収縮皿の質量", 1023, "ma"),
      Item("湿潤試料の含水比", 1027, "w"),
      Close("含水比"),
      Item("収縮限界", 1028, "ws"),
      Item("収縮比", 1029, "R"),
      Item("ある含水比", 1030, "w1"),
      Item("体積収縮率", 1031, "C"),
      Item("線収縮", kLastEntry, "Ls"),
      Close("サンプル"),
      Open("平均値"),
      Field("含水比の平均値", kWrittenMeans[0]),
      Field("収縮限界の平均値", kWrittenMeans[1]),
      Field("収縮比の平均値", kWrittenMeans[2]),
      Close("平均値"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の収縮定数試験データシート情報"),
  };
  return lines;
}

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLinesOf(SheetLines()));
  return table;
}

GridProfile ShrnkGridProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  // The measurements keep the key rules of a stage dialog; column delete
  // and the start-up are the form view's.
  p.columnRules = ColumnRules::KeyedFormView;
  p.columnKeys = ColumnKeys::ScrollToTop;
  p.records = kMeasurements;
  p.columns = ItemColumns(SheetLines(), "サンプル");
  p.fields = static_cast<int>(p.columns.size());
  p.recordHeadings = NumberedHeadings(kMeasurements, 3);
  p.recordWidth = 58;
  p.labelHeading = "項目";
  p.labelWidth = 70;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, true, false, 0, 9999}};
  p.keyRangeMessage = 4012;
  p.keyLabel = "測定No";
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.addButton = 1024;
  p.overwriteButton = 1045;
  p.deleteButton = 1025;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = kKeyEntry;
  p.addToggleField = kKeyEntry;
  p.addToggleToTop = true;
  p.scrollRules = {{kLastEntry, 5}};
  return p;
}

const GridProfile& GridTable() {
  static const GridProfile profile = ShrnkGridProfile();
  return profile;
}

plat::Layout ShrnkForm() {
  using plat::ControlKind;
  namespace st = plat::style;
  const GridProfile& g = GridTable();
  constexpr int kRowHeight = 17, kEditHeight = 21, kEntryStep = 23;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // The label list and the grid, twelve item rows shown.
  y = 38;
  const int listHeight = 20 + 12 * kRowHeight + 4;
  const int labelX = 8;
  const int listWidth = kMeasurements * g.recordWidth + 24;
  const int listX = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight);

  // The record buttons beside the grid.
  const int bx = listX + listWidth + 14;
  int by = y;
  auto button = [&](int id, const char* text) {
    out.push_back({ControlKind::Button, id, text, bx, by, 72, 25});
    by += 30;
  };
  button(g.addButton, "追加");
  button(g.overwriteButton, "上書き");
  button(g.deleteButton, "列削除");
  button(g.movePrevButton, "←");
  button(g.moveNextButton, "→");

  // The entry edits under the grid, seven to a column.
  y += listHeight + 12;
  const int colW = 140, captionW = 46, gap = 4, entryW = 84;
  for (int k = 0; k < g.fields; ++k) {
    const int x = labelX + (k / 7) * colW, ey = y + (k % 7) * kEntryStep;
    label(g.columns[k].header, x, ey, captionW);
    out.push_back({ControlKind::Edit, g.columns[k].controlId, "", x + captionW + gap, ey, entryW, kEditHeight});
  }

  // The means beside the entries: computed (read-only), "←", the field
  // written; "平均値" under them.
  const char* meanLabels[] = {"w", "ws", "R"};
  const int mx = labelX + 3 * colW + 20;
  for (int k = 0; k < 3; ++k) {
    const int my = y + k * 30;
    label(meanLabels[k], mx, my, 24);
    out.push_back({ControlKind::Edit, kMeanIds[k], "", mx + 26, my, 80, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Button, kCopyButtons[k], "←", mx + 110, my - 2, 28, 25});
    out.push_back({ControlKind::Edit, kWrittenMeans[k], "", mx + 142, my, 80, kEditHeight});
  }
  out.push_back({ControlKind::Button, kMeansButton, "平均値", mx + 26, y + 92, 80, 25});
  const int right = mx + 222;
  y += 7 * kEntryStep + 12;

  // The comment, OK and Cancel.
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", labelX + 60, y, right - 200 - labelX - 60, kEditHeight});
  out.push_back({ControlKind::Button, 1000, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, 1001, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

class CShrnkView : public CDataSheetView {
public:
  CShrnkView() { SetFormGrid(&grid_); }

  void CreateForm() override {
    createControls(ShrnkForm());
    bind(kMeansButton, plat::Notify::Click, [this] { OnButtonMeans(); });
    for (int k = 0; k < 3; ++k)
      bind(kCopyButtons[k], plat::Notify::Click, [this, k] { setText(kWrittenMeans[k], getText(kMeanIds[k])); });
  }

  // "平均値": w, ws and R over columns 1 to the last used one, the cells
  // that start like a number; empty when none does.
  void OnButtonMeans() {
    const int last = grid_.GetLastUsedColumn();
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> cells;
      for (int c = 1; c <= last; ++c) cells.push_back(grid_.Field(c, kMeanItems[k]));
      setText(kMeanIds[k], MeanOfNumbers(cells));
    }
  }

protected:
  int OkButtonId() const override { return 1000; }
  int CancelButtonId() const override { return 1001; }

  void OnLoadDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const TemplateSpan measurement = BlockSpan(table, "サンプル");
    const FieldSink sink = ControlSink(*this, table);
    GridRecords measurements;
    ElementNameReader reader;
    // A block's items are staged and go into the next column at its closing
    // tag; a block without one at the next block's opening tag, or at the
    // sheet's end.
    RecordBlock block;
    block.firstField = 1;
    block.lastField = GridTable().fields;
    block.closeTemplate = measurement.last;
    block.restartPosition = table.lastIndex();
    block.onRecord = [&measurements](const std::vector<std::string>& r) { measurements.push_back(r); };
    const int head = reader.AddState(table, sink);
    const int samples = reader.AddRecordBlockState(table, sink, block);
    const int tail = reader.AddState(table, sink);
    reader.AddSectionLine("試験情報", head, 0);
    reader.AddSectionLine("サンプル", samples, measurement.first);
    reader.AddSectionLine("平均値", tail, measurement.last + 1);
    reader.SetState(head, 0, Recognition::NotCounted);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Measurements beyond the grid's columns are reported, never dropped silently.
    grid_.StartUp(measurements);
  }

  // The head, a block for every column up to the last used one that holds
  // any text (wholly empty columns are left out), the tail.
  bool WriteDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const TemplateSpan measurement = BlockSpan(table, "サンプル");
    const FieldValues controls = ControlValues(*this, table);
    std::vector<int> written;
    for (int c = 1, last = grid_.GetLastUsedColumn(); c <= last; ++c)
      if (grid_.IsRecordUsed(c)) written.push_back(c);
    DataSheetWriter writer;
    writer.AddTemplates(table, 0, measurement.first - 1, controls);
    writer.AddRecordBlocks(table, measurement.first, measurement.last, written,
                           [this](int c, int k) { return grid_.Field(c, k); });
    writer.AddTemplates(table, measurement.last + 1, table.lastIndex(), controls);
    return WriteSheet(writer);
  }

private:
  CListGrid grid_{*this, GridTable()};
};

}  // namespace

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      });
  return strings;
}

std::unique_ptr<CDataSheetView> NewView() { return std::make_unique<CShrnkView>(); }

const DataSheetTemplateTable& SheetTemplates() { return SheetTable(); }

}  // namespace vemtra::shrnk
