/*
 * Defines Cmpct's fixed tables: the head, measurement and tail template tables (fields bound to
 * controls), the graph titles, the measurement grid's profile, the form 101 layout and strings,
 * plus the order in which measurements are written. The view reads and writes the head and tail
 * against form controls, and repeats the measurement table once per grid row, with field k bound
 * to grid column k (entries 1016 to 1030). Each table is a function-local static built on first
 * use and shared by reference. FormLayout sums the grid profile's column widths to size the list,
 * so changing a column width moves the side panel.
 */
#include "programs/lab-mechanical/Cmpct/cmpct_tables.h"


#include "framework/app/framework_strings.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "platform/text/cp932.h"

namespace vemtra::cmpct {

// The control ids follow no numeric order (1000 is the layer count, 1001 the mould diameter); the
// form places each id in the group it belongs to.
DataSheetTemplateTable& HeadTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土質名称", kSoilName),
      Field("土粒子の密度", 1003),
      Field("試料調製前の最大粒径", 1005),
      Close("試料情報"),
      Open("試料準備"),
      Field("試験方法", kTestMethod),
      Field("試料の準備方法", kPreparation),
      Field("試料の使用方法", kUse),
      Field("試料分取後の含水比", 1011),
      Field("乾燥処理後の含水比", 1012),
      Close("試料準備"),
      Open("ランマー"),
      Field("ランマーの質量", 1013),
      Field("落下高さ", 1014),
      Field("突固め回数", 1015),
      Field("突固め層数", 1000),
      Close("ランマー"),
      Open("モールド"),
      Field("モールド内径", 1001),
      Field("モールド高さ", 1004),
      Field("モールド容量", 1008),
      Field("モールド質量", 1009),
      Close("モールド"),
  });
  return table;
}

// Its 15 fields run from 1016 to 1030 in grid-column order. Field k uses control 1015 + k: field 1
// is the number (1016) and field 15 the second water content w (1030).
DataSheetTemplateTable& MeasurementTable() {
  // A value line's control is the entry field of its grid column; it names
  // the value in messages.
  static DataSheetTemplateTable table({
      Open("測定"),
      Field("測定No", 1016),
      Field("試料_モールド質量", 1017),
      Field("湿潤密度", 1018),
      Field("平均含水比", 1019),
      Field("乾燥密度", 1020),
      Open("含水比"),
      Field("容器No", 1021),
      Field("ma", 1022),
      Field("mb", 1023),
      Field("mc", 1024),
      Field("w", 1025),
      Close("含水比"),
      Open("含水比"),
      Field("容器No", 1026),
      Field("ma", 1027),
      Field("mb", 1028),
      Field("mc", 1029),
      Field("w", 1030),
      Close("含水比"),
      Close("測定"),
  });
  return table;
}

DataSheetTemplateTable& TailTable() {
  // SheetLines joins three parts, so the graph entry lines fall between 最適含水比 and "</試験結果>". The
  // view writes the graph scratch file's lines over exactly that span.
  static DataSheetTemplateTable table(SheetLines({
      {
        Open("試験結果"),
        Field("最大乾燥密度", 1031),
        Field("最適含水比", 1032),
      },
      GraphEntryLines(),
      {
        Close("試験結果"),
        Close("試験情報"),
        Field("コメント", kComment),
        Close("突固めによる土の締固め試験データシート情報"),
      },
  }));
  return table;
}

const GraphTitleTable& GraphTitles() {
  // A single graph, followed by an entry of empty texts.
  static const GraphTitleTable titles = {{"1", "乾燥密度-含水比曲線", "0"}, {"", "", ""}};
  return titles;
}

const GridProfile& MeasurementGrid() {
  // Built once by an immediately invoked lambda on the first call.
  static const GridProfile profile = [] {
    GridProfile p;
    // Sixteen row records of fifteen fields, matching the measurement table's fields.
    p.shape = GridShape::RowRecords;
    p.records = kRows;
    p.fields = kColumns;
    // The reader adds a row per measurement block, however many there are.
    p.keepExtraRecords = true;
    // (The mould with its sample weighs some kilograms: "6012.5" g; the
    // densities and the masses of the water contents take five figures,
    // "1.762", "52.10", a water content and a dry mass four, "10.2".)
    p.columns = {
        {1, 1016, 30, "No"},     {1, 1017, 50, "m2", "0000.0"}, {1, 1018, 43, "ρt"}, {1, 1019, 36, "ｗ"},
        {1, 1020, 43, "ρd"},    {1, 1021, 48, "容器No"}, {1, 1022, 43, "ma"}, {1, 1023, 43, "mb"},
        {1, 1024, 36, "mc"},     {1, 1025, 36, "ｗ"}, {1, 1026, 48, "容器No"}, {1, 1027, 43, "ma"},
        {1, 1028, 43, "mb"},     {1, 1029, 36, "mc"}, {2, 1030, 36, "ｗ"},
    };
    // The key is field 1, read as an integer. The view's add compares new rows against it to find
    // a repeated measurement number.
    p.keyKind = KeyKind::Integer;
    p.keyField = 1;
    p.keyLabel = kRecordKeyLabel;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.firstField = kFirstEntry;
    p.dblClickNeedsEditKind = true;
    return p;
  }();
  return profile;
}

// A selection pass: each round scans the rows still unlisted and takes the smallest, so the cost
// is quadratic in the row count. For example, numbers {"3","","2","2"} give order 2, 3, 0, 1.
// Index 2 beats 3 first; index 3 then beats 0; the empty index 1 is never picked over index 0, so
// it comes last.
std::vector<int> MeasurementWriteOrder(const std::vector<std::string>& numbers) {
  std::vector<int> remaining, order;
  for (int i = 0; i < static_cast<int>(numbers.size()); ++i) remaining.push_back(i);
  while (!remaining.empty()) {
    size_t best = 0;
    int bestValue = TextToInt(numbers[remaining[0]]);
    for (size_t i = 1; i < remaining.size(); ++i) {
      const std::string& n = numbers[remaining[i]];
      // Empty cells are skipped as candidates; only the first remaining entry can be empty and
      // still be taken.
      if (!n.empty() && TextToInt(n) < bestValue) {
        best = i;
        bestValue = TextToInt(n);
      }
    }
    order.push_back(remaining[best]);
    // Erasing keeps the remaining indexes in their original order, so equal numbers are written in
    // grid order.
    remaining.erase(remaining.begin() + static_cast<long>(best));
  }
  return order;
}

void AddToLoadedGraphSummary(std::string& summary, const std::string& line) {
  // Fixes the summary limit at 5 for this program.
  vemtra::AddToLoadedGraphSummary(summary, line, 5);
}

// ---- form 101 -------------------------------------------------------------------

namespace {

using plat::ControlKind;
namespace st = plat::style;

// The row pitch of the groups and the gap before the OK row.
constexpr int kRowStep = 26;
constexpr int kEditHeight = 21;

using layout_parts::label;

// A captioned group of labelled fields, one a row.
struct Field {
  std::string label;
  int id;
  ControlKind kind = ControlKind::Edit;
};
// Height is 22 plus 26 per field plus 4; for example, 5 fields give 156. Unlike a chained stack,
// the return is y + h with no gap after it.
int group(plat::Layout& out, const std::string& caption, int x, int y, int w, int labelWidth,
          const std::vector<Field>& fields) {
  const int h = 22 + static_cast<int>(fields.size()) * kRowStep + 4;
  out.push_back({ControlKind::GroupBox, -1, caption, x, y, w, h});
  int fy = y + 20;
  for (const Field& f : fields) {
    label(out, f.label, x + 8, fy, labelWidth);
    const int fx = x + 8 + labelWidth;
    const int fw = w - 16 - labelWidth;
    // A combo gets height 120 to leave room for its drop-down; other kinds get the edit height.
    out.push_back({f.kind, f.id, "", fx, fy, fw, f.kind == ControlKind::Combo ? 120 : kEditHeight});
    fy += kRowStep;
  }
  return y + h;
}

}  // namespace

// Width 868; the モールド group and the side panel take whatever is left of it.
plat::Layout FormLayout() {
  plat::Layout out;
  // (What the frame shows of the form, its margins aside: nothing lies
  // beyond it.)
  const int width = 868;

  // The launcher's sample number and depths.
  int x = 8, y = 8;
  layout_parts::launcherFields(out, x, y);

  // Sample, preparation, rammer and mould.
  y = 36;
  // The 300x186 box holds the soil name, the list to pick a name from, ρs and the largest grain
  // size.
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, 300, 186});
  label(out, "土質名称", 16, y + 20, 60);
  out.push_back({ControlKind::Edit, kSoilName, "", 78, y + 20, 222, kEditHeight});
  out.push_back({ControlKind::ListBox, kSoilNameList, "", 78, y + 44, 222, 78});
  label(out, "土粒子の密度 ρs", 16, y + 128, 140);
  out.push_back({ControlKind::Edit, 1003, "", 160, y + 128, 140, kEditHeight});
  label(out, "試料調製前の最大粒径", 16, y + 154, 140);
  out.push_back({ControlKind::Edit, 1005, "", 160, y + 154, 140, kEditHeight});

  // The five-field group returns 36 + 156 = 192; ランマー and モールド (4 fields, 130 high) return 166.
  // With the first box's 222, y becomes max(192, 222) + 8 = 230.
  int bottom = group(out, "", 316, y, 268, 112,
                     {{"試験方法", kTestMethod, ControlKind::Combo},
                      {"準備方法", kPreparation, ControlKind::Combo},
                      {"使用方法", kUse, ControlKind::Combo},
                      {"含水比 試料分取後", 1011},
                      {"含水比 乾燥処理後", 1012}});
  bottom = std::max(bottom, group(out, "ランマー", 592, y, 136, 72,
                                  {{"質量", 1013}, {"落下高さ", 1014}, {"突固め回数", 1015}, {"突固め層数", 1000}}));
  bottom = std::max(bottom, group(out, "モールド", 732, y, width - 732, 64,
                                  {{"内径", 1001}, {"高さ", 1004}, {"容量 V", 1008}, {"質量 m1", 1009}}));
  y = std::max(bottom, y + 186) + 8;

  // The measurement grid, its entry fields below it and its buttons.
  const GridProfile& grid = MeasurementGrid();
  // With the profile's widths summing to 614, the list is 638 wide.
  int gridWidth = 24;  // borders and the vertical scroll bar
  for (const auto& c : grid.columns) gridWidth += c.width;
  // A header of 20, twelve rows of 17, and 4: 228.
  const int listHeight = 20 + 12 * 17 + 4;
  // The frame also holds the entry fields under the list's columns.
  layout_parts::rowGrid(out, grid, 12, y, gridWidth, listHeight, 40, 4, 36);
  // The entry fields sit just under the list, each aligned with its column.
  const int entryY = y + listHeight + 4;
  layout_parts::columnEntryRow(out, grid, 13, entryY, kEditHeight);
  // With a 638-wide list, sideX is 662 and the side panel is 868 - 662 = 206 wide.
  const int sideX = 12 + gridWidth + 12;
  const int sideW = width - sideX;
  out.push_back({ControlKind::Button, kAdd, "追加", sideX, entryY - 2, 60, 25});
  out.push_back({ControlKind::Button, kOverwrite, "上書き", sideX + 66, entryY - 2, 60, 25});
  out.push_back({ControlKind::Button, kDelete, "行削除", sideX + 132, entryY - 2, 60, 25});

  // Results and graphs beside the grid.
  group(out, "試験結果", sideX, y - 4, sideW, 128, {{"最大乾燥密度 ρdmax", 1031}, {"最適含水比 wopt", 1032}});
  // The results group (2 fields) spans y - 4 to y + 74, so the graph button sits below it at y +
  // 86.
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", sideX, y + 86, 100, 25});
  out.push_back({ControlKind::Edit, kGraphSummary, "", sideX, y + 116, sideW, kEditHeight, st::ReadOnly | st::NoTabStop});
  // The comment row starts below the entry row, not below the side panel.
  y = entryY + kEditHeight + 12;

  // The comment and the buttons.
  label(out, "コメント", 8, y, 60);
  out.push_back({ControlKind::Edit, kComment, "", 70, y, width - 70, kEditHeight});
  y += kRowStep + 6;
  out.push_back({ControlKind::Button, kOk, "OK", width - 184, y, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 88, y, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  // 4002 is the repeated-number question; the view fills %1 with kRecordKeyLabel.
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "同じ %1データがあります.\n修正なら上書きしてください.\n[いいえ］はデータ追加強行. あとで どれか削除して下さい"},
  });
  return strings;
}

}  // namespace vemtra::cmpct
