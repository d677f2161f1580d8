#include "framework/datasheet/sheet_line_mend.h"

#include <algorithm>
#include <optional>
#include <string>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_misspelt_value_tags.h"
#include "framework/datasheet/sheet_opening_attributes.h"
#include "framework/datasheet/sheet_value_join.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"

namespace vemtra::sheet_lines {

namespace {

// ValueHoldsALine of `text`, a value and the closing tag of `element` after it.
bool HoldsALine(std::string_view text, std::string_view element) {
  return ValueHoldsALine(text.substr(0, text.size() - element.size() - 3), element);
}

// How much of the closing tag of `element` ("</element>") `text`, what
// follows a "<", begins with: 0 for none, element.size() + 2 for all of it.
size_t ClosingTagBegun(std::string_view text, std::string_view element) {
  const size_t tagLength = element.size() + 2;  // "/element>"
  size_t had = 0;
  while (had < tagLength && had < text.size() &&
         text[had] == (had == 0                ? '/'
                       : had <= element.size() ? element[had - 1]
                                               : '>'))
    ++had;
  return had;
}

// Whether `text` is a value line as the writer writes it, "<h>2.0</h>":
// the name holds no "/", blank or "<", the value no "<". (What Next() finds
// whole in fewer steps, for the lines of a large sheet; a value with a "<"
// goes the longer way.)
bool WrittenValueLine(std::string_view text) {
  const size_t nameEnd = text.find('>');
  if (!text.starts_with('<') || nameEnd == std::string_view::npos || nameEnd < 2) return false;
  const std::string_view name = text.substr(1, nameEnd - 1);
  if (name.front() == '?' || name.front() == '!') return false;
  for (const char c : name)
    if (c == '/' || c == ' ' || c == '<') return false;
  const size_t valueEnd = text.size() >= name.size() + 3 ? text.size() - name.size() - 3 : 0;
  return valueEnd > nameEnd && EndsWithClosingTag(text, name) && text.find('<', nameEnd) == valueEnd;
}

std::string ValueLine(std::string_view element, std::string_view value) {
  std::string line;
  line.reserve(2 * element.size() + value.size() + 5);
  line.append("<").append(element).append(">").append(value).append("</").append(element).append(">");
  return line;
}

// The lines as the readers take them where a line is not a whole line of
// the sheet. A whole line is a value line ("<h>2.0</h>", "<h/>"), a block's
// opening line ("<s>", "<グラフ DTD_version=...>"), a closing line
// ("</s>") or the declaration; blanks around it are no damage. Any other
// line was cut, or lost its line end (the next line then goes on on it), or
// was broken by a line break typed into its value, or is text of no
// element. It is damage, and:
// - a value line broken over several lines ("<c>first", lines without a
//   tag, "last</c>") is joined back (sheet_value_join.h);
// - a value line keeps its value where its own closing tag had begun
//   ("<h>2.0<", "<h>2.0</", "<h>2.0</h": the line was cut in it), else it
//   is written empty ("<h>200", "<h>2</s>", "<h>2<v>3</v>": the value may
//   have been cut); on a line of its own;
// - a value line whose opening tag has blanks before its ">" ("<h >2.0</h>")
//   keeps its value, written as the writer writes it ("<h>2.0</h>"); one
//   whose opening tag carries attributes ("<h unit="%">2.0</h>") too, and
//   is no damage (a newer writer may add them, as on a block's line);
// - a closing tag with something after its name ("</s x>") is the closing
//   line of its element, written as the writer writes it ("</s>");
// - what stands after a whole tag (of a closing line, an opening line, an
//   empty element, a value line) is the next line, taken as a line;
// - a tag cut (a closing line without its ">"), text without a tag, and
//   text before a tag are left out.
// The sheet's last line (no line end: the file ends there) is read the
// same way; a last line "<h>" is a value line where h holds values
// (HoldsValues), else a block's opening line. A file that is no
// sheet (an instrument's export file: its first line is no tag) keeps its
// lines without a tag but its last. Code page 932 trail bytes are never
// "<", ">" or "/", so the tags are found in the bytes.
class LineMend {
public:
  LineMend(SheetStructure& out, std::vector<std::string_view>& lines, const std::function<const SheetLayout*()>& layout)
      : out_(out), lines_(lines), layout_(layout) {}

  void Mend() {
    const auto first =
        std::find_if(lines_.begin(), lines_.end(), [](std::string_view l) { return !Blank(WithoutLineEnd(l)); });
    sheet_ = first != lines_.end() && Trimmed(*first).starts_with('<');
    std::vector<std::string_view> mended;
    mended.reserve(lines_.size());
    mended_ = &mended;
    for (line_ = 0; line_ < lines_.size(); ++line_) MendLine();
    lines_ = std::move(mended);
    if (EndsAtTheHeadsEnd()) Damaged();
  }

private:
  // A piece of a line: the bytes it takes, and what is written for them.
  struct Piece {
    size_t start = 0, end = 0;
    bool whole = false;  // as the sheet holds it: written as it stands
    std::string made;    // else this (nothing where empty)
    // A block's opening tag alone: its element, and whether it carries
    // attributes.
    std::string_view opens = {};
    bool attributed = false;
    // `made` is the line the writer writes for a whole line that is no
    // damage (a value line whose opening tag carries attributes).
    bool quiet = false;
  };

  const SheetLayout* Layout() {
    if (!layoutAsked_) {
      layoutAsked_ = true;
      laid_ = layout_ ? layout_() : nullptr;
    }
    return laid_;
  }

  void Damaged() {
    if (!out_.damage) out_.damage = SheetDamage::CutShort;
  }

  void Write(std::string_view text) { mended_->push_back(AddedLine(out_, std::string(text) + std::string(kLineEnd))); }

  void MendLine() {
    const std::string_view line = lines_[line_];
    const bool last = !line.ends_with(kLineEnd);
    std::string_view text = WithoutLineEnd(line);
    if (last) text = text.substr(0, text.find_last_not_of(" \t") + 1);
    if (joined_ > 0) {  // a line of a broken value line, joined to the one before
      --joined_;
      return;
    }
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string_view::npos) return Keep(line, text, last);
    // Most lines are value lines as the writer writes them: whole.
    if (WrittenValueLine(text.substr(at))) return Keep(line, text, last);
    Piece piece = Next(text, at, last);
    at = text.find_first_not_of(" \t", piece.end);
    if (piece.quiet && at == std::string_view::npos)
      return Write(std::string(text.substr(0, piece.start)) + piece.made);
    if (piece.whole && at == std::string_view::npos) {
      // A block's opening line with other attributes than the program
      // writes is its own line (sheet_opening_attributes.h): no damage.
      if (const SheetLayout* laid = piece.opens.empty() ? nullptr : Layout();
          laid && (piece.attributed || laid->OpensWithAttributes(piece.opens)))
        if (const auto own = OwnOpeningLine(text, piece.start, *laid)) return Write(*own);
      return Keep(line, text, last);
    }
    Damaged();
    // Each piece with the blanks before it (the next line's indent).
    size_t from = 0;
    while (true) {
      if (piece.whole)
        Write(text.substr(from, piece.end - from));
      else if (!piece.made.empty())
        Write(std::string(text.substr(from, piece.start - from)) + piece.made);
      if (at == std::string_view::npos) return;
      from = piece.end;
      piece = Next(text, at, last);
      at = text.find_first_not_of(" \t", piece.end);
    }
  }

  // The line as it stands; the last gains its line end, and is left out
  // where it holds nothing.
  void Keep(std::string_view line, std::string_view text, bool last) {
    if (!last)
      mended_->push_back(line);
    else if (!Blank(text))
      Write(text);
  }

  // The piece of `text` from `at` (no blank).
  Piece Next(std::string_view text, size_t at, bool last) {
    const size_t tag = text.find('<', at);
    if (tag != at) {
      // Text without a tag: a line of a file that is no sheet, else left out
      // up to the next tag.
      if (!sheet_ && !last) return {at, text.size(), true, {}};
      return {at, std::min(tag, text.size()), false, {}};
    }
    if (text.substr(at).starts_with("<?") || text.substr(at).starts_with("<!")) return {at, text.size(), true, {}};
    const size_t tagEnd = TagEnd(text, at);
    if (tagEnd == std::string_view::npos) return {at, std::min(text.find('<', at + 1), text.size()), false, {}};
    const std::string_view name = text.substr(at + 1, tagEnd - at - 1);
    const size_t blank = name.find_first_of(" \t");
    if (name.starts_with('/') && blank != std::string_view::npos && blank > 1 && !Blank(name.substr(blank)))
      return {at, tagEnd + 1, false, "</" + std::string(name.substr(1, blank - 1)) + ">"};  // "</s x>"
    if (name.empty() || name.starts_with('/') || name.ends_with('/')) return {at, tagEnd + 1, true, {}};
    if (blank != std::string_view::npos) {
      // "<h >2.0</h>" (damage), "<h unit="%">2.0</h>" (attributes: none)
      if (auto line = ValueLineOfLongerTag(text, tagEnd, name.substr(0, blank)))
        return {.start = at,
                .end = text.size(),
                .whole = false,
                .made = std::move(*line),
                .quiet = !Blank(name.substr(blank))};
      // a line of its tag alone
      return {.start = at, .end = tagEnd + 1, .whole = true, .made = {}, .opens = name.substr(0, blank), .attributed = true};
    }
    return ElementPiece(text, at, name, last);
  }

  // A value line of `element` whose opening tag, ending at `tagEnd`, holds
  // more than the element's name ("<h >2.0</h>", "<h unit="%">2.0</h>"), as
  // the writer writes it; none where it is no such line (a block's opening
  // line with attributes).
  static std::optional<std::string> ValueLineOfLongerTag(std::string_view text, size_t tagEnd,
                                                         std::string_view element) {
    if (element.empty()) return std::nullopt;
    std::string_view after = text.substr(tagEnd + 1);
    after = after.substr(0, after.find_last_not_of(" \t") + 1);
    if (!EndsWithClosingTag(after, element) || HoldsALine(after, element)) return std::nullopt;
    return ValueLine(element, after.substr(0, after.size() - element.size() - 3));
  }

  // The piece of `text` from `at`, where a tag opens element `name`.
  Piece ElementPiece(std::string_view text, size_t at, std::string_view name, bool last) {
    const size_t valueAt = at + name.size() + 2;
    const std::string_view after = text.substr(valueAt);
    if (Blank(after)) {
      if (last && HoldsValues(lines_, name, layout_)) return {at, text.size(), false, ValueLine(name, "")};
      // Text up to its closing tag on the lines after it: a value broken
      // right after its opening tag, where the element holds values.
      if (auto joined = last ? std::nullopt : BrokenValueLine(lines_, line_, at, name);
          joined && !Blank(LineValueText(joined->text)) && HoldsValues(lines_, name, layout_))
        return Joined(at, text, std::move(*joined));
      return {.start = at, .end = text.size(), .whole = true, .made = {}, .opens = name};
    }
    // Its own closing tag ends it: whole, unless a tag of a line stands
    // within (a value written without escaping may hold a "<").
    if (const std::string_view t = Trimmed(after); EndsWithClosingTag(t, name) && !HoldsALine(t, name))
      return {at, text.size(), true, {}};
    // A value broken over lines by a line break typed into it.
    if (auto joined = last ? std::nullopt : BrokenValueLine(lines_, line_, at, name))
      return Joined(at, text, std::move(*joined));
    const size_t valueEnd = text.find('<', valueAt);
    if (valueEnd == std::string_view::npos) return {at, text.size(), false, ValueLine(name, "")};
    // The value ends where its own closing tag ("</name>") had begun, all
    // of it or a part that the line's end or the next line, glued on
    // (beginning with "<"), cut; a "<" before it is the value's, unless it
    // begins a tag of a line.
    for (size_t lt = valueEnd; lt != std::string_view::npos; lt = text.find('<', lt + 1)) {
      const std::string_view value = text.substr(valueAt, lt - valueAt);
      if (ValueHoldsALine(value, name)) break;
      const size_t had = ClosingTagBegun(text.substr(lt + 1), name);
      const std::string_view next = text.substr(lt + 1 + had);
      if (had == name.size() + 2 || Blank(next) || next.starts_with('<'))
        return {at, lt + 1 + had, false, ValueLine(name, value)};
    }
    // The closing tag of another element ends it: a tag misspelt, where the
    // layout tells which of the two it is (sheet_misspelt_value_tags.h); a
    // "<" before it is the value's, unless it begins a tag of a line of
    // either element.
    if (const size_t closing = text.rfind("</"); closing != std::string_view::npos && closing >= valueEnd) {
      const std::string_view value = text.substr(valueAt, closing - valueAt), rest = Trimmed(text.substr(closing));
      const std::string_view other = rest.size() > 3 ? rest.substr(2, rest.size() - 3) : std::string_view();
      if (!ValueHoldsALine(value, name) && !ValueHoldsALine(value, other))
        if (const auto element = ElementOfMisspeltTag(rest, name))
          return {at, text.size(), false, ValueLine(*element, value)};
    }
    // A line glued on right after the tag: a block's opening line, unless
    // the element holds values on their lines elsewhere.
    if (valueEnd == valueAt && !HoldsValues(lines_, name, layout_)) return {at, valueAt, true, {}};
    return {at, valueEnd, false, ValueLine(name, "")};
  }

  // The element of a value line of element `name` that `rest` ends, the
  // closing tag of another element ("</mX>"), where the layout tells it.
  std::optional<std::string_view> ElementOfMisspeltTag(std::string_view rest, std::string_view name) const {
    rest = Trimmed(rest);
    const std::string_view other = rest.size() > 3 ? rest.substr(2, rest.size() - 3) : std::string_view();
    // (The closing root tag is the next line, glued on.)
    if (!rest.starts_with("</") || !rest.ends_with('>') || other.empty() ||
        other.find_first_of("<>/ ") != std::string_view::npos || other.ends_with(RootElementEnd()))
      return std::nullopt;
    const SheetLayout* layout = layout_ ? layout_() : nullptr;
    return layout ? ElementOfTwoTags(*layout, name, other) : std::nullopt;
  }

  // The value line that line `line_` begins at `at`, joined with the lines
  // after it that it was broken into; those lines are passed over.
  Piece Joined(size_t at, std::string_view text, JoinedValue joined) {
    joined_ = joined.linesAfter;
    return {at, text.size(), false, std::move(joined.text)};
  }

  // Every sheet ends with the comment and the root's closing line after
  // "</試験情報>": a sheet whose last line is "</試験情報>" was cut after its
  // head. (Without the root's closing line alone nothing is lost.)
  bool EndsAtTheHeadsEnd() const {
    static const std::string headEnd = plat::encodeCp932("</試験情報>");
    for (auto line = lines_.rbegin(); line != lines_.rend(); ++line)
      if (!Blank(WithoutLineEnd(*line))) return sheet_ && Trimmed(WithoutLineEnd(*line)) == headEnd;
    return false;
  }

  SheetStructure& out_;
  std::vector<std::string_view>& lines_;
  std::vector<std::string_view>* mended_ = nullptr;
  size_t line_ = 0;
  const std::function<const SheetLayout*()>& layout_;
  size_t joined_ = 0;  // the lines after line_ joined to it
  const SheetLayout* laid_ = nullptr;
  bool layoutAsked_ = false;
  bool sheet_ = false;
};

}  // namespace

void MendCutLines(SheetStructure& sheet, std::vector<std::string_view>& lines,
                  const std::function<const SheetLayout*()>& layout) {
  LineMend(sheet, lines, layout).Mend();
}

}  // namespace vemtra::sheet_lines
