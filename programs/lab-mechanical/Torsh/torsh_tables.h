#pragma once
// Torsh's constants: the three template tables of its sheet (the head, the
// block of one specimen, the tail), the specimen grid, the graph dialog,
// the form and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::torsh {

constexpr int kSpecimens = 8;
constexpr int kItems = 39;

// Form controls.
constexpr int kStandard = 1056;
constexpr int kSampleState = 1068;
constexpr int kPreparation = 1069;
constexpr int kSoilName = 1080;
constexpr int kSpecimenNo = 1011;       // item 1
constexpr int kSpecimenSketch = 1049;   // item 39
constexpr int kSketchProposal = 1067;   // "%02d.TIF" of the specimen number
constexpr int kSketchDown = 1076;
constexpr int kApparatusNo = 1077;
constexpr int kApparatusDown = 1078;
constexpr int kApparatusSketch = 1055;  // "SS.."
constexpr int kRibSketch = 1000;        // "SR.."
constexpr int kGraphButton = 1075;
constexpr int kGraphSummary = 1081;
constexpr int kComment = 1107;
constexpr int kOk = 1001;
constexpr int kCancel = 1074;
constexpr int kAdd = 1071;
constexpr int kOverwrite = 1072;
constexpr int kDelete = 1073;


const DataSheetTemplateTable& HeadTable();
const DataSheetTemplateTable& SpecimenTable();  // field k = grid item k
const DataSheetTemplateTable& TailTable();

const GridProfile& SpecimenGrid();
GraphInfoDlgProfile GraphProfile();
const GraphTitleTable& GraphTitles();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::torsh
