/*
 * Turns files into decoded lines for the word lists, tells the user about unreadable ones, puts
 * typed words in the form a list keeps, and cuts lines into buffer-sized pieces.
 */
#include "framework/dictionary/text_lines.h"

#include <algorithm>

#include "framework/app/framework_strings.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra {

std::optional<std::vector<TextLine>> ReadTextFileLines(const std::string& windowsPath) {
  const auto bytes = plat::readFileBytes(windowsPath);
  if (!bytes) return std::nullopt;
  std::vector<TextLine> lines;
  std::string current;
  const std::string& b = *bytes;
  for (size_t i = 0; i < b.size(); ++i) {
    const char c = b[i];
    // A CR is dropped only when an LF follows it; a lone CR stays in the line's text. Example:
    // "a\r\nb" gives "a" (with line end) and "b" (without).
    if (c == '\r' && i + 1 < b.size() && b[i + 1] == '\n') continue;
    if (c == '\n') {
      lines.push_back({plat::decodeCp932(current), true});
      current.clear();
      continue;
    }
    current += c;
  }
  // An empty file gives an empty list, not nullopt.
  if (!current.empty()) lines.push_back({plat::decodeCp932(current), false});
  return lines;
}

void ReportFileNotRead(const std::string& windowsPath) {
  plat::messageBox(plat::entryExists(windowsPath) ? kUnreadableFileMessage : 4006, windowsPath);
}

std::string WordOnOneLine(std::string word) {
  std::erase_if(word, [](char c) { return c == '\r' || c == '\n'; });
  return word;
}

std::string TypedWord(std::string word) {
  return std::string(WithoutTrailingBlanks(WordOnOneLine(std::move(word))));
}

std::vector<std::string> SplitLineIntoPieces(const std::string& utf8, size_t maxBytes) {
  std::vector<std::string> pieces;
  std::string_view rest(utf8);
  do {
    std::string piece = plat::cp932Prefix(rest, maxBytes);
    // Guards the loop: an empty prefix would leave rest unchanged, and the loop would never end.
    if (piece.empty() && !rest.empty()) {
      // Cannot happen for buffers of two bytes or more; take the rest whole.
      piece = std::string(rest);
    }
    // piece is a prefix of rest in UTF-8, so its size is exactly what is cut off.
    rest.remove_prefix(piece.size());
    pieces.push_back(std::move(piece));
  } while (!rest.empty());
  return pieces;
}

}  // namespace vemtra
