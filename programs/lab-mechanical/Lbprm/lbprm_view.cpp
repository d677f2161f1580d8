// Lbprm: the data sheet of the permeability test of soils in the
// laboratory. The form holds the sample, the standpipe and the cylinder,
// the specimen before and after the test with three water-content
// containers each; up to ten measurements (constant or falling head) are
// the columns of the column-entry grid. The only calculation is the mean
// water content before and after the test.
#include "programs/lab-mechanical/Lbprm/lbprm_view.h"

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "framework/view/data_sheet_view.h"
#include "framework/view/followed_mean.h"
#include "framework/view/grid_layout.h"

namespace vemtra::lbprm {

namespace {

using plat::ControlKind;

constexpr int kMeasurements = 10;
constexpr int kItems = 13;
constexpr int kKeyEntry = 1066;
constexpr int kLastEntry = 1079;
constexpr int kComment = 1095;
constexpr int kK15 = 1080;
constexpr int kSoilCombo = 1094;
constexpr int kMakingCombo = 1082;

// The water contents of the three containers and their mean, before and
// after the test; the mean follows the three.
struct WaterContents {
  int w[3];
  int mean;
};
constexpr WaterContents kBefore = {{1033, 1039, 1044}, 1045};
constexpr WaterContents kAfter = {{1050, 1055, 1060}, 1061};

struct Item {
  int entry;
  const char* label;    // in the label list
  const char* caption;  // on the form
  const char* element;
};
const Item kItemTable[kItems] = {
    {kKeyEntry, "No", "測定No", "測定No"}, {1067, "t1", "t1", "t1"},
    {1069, "t2", "t2", "t2"},             {1070, "t2-t1", "t2-t1", "t2-t1"},
    {1071, " h", "定水位 h", "h"},        {1072, "Q", "Q", "Q"},
    {1073, "kT", "kT", "定水位_kT"},      {1074, "h1", "変水位 h1", "h1"},
    {1075, "h2", "h2", "h2"},             {1076, "kT", "kT", "変水位_kT"},
    {1077, "T", "T", "測定時の水温"},     {1078, "ηT/η15", "ηT/η15", "温度補正係数"},
    {kLastEntry, "k15", "k15", "k15"},
};

// The containers of one state: 容器No, ma, mb, mc, w (1037 does not exist).
constexpr int kBeforeContainers[3][5] = {
    {1029, 1030, 1031, 1032, 1033}, {1034, 1035, 1036, 1038, 1039}, {1040, 1041, 1042, 1043, 1044}};
constexpr int kAfterContainers[3][5] = {
    {1046, 1047, 1048, 1049, 1050}, {1051, 1052, 1053, 1054, 1055}, {1056, 1057, 1058, 1059, 1060}};

// The whole sheet: the head (its templates up to "</含水比>"), one
// measurement block, the tail.
struct Sheet {
  DataSheetTemplateTable table;
  int blockFirst = 0;  // "<測定>"
  int blockLast = 0;   // "</測定>"
};

const Sheet& SheetTable() {
  static const Sheet sheet = [] {
    std::vector<SheetLine> t;
    auto value = [&](const char* name, int control) { t.push_back(Field(name, control)); };
    auto open = [&](const char* name) { t.push_back(Open(name)); };
    auto close = [&](const char* name) { t.push_back(Close(name)); };
    open("試験情報");
    open("試料");
    value("土質名称", kSoilCombo);
    value("最大粒径", 1003);
    value("土粒子の密度", 1005);
    close("試料");
    open("スタンドパイプ");
    value("スタンドパイプ_内径", 1006);
    value("スタンドパイプ_断面積", 1007);
    close("スタンドパイプ");
    open("透水円筒");
    value("透水円筒_容器No", 1010);
    value("透水円筒_内径", 1011);
    value("透水円筒_長さ", 1012);
    value("透水円筒_質量", 1013);
    close("透水円筒");
    value("試験用水", 1081);
    value("供試体作製方法", kMakingCombo);
    value("飽和方法", 1083);
    open("供試体寸法");
    value("供試体寸法_供試体No", 1001);
    value("供試体寸法_直径", 1004);
    value("供試体寸法_断面積", 1008);
    value("供試体寸法_長さ", 1009);
    value("供試体寸法_体積", 1016);
    close("供試体寸法");
    open("供試体の状態");
    for (const char* when : {"試験前", "試験後"}) {
      const int first = std::string(when) == "試験前" ? 1017 : 1023;
      t.push_back(Open(std::string("供試体の状態_") + when));
      const char* names[] = {"m1", "m", "ρt", "ρd", "e", "Sr"};
      for (int k = 0; k < 6; ++k) t.push_back(Field(std::string(when) + "_" + names[k], first + k));
      t.push_back(Close(std::string("供試体の状態_") + when));
    }
    close("供試体の状態");
    open("含水比");
    for (const char* when : {"試験前", "試験後"}) {
      const bool before = std::string(when) == "試験前";
      const auto& containers = before ? kBeforeContainers : kAfterContainers;
      t.push_back(Open(std::string("含水比_") + when));
      for (const auto& c : containers) {
        t.push_back(Open(std::string(when) + "_含水比"));
        const char* names[] = {"容器No", "ma", "mb", "mc", "w"};
        for (int k = 0; k < 5; ++k) t.push_back(Field(std::string(when) + "_" + names[k], c[k]));
        t.push_back(Close(std::string(when) + "_含水比"));
      }
      t.push_back(Field(std::string(when) + "_平均含水比", before ? kBefore.mean : kAfter.mean));
      t.push_back(Close(std::string("含水比_") + when));
    }
    close("含水比");
    Sheet s;
    s.blockFirst = static_cast<int>(t.size());
    open("測定");
    auto item = [&](int k) { value(kItemTable[k].element, kItemTable[k].entry); };
    for (int k = 0; k < 4; ++k) item(k);
    open("定水位");
    for (int k = 4; k < 7; ++k) item(k);
    close("定水位");
    open("変水位");
    for (int k = 7; k < 10; ++k) item(k);
    close("変水位");
    for (int k = 10; k < kItems; ++k) item(k);
    s.blockLast = static_cast<int>(t.size());
    close("測定");
    value("代表値k15", kK15);
    close("試験情報");
    value("コメント", kComment);
    close("土の透水試験データシート情報");
    s.table = DataSheetTemplateTable(t);
    return s;
  }();
  return sheet;
}

GridProfile LbprmGridProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  // A measurement needs its number (903); add asks 4002 on a repeated one.
  p.columnRules = ColumnRules::KeyedFormView;
  // After an overwrite no column is current, so that the next Enter or
  // click starts afresh.
  p.overwriteLeavesNoColumn = true;
  p.columnKeys = ColumnKeys::ScrollToTop;
  p.records = kMeasurements;
  p.fields = kItems;
  for (int k = 0; k < kItems; ++k) {
    p.columns.push_back({k + 1 == kItems ? 2 : 1, kItemTable[k].entry, 1, kItemTable[k].label});
    p.captions.push_back({-1, kItemTable[k].caption});
  }
  p.recordHeadings = NumberedHeadings(kMeasurements, 5);
  p.recordWidth = 54;
  p.labelHeading = "項目";
  p.labelWidth = 70;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyRules = {{1, false}};
  p.keyLabel = "供試体No.";
  p.duplicateQuestion = 4002;
  p.deleteQuestion = 1013;
  p.addButton = 1064;
  p.overwriteButton = 1065;
  p.deleteButton = 1068;
  p.movePrevButton = 1104;
  p.moveNextButton = 1105;
  p.firstField = kKeyEntry;
  p.addToggleField = kKeyEntry;
  p.addToggleToTop = true;
  p.scrollRules = {{kLastEntry, 5}};
  return p;
}

const GridProfile& GridTable() {
  static const GridProfile profile = LbprmGridProfile();
  return profile;
}

const ComboLists& Lists() {
  static const ComboLists lists{kSoilCombo, {{kMakingCombo, "供試体の作成方法"}}, {}};
  return lists;
}

plat::Layout LbprmForm() {
  namespace st = plat::style;
  const GridProfile& g = GridTable();
  constexpr int kEditHeight = 21, kStep = 25, kRowHeight = 17;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };
  auto edit = [&out](int id, int x, int y, int w, unsigned flags = 0) {
    out.push_back({ControlKind::Edit, id, "", x, y, w, kEditHeight, flags});
  };
  auto combo = [&out](int id, int x, int y, int w) { out.push_back({ControlKind::Combo, id, "", x, y, w, 160}); };

  // The launcher's sample number and depths.
  int y = 8;
  layout_parts::launcherFields(out, 8, y);

  // The sample, the standpipe and the cylinder, the water and the methods.
  y += kStep + 2;
  label("土質名称", 8, y, 60);
  combo(kSoilCombo, 70, y, 170);
  label("最大粒径", 254, y, 60);
  edit(1003, 316, y, 70);
  label("ρs", 400, y, 24);
  edit(1005, 426, y, 70);
  y += kStep;
  label("スタンドパイプ 内径", 8, y, 120);
  edit(1006, 130, y, 64);
  label("断面積", 204, y, 44);
  edit(1007, 250, y, 64);
  label("透水円筒 No", 330, y, 76);
  edit(1010, 408, y, 56);
  label("内径", 474, y, 30);
  edit(1011, 506, y, 64);
  label("長さ", 580, y, 30);
  edit(1012, 612, y, 64);
  label("質量", 686, y, 30);
  edit(1013, 718, y, 64);
  y += kStep;
  label("試験用水", 8, y, 60);
  combo(1081, 70, y, 120);
  label("供試体作製", 204, y, 70);
  combo(kMakingCombo, 276, y, 150);
  label("飽和方法", 440, y, 60);
  combo(1083, 502, y, 140);
  y += kStep;
  label("供試体 No", 8, y, 62);
  edit(1001, 72, y, 60);
  const char* dims[] = {"直径", "断面積", "長さ", "体積"};
  const int dimIds[] = {1004, 1008, 1009, 1016};
  for (int k = 0; k < 4; ++k) {
    label(dims[k], 146 + k * 130, y, 46);
    edit(dimIds[k], 194 + k * 130, y, 70);
  }

  // The specimen before and after the test, one row each.
  y += kStep;
  const char* states[] = {"m1", "m", "ρt", "ρd", "e", "Sr"};
  for (int k = 0; k < 6; ++k) label(states[k], 72 + k * 78, y, 70);
  for (int r = 0; r < 2; ++r) {
    y += 23;
    label(r == 0 ? "試験前" : "試験後", 8, y, 60);
    for (int k = 0; k < 6; ++k) edit((r == 0 ? 1017 : 1023) + k, 72 + k * 78, y, 72);
  }

  // The water contents: three containers and the mean, before (left) and
  // after (right) the test.
  y += kStep;
  const char* heads[] = {"容器No", "ma", "mb", "mc", "w"};
  for (int side = 0; side < 2; ++side) {
    const int x0 = 8 + side * 450;
    label(side == 0 ? "試験前含水比" : "試験後含水比", x0, y, 100);
    for (int k = 0; k < 5; ++k) label(side == 1 && k == 4 ? "wf" : heads[k], x0 + 104 + k * 66, y, 60);
    const auto& containers = side == 0 ? kBeforeContainers : kAfterContainers;
    for (int r = 0; r < 3; ++r)
      for (int k = 0; k < 5; ++k) edit(containers[r][k], x0 + 104 + k * 66, y + 23 * (r + 1), 62);
    label(side == 0 ? "平均値w" : "平均値wf", x0 + 16, y + 23 * 2, 70);
    edit(side == 0 ? kBefore.mean : kAfter.mean, x0 + 16, y + 23 * 3, 80);
  }
  y += 23 * 4 + 10;

  // The grid with its label list, the entries beside it, the buttons under
  // the entries.
  const int listHeight = 20 + kItems * kRowHeight + 6;
  const int labelX = 8;
  const int listWidth = kMeasurements * g.recordWidth + 8;
  const int ex = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight) + listWidth + 12;
  for (int k = 0; k < kItems; ++k) {
    const int col = k / 7, row = k % 7;
    label(kItemTable[k].caption, ex + col * 122, y + row * 25, 62);
    edit(kItemTable[k].entry, ex + col * 122 + 64, y + row * 25, 56);
  }
  int bx = ex;
  int by = y + 7 * 25 + 4;
  auto button = [&](int id, const char* text, int w) {
    out.push_back({ControlKind::Button, id, text, bx, by, w, 25});
    bx += w + 6;
  };
  button(g.addButton, "追加", 56);
  button(g.overwriteButton, "上書き", 56);
  button(g.deleteButton, "列削除", 56);
  bx = ex;
  by += 30;
  button(g.movePrevButton, "←", 36);
  button(g.moveNextButton, "→", 36);
  const int right = ex + 2 * 122;

  // k15, the comment, OK and Cancel.
  y += listHeight + 12;
  label("代表値 k15", labelX, y, 70);
  edit(kK15, labelX + 72, y, 90);
  label("コメント", labelX + 176, y, 56);
  edit(kComment, labelX + 234, y, right - 200 - labelX - 234);
  out.push_back({ControlKind::Button, 1062, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, 1063, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

class CLbprmView : public CDataSheetView {
public:
  CLbprmView() {
    SetFormGrid(&grid_);
    // The mean of the three water contents that start like a number, "%g",
    // before and after the test.
    for (const auto& w : {kBefore, kAfter}) computed_.Declare(MeanOfFields({w.w[0], w.w[1], w.w[2]}, w.mean));
  }

  void CreateForm() override { createControls(LbprmForm()); }

protected:
  int OkButtonId() const override { return 1062; }
  int CancelButtonId() const override { return 1063; }

  void OnLoadDataSheet() override {
    const Sheet& s = SheetTable();
    const FieldSink sink = ControlSink(*this, s.table);
    GridRecords measurements;
    ElementNameReader reader;
    // A block's items are staged and go into the next column at "</測定>";
    // after it only the tail's values are looked for (a measurement's
    // element after its closing tag is passed over).
    RecordBlock block;
    block.firstField = s.table.fieldIndex(s.blockFirst + 1);
    block.lastField = block.firstField + kItems - 1;
    block.closeTemplate = s.blockLast;
    block.restartPosition = s.blockLast;
    block.onRecord = [&measurements](const std::vector<std::string>& r) { measurements.push_back(r); };
    const int head = reader.AddState(s.table, sink);
    const int body = reader.AddRecordBlockState(s.table, sink, block);
    reader.AddSectionLine("試験情報", head, 0);
    reader.AddSectionLine("測定", body, s.blockFirst);
    reader.SetState(head, 0, Recognition::NotCounted);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Measurements beyond the grid's columns are reported, never dropped silently.
    grid_.StartUp(measurements);
    TellBlocksBeyondTables({&s.table});
    FillComboLists(*this, Lists());
    for (const char* item : {"水道水", ""}) addString(1081, item);
    for (const char* item : {"水浸脱気法", "吸水脱気法", ""}) addString(1083, item);
  }

  // The head, a block for every column up to the last used one that holds
  // any text, left to right, the tail.
  bool WriteDataSheet() override {
    const Sheet& s = SheetTable();
    const FieldValues controls = ControlValues(*this, s.table);
    std::vector<int> written;
    for (int c = 1, last = grid_.GetLastUsedColumn(); c <= last; ++c)
      if (grid_.IsRecordUsed(c)) written.push_back(c);
    const int offset = s.table.fieldIndex(s.blockFirst + 1) - 1;
    DataSheetWriter writer;
    writer.AddTemplates(s.table, 0, s.blockFirst - 1, controls);
    writer.AddRecordBlocks(s.table, s.blockFirst, s.blockLast, written,
                           [this, offset](int c, int k) { return grid_.Field(c, k - offset); });
    writer.AddTemplates(s.table, s.blockLast + 1, s.table.lastIndex(), controls);
    return WriteSheet(writer);
  }

  bool SaveProgramLists() override { return SaveComboLists(*this, Lists()); }

private:
  CListGrid grid_{*this, GridTable()};
  ComputedValues computed_{*this};
};

}  // namespace

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
                   {
                       {4002, "%1 : 同じデータがあります"},
                   });
  return strings;
}

std::unique_ptr<CDataSheetView> NewView() { return std::make_unique<CLbprmView>(); }

const DataSheetTemplateTable& SheetTemplates() { return SheetTable().table; }

}  // namespace vemtra::lbprm
