#include "framework/view/data_sheet_view.h"

#include "framework/app/data_sheet_app.h"

namespace vemtra {

void CDataSheetView::SendFrameCommand(int command) {
  if (app_) app_->OnCommand(command);
}

}  // namespace vemtra
