#pragma once
// Cydef's specimen list (dialog 132) as data: its 65 columns, its entry
// fields, the templates of a specimen block and its loading stages, each
// holding ten loading cycles.
#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra::cydef {

constexpr int kSpecimenNo = 1000;
constexpr int kLoadingText = 1071;
constexpr int kLoadingButton = 1097;
constexpr int kClearTypesCheck = 1074;  // 追加上書き時に 種類材質クリア
constexpr int kSpecimenSummaryOut = 1095;
// Hidden: the three remembered values ("%d").
constexpr int kClearTypesState = 1107;
constexpr int kStageAutoState = 1108;
constexpr int kCycleAutoState = 1109;
// The gauge types and their dictionary sections.
constexpr int kLargeAxialType = 1067, kSmallAxialType = 1079;        // "軸変位測定方法"
constexpr int kLargeRotationType = 1080, kSmallRotationType = 1081;  // "回転角計"

// The loading text: stages of 12 values and ten cycles of 8.
constexpr int kStageValues = 12;
constexpr int kCycles = 10;
constexpr int kCycleValues = 8;
constexpr int kStageFields = kStageValues + kCycles * kCycleValues;  // 92 in all
constexpr int kMaxStages = 20;

const SpecimenListProfile& SpecimenProfile();

}  // namespace vemtra::cydef
