#pragma once
// Trxcs's form view (CTrxcsView, in trxcs_view.cpp) and its string table.
#include <memory>

#include "framework/datasheet/template_table.h"
#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::trxcs {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();
// The sheet's templates, one record of each group, as the writer writes
// them (the program's layout).
const DataSheetTemplateTable& SheetTemplates();

}  // namespace vemtra::trxcs
