#pragma once
// A small sheet for the tests of the sheet's readers and its mend: a head
// value, two record blocks, a graph section and the lines that end every
// sheet.
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/sheet_layout.h"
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

// A sheet of records r (a value a, a block t of values u and w, a value v)
// after a head value d, and its layout.
inline const std::vector<std::string> kRecordSheet = {"<試験情報>",
                                                      "<d>H</d>",
                                                      "<r>",
                                                      "<a>1</a>",
                                                      "<t>",
                                                      "<u>a</u>",
                                                      "<w>b</w>",
                                                      "</t>",
                                                      "<v>x</v>",
                                                      "</r>",
                                                      "<r>",
                                                      "<a>2</a>",
                                                      "<t>",
                                                      "<u>c</u>",
                                                      "<w>d</w>",
                                                      "</t>",
                                                      "<v>y</v>",
                                                      "</r>",
                                                      "</試験情報>",
                                                      "<コメント>c</コメント>",
                                                      "</試験データシート情報>"};
inline const vemtra::SheetLayout& RecordSheetLayout() {
  static const vemtra::SheetLayout layout(vemtra::LayoutLines(
      {{"<試験情報>", "<d>%s</d>", "<r>", "<a>%s</a>", "<t>", "<u>%s</u>", "<w>%s</w>", "</t>", "<v>%s</v>", "</r>",
        "</試験情報>", "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  return layout;
}

// The layout of a head value h, records s keyed by k and a comment.
inline const vemtra::SheetLayout& KeyedSheetLayout() {
  static const vemtra::SheetLayout layout(
      vemtra::LayoutLines({{"<試験情報>", "<h>%s</h>", "<s>", "<k>%s</k>", "</s>", "</試験情報>",
                            "<コメント>%s</コメント>", "</試験データシート情報>"}}));
  return layout;
}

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
