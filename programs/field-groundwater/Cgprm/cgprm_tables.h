#pragma once
// Cgprm: the data sheet of the permeability test of compacted ground with a
// Mariotte siphon. Three template tables (the apparatus and the ground, one
// block per record, the graph entry and the trailer), the record grid's
// profile, the form, the graph titles, the word lists and the string table.
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::cgprm {

constexpr int kApparatus = 1077;  // combo "マリオットサイフォン", ""
constexpr int kWeather = 1029;    // combo, dictionary "天候"
constexpr int kElapsed = 1000;    // t, the key
constexpr int kTankLevel = 1001;
constexpr int kFlow = 1018;       // the flow's number
constexpr int kExponent = 1011;   // its power of ten
constexpr int kAdd = 1064;
constexpr int kOverwrite = 1065;
constexpr int kDelete = 1068;
constexpr int kGraphButton = 1025;
constexpr int kGraphSummary = 1026;
constexpr int kComment = 1095;
constexpr int kOk = 1027;
constexpr int kCancel = 1028;

constexpr int kRows = 100;
constexpr int kColumns = 3;

// Header templates 0 to 18 (16 fields), the record block 0 to 4 (field k =
// grid column k), the graph and trailer table 0 to 11 (the five graph
// fields without controls, then the comment).
DataSheetTemplateTable& HeaderTable();
DataSheetTemplateTable& RecordTable();
DataSheetTemplateTable& TrailerTable();
constexpr int kTrailerGraphFields = 5;

const GraphTitleTable& GraphTitles();
const GridProfile& RecordGrid();
const ComboLists& WordLists();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::cgprm
