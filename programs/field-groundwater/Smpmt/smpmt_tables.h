#pragma once
// Smpmt: the sampling record for mechanical tests. Data only: its table,
// form and lists for the group's sampling-record view.
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

namespace vemtra::smpmt {

constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kFindings = 1026;       // 異常の記載, several lines
constexpr int kKeepLineBreaks = 1058; // "異常の記載の改行を\nに変換する"
constexpr int kSerial = 1056;
constexpr int kSketchButton = 1057;
constexpr int kSketch = 1041;
constexpr int kComment = 1095;

DataSheetTemplateTable& SheetTable();
SamplingRecordSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::smpmt
