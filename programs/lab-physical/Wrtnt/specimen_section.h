#pragma once
// The specimen section of one method: read from its scratch file into the
// specimen grid's rows, written back from them, one measurement block per
// stage nested in each specimen block. A row's field 8 is its measurement
// list: the stages' values, N to a stage (the method's stage values), each
// value followed by ",".
#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "framework/readings/record_order.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"

namespace vemtra::wrtnt {

struct SpecimenSectionRead {
  // One row per specimen block, in file order: fields 1 to 8 (slot 0 is field 1).
  std::vector<std::vector<std::string>> rows;
  // The most stages one specimen held (those beyond kStagesKept are not kept).
  int mostStages = 0;
};

// The section's lines as read (binary, line ends kept).
SpecimenSectionRead ParseSpecimenSection(const std::vector<std::string>& lines, const SpecimenMethod& method);

// The measurement list of a specimen: kStagesKept stages of N values (empty
// stages as empty values), each value followed by ",".
std::string MeasurementListOf(const std::vector<Reading>& stages, int stageValues);

// The stages of a measurement list: `count` groups of N values (missing
// values empty).
std::vector<Reading> StagesOfList(const std::string& list, int stageValues, int count);

// Whether any value of a stage is not empty.
bool StageHasValue(const Reading& stage);

// The section of rows 1..n (n the last row given) into the writer: the
// specimen blocks with one measurement block for each of the first
// kStagesKept stages that holds a value. Returns the summary: the non-empty
// values in writing order, each followed by ",", added while the summary is
// at most 12 bytes long.
std::string AddSpecimenSection(DataSheetWriter& writer, const std::vector<std::vector<std::string>>& rows,
                               const SpecimenMethod& method);

}  // namespace vemtra::wrtnt
