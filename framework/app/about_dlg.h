#pragma once
#include <string>

#include "platform/ui/window.h"

namespace vemtra {

struct ProgramInfo;

// The about box (dialog 100): the program's name and version, the suite
// and edition, and OK.
class CAboutDlg : public plat::Dialog {
public:
  explicit CAboutDlg(const ProgramInfo& info) : plat::Dialog(100), info_(info) {}

protected:
  void create() override;

private:
  const ProgramInfo& info_;
};

}  // namespace vemtra
