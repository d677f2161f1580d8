// Lqplm's constants: the sheet's template table, the grids, the graph
// titles and the form.
#include "programs/lab-physical/Lqplm/lqplm_tables.h"

#include <string>
#include <vector>

namespace vemtra::lqplm {

namespace {

const char* const kLiquidLabelTexts[kLiquidItems] = {"落下回数", "容器No.", "ｍa", "ｍb", "ｍc", "ｗ"};
const char* const kPlasticLabelTexts[kPlasticItems] = {"容器No.", "ｍa", "ｍb", "ｍc", "ｗ"};

// A column-entry grid typed in place only: no entry fields, no add or
// overwrite; the plain keyboard.
GridProfile TrialGrid(int list, int labels, int frame, int trials, const char* const* itemLabels, int items) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.listId = list;
  p.labelListId = labels;
  p.frameId = frame;
  p.editorId = kCellEditor;
  p.records = trials;
  p.fields = items;
  for (int k = 0; k < items; ++k) p.columns.push_back({k + 1 == items ? 2 : 1, 0, 1, itemLabels[k]});
  p.recordHeadings = NumberedHeadings(trials, trials);
  p.recordWidth = 84;
  p.labelHeading = "項目";
  p.labelWidth = 76;
  p.deleteQuestion = 1013;
  return p;
}

}  // namespace

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table = [] {
    return DataSheetTemplateTable(
        {
            OpenTag("試験情報"),                         // 0
            OpenTag("液性限界試験"),                     // 1
            ValueTemplate("落下回数"),                   // 2
            ValueTemplate("液性限界試験_容器No"),        // 3
            ValueTemplate("液性限界試験_ma"),            // 4
            ValueTemplate("液性限界試験_mb"),            // 5
            ValueTemplate("液性限界試験_mc"),            // 6
            ValueTemplate("液性限界試験_w"),             // 7
            CloseTag("液性限界試験"),                    // 8
            OpenTag("塑性限界試験"),                     // 9
            ValueTemplate("塑性限界試験_容器No"),        // 10
            ValueTemplate("塑性限界試験_ma"),            // 11
            ValueTemplate("塑性限界試験_mb"),            // 12
            ValueTemplate("塑性限界試験_mc"),            // 13
            ValueTemplate("塑性限界試験_w"),             // 14
            CloseTag("塑性限界試験"),                    // 15
            OpenTag("試験結果"),                         // 16
            ValueTemplate("液性限界"),                   // 17
            ValueTemplate("塑性限界"),                   // 18
            ValueTemplate("塑性指数"),                   // 19
            "<グラフ DTD_version=\"04\">",               // 20
            OpenTag("グラフ基本情報"),                   // 21
            ValueTemplate("グラフ番号"),                 // 22
            ValueTemplate("繰返し番号"),                 // 23
            ValueTemplate("グラフタイトル"),             // 24
            ValueTemplate("グラフの向き"),               // 25
            CloseTag("グラフ基本情報"),                  // 26
            ValueTemplate("イメージファイル名"),         // 27
            CloseTag("グラフ"),                          // 28
            CloseTag("試験結果"),                        // 29
            CloseTag("試験情報"),                        // 30
            ValueTemplate("コメント"),                   // 31
            CloseTag("土の液性限界塑性限界試験データシート情報"),  // 32
        },
        // The trials' fields live in the grids and the graph entry in the
        // view: they have no control.
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, kWL, kWp, kIp, 0, 0, 0, 0, 0, kComment});
  }();
  return table;
}

const GridProfile& LiquidGrid() {
  static const GridProfile profile =
      TrialGrid(kLiquidList, kLiquidLabels, kLiquidFrame, kLiquidTrials, kLiquidLabelTexts, kLiquidItems);
  return profile;
}

const GridProfile& PlasticGrid() {
  static const GridProfile profile = [] {
    GridProfile p =
        TrialGrid(kPlasticList, kPlasticLabels, kPlasticFrame, kPlasticTrials, kPlasticLabelTexts, kPlasticItems);
    p.movePrevButton = kMovePrev;
    p.moveNextButton = kMoveNext;
    return p;
  }();
  return profile;
}

const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {{"1", "流動曲線", "0"}, {"", "", ""}};
  return titles;
}

plat::Layout LqplmForm() {
  using plat::ControlKind;
  namespace st = plat::style;
  constexpr int kRowHeight = 17, kEditHeight = 21;
  plat::Layout out;
  auto label = [&out](const std::string& text, int x, int y, int w) {
    out.push_back({ControlKind::Static, -1, text, x, y + 3, w, 17});
  };

  // The launcher's sample number and depths.
  int y = 8;
  label("試料番号", 8, y, 56);
  out.push_back({ControlKind::Edit, 1089, "", 66, y, 150, kEditHeight, st::ReadOnly});
  label("深度", 228, y, 30);
  out.push_back({ControlKind::Edit, 1090, "", 260, y, 70, kEditHeight, st::ReadOnly});
  label("～", 334, y, 16);
  out.push_back({ControlKind::Edit, 1091, "", 352, y, 70, kEditHeight, st::ReadOnly});

  // A grid in its group box: the label list, the trials (every item row
  // shown), the hidden frame the grid measures; returns the right edge of
  // the list.
  const int labelX = 12;
  auto grid = [&](const GridProfile& g, const char* caption, int top, int width) {
    const int listY = top + 20;
    const int listHeight = 20 + g.fields * kRowHeight + 8;
    const int listX = labelX + g.labelWidth + 4 + 4;
    const int listWidth = g.records * g.recordWidth + 24;
    out.push_back({ControlKind::GroupBox, -1, caption, 4, top, width, listHeight + 34});
    out.push_back({ControlKind::GroupBox, g.frameId, "", labelX - 4, listY - 4, listX + listWidth - labelX + 8,
                   listHeight + 8, st::Hidden});
    out.push_back({ControlKind::ListView, g.labelListId, "", labelX, listY, g.labelWidth + 4, listHeight});
    out.push_back({ControlKind::ListView, g.listId, "", listX, listY, listWidth, listHeight});
    return listX + listWidth;
  };

  // The liquid-limit trials and their column delete.
  y = 34;
  const GridProfile& liquid = LiquidGrid();
  int right = grid(liquid, "液性限界", y, 712);
  out.push_back({ControlKind::Edit, kCellEditor, "", right - liquid.recordWidth, y + 20, liquid.recordWidth,
                 kRowHeight, st::Hidden});
  out.push_back({ControlKind::Button, kDeleteLiquid, "列削除", right + 12, y + 20, 72, 25});

  // The plastic-limit trials, their column delete and moves.
  y = 34 + 20 + kLiquidItems * kRowHeight + 28 + 34 + 8;
  right = grid(PlasticGrid(), "塑性限界", y, 464);
  out.push_back({ControlKind::Button, kDeletePlastic, "列削除", right + 12, y + 20, 72, 25});
  out.push_back({ControlKind::Button, kMovePrev, "←", right + 12, y + 52, 34, 25});
  out.push_back({ControlKind::Button, kMoveNext, "→", right + 50, y + 52, 34, 25});

  // The results and "計算", the graph entry.
  const int rx = 484;
  int ry = y + 8;
  for (auto [text, id] : {std::pair{"WL", kWL}, std::pair{"Wp", kWp}, std::pair{"I p", kIp}}) {
    label(text, rx, ry, 30);
    out.push_back({ControlKind::Edit, id, "", rx + 34, ry, 90, kEditHeight});
    ry += 28;
  }
  out.push_back({ControlKind::Button, kCalculate, "計算", rx + 140, y + 6, 72, 25});
  out.push_back({ControlKind::Button, kGraphButton, "グラフ情報", rx, ry + 4, 96, 25});
  out.push_back({ControlKind::Edit, kGraphSummary, "", rx + 100, ry + 6, 128, kEditHeight,
                 st::ReadOnly | st::NoTabStop});

  // The comment, OK and Cancel.
  y += 20 + kPlasticItems * kRowHeight + 28 + 34 + 12;
  label("コメント", 8, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", 68, y, 440, kEditHeight});
  out.push_back({ControlKind::Button, kOk, "OK", 528, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 624, y - 2, 88, 25});
  return out;
}

}  // namespace vemtra::lqplm
