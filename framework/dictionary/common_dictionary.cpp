/*
 * Holds the shared word list in the run's state as two views: the file's lines with a held flag
 * each, and the table, numbered from 1, of the lines that fit. Loading fills both and records the
 * path. Filling offers only held lines. Saving rebuilds the file from that record and the combos'
 * texts, writes it, and then refills both views from what it wrote. A reset clears the loaded
 * mark, and after that saves write nothing.
 */
#include "framework/dictionary/common_dictionary.h"

#include "framework/app/run_state.h"
#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace vemtra {

const std::string g_strCommonDicFileName = "\\CommonDic.txt";

namespace {

bool startsWith(const std::string& s, std::string_view prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

bool isComment(const std::string& line) { return startsWith(line, "//"); }
bool beginsSection(const std::string& line) { return startsWith(line, "["); }
bool isEndLine(const std::string& line) { return startsWith(line, "[END]"); }

// Takes the lines into the file record and the table.
void takeLines(std::vector<std::string> lines) {
  CurrentRun().commonDictionaryFile.lines = std::move(lines);
  // Every line starts unheld; only a line that enters the table is marked held, and both fill and
  // save test that flag per line.
  CurrentRun().commonDictionaryFile.held.assign(CurrentRun().commonDictionaryFile.lines.size(), false);
  for (auto& slot : CurrentRun().g_astrDictionary) slot.clear();
  CurrentRun().g_nDictionaryLines = 0;
  for (size_t i = 0; i < CurrentRun().commonDictionaryFile.lines.size() && CurrentRun().g_nDictionaryLines < kDictionaryLines; ++i) {
    if (plat::cp932Length(CurrentRun().commonDictionaryFile.lines[i]) > kDictionaryLineBytes) continue;
    CurrentRun().commonDictionaryFile.held[i] = true;
    // Pre-increment: slot 0 stays empty and g_nDictionaryLines ends as the count of held lines.
    // Once it reaches kDictionaryLines the loop stops, so every later line stays unheld even when
    // it is short.
    CurrentRun().g_astrDictionary[++CurrentRun().g_nDictionaryLines] = CurrentRun().commonDictionaryFile.lines[i];
  }
}

}  // namespace

std::string CommonDictionaryPath() { return CurrentRun().g_strBaseFolder + g_strCommonDicFileName; }

bool IsDictionaryHeader(const std::string& line, const std::string& section) {
  const std::string marker = "[" + section;
  // Every occurrence of the marker is tried, anywhere in the line. For section "天候", "[天候]" and
  // "[天候" match, "[天候A]" does not, and "[天候A][天候]" matches at its second marker.
  for (size_t pos = line.find(marker); pos != std::string::npos; pos = line.find(marker, pos + 1)) {
    const size_t after = pos + marker.size();
    if (after == line.size() || line[after] == ']') return true;
  }
  return false;
}

bool LoadCommonDictionary(const std::string& path) {
  // Programs of other work folders write this file too: only the
  // temporaries of writers that are gone are removed.
  plat::removeAbandonedTemporaries(path);
  const auto lines = ReadTextFileLines(path);
  if (!lines) {
    ResetCommonDictionary();
    ReportFileNotRead(path);
    return false;
  }
  std::vector<std::string> texts;
  texts.reserve(lines->size());
  for (const TextLine& line : *lines) texts.push_back(line.text);
  takeLines(std::move(texts));
  CurrentRun().commonDictionaryFile.loaded = true;
  CurrentRun().commonDictionaryFile.path = path;
  return true;
}

void FillComboFromDictionary(plat::Window& window, int comboId, const std::string& section) {
  enum { Outside, Inside, After } state = Outside;
  for (size_t i = 0; i < CurrentRun().commonDictionaryFile.lines.size(); ++i) {
    const std::string& line = CurrentRun().commonDictionaryFile.lines[i];
    // The header test comes before the state test, so a later header of the same section starts
    // the filling again.
    if (CurrentRun().commonDictionaryFile.held[i] && IsDictionaryHeader(line, section)) {
      state = Inside;
      continue;
    }
    if (state != Inside) continue;
    // Any line beginning with "[" ends the section, held or not, because this test comes before
    // the held test below.
    if (beginsSection(line)) {
      state = After;
      continue;
    }
    if (!CurrentRun().commonDictionaryFile.held[i] || isComment(line)) continue;
    if (window.addString(comboId, line) < 0) {
      plat::messageBox(4001);
      return;
    }
  }
}

bool SaveCommonDictionary(const plat::Window& window, const std::string& path,
                          const std::vector<DictionaryCombo>& pairs) {
  if (!CurrentRun().commonDictionaryFile.loaded || CurrentRun().commonDictionaryFile.path != path) return true;

  struct Pair {
    std::string section;
    std::string word;
    std::vector<std::string> items;
  };
  std::vector<Pair> handled;
  for (const DictionaryCombo& p : pairs) {
    Pair pair{p.section, {}, {}};
    // A pair with comboId below 1 keeps an empty word, and empty words never match a header below,
    // so its section is copied unchanged.
    if (p.comboId >= 1) {
      pair.word = TypedWord(window.getText(p.comboId));
      if (const plat::Control* c = window.find(p.comboId))
        for (const std::string& item : c->items) pair.items.push_back(WordOnOneLine(item));
    }
    handled.push_back(std::move(pair));
  }

  const std::vector<std::string>& lines = CurrentRun().commonDictionaryFile.lines;
  std::vector<std::string> out;
  bool ended = false;
  bool sawEnd = false;
  for (size_t i = 0; i < lines.size();) {
    const std::string& line = lines[i];
    // After a held "[END]" has been copied, the rest is copied as read. Unheld lines are always
    // copied, and an "[END]" among them still counts for sawEnd.
    if (ended || !CurrentRun().commonDictionaryFile.held[i]) {
      if (isEndLine(line)) sawEnd = true;
      out.push_back(line);
      ++i;
      continue;
    }
    const Pair* current = nullptr;
    for (const Pair& p : handled)
      if (!p.word.empty() && IsDictionaryHeader(line, p.section)) {
        current = &p;
        break;
      }
    if (!current) {
      out.push_back(line);
      if (isEndLine(line)) ended = sawEnd = true;
      ++i;
      continue;
    }
    // The section runs to the next line beginning with "[". Its words are
    // replaced by the combo's list; what the table did not offer stays.
    out.push_back(line);
    std::vector<std::string> keptAfter;
    size_t j = i + 1;
    // The section's held words are dropped. Its comments keep their order directly after the
    // header, and its unheld lines move behind the new words.
    for (; j < lines.size() && !beginsSection(lines[j]); ++j) {
      if (isComment(lines[j]))
        out.push_back(lines[j]);
      else if (!CurrentRun().commonDictionaryFile.held[j])
        keptAfter.push_back(lines[j]);
    }
    // Example: section words "晴" and "雨", combo text "曇 " and items {"晴","曇","雨"} give "曇", "晴",
    // "雨". Only items equal to the text are skipped; other repeats stay.
    out.push_back(current->word);
    for (const std::string& item : current->items)
      if (item != current->word) out.push_back(item);
    out.insert(out.end(), keptAfter.begin(), keptAfter.end());
    // Resumes at the "[" line that ended the section, so that line is handled in its own right.
    i = j;
  }
  if (!sawEnd) out.push_back("[END]");

  std::string text;
  for (const std::string& line : out) text += line + "\r\n";
  if (!plat::updateFileAtomic(path, text)) {
    ReportFileNotWritten(path);
    return false;
  }
  // The table now mirrors the file, so a later save builds on this one.
  takeLines(std::move(out));
  return true;
}

void ResetCommonDictionary() {
  CurrentRun().commonDictionaryFile = CommonDictionaryFile{};
  for (auto& slot : CurrentRun().g_astrDictionary) slot.clear();
  CurrentRun().g_nDictionaryLines = 0;
}

}  // namespace vemtra
