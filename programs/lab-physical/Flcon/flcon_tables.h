#pragma once
// Flcon: the data sheet of the liquid limit test with a fall cone. Two
// template tables: the trials and results, then the trailer (the one graph
// entry of the penetration curve inside "<試験結果>", the closing tags and
// the comment); the form, the graph titles and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::flcon {

// Form 101 controls.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kGraphButton = 1041;   // "グラフ情報"
constexpr int kGraphDisplay = 1085;  // read-only
constexpr int kComment = 1095;
constexpr int kTrials = 6;
// Trial k (1 to 6): penetration, container No, ma, mb, mc, w at 1002 + 6 (k - 1) on.
constexpr int TrialFirstControl(int k) { return 1002 + 6 * (k - 1); }

// Templates 0 ("<試験情報>") to 52, 39 fields (1002 to 1040).
DataSheetTemplateTable& MainTable();
// Templates 0 (the graph element's line) to 12 (the root close); fields 1
// to 5 the graph entry, 6 the comment.
DataSheetTemplateTable& TrailerTable();

const GraphTitleTable& GraphTitles();
// Dialog 131: the title in 1005, "TIF" 1000, "JPG" 1001.
GraphOneDlgProfile GraphDialog();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::flcon
