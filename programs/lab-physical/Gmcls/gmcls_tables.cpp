#include "programs/lab-physical/Gmcls/gmcls_tables.h"

#include <vector>

#include "framework/app/framework_strings.h"

namespace vemtra::gmcls {

namespace {

struct Line {
  std::string templ;
  int control;  // 0: a structure line
};

Line value(const char* element, int control) { return {ValueTemplate(element), control}; }
Line open(const char* element) { return {OpenTag(element), 0}; }
Line close(const char* element) { return {CloseTag(element), 0}; }

}  // namespace

DataSheetTemplateTable& SheetTable() {
  static DataSheetTemplateTable table = [] {
    const std::vector<Line> lines = {
        open("試験情報"),
        open("粒度"),
        value("石分", 1002),
        value("最大粒径をもつ石粒子の粒径", 1003),
        value("礫分", 1004),
        value("砂分", 1005),
        value("細粒分", 1006),
        value("シルト分", 1007),
        value("粘土分", 1008),
        value("最大粒径", 1009),
        value("石分の最大粒径", 1010),
        value("均等係数", 1011),
        close("粒度"),
        open("コンシステンシー特性"),
        value("液性限界", 1012),
        value("塑性限界", 1013),
        value("塑性指数", 1014),
        close("コンシステンシー特性"),
        open("分類"),
        value("地盤材料の分類名", kClassName),
        value("分類記号", kClassSymbol),
        value("凡例記号", kLegendMark),
        close("分類"),
        value("グラフイメージファイル名", kImageFile),
        close("試験情報"),
        value("コメント", kComment),
        close("地盤材料の工学的分類データシート情報"),
    };
    std::vector<std::string> templates;
    std::vector<int> controls;
    for (const Line& l : lines) {
      templates.push_back(l.templ);
      if (l.control > 0) controls.push_back(l.control);
    }
    return DataSheetTemplateTable(std::move(templates), std::move(controls));
  }();
  return table;
}

std::string SymbolWithoutBrackets(const std::string& symbol) {
  std::string s = symbol;
  if (size_t open = s.find_first_of("{[("); open != std::string::npos) s = s.substr(open + 1);
  if (size_t close = s.find_first_of("}])"); close != std::string::npos) s = s.substr(0, close);
  return s;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  const int width = 860;
  plat::Layout out = {
      {ControlKind::Static, -1, "試料番号", 8, 11, 56, 17},
      {ControlKind::Edit, 1089, "", 66, 8, 150, 21, st::ReadOnly},
      {ControlKind::Static, -1, "深度", 228, 11, 30, 17},
      {ControlKind::Edit, 1090, "", 260, 8, 70, 21, st::ReadOnly},
      {ControlKind::Static, -1, "～", 334, 11, 16, 17},
      {ControlKind::Edit, 1091, "", 352, 8, 70, 21, st::ReadOnly},
  };
  struct Labelled {
    const char* label;
    int id;
  };
  // A captioned column of labelled edits.
  auto column = [&out](const char* caption, int x, int y, int labelWidth, const std::vector<Labelled>& items) {
    out.push_back({ControlKind::GroupBox, -1, caption, x, y, labelWidth + 112, 20 + static_cast<int>(items.size()) * 24 + 8});
    for (size_t i = 0; i < items.size(); ++i) {
      const int top = y + 20 + static_cast<int>(i) * 24;
      out.push_back({ControlKind::Static, -1, items[i].label, x + 10, top + 3, labelWidth, 17});
      out.push_back({ControlKind::Edit, items[i].id, "", x + 12 + labelWidth, top, 88, 21});
    }
  };
  column("粒 度", 8, 40, 104,
         {{"石分 ", 1002}, {"石粒子の粒径", 1003}, {"礫分 ", 1004}, {"砂分", 1005}, {"細粒分", 1006},
          {"シルト分 ", 1007}, {"粘土分 ", 1008}, {"最大粒径 ", 1009}, {"石分の最大粒径 ", 1010}, {"均等係数Uc", 1011}});
  column("コンシステンシー", 8, 316, 104, {{"液性限界 ", 1012}, {"塑性限界 ", 1013}, {"塑性指数 ", 1014}});

  // The classification: the class list, the picked name and symbol, the legend mark.
  const int cx = 240;
  const plat::Layout classes = {
      {ControlKind::GroupBox, -1, "分 類", cx, 40, width - cx - 8, 300},
      {ControlKind::ListView, kClassList, "", cx + 10, 60, 270, 270},
      {ControlKind::Static, -1, "地盤材料の分類名 ", cx + 292, 63, 110, 17},
      {ControlKind::Edit, kClassName, "", cx + 292, 82, width - cx - 8 - 304, 21},
      {ControlKind::Static, -1, "分類記号", cx + 292, 115, 110, 17},
      {ControlKind::Edit, kClassSymbol, "", cx + 292, 134, 120, 21},
      {ControlKind::CheckBox, kBracketCheck, "分類記号の", cx + 292, 166, 88, 21},
      {ControlKind::Static, -1, "かっこ {[( )]} を取る", cx + 382, 169, 150, 17},
      {ControlKind::Static, -1, "凡例記号", cx + 292, 203, 110, 17},
      {ControlKind::Combo, kLegendMark, "", cx + 292, 222, 80, 200, st::DropDownList},
  };
  out.insert(out.end(), classes.begin(), classes.end());

  // The graph's image file name.
  const plat::Layout graph = {
      {ControlKind::GroupBox, -1, "グラフイメージファイル名", cx, 348, width - cx - 8, 56},
      {ControlKind::Static, -1, "n", cx + 12, 371, 12, 17},
      {ControlKind::Edit, kGraphNo, "", cx + 26, 368, 44, 21},
      {ControlKind::Static, -1, "m", cx + 80, 371, 14, 17},
      {ControlKind::Edit, kRepetitionNo, "", cx + 96, 368, 44, 21},
      {ControlKind::Button, kTifButton, "TIF", cx + 152, 366, 48, 25},
      {ControlKind::Button, kJpgButton, "JPG", cx + 204, 366, 48, 25},
      {ControlKind::Edit, kImageFile, "", cx + 264, 368, 120, 21},
      {ControlKind::Static, -1, "GRnnmm.eee", cx + 390, 371, 90, 17},
      {ControlKind::Static, -1, "コメント", 8, 423, 56, 17},
      {ControlKind::Edit, kComment, "", 66, 420, width - 66 - 8, 21},
      {ControlKind::Button, kOk, "OK", width - 8 - 2 * 88 - 8, 454, 88, 25, st::DefaultButton},
      {ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", width - 8 - 88, 454, 88, 25},
  };
  out.insert(out.end(), graph.begin(), graph.end());
  return out;
}

const plat::StringTable& Strings() { return FrameworkStrings(); }

}  // namespace vemtra::gmcls
