#pragma once
// Phelc: the data sheet of the pH and electric conductivity tests of soil
// suspensions. Its form, its one template table, its mean and its string
// table.
#include <vector>

#include "framework/view/table_form_view.h"
#include "platform/ui/resource.h"

namespace vemtra::phelc {

// Form 101 controls.
constexpr int kFirstSolutionCombo = 1064;  // 1064 to 1068, one per standard solution
constexpr int kSolutionCount = 5;
constexpr int kMeanWaterContent = 1045;
constexpr int kComment = 1095;

// The standard solutions offered in each solution combo ("1  しゅう酸塩" ...).
extern const char* const kSolutionItems[kSolutionCount];

constexpr int kMeanPh = 1028;
constexpr int kMeanConductivity = 1029;

// The block of solution i (0 to 4) is the i-th "<標準液>" of the table.
constexpr const char* kSolutionBlock = "標準液";
// The three controls of solution i: its combo, temperature and pH.
std::vector<int> SolutionControls(int i);

DataSheetTemplateTable& SheetTable();
plat::Layout FormLayout();
std::vector<MeanRule> Means();
const plat::StringTable& Strings();

}  // namespace vemtra::phelc
