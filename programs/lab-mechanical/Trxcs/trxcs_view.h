#pragma once
// Trxcs's form view (CTrxcsView, in trxcs_view.cpp) and its string table.
#include <memory>

#include "framework/view/data_sheet_view.h"
#include "platform/ui/resource.h"

namespace vemtra::trxcs {

std::unique_ptr<CDataSheetView> NewView();
const plat::StringTable& Strings();

}  // namespace vemtra::trxcs
