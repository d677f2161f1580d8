#pragma once
// Smpgw: the sampling record for environmental chemical analysis of
// groundwater. Data only: its table, form and lists for the group's
// sampling-record view.
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

namespace vemtra::smpgw {

constexpr int kOk = 1068;
constexpr int kCancel = 1069;
constexpr int kSerial = 1033;
constexpr int kSketchButton = 1034;
constexpr int kSketch = 1031;
constexpr int kComment = 1049;

DataSheetTemplateTable& SheetTable();
SamplingRecordSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::smpgw
