#include "programs/lab-mechanical/Cyliq/cyliq_tables.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "framework/view/layout_parts.h"
#include "programs/lab-mechanical/shared/graph_info_profile.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::cyliq {

namespace {

using plat::ControlKind;
namespace st = plat::style;

// Grid items 1 to 30: entry control, label in the label list, element.
struct Item {
  int entry;
  const char* label;
  const char* element;
};

const Item kItemTable[kItems] = {
    {1010, "No.", "供試体No"},
    {1011, "H0", "圧密前_高さ"},
    {1012, "D0", "圧密前_直径"},
    {1013, "ρd0", "圧密前_乾燥密度"},
    {1014, "e0", "圧密前_間隙比"},
    {1015, "Dr0", "圧密前_相対密度"},
    {1016, "ΔVc", "圧密後_体積変化量"},
    {1017, "ΔHc", "圧密後_軸変位量"},
    {1021, "Vc", "圧密後_体積"},
    {1022, "Hc", "圧密後_高さ"},
    {1023, "Ac", "圧密後_断面積"},
    {1024, "mc", "圧密後_炉乾燥質量"},
    {1025, "ρdc", "圧密後_乾燥密度"},
    {1026, "ec", "圧密後_間隙比"},
    {1027, "Drc", "圧密後_相対密度"},
    {1028, "Δσ", "圧密前_セル圧変化"},
    {1029, "Δu", "圧密前_間隙水圧変化"},
    {1030, "t", "圧密前_測定に要した時間"},
    {1031, "B値", "圧密前_B値"},
    {1032, "Δσ", "圧密後_セル圧変化"},
    {1033, "Δuu", "圧密後_間隙水圧変化Δuu"},
    {1034, "Δul", "圧密後_間隙水圧変化Δul"},
    {1035, "t", "圧密後_測定に要した時間"},
    {1036, "B値", "B値"},
    {kWaveform, "波形", "載荷波形"},
    {1038, "f", "載荷周波数"},
    {1039, "比", "繰返し応力振幅比"},
    {kWaveformText, "軸ひずみ", ""},
    {1041, "Nu95", "Nu95"},
    {kSketch, "スケッチ", "供試体スケッチ"},
};

const char* const kRecordElements[kRecordValues] = {"軸ひずみの両振幅_コード", "軸ひずみの両振幅", "圧縮_伸張荷重の比",
                                                    "繰返し軸差応力", "繰返し載荷回数"};

// The specimen block; a value line's control is its item's entry field.
// The values of the waveform record are the record's, not a control's.
std::vector<SheetLine> specimenLines() {
  std::vector<SheetLine> t = {Open("供試体"), Field(kItemTable[0].element, kItemTable[0].entry), Open("圧密前")};
  auto items = [&t](int from, int to) {
    for (int i = from; i <= to; ++i) t.push_back(Field(kItemTable[i - 1].element, kItemTable[i - 1].entry));
  };
  items(2, 6);
  t.push_back(Close("圧密前"));
  t.push_back(Open("圧密後"));
  items(7, 15);
  t.push_back(Close("圧密後"));
  t.push_back(Open("間隙圧係数B"));
  t.push_back(Open("間隙圧係数B_圧密前"));
  items(16, 19);
  t.push_back(Close("間隙圧係数B_圧密前"));
  t.push_back(Open("間隙圧係数B_圧密後"));
  items(20, 24);
  t.push_back(Close("間隙圧係数B_圧密後"));
  t.push_back(Close("間隙圧係数B"));
  t.push_back(Open("波形記録"));
  items(25, 27);
  t.push_back(Open("両振幅軸ひずみ"));
  for (const char* e : kRecordElements) t.push_back(Field(e, 0));
  t.push_back(Close("両振幅軸ひずみ"));
  items(29, 29);
  t.push_back(Close("波形記録"));
  items(30, 30);
  t.push_back(Close("供試体"));
  return t;
}

// ---- the layout ---------------------------------------------------------------


using layout_parts::label;
using layout_parts::launcherFields;
using layout_parts::edit;

using layout_parts::combo;



// The gap between a caption and its control.
constexpr int kCaptionGap = 4;

// A caption and its control on one line; returns the x after them.
int field(plat::Layout& out, const std::string& caption, int captionWidth, int id, int x, int y, int w,
          bool isCombo = false) {
  label(out, caption, x, y, captionWidth);
  const int cx = x + captionWidth + kCaptionGap;
  if (isCombo)
    combo(out, id, cx, y, w);
  else
    edit(out, id, cx, y, w);
  return cx + w + 12;
}

}  // namespace

TemplateSpan RecordSpan() { return BlockSpan(SpecimenTable(), "両振幅軸ひずみ"); }

// The record's values stand where the waveform item would: the items
// before it are the fields of the same number, those after it follow the
// record's values.
int TableFieldOfItem(int item) {
  if (item >= 1 && item < kWaveformItem) return item;
  if (item > kWaveformItem && item <= kItems) return item + kRecordValues - 1;
  return 0;
}

int ItemOfTableField(int field) {
  if (field >= 1 && field < kWaveformItem) return field;
  if (field >= kWaveformItem + kRecordValues && field < kItems + kRecordValues) return field - kRecordValues + 1;
  return 0;
}

DataSheetTemplateTable& HeadTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("試料の状態", kSampleState),
      Field("供試体の作製方法", kPreparation),
      Field("飽和方法", kSaturation),
      Field("土質名称", kSoilName),
      Field("土粒子の密度", 1007),
      Field("最小乾燥密度", 1008),
      Field("最大乾燥密度", 1009),
      Close("試料情報"),
      Open("試験条件"),
      Field("背圧", 1000),
      Field("圧密応力", 1001),
      Field("有効拘束圧", 1004),
      Close("試験条件"),
  });
  return table;
}

DataSheetTemplateTable& SpecimenTable() {
  static DataSheetTemplateTable table(specimenLines());
  return table;
}

DataSheetTemplateTable& TailTable() {
  static DataSheetTemplateTable table({
      Open("試験装置"),
      Field("荷重計容量", 1043),
      Field("荷重計位置", 1052),
      Field("載荷ピストン摩擦補正", 1053),
      Field("間隙水圧測定経路体積変化", 1046),
      Close("試験装置"),
      Open("ゴムスリーブ"),
      Field("材質", 1054),
      Field("厚さ", 1048),
      Field("ゴムスリーブ貫入量", 1055),
      Close("ゴムスリーブ"),
      Literal("<グラフ DTD_version=\"04\">"),
      Close("グラフ"),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の繰返し非排水三軸試験データシート情報"),
  });
  return table;
}

// The column-entry grid of the specimen-preparation programs, with the
// waveform combo and the waveform text not edited in place (the combo is
// kept when the fields are emptied, the text is not). Leaving the specimen
// number takes the grid back to its top row (the add button stays as it
// is); leaving the sketch name scrolls it two rows down.
const GridProfile& SpecimenGridProfile() {
  static const GridProfile profile = [] {
    std::vector<PrepItem> items;
    for (const Item& i : kItemTable) items.push_back({i.entry, i.label, i.entry == kWaveform});
    GridProfile p = SpecimenPrepGrid(items);
    for (GridColumnDef& c : p.columns) c.editKind = c.editKind == 0 ? 0 : 1;
    p.columns[kWaveformItem - 1].editKind = 0;
    p.dblClickNeedsEditKind = true;
    p.addButton = kAdd;
    p.overwriteButton = kOverwrite;
    p.deleteButton = kDelete;
    p.movePrevButton = kMovePrev;
    p.moveNextButton = kMoveNext;
    p.addToggleField = 0;
    p.addToggleToTop = false;
    p.scrollRules = {{kSpecimenNo, 0}, {kSketch, 2}};
    // The writer leaves out a column without a specimen number.
    p.usedRecordKey = {{1}, false, {}, 906};
    return p;
  }();
  return profile;
}

GraphInfoDlgProfile GraphProfile() {
  GraphInfoDlgProfile p = MechanicalGraphInfoProfile("Cyliq", 133, 1020);
  p.scratchFile = "\\B0000.tmp";
  // Title and image file name change places; delete and the image buttons
  // have ids of their own.
  p.titleId = 1005;
  p.imageFileId = 1006;
  p.deleteId = 1066;
  p.tifId = 1056;
  p.jpgId = 1057;
  return p;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "繰返し軸差応力,軸荷重-時間", "0"},
      {"2", "軸ひずみ,軸変位量-時間", "0"},
      {"3", "時間,過剰間隙水圧比", "0"},
      {"4", "繰返し軸差応力,繰返し応力振幅比-繰返し載荷回数", "0"},
      {"", "", ""},
  };
  return titles;
}

plat::Layout FormLayout() {
  const GridProfile& g = SpecimenGridProfile();
  plat::Layout out;
  // The launcher's sample number and depths.
  launcherFields(out, 8, 8);

  // The sample and the test conditions.
  int y = 38;
  int x = field(out, "試料の状態", 70, kSampleState, 8, y, 130, true);
  x = field(out, "供試体の作成", 82, kPreparation, x, y, 130, true);
  x = field(out, "飽和方法", 58, kSaturation, x, y, 130, true);
  field(out, "土質名称", 58, kSoilName, x, y, 160, true);
  y += 28;
  x = 8;
  for (const auto& [caption, id] : std::vector<std::pair<const char*, int>>{
           {"ρs", 1007}, {"ρdmin", 1008}, {"ρdmax", 1009}, {"ub", 1000}, {"σ'c", 1001}, {"σ'o", 1004}})
    x = field(out, caption, 48, id, x, y, 64);

  // The label list and the grid, the record buttons under them.
  y += 34;
  // As many rows as the window of 0.9 x 0.92 of the screen leaves room for.
  constexpr int kRowsShown = 8;
  // The widest the grid may be inside the frame; it scrolls across beyond.
  constexpr int kMaxListWidth = 800;
  const int labelX = 8;
  const int listWidth = std::min(g.records * g.recordWidth + 24, kMaxListWidth);
  const int listHeight = layout_parts::columnGridHeight(g, listWidth, kRowsShown);
  const int right = layout_parts::columnGrid(out, g, labelX, y, listWidth, listHeight) + listWidth;
  y += listHeight + 8;
  const int bx = layout_parts::recordButtonRow(out, g, labelX, y, 10);
  out.push_back({ControlKind::CheckBox, kSortCheck, "保存時に供試体Noでソート", bx + 20, y, 200, 25});

  // The entry fields of one specimen, in four columns; the pore-pressure
  // coefficients are headed before and after consolidation.
  y += 34;
  constexpr int kStep = 22, kCaption = 66, kEntry = 76, kGroup = kCaption + kCaptionGap + kEntry + 20;
  auto group = [&](const char* title, int column, std::vector<std::pair<const char*, int>> entries) {
    const int gx = labelX + column * kGroup;
    if (*title) label(out, title, gx, y, kGroup - 8);
    int ey = y + 22;
    for (const auto& [caption, id] : entries) {
      if (id == 0) {
        label(out, caption, gx, ey, kGroup - 8);
      } else if (id == kWaveform) {
        label(out, caption, gx, ey, kCaption);
        combo(out, id, gx + kCaption + kCaptionGap, ey, kEntry);
      } else {
        label(out, caption, gx, ey, kCaption);
        edit(out, id, gx + kCaption + kCaptionGap, ey, kEntry);
      }
      ey += kStep;
    }
  };
  group("", 0,
        {{"供試体No", 1010}, {"H0", 1011}, {"D0", 1012}, {"ρd0", 1013}, {"e0", 1014}, {"Dr0", 1015}});
  group("", 1,
        {{"ΔVc", 1016}, {"ΔHc", 1017}, {"Vc", 1021}, {"Hc", 1022}, {"Ac", 1023}, {"mc", 1024}, {"ρdc", 1025},
         {"ec", 1026}, {"Drc", 1027}});
  // The pore-pressure coefficient B before and after consolidation.
  group("圧密前", 2, {{"Δσ", 1028}, {"Δu", 1029}, {"t", 1030}, {"B値", 1031}, {"圧密後", 0},
                     {"Δσ", 1032}, {"Δuu", 1033}, {"Δul", 1034}, {"t", 1035}, {"B値", 1036}});
  group("", 3, {{"載荷波形", kWaveform}, {"ｆ", 1038}, {"σd/2σ'o", 1039}, {"Nu95", 1041}});
  // The waveform records and the sketch name, under the fourth group.
  {
    const int gx = labelX + 3 * kGroup;
    int ey = y + 22 + 4 * kStep + 6;
    out.push_back({ControlKind::Button, kWaveformButton, "軸ひずみデータ", gx, ey, 110, 25});
    ey += 28;
    edit(out, kWaveformText, gx, ey, right - gx, st::ReadOnly | st::Preview);
    ey += 30;
    label(out, "供試体スケッチ", gx, ey, 100);
    ey += 22;
    edit(out, kSketchProposal, gx, ey, 80, st::ReadOnly);
    out.push_back({ControlKind::Button, kSketchDown, "↓", gx + 84, ey - 1, 28, 23});
    edit(out, kSketch, gx + 118, ey, 110);
  }
  y += 22 + 10 * kStep + 8;

  // The apparatus and the rubber sleeve.
  x = 8;
  label(out, "試験装置", x, y, 60);
  x = field(out, "荷重計容量", 70, 1043, x + 62, y, 70);
  x = field(out, "位置", 32, 1052, x, y, 110, true);
  x = field(out, "載荷ピストン補正", 104, 1053, x, y, 80, true);
  field(out, "間隙水圧測定経路体積変化", 160, 1046, x, y, 70);
  y += 28;
  x = 8;
  label(out, "ゴムスリーブ", x, y, 76);
  x = field(out, "材質", 32, 1054, x + 78, y, 100, true);
  x = field(out, "厚さ", 32, 1048, x, y, 60);
  x = field(out, "貫入量", 46, 1055, x, y, 120, true);

  // The graphs beside the rubber sleeve; the comment, OK and Cancel.
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", x + 10, y - 2, 90, 25});
  edit(out, kGraphSummary, x + 106, y, right - x - 106, st::ReadOnly);
  y += 32;
  label(out, "コメント", 8, y, 56);
  edit(out, kComment, 70, y, right - 200 - 70);
  out.push_back({ControlKind::Button, kOk, "OK", right - 184, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", right - 88, y - 2, 88, 25});
  return out;
}

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
          {906, "保存できません、%1 列目に 供試体No. がありません.\n供試体No. を入力するか、その列を削除して下さい."},
      });
  return strings;
}

}  // namespace vemtra::cyliq
