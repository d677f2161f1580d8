#pragma once
// Wsolc: the data sheet of the water-soluble components test of soils.
// Its form, its one template table, its means and its string table.
#include "framework/view/table_form_view.h"
#include "platform/ui/resource.h"

namespace vemtra::wsolc {

// Form 101 controls.
constexpr int kAutoMeans = 1066;        // "平均値自動計算"
constexpr int kMeanWaterContent = 1017;
constexpr int kComment = 1095;

DataSheetTemplateTable& SheetTable();
plat::Layout FormLayout();
std::vector<MeanRule> Means();
const plat::StringTable& Strings();

}  // namespace vemtra::wsolc
