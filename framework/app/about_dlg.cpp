#include "framework/app/about_dlg.h"

#include "framework/app/program_table.h"

namespace vemtra {

void CAboutDlg::create() {
  using plat::ControlKind;
  std::string id(info_.id);
  caption = id + "のﾊﾞｰｼﾞｮﾝ情報";
  rect = {0, 0, 300, 120};
  createControls({
      // The program has no icon of its own: no picture stands empty.
      {ControlKind::Static, -1, info_.versionLine(), 16, 12, 270, 18},
      {ControlKind::Static, -1, "Vemtra" + std::to_string(info_.edition), 16, 34, 270, 18},
      {ControlKind::Static, -1, "Vemtra data-sheet programs", 16, 56, 270, 18},
      {ControlKind::Button, plat::IDOK, "OK", 220, 84, 68, 24, plat::style::DefaultButton},
  });
}

}  // namespace vemtra
