#pragma once
// The shared word list "\CommonDic.txt" in the base folder. Its lines are
// section headers ("[天候]"), comments ("//..."), words and a closing
// "[END]". Combo boxes are filled from one section each; on OK each section
// whose combo has a text is rewritten with that text first, then the
// combo's other items.
//
// The table holds the first 200 lines of up to 159 code page 932 bytes.
// Lines it cannot hold (longer ones, and every line after the 200th held
// one) are never offered, and a save writes them back unchanged, as it does
// with comment lines. A dictionary that could not be read is never written.
#include <array>
#include <string>
#include <vector>

#include "framework/app/run_state.h"

namespace plat {
class Window;
}

namespace vemtra {

constexpr size_t kDictionaryLineBytes = 159;

// The table (g_astrDictionary, g_nDictionaryLines) is part of the run's
// state (run_state.h).
extern const std::string g_strCommonDicFileName;  // "\CommonDic.txt"

// g_strBaseFolder + "\CommonDic.txt".
std::string CommonDictionaryPath();

// Reads the dictionary into the table, after removing the temporaries
// that writes of it by programs no longer running left beside it. A file
// that does not open is told (ReportFileNotRead: 4006 when it is missing),
// empties the table and returns false; nothing will then be written back to
// that path.
bool LoadCommonDictionary(const std::string& path);

// Adds the words of a section to the combo box: the lines after the header
// "[" + name + "]" up to the next line beginning with "[", without the "//"
// comment lines. A refused item shows message 4001 and ends the filling.
void FillComboFromDictionary(plat::Window& window, int comboId, const std::string& section);

// A combo box and the dictionary section it is filled from; a combo id below
// 1 marks a pair that is not used.
struct DictionaryCombo {
  int comboId = 0;
  std::string section;
};

// Rewrites the dictionary (atomically) with each pair's combo text at the
// head of its section, then the combo's other items in list order (each
// without line breaks: a word is one line); the
// section's comment lines stay right after its header. Sections whose combo
// text is empty, and every other line, are written as they were read; a
// closing "[END]" is added when the file has none. Nothing is written when
// the dictionary was not read from this path. Returns false only when the
// file could not be written: that is reported, and the old file stays.
bool SaveCommonDictionary(const plat::Window& window, const std::string& path,
                          const std::vector<DictionaryCombo>& pairs);

// True when `line` is the header of the section: "[" + name followed by "]"
// or by the end of the line.
bool IsDictionaryHeader(const std::string& line, const std::string& section);

// Back to the state at program start (empty table, nothing read).
void ResetCommonDictionary();

}  // namespace vemtra
