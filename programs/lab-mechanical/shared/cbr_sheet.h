#pragma once
// The reload of the CBR programs' sheets: the sheet is split into its
// scratch sections (the specimen sets or measuring points, taking the
// blocks of one name in turn, and the graph section); the other lines are
// the form's. Lines before "<試験情報>" belong to nothing. A block of the
// repeated name beyond the sections is more than the program holds: it is
// dropped up to the next line that changes the form's state, and the user
// is told once (OK would write the sheet without it).
#include <functional>
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"

namespace vemtra {

struct CbrSheetRules {
  std::string blockName;                 // "CBR試験", "測定"
  // The form's lines after the blocks: they end a dropped block, and a
  // block whose end line is missing.
  std::vector<std::string> resumeNames;
  int blocksHeld = 0;                    // how many blocks the sections hold
};

// The sections of a CBR sheet: `blocks` files of the repeated block (taken
// in turn, the first six values as summary), then the graph section
// "\A0000.tmp" (its first four values).
std::vector<SectionFileSpec> CbrSectionSpecs(const CbrSheetRules& rules,
                                             const std::function<std::string(int)>& fileName);

// False when the sheet does not open (nothing is stored then).
bool SplitCbrSheet(SectionFiles& sections, const std::string& windowsPath, const CbrSheetRules& rules,
                   const std::function<void(const std::string& line)>& other);

}  // namespace vemtra
