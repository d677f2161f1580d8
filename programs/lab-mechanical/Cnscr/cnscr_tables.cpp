/*
 * Defines Cnscr's data-sheet tables, graph titles, graph-section file spec, form layout and
 * message strings. Each table is a function-local static, built on first call and returned by
 * reference, so index maps built on it by the view stay built. HeaderTable's control ids 1002 to
 * 1023 are the same ids the form's field groups lay out, which is how a value read from the sheet
 * reaches its edit field. GraphSection and GraphTitles serve the view's split of the sheet and the
 * graph-information dialog.
 */
#include "programs/lab-mechanical/Cnscr/cnscr_tables.h"

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"
#include "framework/view/table_form_view.h"

namespace vemtra::cnscr {

// The header stops after "</試験結果>"; "<試験情報>" is closed in TrailerTable, after the graph section.
DataSheetTemplateTable& HeaderTable() {
  static DataSheetTemplateTable table({
      Open("試験情報"),
      Open("試料情報"),
      Field("土粒子の密度", 1002),
      Field("液性限界", 1003),
      Field("塑性限界", 1004),
      Close("試料情報"),
      Open("試験機"),
      Field("試験機No", 1005),
      Field("最低室温", 1006),
      Field("最高室温", 1007),
      Field("圧密に要した時間", 1008),
      Close("試験機"),
      Open("供試体"),
      Field("直径", 1009),
      Field("断面積", 1010),
      Field("高さ", 1011),
      Field("供試体質量", 1012),
      Field("炉乾燥質量", 1013),
      Field("実質高さ", 1014),
      Close("供試体"),
      Open("初期状態"),
      Field("含水比", 1015),
      Field("間隙比", 1016),
      Field("体積比", 1017),
      Field("湿潤密度", 1018),
      Field("飽和度", 1019),
      Close("初期状態"),
      Open("試験条件"),
      Field("ひずみ速度", 1020),
      Field("背圧", 1021),
      Close("試験条件"),
      Open("試験結果"),
      Field("圧縮指数", 1022),
      Field("圧密降伏応力", 1023),
      Close("試験結果"),
  });
  return table;
}

DataSheetTemplateTable& TrailerTable() {
  static DataSheetTemplateTable table({
      Close("試験情報"),
      Field("コメント", kComment),
      Close("土の定ひずみ速度載荷による圧密試験データシート情報"),
  });
  return table;
}

// Five numbered titles, each with a third value of "0", followed by an all-empty row.
const GraphTitleTable& GraphTitles() {
  static const GraphTitleTable titles = {
      {"1", "圧密量-時間", "0"},      {"2", "軸圧縮圧力-時間", "0"}, {"3", "間隙水圧-時間", "0"},
      {"4", "圧縮曲線", "0"},         {"5", "Cv,mv,-p関係", "0"},    {"", "", ""},
  };
  return titles;
}

SectionFileSpec GraphSection() {
  // The section runs from the line holding "グラフ DTD_version" to "/試験情報" in the scratch file
  // kGraphScratchFile.
  SectionFileSpec spec{kGraphScratchFile, {"グラフ DTD_version", "/試験情報"}};
  // The start is matched anywhere in a line, and the end line stays out of the section, so the
  // view's reader still meets "/試験情報" and switches to the trailer.
  spec.bounds.startNameContained = true;
  spec.bounds.endLineIncluded = false;
  // If "/試験情報" never comes, a new "試験情報" line ends the section instead.
  spec.bounds.fallbackEndNames = {"試験情報"};
  spec.bounds.startRecognised = false;
  return spec;
}

// Builds a table-driven form from captioned groups, each a single list of edits with their
// captions.
plat::Layout FormLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  TableFormLayout form;
  form.width = 760;  // the class library's default frame
  form.okId = kOk;
  form.cancelId = kCancel;
  // Packs the ids into one list of cells, wrapped as the only entry of the group's cell lists.
  auto column = [](std::initializer_list<int> ids) {
    std::vector<FormCell> cells;
    for (int id : ids) cells.emplace_back(id);
    return std::vector<std::vector<FormCell>>{cells};
  };
  form.groups = {
      {"試験機", {"試験機No", "最低室温", "最高室温"}, {}, column({1005, 1006, 1007}), 90},
      {"試料情報", {"圧密lﾆ要した時間", "土粒子の密度", "液性限界", "塑性限界"}, {}, column({1008, 1002, 1003, 1004}), 90},
      {"供試体",
       {"直径", "断面積", "高さ", "供試体質量", "炉乾燥質量", "実質高さ"},
       {},
       column({1009, 1010, 1011, 1012, 1013, 1014}),
       90},
      {"初期状態", {"含水比", "間隙比", "体積比", "湿潤密度", "飽和度"}, {}, column({1015, 1016, 1017, 1018, 1019}), 90},
      {"試験条件", {"ひずみ速度", "背圧"}, {}, column({1020, 1021}), 90},
      {"試験結果", {"圧縮指数", "圧密降伏応力"}, {}, column({1022, 1023}), 90},
      {"",
       {""},
       {},
       {{FormCell(kGraphButton, ControlKind::Button, "グラフ情報")},
        {FormCell(kGraphSummary, ControlKind::Edit, "", st::ReadOnly | st::NoTabStop)}},
       150},
  };
  return BuildTableForm(form);
}

// The framework's and the list grid's strings, merged with this program's message 4002 for a
// duplicated entry; its %1 is filled in when shown.
const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings({&FrameworkStrings(), &ListGridStrings()}, {
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
  });
  return strings;
}

}  // namespace vemtra::cnscr
