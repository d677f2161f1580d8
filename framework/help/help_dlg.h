#pragma once
// The help dialog: the program's help text "<id>Help.txt" from the work
// folder shown one line per item in a list combo, and a button that opens
// the file with the desktop's application to read or print it. Its number
// and looks are the program's (ProgramInfo::helpDialog, ProgramInfo::help).
#include <optional>
#include <string>

#include "framework/app/program_table.h"
#include "platform/ui/window.h"

namespace vemtra {

constexpr size_t kHelpLineBytes = 159;

class CHelpDlg : public plat::Dialog {
public:
  explicit CHelpDlg(const ProgramInfo& info);

  // "<id>Help.txt" and its full path in the work folder.
  std::string HelpFileName() const;
  std::string HelpFilePath() const;

  const HelpDialogVariant& variant() const { return variant_; }

  // The "開いて印刷" button: asks the desktop to open a readable copy of the
  // help file; message 4032 when there is none or nothing could be started.
  void OnButtonOpen();

  // The help file as the desktop's viewers read it in any locale: a UTF-8
  // copy, made afresh, in the "help" folder of our cache; the help file
  // itself stays as it is. Its host path, or nullopt when the help file
  // cannot be read or the copy cannot be written.
  std::optional<std::string> WriteReadableCopy() const;

protected:
  void create() override;
  bool onInitDialog() override;

private:
  std::string programId_;
  HelpDialogVariant variant_;
};

// The help command of the form view: runs the dialog modally.
void ShowHelpDialog(const ProgramInfo& info);

}  // namespace vemtra
