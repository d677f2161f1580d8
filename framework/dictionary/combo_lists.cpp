/*
 * Fills and saves dialog combo boxes: soil names from a master file, lists from the common
 * dictionary and per-combo history files in the work folder. FillComboLists and SaveComboLists run
 * whatever one ComboLists description names, and the Bind helpers mark a combo as holding a code
 * and attach kill-focus handlers that cut its text to a code number or first character. Text set
 * directly on a control is followed by controlChanged so the backend shows it.
 */
#include "framework/dictionary/combo_lists.h"


#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

// The text of a coded combo, set the way the window text is set, whatever
// the combo's style (a drop-down list keeps the code as its text too).
void setComboText(plat::Window& window, int comboId, const std::string& text) {
  plat::Control* c = window.find(comboId);
  if (!c) return;
  c->text = text;
  window.backend().controlChanged(window, *c);
}

// The first character of a UTF-8 text.
std::string firstCharacter(const std::string& text) {
  if (text.empty()) return {};
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  // Length comes from the UTF-8 lead byte; a stray continuation byte counts as one, and a text
  // ending mid-character is cut to what remains.
  size_t len = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return text.substr(0, std::min(len, text.size()));
}

}  // namespace

void FillSoilNameCombo(plat::Window& window, const std::string& path, int comboId, bool skipToFill) {
  const auto lines = ReadTextFileLines(path);
  if (!lines) {
    plat::messageBox(4006, path);
    return;
  }
  int budget = kMaxSoilNames;
  bool started = !skipToFill;
  for (const TextLine& line : *lines) {
    const std::vector<std::string> pieces = SplitLineIntoPieces(line.text, kSoilLineBytes);
    for (size_t p = 0; p < pieces.size(); ++p) {
      if (budget <= 0) return;
      const bool lastPiece = p + 1 == pieces.size();
      // The last piece of a line counts the line end it had, so a one-byte last piece of an ended
      // line is kept while other pieces under two bytes are skipped.
      const size_t bytes = plat::cp932Length(pieces[p]) + (lastPiece && line.hadLineEnd ? 1 : 0);
      if (bytes < 2) continue;
      std::string name;
      GetCommaField(name, pieces[p], 1);
      // With skipToFill, names are skipped until one contains the marker text; that name and every
      // later one are added, up to kMaxSoilNames.
      if (!started && name.find("埋土") == std::string::npos) continue;
      started = true;
      if (window.addString(comboId, name) < 0) return;
      --budget;
    }
  }
}

void LoadComboHistory(plat::Window& window, const std::string& path, int comboId) {
  const auto lines = ReadTextFileLines(path);
  if (!lines) return;
  for (const TextLine& line : *lines)
    for (const std::string& piece : SplitLineIntoPieces(line.text, kHistoryLineBytes))
      if (window.addString(comboId, piece) < 0) {
        plat::messageBox(4001);
        return;
      }
}

bool SaveComboHistory(const plat::Window& window, const std::string& path, int comboId) {
  const std::string word = TypedWord(window.getText(comboId));
  if (word.empty()) return true;
  std::string text = word + "\r\n";
  if (const plat::Control* c = window.find(comboId)) {
    // The typed word goes first and up to kHistoryItemsKept old items follow without it, so a
    // reused entry moves to the top: word "B" with items "A", "B", "C" gives "B", "A", "C".
    const size_t n = std::min<size_t>(c->items.size(), kHistoryItemsKept);
    for (size_t i = 0; i < n; ++i)
      if (const std::string item = WordOnOneLine(c->items[i]); item != word) text += item + "\r\n";
  }
  if (!plat::updateFileAtomic(path, text)) {
    ReportFileNotWritten(path);
    return false;
  }
  return true;
}

int KeepComboCodeNumber(plat::Window& window, int comboId) {
  std::string text = window.getText(comboId);
  int number = TextToInt(text);
  const size_t blank = text.find(' ');
  // Only text before the first blank is kept ("12 name" becomes "12"); with a leading blank or
  // none, the text stays and its own number is returned.
  if (blank != std::string::npos && blank > 0) {
    text.erase(blank);
    setComboText(window, comboId, text);
    number = TextToInt(text);
  }
  return number;
}

void SetCodedListText(plat::Window& window, int comboId, const std::string& code) {
  plat::Control* c = window.find(comboId);
  if (!c) return;
  c->text = code;
  c->curSel = -1;
  for (int i = 0; i < static_cast<int>(c->items.size()) && !code.empty(); ++i)
    if (c->items[i] == code || c->items[i].rfind(code + "  ", 0) == 0) c->curSel = i;
  window.backend().controlChanged(window, *c);
}

void OnKillFocusCodeCharCombo(plat::Window& window, int comboId) {
  const std::string text = window.getText(comboId);
  if (!text.empty()) setComboText(window, comboId, firstCharacter(text));
}

void BindCodeNumberCombo(plat::Window& window, int comboId) {
  MarkCodeCombo(window, comboId);
  // The handler keeps a reference to window, so the window must outlive the binding.
  window.bind(comboId, plat::Notify::KillFocus, [&window, comboId] { KeepComboCodeNumber(window, comboId); });
}

void BindCodeCharCombo(plat::Window& window, int comboId) {
  MarkCodeCombo(window, comboId);
  window.bind(comboId, plat::Notify::KillFocus, [&window, comboId] { OnKillFocusCodeCharCombo(window, comboId); });
}

void MarkCodeCombo(plat::Window& window, int comboId) {
  if (plat::Control* combo = window.find(comboId)) combo->holdsCode = true;
}

void FillComboLists(plat::Window& window, const ComboLists& lists) {
  if (lists.soilNameCombo > 0) FillSoilNameCombo(window, CurrentRun().g_strSoilMasterPath, lists.soilNameCombo);
  // Dictionary combos are filled only when the common dictionary loads, and ids below 1 are
  // skipped.
  if (!lists.dictionary.empty() && LoadCommonDictionary(CommonDictionaryPath()))
    for (const DictionaryCombo& pair : lists.dictionary)
      if (pair.comboId >= 1) FillComboFromDictionary(window, pair.comboId, pair.section);
  for (const HistoryCombo& h : lists.histories) LoadComboHistory(window, CurrentRun().g_strWorkFolder + h.fileName, h.comboId);
}

bool SaveComboLists(const plat::Window& window, const ComboLists& lists) {
  bool ok = true;
  if (!lists.dictionary.empty()) ok = SaveCommonDictionary(window, CommonDictionaryPath(), lists.dictionary);
  for (const HistoryCombo& h : lists.histories)
    ok = SaveComboHistory(window, CurrentRun().g_strWorkFolder + h.fileName, h.comboId) && ok;
  return ok;
}

}  // namespace vemtra
