#pragma once
// CWaveformDlg: the double-amplitude axial-strain records of one specimen
// (dialog 131): five rows of five edits (code, double amplitude, Pc/Pe,
// σd, Nc), each row with a choice combo that fills its code and double
// amplitude. The records come in and go back as one comma text, every
// value followed by ",".
#include <array>
#include <string>

#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra::cyliq {

class CWaveformDlg : public CTypedFieldsDialog {
public:
  static constexpr int kText = 1107;  // hidden: the text travels through it
  static constexpr int kRows = 5;
  static constexpr int kCombos[kRows] = {1019, 1020, 1049, 1050, 1051};

  CWaveformDlg();

  std::string m_strText;

  // The choice combo of a row lost the focus: its text split at the comma,
  // where a person changed it since it was last split (a focus pass over a
  // combo nobody changed leaves the row's values as they were).
  void OnKillFocusCombo(int row);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;

private:
  // Each combo's personEdits when its text last went into its row.
  std::array<int, kRows> splitAt_{};
};

}  // namespace vemtra::cyliq
