#pragma once
// The lines of a data sheet as the mend of a damaged sheet (sheet_mend.h)
// and its passes take them: what a line's first tag makes of it, the
// sheet's lines with the damage found in them, and the helpers every pass
// reads lines with. Nothing here mends.
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/sheet_recognition.h"

namespace vemtra {

struct SheetStructure {
  // The first damage; nothing for a sheet as the writer writes it, for an
  // empty file, and for a sheet whose lines end in LF or CR alone.
  std::optional<SheetDamage> damage;
  // The sheet's lines from "<試験情報>" on (every line where it has none),
  // mended, in code page 932, each ending in CR LF: views of the bytes read,
  // or of the lines the mend added.
  std::vector<std::string_view> lines;
  std::deque<std::string> added;
};

// What a sheet line's first tag makes of it: the element a block's opening
// line opens ("<供試体>", "<グラフ DTD_version=...>"), the one a closing line
// closes, the one a value line ("<h>1</h>") or an empty element ("<h/>")
// holds; none for a line without a tag, the declaration or a comment. The
// element is a view of the line (code page 932 or UTF-8 alike: trail bytes
// are never "<", ">" or "/").
struct LineTag {
  enum class Kind { None, Opening, Closing, Value, Empty };
  Kind kind = Kind::None;
  std::string_view element;
};
LineTag LineTagOf(std::string_view line);

}  // namespace vemtra

namespace vemtra::sheet_lines {

// The line end every line the readers take has.
inline constexpr std::string_view kLineEnd = "\r\n";

// (These are inline: every pass calls them on every line.)
inline std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kLineEnd)) line.remove_suffix(kLineEnd.size());
  return line;
}
// Without its leading and trailing blanks and tabs.
inline std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}
// Whether it holds nothing but blanks and tabs.
inline bool Blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }
// Whether `text` ends with the closing tag of `element` ("</element>").
inline bool EndsWithClosingTag(std::string_view text, std::string_view element) {
  return text.size() >= element.size() + 3 && text.ends_with('>') &&
         text.substr(text.size() - element.size() - 1, element.size()) == element &&
         text.substr(text.size() - element.size() - 3, 2) == "</";
}

// Whether the value of a line of `element` holds the beginning of another
// line of the sheet: a closing tag ("</s>"), or the opening tag of the same
// element (a line glued to the one before it, which it repeats). Any other
// "<" is the value's, as a writer that does not escape left it ("1<2",
// "a</b").
bool ValueHoldsALine(std::string_view value, std::string_view element);

// The head block's element ("試験情報") and the end of the root's
// ("...データシート情報"), in code page 932.
const std::string& HeadElement();
const std::string& RootElementEnd();

// Whether a block's opening line carries attributes ("<グラフ
// DTD_version=...>", a graph entry).
bool CarriesAttributes(std::string_view line);

// Whether a value line holds a value ("<a>1</a>"; not "<a></a>"), and
// whether any of lines [from, to) does.
bool LineHoldsValue(std::string_view line);
bool LinesHoldValue(const std::vector<std::string_view>& lines, size_t from, size_t to);

// A line the mend writes, held beside the sheet's bytes.
std::string_view AddedLine(SheetStructure& sheet, std::string line);

// Lines to add: before the line of which index, the line (an AddedLine).
using LinesToAdd = std::vector<std::pair<size_t, std::string_view>>;
// `lines` with `added` put in, those before one line in the order given
// (an index of lines.size(): after the last line).
std::vector<std::string_view> WithLinesAdded(const std::vector<std::string_view>& lines, LinesToAdd added);

// Whether a line is one the launcher writes in front of a fragment: the
// XML declaration, or the root's opening tag ("<...データシート情報>").
bool LauncherLine(std::string_view text);

// The index of the sheet's first line "<試験情報>"; where it has none, of
// the first line after the launcher's (the XML declaration and the root's
// opening tag), and lines.size() when nothing follows them (a file cut
// after them holds no line of the sheet).
size_t FirstLineIndex(const std::vector<std::string_view>& lines);

// A sheet's bytes (code page 932, as the file holds them) as lines, the
// launcher's in front too: views of the bytes, which must outlive them; a
// line with another line end than CR LF is written anew with it, held in
// `sheet`.
std::vector<std::string_view> SplitSheetLines(SheetStructure& sheet, std::string_view bytes);

// A closing line of a block not open (by its index in the lines), and the
// opening line of the block open around it (the closing line's own index
// where none is).
struct StrayClosing {
  size_t at;
  size_t outerAt;
};

}  // namespace vemtra::sheet_lines
