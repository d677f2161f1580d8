#pragma once
// Sndrp's tables: the calibration section (dialog 130), the measurement
// dialog's profile (dialog 131, the earlier form of the density measurement
// dialog with general and average fields), the closing table of the form
// view, the form and the string table.
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"
#include "programs/field-sounding/shared/density_measurement_dlg.h"

namespace vemtra::sndrp {

// Form 101.
constexpr int kCalibrationButton = 1078;
constexpr int kCalibrationSummary = 1002;
constexpr int kMeasurementButton = 1000;
constexpr int kMeasurementSummary = 1003;
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

inline constexpr const char* kCalibrationFile = "\\A0001.tmp";
inline constexpr const char* kMeasurementFile = "\\A0002.tmp";

// The calibration section, "<試験情報>" .. "</較正情報>" (116 lines, 83 fields).
DataSheetTemplateTable& CalibrationTable();
// The calibration groups: for each, its rows' labels, the five blocks'
// controls in the order of a block's field lines, the average's label and
// control.
struct CalibrationGroup {
  const char* caption;
  std::vector<std::string> rowLabels;
  std::vector<std::vector<int>> blocks;
  std::string averageLabel;
  int average;
};
const std::vector<CalibrationGroup>& CalibrationGroups();

// "</試験情報>", the comment, the root close tag.
DataSheetTemplateTable& ClosingTable();

const DensityDialogProfile& MeasurementDialogProfile();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::sndrp
