// Wtden: the data sheet of the wet density test of soils. Up to ten
// specimens of 35 items in the column-entry grid; the specimen volume by
// caliper or by paraffin coating (the radios choose which entries are
// open), the caliper volume and the mean water content of the selected
// specimen, and the means of the results over the specimens.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra::wtden {

namespace {

constexpr int kSpecimens = 10;
constexpr int kItems = 35;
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
// Items 31 to 35: their mean over the specimens, "↓", the field written.
constexpr int kMeanItemFirst = 31;
constexpr int kMeans[] = {1056, 1057, 1058, 1059, 1060};
constexpr int kCopyMeans[] = {1061, 1062, 1063, 1064, 1065};
constexpr int kWrittenMeans[] = {1036, 1037, 1038, 1039, 1040};
constexpr int kParticleDensity = 1035;
constexpr int kComment = 1095;

// The sheet: head 0, specimen block 1 to 47 (caliper 4 to 16, paraffin 17
// to 25), the means 48 to 55, the tail.
constexpr int kBlockFirst = 1, kBlockLast = 47;
constexpr int kCaliperFirst = 4, kCaliperLast = 16, kParaffinFirst = 17, kParaffinLast = 25;

struct Item {
  int entry;
  const char* label;
};
const Item kItemTable[kItems] = {
    {kKeyEntry, "供試体No."}, {1003, "質量m"}, {kUpperDiameter, "上部1"}, {1006, "上部2"}, {1007, "中央1"},
    {1010, "中央2"},          {1011, "下部1"}, {1012, "下部2"},          {kMeanDiameter, "平均D"},
    {1014, "高さ1"},          {1015, "高さ2"}, {kMeanHeight, "平均H"},   {kCaliperVolume, "V"},
    {kParaffinMass, "m1"},    {1008, "m2"},    {1009, "m3"},             {1016, "T"},  {1017, "ρw"},
    {1018, "ρp"},             {1019, "V"},     {1020, "容器No"},         {1021, "ma"}, {1022, "mb"},
    {1023, "mc"},             {kW1, "w"},      {1025, "容器No"},         {1026, "ma"}, {1027, "mb"},
    {1028, "mc"},             {kW2, "w"},      {kMeanW, "平均w"},        {kScrollEntry, "ρt"},
    {1032, "ρd"},             {1033, "e"},     {1034, "Sr"},
};
// The entries of the caliper method (items 3 to 13) and of the paraffin
// method (items 14 to 20).
constexpr int kCaliperEntries[] = {1005, 1006, 1007, 1010, 1011, 1012, 1013, 1014, 1015, 1000, 1001};
constexpr int kParaffinEntries[] = {1004, 1008, 1009, 1016, 1017, 1018, 1019};

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table = [] {
    std::vector<int> fields;
    for (const Item& item : kItemTable) fields.push_back(item.entry);
    fields.push_back(kParticleDensity);
    for (int id : kWrittenMeans) fields.push_back(id);
    fields.push_back(kComment);
    std::vector<std::string> t = {
        OpenTag("試験情報"),                                  // 0
        OpenTag("供試体"),                                    // 1
        ValueTemplate("供試体No"),                            // 2
        ValueTemplate("供試体の質量"),                        // 3
        OpenTag("供試体体積ノギス法"),                        // 4
        ValueTemplate("上部直径"),   ValueTemplate("上部直径"),    // 5, 6
        ValueTemplate("中央部直径"), ValueTemplate("中央部直径"),  // 7, 8
        ValueTemplate("下部直径"),   ValueTemplate("下部直径"),    // 9, 10
        ValueTemplate("平均直径"),                            // 11
        ValueTemplate("高さ"),       ValueTemplate("高さ"),        // 12, 13
        ValueTemplate("平均高さ"),                            // 14
        ValueTemplate("供試体体積ノギス法_体積"),             // 15
        CloseTag("供試体体積ノギス法"),                       // 16
        OpenTag("供試体体積パラフィン法"),                    // 17
        ValueTemplate("パラフィン塗布後の供試体質量"),        // 18
        ValueTemplate("吊り皿の見掛けの質量"),                // 19
        ValueTemplate("供試体と吊り皿の見掛けの質量"),        // 20
        ValueTemplate("水温"),                                // 21
        ValueTemplate("温度Tにおける水の密度"),               // 22
        ValueTemplate("パラフィンの密度"),                    // 23
        ValueTemplate("供試体体積パラフィン法_体積"),         // 24
        CloseTag("供試体体積パラフィン法"),                   // 25
    };
    for (int k = 0; k < 2; ++k) {                             // 26 to 32, 33 to 39
      t.push_back(OpenTag("含水比"));
      for (const char* name : {"容器No", "ma", "mb", "mc", "w"}) t.push_back(ValueTemplate(name));
      t.push_back(CloseTag("含水比"));
    }
    for (const std::string& line : {
             ValueTemplate("平均含水比"),                     // 40
             OpenTag("試験結果"),                             // 41
             ValueTemplate("湿潤密度"),                       // 42
             ValueTemplate("乾燥密度"),                       // 43
             ValueTemplate("間隙比"),                         // 44
             ValueTemplate("飽和度"),                         // 45
             CloseTag("試験結果"),                            // 46
             CloseTag("供試体"),                              // 47
             OpenTag("平均値"),                               // 48
             ValueTemplate("土粒子の密度"),                   // 49
             ValueTemplate("平均値w"),                        // 50
             ValueTemplate("平均値ρt"),                       // 51
             ValueTemplate("平均値ρd"),                       // 52
             ValueTemplate("平均値e"),                        // 53
             ValueTemplate("平均値Sr"),                       // 54
             CloseTag("平均値"),                              // 55
             CloseTag("試験情報"),                            // 56
             ValueTemplate("コメント"),                       // 57
             CloseTag("土の湿潤密度試験データシート情報"),    // 58
         })
      t.push_back(line);
    // Fields 1 to 35 are the items, 36 ρs, 37 to 41 the written means, 42 the comment.
    return DataSheetTemplateTable(t, fields);
  }();
  return table;
}

GridProfile WtdenGridProfile() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.listId = 1087;
  p.frameId = 1048;
  p.records = kSpecimens;
  p.fields = kItems;
  for (int k = 0; k < kItems; ++k)
    p.columns.push_back({k + 1 == kItems ? 2 : 1, kItemTable[k].entry, 1, kItemTable[k].label});
  // The fields below the grid that belong to the record's screen.
  for (int id = kParticleDensity; id <= 1040; ++id) p.formItems.push_back({0, id, 1, ""});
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
  label("試料番号", 8, y, 56);
  out.push_back({ControlKind::Edit, 1089, "", 66, y, 150, kEditHeight, st::ReadOnly});
  label("深度", 228, y, 30);
  out.push_back({ControlKind::Edit, 1090, "", 260, y, 70, kEditHeight, st::ReadOnly});
  label("～", 334, y, 16);
  out.push_back({ControlKind::Edit, 1091, "", 352, y, 70, kEditHeight, st::ReadOnly});
  out.push_back({ControlKind::RadioButton, kCaliperRadio, "ノギス法", 440, y + 2, 84, 17, st::Group});
  out.push_back({ControlKind::RadioButton, kParaffinRadio, "パラフィン法", 528, y + 2, 104, 17});
  const int rx = 650;
  label("Enterキーの進行方向", rx, y, 126);
  out.push_back({ControlKind::RadioButton, g.enterDownRadio, "", rx + 130, y + 2, 16, 17, st::Group});
  out.push_back({ControlKind::RadioButton, g.enterAcrossRadio, "", rx + 176, y + 2, 16, 17});
  out.push_back({ControlKind::Static, g.enterDownPicture, "↓", rx + 148, y + 3, 18, 17});
  out.push_back({ControlKind::Static, g.enterAcrossPicture, "→", rx + 194, y + 3, 18, 17});

  // The label list and the grid, twelve item rows shown.
  y = 38;
  const int listHeight = 20 + kShownRows * kRowHeight + 4;
  const int labelX = 8, listX = labelX + g.labelWidth + 4;
  const int listWidth = kSpecimens * g.recordWidth + 24;
  out.push_back({ControlKind::GroupBox, g.frameId, "", labelX - 4, y - 4, g.labelWidth + listWidth + 12,
                 listHeight + 8, st::Hidden});
  out.push_back({ControlKind::ListView, g.labelListId, "", labelX, y, g.labelWidth + 4, listHeight});
  out.push_back({ControlKind::ListView, g.listId, "", listX, y, listWidth, listHeight});
  out.push_back({ControlKind::Edit, g.editorId, "", listX, y, g.recordWidth, kRowHeight, st::Hidden});

  // The record buttons under the grid, the computed caliper volume and mean
  // water content with their "←" beside them.
  y += listHeight + 8;
  int bx = labelX;
  auto button = [&](int id, const char* text, int w) {
    out.push_back({ControlKind::Button, id, text, bx, y, w, 25});
    bx += w + 6;
  };
  button(g.addButton, "追加", 64);
  button(g.overwriteButton, "上書き", 64);
  button(g.deleteButton, "列削除", 64);
  button(g.movePrevButton, "←", 36);
  button(g.moveNextButton, "→", 36);
  int cx = bx + 20;
  for (auto [text, computed, copy] : {std::tuple{"V 計算", kComputedVolume, kCopyVolume},
                                      std::tuple{"平均w 計算", kComputedMeanW, kCopyMeanW}}) {
    label(text, cx, y + 2, 66);
    out.push_back({ControlKind::Edit, computed, "", cx + 68, y + 2, 76, kEditHeight, st::ReadOnly});
    out.push_back({ControlKind::Button, copy, "←", cx + 148, y, 28, 25});
    cx += 190;
  }

  // The entry edits, seven to a column.
  y += 34;
  const int colW = 150, captionW = 60, gap = 4, entryW = 80;
  for (int k = 0; k < kItems; ++k) {
    const int x = labelX + (k / 7) * colW, ey = y + (k % 7) * 23;
    label(kItemTable[k].label, x, ey, captionW);
    out.push_back({ControlKind::Edit, kItemTable[k].entry, "", x + captionW + gap, ey, entryW, kEditHeight});
  }

  // ρs and the means over the specimens: computed, "↓", written.
  y += 7 * 23 + 24;
  label("ρs", labelX, y, 24);
  out.push_back({ControlKind::Edit, kParticleDensity, "", labelX + 26, y, 70, kEditHeight});
  out.push_back({ControlKind::Button, kMeansButton, "平均値計算", labelX + 110, y - 2, 90, 25});
  const char* meanLabels[] = {"w平均", "ρt平均", "ρd平均", "e平均", "Sr平均"};
  for (int k = 0; k < 5; ++k) {
    const int x = labelX + 212 + k * 110;
    label(meanLabels[k], x, y - 20, 80);
    out.push_back({ControlKind::Edit, kMeans[k], "", x, y, 80, kEditHeight, st::ReadOnly | st::NoTabStop});
    out.push_back({ControlKind::Button, kCopyMeans[k], "↓", x + 82, y - 2, 24, 25});
    out.push_back({ControlKind::Edit, kWrittenMeans[k], "", x, y + 26, 80, kEditHeight});
  }

  // The comment, OK and Cancel.
  y += 62;
  label("コメント", labelX, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", labelX + 60, y, 560, kEditHeight});
  out.push_back({ControlKind::Button, kOk, "OK", labelX + 640, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", labelX + 736, y - 2, 88, 25});
  return out;
}

// A column is written with the paraffin block when its upper diameter is
// no number and its m1 is one; otherwise with the caliper block.
bool UsesParaffin(const std::string& upperDiameter, const std::string& paraffinMass) {
  return !StartsLikeNumber(upperDiameter) && StartsLikeNumber(paraffinMass);
}

class CWtdenView : public CDataSheetView {
public:
  CWtdenView() {
    SetFormGrid(&grid_);
    // A click on a specimen's cell opens the entries of its volume method.
    grid_.hooks.afterClick = [this] {
      if (grid_.state().currentRow >= 1)
        SetVolumeMethod(UsesParaffin(getText(kUpperDiameter), getText(kParaffinMass)) ? 1 : 0);
    };
  }

  void CreateForm() override {
    createControls(WtdenForm());
    bind(kCaliperRadio, plat::Notify::Click, [this] { OnCaliperMethod(); });
    bind(kParaffinRadio, plat::Notify::Click, [this] { OnParaffinMethod(); });
    for (int id : {kCaliperVolume, kComputedVolume})
      bind(id, plat::Notify::SetFocus, [this] { ComputeCaliperVolume(); });
    for (int id : {kMeanW, kComputedMeanW})
      bind(id, plat::Notify::SetFocus, [this] { ComputeMeanWaterContent(); });
    bind(kCopyVolume, plat::Notify::Click, [this] { setText(kCaliperVolume, getText(kComputedVolume)); });
    bind(kCopyMeanW, plat::Notify::Click, [this] { setText(kMeanW, getText(kComputedMeanW)); });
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

  // V = H π D² / 4 ("%g") when 平均D and 平均H are numbers.
  void ComputeCaliperVolume() {
    setText(kComputedVolume, "");
    const std::string d = getText(kMeanDiameter), h = getText(kMeanHeight);
    if (!StartsLikeNumber(d) || !StartsLikeNumber(h)) return;
    const double dv = std::atof(d.c_str());
    char out[64];
    std::snprintf(out, sizeof out, "%g", std::atof(h.c_str()) * 3.14159 * dv * dv * 0.25);
    setText(kComputedVolume, out);
  }

  // The mean of the two water contents that are numbers.
  void ComputeMeanWaterContent() { setText(kComputedMeanW, MeanOfNumbers({getText(kW1), getText(kW2)})); }

  // "平均値計算": items 31 to 35 over the ten columns.
  void OnButtonMeans() {
    for (int k = 0; k < 5; ++k) {
      std::vector<std::string> cells;
      for (int c = 1; c <= kSpecimens; ++c) cells.push_back(grid_.Field(c, kMeanItemFirst + k));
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
    block.lastField = kItems;
    block.closeTemplate = kBlockLast;
    block.endAtLastField = true;
    block.onRecord = [&specimens](const std::vector<std::string>& r) { specimens.push_back(r); };
    reader.StartIn(reader.AddRecordBlockState(table, ControlSink(*this, table), block));
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    // Specimens beyond the grid's columns are reported, never dropped silently.
    grid_.StartUp(specimens);
  }

  bool WriteDataSheet() override {
    const DataSheetTemplateTable& table = SheetTable();
    const FieldValues controls = ControlValues(*this, table);
    DataSheetWriter writer;
    writer.AddTemplates(table, 0, kBlockFirst - 1, controls);
    // Every column up to the last used one, blank ones included, with the
    // block of its volume method only.
    for (int c = 1, n = grid_.GetLastUsedColumn(); c <= n; ++c) {
      const bool paraffin = UsesParaffin(grid_.Field(c, 3), grid_.Field(c, 14));
      const int omitFirst = paraffin ? kCaliperFirst : kParaffinFirst;
      const int omitLast = paraffin ? kCaliperLast : kParaffinLast;
      writer.AddTemplates(
          table, kBlockFirst, kBlockLast, [this, c](int k) { return grid_.Field(c, k); },
          [omitFirst, omitLast](int index) { return index >= omitFirst && index <= omitLast; });
    }
    writer.AddTemplates(table, kBlockLast + 1, table.lastIndex(), controls);
    return WriteSheet(writer);
  }

private:
  void EnableMethod(int method) {
    volumeMethod_ = method;
    for (int id : kCaliperEntries) enable(id, method == 0);
    for (int id : kParaffinEntries) enable(id, method == 1);
  }

  CListGrid grid_{*this, GridTable()};
  int volumeMethod_ = 0;
};

const plat::StringTable& Strings() {
  static const plat::StringTable strings =
      MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()}, {});
  return strings;
}

}  // namespace

}  // namespace vemtra::wtden

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Wtden 土の湿潤密度試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.84,
    .helpDialog = 130, .keyDialog = 137,
    .version = "Wtden Version12 R000",
    .help = {.caption = "Wtden > 操作＆ヘルプ", .openButton = 1044},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Wtden, kProgramFacts, vemtra::wtden::Strings(), [] { return std::make_unique<vemtra::wtden::CWtdenView>(); });
