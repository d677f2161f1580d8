#pragma once
// Line reading for the word lists and the help text: the file read in text
// mode (CR LF taken as one line end), each line decoded from code page 932,
// and the cutting of a line into the pieces a fixed line buffer hands out.
#include <optional>
#include <string>
#include <vector>

namespace vemtra {

struct TextLine {
  std::string text;    // UTF-8, without its line end
  bool hadLineEnd = false;
};

// Every line of the file; nullopt when it cannot be opened. A last line
// without a line end is a line; a file ending in a line end has no empty
// line after it.
std::optional<std::vector<TextLine>> ReadTextFileLines(const std::string& windowsPath);

// The pieces of a line as a reader with a buffer of maxBytes code page 932
// bytes returns them, never splitting a character. An empty line gives one
// empty piece.
std::vector<std::string> SplitLineIntoPieces(const std::string& utf8, size_t maxBytes);

}  // namespace vemtra
