/*
 * Shows a program's help text file, read from the work folder, in a simple combo, splitting each
 * line into pieces of at most kHelpLineBytes and trimming trailing blanks when the variant asks.
 * The open button writes a copy decoded from CP932 to a cache folder and hands it to the backend
 * to open. ShowHelpDialog builds the dialog from ProgramInfo and runs it modally.
 */
#include "framework/help/help_dlg.h"

#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "platform/files/file_io.h"
#include "platform/files/user_folders.h"
#include "platform/text/cp932.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

std::string trimRight(std::string s) {
  const size_t end = s.find_last_not_of(" \t\n\v\f\r");
  // When the text is all blanks, find_last_not_of gives npos and the whole string is erased; "ab
  // \r" keeps "ab".
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

}  // namespace

CHelpDlg::CHelpDlg(const ProgramInfo& info)
    : plat::Dialog(info.helpDialog), programId_(info.id), variant_(info.help) {}

std::string CHelpDlg::HelpFileName() const { return programId_ + "Help.txt"; }

std::string CHelpDlg::HelpFilePath() const { return CurrentRun().g_strWorkFolder + "\\" + HelpFileName(); }

void CHelpDlg::create() {
  using plat::ControlKind;
  namespace style = plat::style;
  caption = variant_.caption ? std::string(variant_.caption) : programId_ + " > 操作＆ヘルプ";
  // A fixed-pitch font, so that help texts laid out with blanks line up.
  fontName = "ＭＳ ゴシック";
  fontPoints = 10;
  rect = {0, 0, 640, 460};
  createControls({
      {ControlKind::Combo, variant_.listCombo, "", 8, 8, 624, 404, style::Simple},
      {ControlKind::Button, variant_.openButton, "開いて印刷", 8, 424, 100, 26},
      {ControlKind::Button, plat::IDOK, "OK", 552, 424, 80, 26, style::DefaultButton},
  });
  // Without openHandled the open button is created but gets no click handler here.
  if (variant_.openHandled) bind(variant_.openButton, plat::Notify::Click, [this] { OnButtonOpen(); });
}

bool CHelpDlg::onInitDialog() {
  const std::string path = HelpFilePath();
  const auto lines = ReadTextFileLines(path);
  // An unreadable file shows message 4006 with its path, and the list stays empty.
  if (!lines) {
    plat::messageBox(4006, path);
    return true;
  }
  for (const TextLine& line : *lines)
    for (std::string piece : SplitLineIntoPieces(line.text, kHelpLineBytes)) {
      if (variant_.trimmed) piece = trimRight(std::move(piece));
      // A negative result means the combo refused the piece; filling stops at the first refusal,
      // with message 4001.
      if (addString(variant_.listCombo, piece) < 0) {
        plat::messageBox(4001);
        return true;
      }
    }
  return true;
}

std::optional<std::string> CHelpDlg::WriteReadableCopy() const {
  const auto bytes = plat::readFileBytes(HelpFilePath());
  if (!bytes) return std::nullopt;
  return plat::writeCacheFile("help", HelpFileName(), plat::decodeCp932ForDisplay(*bytes));
}

void CHelpDlg::OnButtonOpen() {
  const auto copy = WriteReadableCopy();
  // Both an unreadable help file and a document that fails to open end in message 4032.
  if (!copy || !backend().openDocument(*copy)) plat::messageBox(4032);
}

void ShowHelpDialog(const ProgramInfo& info) {
  CHelpDlg dialog(info);
  dialog.doModal();
}

}  // namespace vemtra
