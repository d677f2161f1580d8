#pragma once
// Trxcp's specimen list (dialog 131) as data: its 85 columns, its entry
// fields, the 139 templates of a specimen block and the two reading parts
// (consolidation, axial compression).
#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra::trxcp {

constexpr int kSpecimenNo = 1002;
constexpr int kConsolidationText = 1074;
constexpr int kAxialText = 1075;
constexpr int kConsolidationButton = 1063;
constexpr int kAxialButton = 1078;
constexpr int kAutoCopyState = 1107;  // hidden: "0" or "1"
constexpr int kAutoCalcState = 1106;
constexpr int kConsolidationFields = 7;
constexpr int kAxialFields = 15;

const SpecimenListProfile& SpecimenProfile();

}  // namespace vemtra::trxcp
