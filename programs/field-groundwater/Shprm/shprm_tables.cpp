/*
 * Builds the three Shprm test kinds from one line list per kind. KindLines gives each kind's sheet
 * lines and, for the record lines, which value of a reading fills them. MakeKind derives from
 * these the whole sheet, the form-field and reading-field tables, the reading slot for each field
 * and the template indexes that the view's reader and writer depend on. KindOf builds all three
 * kinds on its first call and maps any other number to kind 0. The graph titles, the form layout
 * and the string table are kept here too.
 */
#include "programs/field-groundwater/Shprm/shprm_tables.h"

#include <utility>

#include "framework/app/framework_strings.h"
#include "framework/view/sample_header.h"

namespace vemtra::shprm {

namespace {

using RV = ReadingValue;

// One line of a kind's sheet and, for a line of the test record, the value
// of a reading it takes.
struct KindLine {
  // Not explicit, so the results of Open, Field and Close can stand in a KindLine list directly,
  // taking RV::None.
  KindLine(SheetLine line, RV reading = RV::None) : line(std::move(line)), reading(reading) {}
  SheetLine line;
  RV reading;
};

// Uses control 0, because a record line's value comes from a reading and not from a control.
KindLine record(const std::string& name, RV reading) { return {Field(name, 0), reading}; }

// p is the kind's name and the prefix of its element names. For kind 2 the list carries the steady
// flow in place of the starting difference, L1 and L2, the steady level and difference in place of
// the two pipe diameters, four record values with flow second, and only the permeability in the
// results.
std::vector<KindLine> KindLines(int kind, const std::string& p) {
  std::vector<KindLine> l = {
      Open("試験情報"),
      Open(p),
      Open(p + "_試験条件"),
      Field(p + "_試験方法", kTestMethod),
      Open(p + "_試験区間"),
      Field(p + "_上端深度", kUpperDepth),
      Field(p + "_下端深度", kLowerDepth),
      Close(p + "_試験区間"),
      Field(p + "_試験区間の長さ", kLength),
      Field(p + "_平衡水位測定", kLevelTiming),
      Field(p + "_平衡水位", kEquilibriumLevel),
  };
  l.push_back(kind == 2 ? Field(p + "_定常時の流量", kSteadyFlow) : Field(p + "_試験開始水位差", kStartDifference));
  l.push_back(Field(p + "_天候", kWeather));
  l.push_back(Field(p + "_管口の高さ", 1013));
  // L1 and L2 belong to kinds 0 and 2 only.
  if (kind != 1) {
    l.push_back(Field(p + "_上部離隔長L1", 1014));
    l.push_back(Field(p + "_下部離隔長L2", 1015));
  }
  l.push_back(Field(p + "_試験区間の孔径", 1016));
  if (kind == 2) {
    l.push_back(Field(p + "_定常時の水位", 1017));
    l.push_back(Field(p + "_定常時の水位差", 1018));
  } else {
    l.push_back(Field(p + "_測定パイプの内径", 1000));
    l.push_back(Field(p + "_等価内径", 1001));
  }
  l.push_back(Close(p + "_試験条件"));
  l.push_back(Field(p + "_試験方法スケッチ", kSketchName));
  l.push_back(Open(p + "_試験記録"));
  l.push_back(record(p + "_経過時間", RV::Time));
  // The fourth reading value is the flow in kind 2 and the difference ratio in kind 1. Kind 0 has
  // no fourth value, which matches its valuesPerReading of 3.
  if (kind == 2) l.push_back(record(p + "_流量", RV::Fourth));
  l.push_back(record(p + "_水位測定管内水位", RV::Level));
  l.push_back(record(p + "_水位差", RV::Difference));
  if (kind == 1) l.push_back(record(p + "_水位差比", RV::Fourth));
  l.push_back(Close(p + "_試験記録"));
  l.push_back(Open(p + "_試験結果"));
  // Kind 0's point names "t1" to "s2" carry no prefix. Kind 2 has no result besides the
  // permeability.
  if (kind == 0) {
    l.push_back(Field("t1", 1021));
    l.push_back(Field("t2", 1022));
    l.push_back(Field("s1", 1023));
    l.push_back(Field("s2", 1024));
    l.push_back(Field(p + "_直線勾配", 1025));
  } else if (kind == 1) {
    l.push_back(Field(p + "_合致点の実測時間座標", 1030));
    l.push_back(Field(p + "_合致点の無次元時間座標", 1031));
    l.push_back(Field(p + "_合致した標準曲線の貯留係数比", 1032));
    l.push_back(Field(p + "_比貯留係数", 1033));
  }
  l.push_back(Field(p + "_透水係数", 1026));
  l.push_back(Close(p + "_試験結果"));
  l.push_back(Close(p));
  l.push_back(Close("試験情報"));
  l.push_back(Field("コメント", kComment));
  l.push_back(Close("単孔を利用した透水試験データシート情報"));
  return l;
}

// kind must be 0, 1 or 2, since it indexes names; KindOf calls it with exactly these values.
TestKind MakeKind(int kind) {
  TestKind k;
  static const char* const names[] = {"直線勾配法", "曲線一致法", "定常法"};
  k.name = names[kind];
  k.radio = kind == 0 ? kRadioLinear : kind == 1 ? kRadioCurve : kRadioSteady;
  k.sketchCode = "0" + std::to_string(kind + 1);
  k.sketchName = "SH0" + std::to_string(kind + 1) + ".TIF";
  k.methods = kind == 2 ? std::vector<std::string>{"1  揚水", "2  注水"}
                        : std::vector<std::string>{"1  汲み上げ(回復)", "2  投入"};
  k.valuesPerReading = kind == 0 ? 3 : 4;
  // Each kind splits the same 17 controls between enabled and disabled, so switching kinds leaves
  // none of them in the previous kind's state.
  switch (kind) {
    case 0:
      k.enabled = {1011, 1014, 1015, 1000, 1001, 1021, 1022, 1023, 1024, 1025};
      k.disabled = {1009, 1017, 1018, 1030, 1031, 1032, 1033};
      break;
    case 1:
      k.enabled = {1011, 1000, 1001, 1030, 1031, 1032, 1033};
      k.disabled = {1014, 1015, 1009, 1017, 1018, 1021, 1022, 1023, 1024, 1025};
      break;
    default:
      k.enabled = {1014, 1015, 1009, 1017, 1018};
      k.disabled = {1011, 1000, 1001, 1021, 1022, 1023, 1024, 1025, 1030, 1031, 1032, 1033};
      break;
  }
  std::vector<SheetLine> sheet;
  // Slot 0 is filled first. Each template holding "%s" then adds one slot in order, so field k
  // reads readingOfField[k].
  k.readingOfField.push_back(RV::None);
  const std::vector<KindLine> lines = KindLines(kind, k.name);
  for (size_t i = 0; i < lines.size(); ++i) {
    const SheetLine& l = lines[i].line;
    const int index = static_cast<int>(i);
    sheet.push_back(l);
    if (l.templ.find("%s") != std::string::npos) k.readingOfField.push_back(lines[i].reading);
    // Closing elements are found by their "/" name. An element that is not found leaves its index
    // at 0.
    const std::string name = DataSheetTemplateTable::ElementName(l.templ);
    if (name == k.name + "_試験方法スケッチ") k.sketchLine = index;
    if (name == k.name + "_試験記録") k.blockOpen = index;
    if (name == "/" + k.name + "_試験記録") k.blockClose = index;
    if (name == "/" + k.name) k.kindClose = index;
    if (name == "/試験情報") k.testClose = index;
  }
  k.sheet = DataSheetTemplateTable(sheet);
  std::vector<SheetLine> form = sheet;
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i].reading != RV::None) form[i].templ.erase(form[i].templ.find("%s"), 2);
  k.formFields = DataSheetTemplateTable(form);
  // Takes the sheet lines from the start up to, but not including, the record block's close.
  // Because the prefix is unchanged, fields keep the same numbers as in the sheet, and readingOf
  // applies to them.
  k.readingFields = DataSheetTemplateTable(std::vector<SheetLine>(sheet.begin(), sheet.begin() + k.blockClose));
  return k;
}

}  // namespace

// Field 0, or any field past the last slot, gives None.
ReadingValue TestKind::readingOf(int field) const {
  return field >= 1 && field < static_cast<int>(readingOfField.size()) ? readingOfField[field] : RV::None;
}

// Kinds 1 and 2 are kept; every other value, such as -1 or 3, becomes 0.
int NormalKind(int kind) { return kind == 1 || kind == 2 ? kind : 0; }

const TestKind& KindOf(int kind) {
  // All three kinds are built on the first call and reused afterwards.
  static const TestKind kinds[] = {MakeKind(0), MakeKind(1), MakeKind(2)};
  return kinds[NormalKind(kind)];
}

const GraphTitleTable& GraphTitles() {
  // Two graphs per kind, in kind order: 1 and 2 for the straight-line gradient, 3 and 4 for curve
  // matching, 5 and 6 for the steady state.
  static const GraphTitleTable titles = {
      {"1", "直線勾配法h-t曲線", "0"}, {"2", "直線勾配法logs-t曲線", "0"}, {"3", "曲線一致法logsp-t曲線", "0"},
      {"4", "曲線一致状況", "0"},     {"5", "定常法h-t曲線", "0"},         {"6", "定常法Q-t曲線", "0"},
      {"", "", ""},
  };
  return titles;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  plat::Layout out;
  // Labels sit 3 lower than the 21-high edit boxes beside them.
  auto label = [&](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 18});
  };
  // The label is lw wide, and the box starts 4 to its right.
  auto edit = [&](int id, const std::string& text, int x, int y, int lw, int w, unsigned flags = 0) {
    label(text, x, y, lw);
    out.push_back({ControlKind::Edit, id, "", x + lw + 4, y, w, 21, flags});
  };
  auto combo = [&](int id, const std::string& text, int x, int y, int lw, int w) {
    label(text, x, y, lw);
    out.push_back({ControlKind::Combo, id, "", x + lw + 4, y, w, 160});
  };
  const unsigned ro = st::ReadOnly | st::NoTabStop;
  // The launcher's sample number and depths.
  layout_parts::sampleHeader(out, {8, 8, 60, 120, 36, 60, 4, 18, 18, ro});

  // The kind and its sketch.
  out.push_back({ControlKind::GroupBox, -1, "試験の種類", 8, 34, 300, 94});
  // st::Group on the first radio starts the group of three kind buttons.
  out.push_back({ControlKind::RadioButton, kRadioLinear, "非定常試験/直線勾配法", 20, 52, 200, 20, st::Group});
  out.push_back({ControlKind::RadioButton, kRadioCurve, "非定常試験/曲線一致法", 20, 76, 200, 20});
  out.push_back({ControlKind::RadioButton, kRadioSteady, "定常法", 20, 100, 200, 20});
  edit(kSketchCode, "スケッチコード", 320, 40, 110, 40, ro);
  edit(kSketchName, "試験方法スケッチ", 320, 68, 110, 140);
  combo(kTestMethod, "試験方法", 320, 96, 110, 160);

  // The conditions; depths and levels are in GL.m.
  const int lw = 118, fw = 70;
  const int c1 = 16, c2 = 256, c3 = 496;
  // The "GL.m" unit sits 4 to the right of the box: at c1 that is 16 + 118 + 4 + 70 + 4 = 212.
  auto level = [&](int id, const std::string& text, int x, int y) {
    edit(id, text, x, y, lw, fw);
    label("GL.m", x + lw + 4 + fw + 4, y, 36);
  };
  int y = 136;
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, 726, 178});
  y += 20;
  level(kUpperDepth, "上端深度", c1, y);
  level(kLowerDepth, "下端深度", c2, y);
  edit(kLength, "長さ L", c3, y, lw, fw);
  y += 26;
  combo(kLevelTiming, "平衡水位測定", c1, y, lw, fw + 10);
  level(kEquilibriumLevel, "平衡水位 ho", c2, y);
  edit(kStartDifference, "試験開始水位差Sp", c3, y, lw, fw);
  y += 26;
  edit(kSteadyFlow, "定常時の流量 Qo", c1, y, lw, fw);
  combo(kWeather, "天候", c2, y, lw, fw + 10);
  level(1013, "管口の高さ", c3, y);
  y += 26;
  edit(1014, "上部離隔長 L1", c1, y, lw, fw);
  edit(1015, "下部離隔長 L2", c2, y, lw, fw);
  edit(1016, "試験区間の孔径 D", c3, y, lw, fw);
  y += 26;
  edit(1000, "測定パイプの内径d", c1, y, lw, fw);
  edit(1001, "等価内径 de", c2, y, lw, fw);
  y += 26;
  level(1017, "定常時の水位", c1, y);
  edit(1018, "定常時の水位差So", c2, y, lw, fw);

  // The results.
  y = 320;
  out.push_back({ControlKind::GroupBox, -1, "", 8, y, 726, 98});
  y += 18;
  label("直線上の点座標", c1, y, 100);
  edit(1021, "t1", 120, y, 18, 62);
  edit(1022, "t2", 208, y, 18, 62);
  edit(1023, "s1", 296, y, 18, 62);
  edit(1024, "s2", 384, y, 18, 62);
  edit(1025, "直線勾配 a", 472, y, 76, 80);
  y += 26;
  edit(1030, "実測時間座標 ｔm", c1, y, 104, 62);
  edit(1031, "無次元時間座標 Bm", 196, y, 112, 62);
  edit(1032, "貯留係数比 αm", 384, y, 92, 62);
  edit(1033, "比貯留係数 Ss", 552, y, 90, 80);
  y += 26;
  edit(1026, "透水係数 k", c1, y, 104, 120);

  // Readings, graphs, comment.
  y = 424;
  out.push_back({ControlKind::Button, kRecordButton, "試験記録", 8, y, 100, 24});
  out.push_back({ControlKind::Edit, kRecords, "", 114, y + 2, 620, 21, ro | st::Preview});
  y += 28;
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", 8, y, 100, 24});
  out.push_back({ControlKind::Edit, kGraphSummary, "", 114, y + 2, 620, 21, ro});
  y += 28;
  edit(kComment, "コメント", 8, y, 60, 662);
  // Hidden from the user; the view sets it from the kind and the test method and hands it to the
  // test record dialog.
  out.push_back({ControlKind::CheckBox, kAbsoluteRule, "s=|ho-h|", 8, y + 28, 100, 20, st::Hidden});
  y += 28;
  out.push_back({ControlKind::Button, kOk, "OK", 550, y, 88, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 646, y, 88, 26});
  return out;
}

const plat::StringTable& Strings() {
  // The framework and list-grid strings are merged with two messages of this program. 4002 reports
  // a duplicate of %1; 906 refuses to save when row %1 has no number for the elapsed time t.
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings()},
      {
          {4002, "%1 が同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで "
                 "どれか削除して下さい）"},
          {906, "保存できません、%1 行目に 経過時間t の数値がありません.\n経過時間t を入力するか、その行を削除して下さい."},
      });
  return strings;
}

}  // namespace vemtra::shprm
