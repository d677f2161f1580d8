#pragma once
// Trxun's data-sheet reader and writer.
//
// The sheet holds one "<供試体>" block per specimen row of the grid, and
// inside it one "<圧密過程>" block per loading stage. In the form the stages
// of a specimen are kept as one comma text in grid column 30: twelve fields
// per stage, every field packed (PackCommaField) and followed by ",", so
// that the readings reader gives every value back whole.
#include <string>
#include <string_view>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "platform/ui/window.h"

namespace vemtra::trxun {

// Stage fields (12 per stage) as a stage text: each packed and followed by ",".
std::string JoinStageFields(const std::vector<std::string>& fields);

// Reads the sheet at `path`: the graph section into its scratch file (the
// split of `sections`, whose section 0 it is), the header and trailer
// values into the form's controls and, at "</試験情報>", the graph summary
// into 1076. Returns the specimens, 36 fields each, in the order of the
// sheet.
GridRecords ReadSheet(plat::Window& form, SectionFiles& sections, const std::string& path);

// The whole sheet: the header from the form, one block per grid row that
// holds a value (a row with none between them is left out), the trailer with the graph section in its
// place (nothing when there is none).
DataSheetWriter BuildSheet(const plat::Window& form, const CListGrid& grid, const ScratchSection& graphs);

}  // namespace vemtra::trxun
