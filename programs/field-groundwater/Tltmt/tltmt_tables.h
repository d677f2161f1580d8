#pragma once
// Tltmt: the data sheet of one reading of ground-surface tilt with
// water-tube tiltmeters. Two template tables: the body (installation, the
// two tiltmeters, three sketch names, the reading and its results), then
// the graph table (the sheet's one graph entry, the closing tags and the
// comment); the form, the graph titles and the dialog's control ids.
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_one_dlg.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::tltmt {

// Form 101 controls.
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kMakerNS = 1064;  // drop-down combos with the history file
constexpr int kMakerEW = 1078;
constexpr int kGraphButton = 1106;   // "グラフ情報"
constexpr int kGraphDisplay = 1105;  // read-only
constexpr int kComment = 1107;

// Templates "<試験情報>" to "</測定結果>", each field with its control and
// the caption the form shows.
DataSheetTemplateTable& BodyTable();
// The graph element's line to the root close; fields 1 to 5 the graph
// entry, 6 the comment.
DataSheetTemplateTable& GraphTable();

// Both maker combos keep "\DicMntrsCO.txt": the one written last (1078)
// decides what the file holds.
const ComboLists& WordLists();

const GraphTitleTable& GraphTitles();
// Dialog 130: list 1087, n 1002, m 1003, title 1005, orientation 1078,
// image 1004, "TIF" 1000, "JPG" 1001.
GraphOneDlgProfile GraphDialog();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::tltmt
