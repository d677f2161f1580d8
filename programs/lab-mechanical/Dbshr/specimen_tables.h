#pragma once
// Dbshr's specimen dialog (132) as data: its 54 columns, its entry fields,
// the templates of a specimen block and the two reading parts
// (consolidation, shear).
#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra::dbshr {

constexpr int kSpecimenNo = 1002;
constexpr int kConsolidationText = 1045;
constexpr int kShearText = 1046;
constexpr int kConsolidationButton = 1062;
constexpr int kShearButton = 1063;
constexpr int kSortBox = 1097;
constexpr int kAutoCopyState = 1107;  // hidden: "%d"
constexpr int kAutoCalcState = 1106;
constexpr int kShearSortState = 1108;
constexpr int kConsolidationFields = 4;
constexpr int kShearFields = 8;

const SpecimenListProfile& SpecimenProfile();

}  // namespace vemtra::dbshr
