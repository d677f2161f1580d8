#pragma once
// Wtden's form view (CWtdenView, in wtden_view.cpp) and its string table.
#include <memory>

#include "framework/datasheet/template_table.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::wtden {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();
// The sheet's templates, one record of each group, as the writer writes
// them (the program's layout).
const DataSheetTemplateTable& SheetTemplates();

}  // namespace vemtra::wtden
