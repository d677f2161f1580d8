#pragma once
// A tour of the dialogs a person can open from a program's form and from
// those dialogs, for the screenshot tool and the layout test: each dialog is
// shown, looked at once (the first time its resource is shown), and
// cancelled.
#include <QString>

#include <functional>

class QDialog;

namespace plat {
class Dialog;
}

namespace vemtra {

class QtProgram;

// Before the program starts: every modal dialog it shows is handed to
// `look` the first time a dialog of its resource is shown; then its own push
// buttons (but OK and Cancel) are pressed, so that the dialogs it opens are
// met too, and it is cancelled. No file is opened with the desktop's
// application on the way (the program is told it was).
void cancelEachDialog(QtProgram& program, std::function<void(plat::Dialog&, QDialog&)> look);

// Once the program runs: presses each push button of the form that is shown
// and enabled (but OK and Cancel); then clicks each radio button not yet
// chosen and presses the buttons that choice enabled; then gives each
// command of the menu (but Exit), as long as the program runs.
void openEachDialog(QtProgram& program);

// The whole tour of one program: `dialog` gets each dialog the first time
// its resource is shown (cancelEachDialog), `form` the form once the
// program has started; then the form's buttons and the menu open their
// dialogs (openEachDialog). False when the program does not start.
bool tourProgram(QtProgram& program, std::function<void(plat::Dialog&, QDialog&)> dialog,
                 const std::function<void()>& form);

// Answers the message box on top, if there is one, with its Esc button (else
// its last one); `text` gets its text.
bool answerMessageBox(QString* text = nullptr);

}  // namespace vemtra
