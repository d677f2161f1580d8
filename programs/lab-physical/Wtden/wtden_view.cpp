// Wtden: the data sheet of the wet density test of soils. Up to ten
// specimens of 35 items in the column-entry grid; the specimen volume by
// caliper or by paraffin coating (the radios choose which entries are
// open), the caliper volume and the mean water content of the selected
// specimen, and the means of the results over the specimens.
#include "programs/lab-physical/Wtden/wtden_view.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/computed_text.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/blocks_beyond_table.h"
#include "framework/view/data_sheet_view.h"
#include "framework/view/followed_mean.h"
#include "framework/view/grid_layout.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::wtden {

namespace {

constexpr int kSpecimens = 10;
constexpr int kKeyEntry = 1002;
constexpr int kUpperDiameter = 1005;  // item 3
constexpr int kMeanDiameter = 1013;   // item 9
constexpr int kMeanHeight = 1000;     // item 12
constexpr int kCaliperVolume = 1001;  // item 13
constexpr int kParaffinMass = 1004;   // item 14
constexpr int kW1 = 1024, kW2 = 1029;
constexpr int kMeanW = 1030;          // item 31
constexpr int kScrollEntry = 1031;    // item 32
constexpr int kComputedVolume = 1041, kCopyVolume = 1054;
constexpr int kComputedMeanW = 1043, kCopyMeanW = 1055;
constexpr int kCaliperRadio = 1052, kParaffinRadio = 1053;
constexpr int kMeansButton = 1051;
constexpr int kOk = 1044, kCancel = 1045;
// The five items from the mean water content on: their mean over the
// specimens, "↓", the field written.
constexpr int kMeans[] = {1056, 1057, 1058, 1059, 1060};
constexpr int kCopyMeans[] = {1061, 1062, 1063, 1064, 1065};
constexpr int kWrittenMeans[] = {1036, 1037, 1038, 1039, 1040};
constexpr int kParticleDensity = 1035;
constexpr int kComment = 1095;
// The blocks of the two volume methods: a column writes only its method's.
constexpr const char* kCaliperBlock = "供試体体積ノギス法";
constexpr const char* kParaffinBlock = "供試体体積パラフィン法";

// The sheet; the items of a specimen are the grid's rows, each with its
// label (also its caption on the form).
const std::vector<ItemLine>& SheetLines() {
  static const std::vector<ItemLine> lines = {
      Open("試験情報"),
      Open("供試体"),
      Item("供試体No", kKeyEntry, "供試体No."),
      Item("供試体の質量", 1003, "質量m"),
      Open(kCaliperBlock),
      Item("上部直径", kUpperDiameter, "上部1"),
      Item("上部直径", 1006, "上部2"),
      Item("中央部直径", 1007, "中央1"),
      Item("中央部直径", 1010, "中央2"),
      Item("下部直径", 1011, "下部1"),
      Item("下部直径", 1012, "下部2"),
      Item("平均直径", kMeanDiameter, "平均D"),
      Item("高さ", 1014, "高さ1"),
      Item("高さ", 1015, "高さ2"),
      Item("平均高さ", kMeanHeight, "平均H"),
      Item("供試体体積ノギス法_体積", kCaliperVolume, "V"),
      Close(kCaliperBlock),
      Open(kParaffinBlock),
      Item("パラフィン塗布後の供試体質量", kParaffinMass, "m1"),
      Item("吊り皿の見掛けの質量", 1008, "m2"),
      Item("供試体と吊り皿の見掛けの質量", 1009, "m3"),
      Item("水温", 1016, "T"),
      Item("温度Tにおける水の密度", 1017, "ρw"),
      Item("パラフィンの密度", 1018, "ρp"),
      Item("供試体体積パラフィン法_体積", 1019, "V"),
      Close(kParaffinBlock),
      Open("含水比"),
      Item("容器No", 1020, "容器No"),
      Item("ma", 1021, "ma"),
      Item("mb", 1022, "mb"),
      Item("mc", 1023, "mc"),
      Item("w", kW1, "w"),
      Close("含水比"),
      Open("含水比"),
      Item("容器No", 1025, "容器No"),
      Item("ma", 1026, "ma"),
      Item("mb", 1027, "mb"),
      Item("mc", 1028, "mc"),
      Item("w", kW2, "w"),
      Close("含水比"),
      Item("平均含水比", kMeanW, "平均w"),
      Open("試験結果"),
      Item("湿潤密度", kScrollEntry, "ρt"),
      Item("乾燥密度", 1032, "ρd"),
      Item("間隙比", 1033, "e"),
      Item("飽和度", 1034, "Sr"),
      Close("試験結果"),
      Close("供試体"),
      Open("平均値"),
      Field("土粒子の密度", kParticleDensity),
      Field("平均値w", kWrittenMeans[0]),
      Field("平均値ρt", kWrittenMeans[1]),
      Field("平均値ρd", kWrittenMeans[2]),
      Field("平均値e", kWrittenMeans[3]),
      Field("平均値Sr", kWrittenMeans[4]),
      Close("平均値"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の湿潤密度試験データシート情報"),
  };
  return lines;
}

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLinesOf(SheetLines()));
  return table;
}

// The grid item (1-based) of an entry field; 0 for none.
int ItemOf(int controlId) {
  const std::vector<GridColumnDef> items = ItemColumns(SheetLines(), "供試体");
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].controlId == controlId) return static_cast<int>(i) + 1;
  return 0;
}

GridProfile WtdenGridProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.listId = 1087;
  p.frameId = 1048;
  p.records = kSpecimens;
  p.columns = ItemColumns(SheetLines(), "供試体");
  p.fields = static_cast<int>(p.columns.size());
  // The fields below the grid that belong to the record's screen.
  for (int id : BlockControls(SheetTable(), "平均値")) p.formItems.push_back({0, id, 1, ""});
  p.recordHeadings = NumberedHeadings(kSpecimens, 5);
  p.recordWidth = 68;
  p.labelHeading = "項目";
  p.labelWidth = 70;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = "供試体No.";
  p.duplicateQuestion = 4000;
  p.deleteQuestion = 1013;
  p.addButton = 1046;
  p.overwriteButton = 1047;
  p.deleteButton = 1050;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = kKeyEntry;
  p.alsoClear = {kComputedVolume, kComputedMeanW, 1056, 1057, 1058, 1059, 1060};
  p.addToggleField = kKeyEntry;
  p.addToggleToTop = true;
  p.scrollRules = {{kScrollEntry, 5}};
  p.enterDownRadio = 1171;
  p.enterAcrossRadio = 1172;
  p.enterDownPicture = 1173;
  p.enterAcrossPicture = 1174;
  return p;
}

const GridProfile& GridTable() {
  static const GridProfile profile = WtdenGridProfile();
  return profile;
}

plat::Layout WtdenForm() {
  using plat::ControlKind;
  namespace st = plat::style;
  const GridProfile& g = GridTable();
  constexpr int kRowHeight = 17, kEditHeight = 21, kShownRows = 12;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths, the volume method and the
  // Enter direction.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);
  out.push_back({ControlKind::RadioButton, kCaliperRadio, "ノギス法", 440, y + 2, 84, 17, st::Group});
  out.push_back({ControlKind::RadioButton, kParaffinRadio, "パラフィン法", 528, y + 2, 104, 17});
  layout_parts::enterDirection(out, g, 650, y);

  // The label list and the grid, twelve item rows shown.
  y = 38;
  const int listHeight = 20 + kShownRows * kRowHeight + 4;
  const int labelX = 8;
  const int listWidth = kSpecimens * g.recordWidth + 24;
  layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight);

  // The record buttons under the grid; ρs and "平均値計算" beside them.
  y += listHeight + 8;
  int cx = layout_parts::recordButtonRow(out, g, labelX, y) + 20;
  label("ρs", cx, y + 2, 24);
  out.push_back({ControlKind::Edit, kParticleDensity, "", cx + 26, y + 2, 70, kEditHeight});
  out.push_back({ControlKind::Button, kMeansButton, "平均値計算", cx + 110, y, 90, 25});

  // The entry edits as the sheet groups a specimen's items, each group in
  // a frame: the specimen; the caliper and the paraffin volume; the two
  // water contents; the mean water content and the results. A frame's
  // columns (or rows) list item numbers (from 1); the computed caliper
  // volume and mean water content stand with their "←" after V and 平均w.
  y += 34;
  constexpr int kStep = 23, kPadTop = 8, kPadBottom = 6, kPad = 8, kEntryW = 58, kCopyW = 28;
  struct Column {
    int captionW;
    std::vector<int> items;
  };
  auto computedAfter = [&](int item, int x, int ey) {
    const int id = g.columns[static_cast<size_t>(item - 1)].controlId;
    const int computed = id == kCaliperVolume ? kComputedVolume : id == kMeanW ? kComputedMeanW : 0;
    if (computed == 0) return x;
    out.push_back({ControlKind::Edit, computed, "", x + 4, ey, kEntryW, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Button, computed == kComputedVolume ? kCopyVolume : kCopyMeanW, "←",
                   x + 8 + kEntryW, ey - 2, kCopyW, 25});
    return x + 8 + kEntryW + kCopyW;
  };
  auto entry = [&](const Column& c, int item, int x, int ey) {
    label(g.columns[static_cast<size_t>(item - 1)].header, x, ey, c.captionW);
    out.push_back({ControlKind::Edit, g.columns[static_cast<size_t>(item - 1)].controlId, "", x + c.captionW + 4,
                   ey, kEntryW, kEditHeight});
    return computedAfter(item, x + c.captionW + 4 + kEntryW, ey);
  };
  // Columns side by side, each run from top to bottom; returns the frame's
  // right edge.
  auto columnsFrame = [&](int x, int top, int rows, const std::vector<Column>& columns) {
    const size_t frameAt = out.size();
    int cx2 = x + kPad, right = cx2;
    for (const Column& c : columns) {
      int ey = top + kPadTop, colRight = cx2;
      for (int item : c.items) {
        colRight = std::max(colRight, entry(c, item, cx2, ey));
        ey += kStep;
      }
      right = colRight;
      cx2 = colRight + 12;
    }
    const int h = kPadTop + rows * kStep - 2 + kPadBottom;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(frameAt),
               {ControlKind::GroupBox, -1, "", x, top, right + kPad - x, h});
    return right + kPad;
  };
  // Items in a row, one after the other; returns the frame's right edge.
  auto rowFrame = [&](int x, int top, const std::vector<Column>& pairs) {
    const size_t frameAt = out.size();
    int ex = x + kPad;
    for (const Column& c : pairs) ex = entry(c, c.items.front(), ex, top + kPadTop) + 10;
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(frameAt),
               {ControlKind::GroupBox, -1, "", x, top, ex - 10 + kPad - x, kPadTop + kEditHeight + kPadBottom});
    return ex - 10 + kPad;
  };
  int fx = columnsFrame(labelX, y, 2, {{64, {1, 2}}});
  fx = columnsFrame(fx + 8, y, 4, {{40, {3, 4, 5, 6}}, {40, {7, 8, 9, 10}}, {40, {11, 12, 13}}});
  columnsFrame(fx + 8, y, 4, {{24, {14, 15, 16, 17}}, {24, {18, 19, 20}}});
  y += kPadTop + 4 * kStep - 2 + kPadBottom + 6;
  const int rowHeight = kPadTop + kEditHeight + kPadBottom;
  for (int first : {21, 26})
    fx = rowFrame(labelX, y + (first == 21 ? 0 : rowHeight + 4),
                  {{48, {first}}, {20, {first + 1}}, {20, {first + 2}}, {20, {first + 3}}, {12, {first + 4}}});
  columnsFrame(fx + 8, y, 3, {{40, {31, 32, 33}}, {20, {34, 35}}});
  y += std::max(2 * rowHeight + 4, kPadTop + 3 * kStep - 2 + kPadBottom) + 8;

  // The means over the specimens: computed, "↓", written under it.
  const char* meanLabels[] = {"w平均", "ρt平均", "ρd平均", "e平均", "Sr平均"};
  for (int k = 0; k < 5; ++k) {
    const int x = labelX + k * 156;
    label(meanLabels[k], x, y, 44);
    out.push_back({ControlKind::Edit, kMeans[k], "", x + 46, y, 76, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Button, kCopyMeans[k], "↓", x + 124, y - 2, 24, 25});
    out.push_back({ControlKind::Edit, kWrittenMeans[k], "", x + 46, y + 26, 76, kEditHeight});
  }

  // The comment, OK and Cancel.
  y += 58;
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", labelX + 60, y, 560, kEditHeight});
  out.push_back({ControlKind::Button, kOk, "OK", labelX + 640, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", labelX + 736, y - 2, 88, 25});
  return out;
}

// A column is written with the block of its volume method: the paraffin
// block when its upper diameter is no number and its m1 is one, or when
// only the paraffin block holds values; otherwise the caliper block.
// `textOf` gives the column's text of an entry field.
bool UsesParaffin(const std::function<std::string(int controlId)>& textOf) {
  if (!StartsLikeNumber(textOf(kUpperDiameter)) && StartsLikeNumber(textOf(kParaffinMass))) return true;
  auto holdsAny = [&textOf](const char* block) {
    for (int id : BlockControls(SheetTable(), block))
      if (!textOf(id).empty()) return true;
    return false;
  };
  return !holdsAny(kCaliperBlock) && holdsAny(kParaffinBlock);
}

// V = H π D² / 4 ("%g") when 平均D and 平均H are numbers; else empty.
std::string CaliperVolume(const std::string& d, const std::string& h) {
  if (!StartsLikeNumber(d) || !StartsLikeNumber(h)) return {};
  const double dv = std::atof(d.c_str());
  char out[64];
  std::snprintf(out, sizeof out, "%g", std::atof(h.c_str()) * 3.14159 * dv * dv * 0.25);
  return out;
}

class CWtdenView : public CDataSheetView {
public:
  CWtdenView() {
    SetFormGrid(&grid_);
    // A click on a specimen's cell opens the entries of its volume method.
    grid_.hooks.afterClick = [this] {
      if (grid_.state().currentRow >= 1) SetVolumeMethod(UsesParaffin([this](int id) { return getText(id); }) ? 1 : 0);
    };
    // The caliper volume and the mean water content the entries give,
    // beside the entries "←" copies them into.
    computed_.Declare(
        ComputedValue::OfField(
            kComputedVolume, {computed::Control(kMeanDiameter), computed::Control(kMeanHeight)},
            [](const ComputedRecord& r) { return CaliperVolume(r.Text(kMeanDiameter), r.Text(kMeanHeight)); })
            .Preview());
    computed_.Declare(MeanOfFields({kW1, kW2}, kComputedMeanW).Preview());
  }

  void CreateForm() override {
    createControls(WtdenForm());
    bind(kCaliperRadio, plat::Notify::Click, [this] { OnCaliperMethod(); });
    bind(kParaffinRadio, plat::Notify::Click, [this] { OnParaffinMethod(); });
    bind(kCopyVolume, plat::Notify::Click, [this] { OnButtonCopy(kComputedVolume, kCaliperVolume); });
    bind(kCopyMeanW, plat::Notify::Click, [this] { OnButtonCopy(kComputedMeanW, kMeanW); });
    bind(kMeansButton, plat::Notify::Click, [this] { OnButtonMeans(); });
    for (int k = 0; k < 5; ++k)
      bind(kCopyMeans[k], plat::Notify::Click, [this, k] { setText(kWrittenMeans[k], getText(kMeans[k])); });
  }

  // 0 caliper, 1 paraffin; any other value changes nothing.
  void SetVolumeMethod(int flag) {
    if (flag != 0 && flag != 1) return;
    setCheck(kCaliperRadio, flag == 0 ? 1 : 0);
    setCheck(kParaffinRadio, flag == 1 ? 1 : 0);
    if (flag == 0) OnCaliperMethod();
    else OnParaffinMethod();
  }
  void OnCaliperMethod() { EnableMethod(0); }
  void OnParaffinMethod() { EnableMethod(1); }

  // "←": the value the entries give into its entry, whereupon the specimen
  // shown takes the entries, as on leaving the field.
  void OnButtonCopy(int computed, int target) {
    FillText(*this, target, getText(computed));
    grid_.OnKillFocusField(target);
  }

  // "平均値計算": the five items from the mean water content on, over the
  // ten columns.
  void OnButtonMeans() {
    const int first = ItemOf(kMeanW);
    for (int k = 0; k < 5; ++k) {
      std::vector<std::string> cells;
      for (int c = 1; c <= kSpecimens; ++c) cells.push_back(grid_.Field(c, first + k));
      setText(kMeans[k], MeanOfNumbers(cells));
    }
  }

protected:
  int OkButtonId() const override { return kOk; }
  int CancelButtonId() const override { return kCancel; }

  void OnSettingsLoaded() override {
    std::string field;
    GetCommaField(field, CurrentRun().g_strSettingsText, 1);
    SetVolumeMethod(TextToInt(field));
  }
  void UpdateSettingsText() override {
    char text[32];
    std::snprintf(text, sizeof text, "%d,_,_", volumeMethod_);
    CurrentRun().g_strSettingsText = text;
  }

  void OnLoadDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    GridRecords specimens;
    ElementNameReader reader;
    // A specimen goes into the next column at its last item (Sr) or at its
    // closing tag, whichever comes first; the fields after the specimens
    // fill ρs, the written means and the comment.
    RecordBlock block;
    block.firstField = 1;
    block.lastField = GridTable().fields;
    block.closeTemplate = BlockSpan(table, "供試体").last;
    block.endAtLastField = true;
    block.onRecord = [&specimens](const std::vector<std::string>& r) { specimens.push_back(r); };
    const int blocks = reader.AddRecordBlockState(table, ControlSink(*this, table), block);
    reader.SetState(blocks, 0, Recognition::NotCounted);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Specimens beyond the grid's columns are reported, never dropped silently.
    grid_.StartUp(specimens);
    TellBlocksBeyondTables({&table});
  }

  bool WriteDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const FieldValues controls = ControlValues(*this, table);
    const TemplateSpan specimen = BlockSpan(table, "供試体");
    const TemplateSpan caliper = BlockSpan(table, kCaliperBlock);
    const TemplateSpan paraffin = BlockSpan(table, kParaffinBlock);
    DataSheetWriter writer;
    writer.AddTemplates(table, 0, specimen.first - 1, controls);
    // Every column up to the last used one, blank ones included, with the
    // block of its volume method only.
    for (int c = 1, n = grid_.GetLastUsedColumn(); c <= n; ++c) {
      const bool usesParaffin = UsesParaffin([this, c](int id) { return grid_.Field(c, ItemOf(id)); });
      const TemplateSpan omit = usesParaffin ? caliper : paraffin;
      writer.AddTemplates(
          table, specimen.first, specimen.last, [this, c](int k) { return grid_.Field(c, k); },
          [omit](int index) { return index >= omit.first && index <= omit.last; });
    }
    writer.AddTemplates(table, specimen.last + 1, table.lastIndex(), controls);
    return WriteSheet(writer);
  }

private:
  void EnableMethod(int method) {
    volumeMethod_ = method;
    for (int id : BlockControls(SheetTable(), kCaliperBlock)) enable(id, method == 0);
    for (int id : BlockControls(SheetTable(), kParaffinBlock)) enable(id, method == 1);
  }

  CListGrid grid_{*this, GridTable()};
  ComputedValues computed_{*this};  // the two values "←" copies
  int volumeMethod_ = 0;
};

}  // namespace

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()}, {});
  return strings;
}

std::unique_ptr<CDataSheetView> NewView() { return std::make_unique<CWtdenView>(); }

const DataSheetTemplateTable& SheetTemplates() { return SheetTable(); }

}  // namespace vemtra::wtden
