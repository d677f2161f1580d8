// Lqplm's constants: the sheet's template table, the grids, the graph
// titles and the form.
#include "programs/lab-physical/Lqplm/lqplm_tables.h"

#include <string>
#include <vector>

#include "framework/view/grid_layout.h"

#include "programs/lab-physical/shared/sheet_lines.h"

namespace vemtra::lqplm {

namespace {

// The sheet. The trials' items live in the grids (each with its row label)
// and the graph entry in the view: they have no control.
const std::vector<ItemLine>& SheetLines() {
  static const std::vector<ItemLine> lines = [] {
    std::vector<ItemLine> l = {
        Open("試験情報"),
        Open("液性限界試験"),
        Item("落下回数", 0, "落下回数"),
        Item("液性限界試験_容器No", 0, "容器No."),
        Item("液性限界試験_ma", 0, "ｍa"),
        Item("液性限界試験_mb", 0, "ｍb"),
        Item("液性限界試験_mc", 0, "ｍc"),
        Item("液性限界試験_w", 0, "ｗ"),
        Close("液性限界試験"),
        Open("塑性限界試験"),
        Item("塑性限界試験_容器No", 0, "容器No."),
        Item("塑性限界試験_ma", 0, "ｍa"),
        Item("塑性限界試験_mb", 0, "ｍb"),
        Item("塑性限界試験_mc", 0, "ｍc"),
        Item("塑性限界試験_w", 0, "ｗ"),
        Close("塑性限界試験"),
        Open("試験結果"),
        Field("液性限界", kWL),
        Field("塑性限界", kWp),
        Field("塑性指数", kIp),
    };
    for (const SheetLine& g : GraphEntryLines()) l.emplace_back(g);
    for (const SheetLine& t : {Close("試験結果"), Close("試験情報"), Field("コメント", kComment),
                               Close("土の液性限界塑性限界試験データシート情報")})
      l.emplace_back(t);
    return l;
  }();
  return lines;
}

// A column-entry grid typed in place only: no entry fields, no add or
// overwrite; the plain keyboard.
GridProfile TrialGrid(int list, int labels, int frame, int trials, const char* block) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.columnRules = ColumnRules::FormView;
  p.columnKeys = ColumnKeys::Plain;
  p.listId = list;
  p.labelListId = labels;
  p.frameId = frame;
  p.editorId = kCellEditor;
  p.records = trials;
  p.columns = ItemColumns(SheetLines(), block);
  p.fields = static_cast<int>(p.columns.size());
  p.recordHeadings = NumberedHeadings(trials, trials);
  p.recordWidth = 84;
  p.labelHeading = "項目";
  p.labelWidth = 76;
  p.deleteQuestion = 1013;
  return p;
}

}  // namespace

const DataSheetTemplateTable& SheetTable() {
  static const DataSheetTemplateTable table(SheetLinesOf(SheetLines()));
  return table;
}

const SheetParts& Parts() {
  static const SheetParts parts = [] {
    const DataSheetTemplateTable& table = SheetTable();
    SheetParts p;
    p.liquid = BlockSpan(table, "液性限界試験");
    p.plastic = BlockSpan(table, "塑性限界試験");
    p.resultsFirst = BlockSpan(table, "試験結果").first;
    p.firstPlasticField = table.fieldIndex(p.plastic.first + 1);
    p.firstGraphField = table.fieldIndex(BlockSpan(table, "グラフ基本情報").first + 1);
    return p;
  }();
  return parts;
}

const GridProfile& LiquidGrid() {
  static const GridProfile profile =
      TrialGrid(kLiquidList, kLiquidLabels, kLiquidFrame, kLiquidTrials, "液性限界試験");
  return profile;
}

const GridProfile& PlasticGrid() {
  static const GridProfile profile = [] {
    GridProfile p =
        TrialGrid(kPlasticList, kPlasticLabels, kPlasticFrame, kPlasticTrials, "塑性限界試験");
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
  layout_parts::launcherFields(out, 8, y);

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
  y = 34 + 20 + liquid.fields * kRowHeight + 28 + 34 + 8;
  const GridProfile& plastic = PlasticGrid();
  right = grid(plastic, "塑性限界", y, 464);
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
  y += 20 + plastic.fields * kRowHeight + 28 + 34 + 12;
  label("コメント", 8, y, 56);
  out.push_back({ControlKind::Edit, kComment, "", 68, y, 440, kEditHeight});
  out.push_back({ControlKind::Button, kOk, "OK", 528, y - 2, 88, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, kCancel, "ｷｬﾝｾﾙ", 624, y - 2, 88, 25});
  return out;
}

}  // namespace vemtra::lqplm
