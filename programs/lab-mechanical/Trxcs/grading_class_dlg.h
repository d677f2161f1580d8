#pragma once
// CGradingClassDlg: Trxcs's dialog 132 of the grading classes of the
// classified sample: six classes of six values (j, largest and smallest
// grain size, wn, fn, mn), travelling as one comma text, the grading list,
// each value followed by ",".
#include <string>

#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

// Classes in a grading list (six values each; a class counts while one of
// its values is there).
int GradingClassCount(const std::string& list);

class CGradingClassDlg : public CTypedFieldsDialog {
public:
  CGradingClassDlg() : CTypedFieldsDialog(132) {}

  // In and out: the grading list (handed back as it came when the dialog
  // was only looked at).
  std::string m_strList;

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  void NumberClasses();
  // The classes as one list, as the fields show them.
  std::string PackedList() const;

  GivenText given_;
};

}  // namespace vemtra
