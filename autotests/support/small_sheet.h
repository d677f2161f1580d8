#pragma once
// A small sheet for the tests of the sheet's readers and its mend: a head
// value, two record blocks, a graph section and the lines that end every
// sheet.
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_lines.h"
#include "platform/text/cp932.h"

namespace testing_support {

// The sheet's lines, in UTF-8 without their line ends.
inline const std::vector<std::string> kSmallSheet = {"<試験情報>",
                                                     "<h>上</h>",
                                                     "<s>",
                                                     "<k>A</k>",
                                                     "<v>1</v>",
                                                     "</s>",
                                                     "<s>",
                                                     "<k>B</k>",
                                                     "<v>あい</v>",
                                                     "</s>",
                                                     "<グラフ DTD_version=\"04\">",
                                                     "<n>1</n>",
                                                     "</グラフ>",
                                                     "</試験情報>",
                                                     "<コメント>c</コメント>",
                                                     "</試験データシート情報>"};

// The lines' bytes in code page 932, each ended by `end`, the last `cut`
// bytes left off.
inline std::string SheetBytes(const std::vector<std::string>& lines, const std::string& end = "\r\n", size_t cut = 0) {
  std::string bytes;
  for (const std::string& l : lines) bytes += plat::encodeCp932(l + end);
  return bytes.substr(0, bytes.size() - cut);
}

// The lines a read sheet holds, in UTF-8 without their line ends.
inline std::vector<std::string> SheetLinesOf(const vemtra::SheetStructure& sheet) {
  std::vector<std::string> lines;
  for (const std::string_view line : sheet.lines) lines.push_back(plat::decodeCp932(line.substr(0, line.size() - 2)));
  return lines;
}

}  // namespace testing_support
