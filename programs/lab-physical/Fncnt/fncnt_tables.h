#pragma once
// Fncnt: the data sheet of the test for the fines content of soils. Its
// form, its one template table, its mean and its string table.
#include <vector>

#include "framework/view/table_form_view.h"
#include "platform/ui/resource.h"

namespace vemtra::fncnt {

// Form 101 controls.
constexpr int kFirstContainerNo = 1002;  // "No." of the first water-content sample
constexpr int kMeanWaterContent = 1012;
constexpr int kSieve1 = 1018;            // "ふるい" of the first sieve
constexpr int kSieve2 = 1023;            // and of the second
constexpr int kComment = 1095;

// The openings a new sheet proposes for the two sieves.
constexpr const char* kSieve1Opening = "0.425";
constexpr const char* kSieve2Opening = "0.075";

DataSheetTemplateTable& SheetTable();
plat::Layout FormLayout();
std::vector<MeanRule> Means();
const plat::StringTable& Strings();

}  // namespace vemtra::fncnt
