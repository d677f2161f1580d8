#include "framework/datasheet/sheet_line_mend.h"

#include <algorithm>
#include <optional>

#include "platform/text/cp932.h"

namespace vemtra::sheet_lines {

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kLineEnd)) line.remove_suffix(kLineEnd.size());
  return line;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string_view AddedLine(SheetStructure& sheet, std::string line) {
  sheet.added.push_back(std::move(line));
  return sheet.added.back();
}

// The index of the sheet's first line "<試験情報>"; 0 when it has none.
size_t FirstLineIndex(const std::vector<std::string_view>& lines) {
  static const std::string first = plat::encodeCp932("<試験情報>");
  for (size_t i = 0; i < lines.size(); ++i)
    if (Trimmed(WithoutLineEnd(lines[i])) == first) return i;
  return 0;
}

namespace {

// The element a value line opens with ("<h>2.0</h>" gives "h"), the end of
// its opening tag, and where its value ends (the next "<"); nothing for
// another line.
struct ValueLine {
  std::string_view element;
  size_t tagEnd = 0;
  size_t valueEnd = std::string_view::npos;
};

std::optional<ValueLine> ValueLineOf(std::string_view text) {
  if (!text.starts_with('<')) return std::nullopt;
  const size_t close = text.find('>');
  if (close == std::string_view::npos) return std::nullopt;
  const std::string_view name = text.substr(1, close - 1);
  // (A loop: find_first_of calls memchr for each byte.)
  const auto notInName = [](char c) { return c == ' ' || c == '/' || c == '?' || c == '!'; };
  if (name.empty() || std::any_of(name.begin(), name.end(), notInName)) return std::nullopt;
  return ValueLine{name, close + 1, text.find('<', close + 1)};
}

// Whether an element of the sheet holds a value on its line somewhere.
bool HasValueLines(const std::vector<std::string_view>& lines, std::string_view element) {
  for (const std::string_view line : lines) {
    const auto value = ValueLineOf(WithoutLineEnd(line));
    if (value && value->element == element && value->valueEnd != std::string_view::npos &&
        WithoutLineEnd(line).substr(value->valueEnd).starts_with("</")) {
      return true;
    }
  }
  return false;
}

// The lines as the readers take them where a line was cut partway: a value
// line cut (the file's end, or a line end lost) keeps its element with the
// value the readers show: none, or the whole value where only its closing
// tag was cut. A last line cut inside a tag, or one that is no element's, is
// left out. Code page 932 trail bytes are never "<", ">" or "/", so the tags
// are found in the bytes.
class CutLines {
public:
  CutLines(SheetStructure& out, std::vector<std::string_view>& lines) : out_(out), lines_(lines) {}

  void Mend() {
    for (size_t i = 0; i < lines_.size(); ++i) MendLine(i);
    MendLast();
  }

private:
  std::string_view Added(std::string line) { return AddedLine(out_, std::move(line)); }

  void Cut() {
    if (!out_.damage) out_.damage = SheetDamage::CutShort;
  }

  static std::string Emptied(const ValueLine& v) {
    return "<" + std::string(v.element) + "></" + std::string(v.element) + ">" + std::string(kLineEnd);
  }

  // A line within the sheet: its value cut where the next line began on it
  // ("<h>41<v>3.2</v>"), or cut with its line end kept ("<h>41").
  void MendLine(size_t i) {
    const std::string_view text = WithoutLineEnd(lines_[i]);
    if (text.size() == lines_[i].size()) return;  // the last line
    const auto value = ValueLineOf(text);
    if (!value) return;
    if (value->valueEnd == std::string_view::npos) {
      // A value of several lines goes on on the next line; a line of blanks
      // after the tag is an opening line.
      const bool goesOn = i + 1 < lines_.size() && !Trimmed(lines_[i + 1]).starts_with('<');
      if (goesOn || Trimmed(text.substr(value->tagEnd)).empty()) return;
      Cut();
      lines_[i] = Added(Emptied(*value));
      return;
    }
    const std::string_view rest = text.substr(value->valueEnd);
    if (rest.starts_with("</")) return;
    Cut();
    const std::string_view next = Added(std::string(rest) + std::string(kLineEnd));
    lines_[i] = Added(Emptied(*value));
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(i) + 1, next);
  }

  void MendLast() {
    if (lines_.empty() || lines_.back().ends_with(kLineEnd)) return;
    std::string_view text = lines_.back();
    text = text.substr(0, text.find_last_not_of(" \t") + 1);
    lines_.pop_back();
    if (Trimmed(text).empty()) return;
    const auto value = ValueLineOf(text);
    if (text.back() == '>') {
      // Whole but for its line end: a block's opening line, unless its
      // element holds values on their lines elsewhere.
      if (value && value->valueEnd == std::string_view::npos && HasValueLines(lines_, value->element)) {
        Cut();
        lines_.push_back(Added(Emptied(*value)));
      } else {
        lines_.push_back(Added(std::string(text) + std::string(kLineEnd)));
      }
      return;
    }
    Cut();
    if (!value) return;  // cut inside a tag, or no element's line
    if (value->valueEnd == std::string_view::npos) {
      lines_.push_back(Added(Emptied(*value)));
      return;
    }
    // The value is whole where its closing tag had begun.
    lines_.push_back(Added(std::string(text.substr(0, value->valueEnd)) + "</" + std::string(value->element) + ">" +
                           std::string(kLineEnd)));
  }

  SheetStructure& out_;
  std::vector<std::string_view>& lines_;
};

}  // namespace

void MendCutLines(SheetStructure& sheet, std::vector<std::string_view>& lines) { CutLines(sheet, lines).Mend(); }

}  // namespace vemtra::sheet_lines
