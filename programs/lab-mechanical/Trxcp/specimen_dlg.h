#pragma once
// CSpecimenDlg: Trxcp's specimen list (dialog 131) on the group's specimen
// list, with the two reading dialogs of a specimen: the consolidation
// readings (132, the elapsed-time reading dialog) and the axial-compression
// readings (133).
#include <string>

#include "programs/lab-mechanical/shared/specimen_list_dlg.h"
#include "programs/lab-mechanical/shared/time_reading_dlg.h"

namespace vemtra {

// Dialog 132 of Trxcp: seven fields a reading, captioned after the test.
TimeReadingDlgProfile TrxcpTimeReadingProfile(const std::string& captionPrefix);

class CSpecimenDlg : public CSpecimenListDlg {
public:
  explicit CSpecimenDlg(const std::string& captionPrefix);

protected:
  // The remembered check states of dialog 132 ("0" or "1") are the hidden
  // 1107 and 1106.
  bool EditPart(size_t part, std::string& text) override;

private:
  std::string captionPrefix_;
};

}  // namespace vemtra
