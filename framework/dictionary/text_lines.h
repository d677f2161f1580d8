#pragma once
// Line reading for the word lists and the help text: the file read in text
// mode (CR LF taken as one line end), each line decoded from code page 932,
// and the cutting of a line into the pieces a fixed line buffer hands out;
// a word list that cannot be read told; a word kept on one line.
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

// Tells the user that a word list could not be read, naming its path:
// message 4006 ("not found") when nothing of that name is there, else
// kUnreadableFileMessage (a file the user may not read, a folder).
void ReportFileNotRead(const std::string& windowsPath);

// A word as a word list's line holds it: without the line breaks (CR, LF)
// that a text taken from a file may carry, which would make it two lines.
std::string WordOnOneLine(std::string word);
// A word a person typed into a combo as the list keeps it: on one line, and
// without the blanks and tabs at its end, which the sheet does not keep
// either (so that "A-b " is the word "A-b", not a second one).
std::string TypedWord(std::string word);

// The pieces of a line as a reader with a buffer of maxBytes code page 932
// bytes returns them, never splitting a character. An empty line gives one
// empty piece.
std::vector<std::string> SplitLineIntoPieces(const std::string& utf8, size_t maxBytes);

}  // namespace vemtra
