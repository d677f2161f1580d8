/*
 * Defines the Gmcls data sheet and form. A single static template table lists the grain-size,
 * consistency and classification fields inside the test-information element. FormLayout reads that
 * table's blocks to build the two captioned columns, so a field added to "粒度" or "コンシステンシー特性" gets
 * its caption and edit without changing the layout. The classification list, graph-file controls
 * and buttons sit at fixed positions on an 860-wide form. SymbolWithoutBrackets strips the
 * brackets from a picked class symbol.
 */
#include "programs/lab-physical/Gmcls/gmcls_tables.h"

#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/view/grid_layout.h"
#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::gmcls {

DataSheetTemplateTable& SheetTable() {
  // The table is built once on the first call and every caller gets the same object by reference.
  // The order of its Open, Field and Close lines is the element order of the written sheet.
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("粒度"),
      Field("石分", 1002, "石分 "),
      Field("最大粒径をもつ石粒子の粒径", 1003, "石粒子の粒径"),
      Field("礫分", 1004, "礫分 "),
      Field("砂分", 1005, "砂分"),
      Field("細粒分", 1006, "細粒分"),
      Field("シルト分", 1007, "シルト分 "),
      Field("粘土分", 1008, "粘土分 "),
      Field("最大粒径", 1009, "最大粒径 "),
      Field("石分の最大粒径", 1010, "石分の最大粒径 "),
      Field("均等係数", 1011, "均等係数Uc"),
      Close("粒度"),
      Open("コンシステンシー特性"),
      Field("液性限界", 1012, "液性限界 "),
      Field("塑性限界", 1013, "塑性限界 "),
      Field("塑性指数", 1014, "塑性指数 "),
      Close("コンシステンシー特性"),
      Open("分類"),
      Field("地盤材料の分類名", kClassName),
      Field("分類記号", kClassSymbol),
      Field("凡例記号", kLegendMark),
      Close("分類"),
      Field("グラフイメージファイル名", kImageFile),
      Close("試験情報"),
      Field("コメント", kComment),
      Close("地盤材料の工学的分類データシート情報"),
  });
  return table;
}

std::string SymbolWithoutBrackets(const std::string& symbol) {
  std::string s = symbol;
  // The closing bracket is searched in the text that is already cut. So "[G]S" gives "G]S" and
  // then "G", dropping what follows the bracket. "(SF)" gives "SF", and "G-M", which has no
  // bracket, stays whole.
  if (size_t open = s.find_first_of("{[("); open != std::string::npos) s = s.substr(open + 1);
  if (size_t close = s.find_first_of("}])"); close != std::string::npos) s = s.substr(0, close);
  return s;
}

plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  // The right margin of 8 and the classification group's width are both derived from this width.
  const int width = 860;
  plat::Layout out;
  layout_parts::launcherFields(out, 8, 8);
  // A captioned column of the block's fields, each with its caption.
  auto column = [&out](const char* caption, int x, int y, int labelWidth, const char* block) {
    const std::vector<int> ids = BlockControls(SheetTable(), block);
    // The box height is 20 for the caption plus 24 per row plus 8. With ten ids that is 268, so a
    // box at y 40 ends at 308, just above the consistency box at 316.
    out.push_back({ControlKind::GroupBox, -1, caption, x, y, labelWidth + 112, 20 + static_cast<int>(ids.size()) * 24 + 8});
    for (size_t i = 0; i < ids.size(); ++i) {
      const int top = y + 20 + static_cast<int>(i) * 24;
      // The label sits 3 below the row top to line up with the 21-high edit. The edit starts 12 +
      // labelWidth in and is 88 wide, which fits inside the box width of labelWidth + 112.
      out.push_back({ControlKind::Static, -1, SheetTable().captionOf(ids[i]), x + 10, top + 3, labelWidth, 17});
      out.push_back({ControlKind::Edit, ids[i], "", x + 12 + labelWidth, top, 88, 21});
    }
  };
  column("粒 度", 8, 40, 104, "粒度");
  column("コンシステンシー", 8, 316, 104, "コンシステンシー特性");

  // The classification: the class list, the picked name and symbol, the legend mark.
  const int cx = 240;
  // The group spans from cx 240 to the right margin: 860 - 240 - 8 = 612 wide. The name edit fills
  // what is left after the 292 offset: 860 - 240 - 8 - 304 = 308.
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
