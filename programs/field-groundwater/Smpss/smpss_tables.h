#pragma once
// Smpss: the sampling record for environmental chemical analysis of
// surface soil. Data only: its table, form and lists for the group's
// sampling-record view.
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

namespace vemtra::smpss {

constexpr int kOk = 1068;
constexpr int kCancel = 1069;
constexpr int kColour = 1031;
constexpr int kColourList = 1073;
constexpr int kSerial = 1048;
constexpr int kSketchButton = 1074;
constexpr int kSketch = 1046;
constexpr int kComment = 1049;

DataSheetTemplateTable& SheetTable();
SamplingRecordSpec Spec();
const plat::StringTable& Strings();

}  // namespace vemtra::smpss
