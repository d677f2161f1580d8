#pragma once
// The help dialog: the program's help text "<id>Help.txt" from the work
// folder shown one line per item in a list combo, and a button that opens
// the file with the desktop's application to read or print it.
#include <string>
#include <string_view>

#include "platform/ui/window.h"

namespace vemtra {

struct ProgramInfo;

// How the dialog looks in one program.
struct HelpDialogVariant {
  const char* id;
  int dialog;           // resource number
  const char* caption;  // nullptr: "<id> > 操作＆ヘルプ"
  int listCombo;        // the simple combo that shows the text
  int openButton;       // "開いて印刷"
  bool trimmed;         // trailing white space removed from each line
  bool openHandled;     // false: the button does nothing
};

// The variant of a program; nullptr when the table does not know it (the
// dialog then takes the common form: the program's dialog number, caption
// "<id> > 操作＆ヘルプ", combo 1022, button 1062, lines as read).
const HelpDialogVariant* FindHelpVariant(std::string_view programId);

constexpr size_t kHelpLineBytes = 159;

class CHelpDlg : public plat::Dialog {
public:
  explicit CHelpDlg(const ProgramInfo& info);

  // "<id>Help.txt" and its full path in the work folder.
  std::string HelpFileName() const;
  std::string HelpFilePath() const;

  const HelpDialogVariant& variant() const { return variant_; }

  // The "開いて印刷" button: asks the desktop to open the help file; message
  // 4032 when nothing could be started.
  void OnButtonOpen();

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
