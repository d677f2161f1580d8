#include "framework/datasheet/sheet_structure.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/template_table.h"
#include "framework/text/text_helpers.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string_view WithoutLineEnd(std::string_view line) {
  if (line.ends_with(kLineEnd)) line.remove_suffix(kLineEnd.size());
  return line;
}

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The index of the sheet's first line "<試験情報>"; 0 when it has none.
size_t FirstLineIndex(const std::vector<std::string>& lines) {
  static const std::string first = plat::encodeCp932("<試験情報>");
  for (size_t i = 0; i < lines.size(); ++i)
    if (Trimmed(WithoutLineEnd(lines[i])) == first) return i;
  return 0;
}

// A last line without its line end: the line as the readers take it, or
// nothing where it is no element's line. Code page 932 trail bytes are never
// "<", ">" or "/", so the tags are found in the bytes.
std::optional<std::string> EndedLastLine(std::string_view text, bool& cut) {
  text = text.substr(0, text.find_last_not_of(" \t") + 1);
  if (Trimmed(text).empty()) return std::nullopt;
  cut = text.back() != '>';
  if (!cut) return std::string(text) + std::string(kLineEnd);
  const size_t open = text.find('<');
  const size_t close = text.find('>');
  if (open == std::string_view::npos || Trimmed(text.substr(0, open)).size() > 0 || close == std::string_view::npos)
    return std::nullopt;
  const std::string_view name = text.substr(open + 1, close - open - 1);
  const std::string_view element = name.substr(0, name.find(' '));
  if (element.empty() || element.front() == '/' || name.back() == '/') return std::nullopt;
  // The value is whole where its closing tag had begun.
  const std::string_view rest = text.substr(close + 1);
  const size_t end = rest.find('<');
  const std::string_view value = end == std::string_view::npos ? std::string_view() : rest.substr(0, end);
  return std::string(text.substr(0, close + 1)) + std::string(value) + "</" + std::string(element) + ">" +
         std::string(kLineEnd);
}

// What the sheet's whole blocks show of where a block ends: the elements
// each block's name holds at its own level, in the blocks whose closing line
// is there, and the blocks whose closing line is missing (by the index of
// their opening line).
struct BlockKnowledge {
  std::map<std::string, std::set<std::string>, std::less<>> holds;
  std::set<size_t> unclosed;
};

// Takes the lines one by one and emits them mended. Without knowledge, a
// block whose closing line is missing is closed where the sheet shows it
// was: at its reopening, at the closing line of a block around it, or at
// the end. With knowledge (of a first pass), it is closed before the first
// line of its own level that no whole block of its name holds: a graph
// section, or another block, that followed it.
// A graph section's element, which a block whose holdings are unknown is
// taken not to hold (code page 932, as the lines are).
const std::string& GraphElement() {
  static const std::string graph = plat::encodeCp932("グラフ");
  return graph;
}

// The comment and the closing root tag ("</...データシート情報>") end
// every sheet: no block is open around them.
const std::string& CommentElement() {
  static const std::string comment = plat::encodeCp932("コメント");
  return comment;
}
const std::string& RootElementEnd() {
  static const std::string root = plat::encodeCp932("データシート情報");
  return root;
}

class Mender {
public:
  Mender(SheetStructure& out, const BlockKnowledge* known) : out_(out), known_(known) {}

  void Line(std::string line, size_t index) {
    const std::string_view text = WithoutLineEnd(line);
    if (text.size() + kLineEnd.size() > kMaxSheetLineBytes) Note(SheetDamage::LongLine);
    const std::string_view name = TextBetween(text, "<", ">");
    const std::string_view element = name.substr(0, name.find(' '));
    // No tag, the declaration or a comment.
    if (element.empty() || element.front() == '?' || element.front() == '!') return Emit(std::move(line));
    if (element.front() == '/') return Closing(line, element.substr(1));
    const std::string_view held = name.back() == '/' ? element.substr(0, element.find('/')) : element;
    if (held == CommentElement()) EndUnclosedBlocks();
    EndBlocksNotHolding(held);
    if (name.back() == '/' || text.find("</") != std::string_view::npos)
      return Emit(std::move(line), held);  // an empty element, a value line
    Opening(line, element, index);
  }

  // The blocks still open are closed at the end.
  void End() {
    if (!open_.empty()) Note(SheetDamage::CutShort);
    CloseDownTo(0, true);
  }

  void Note(SheetDamage damage) {
    if (!out_.damage) out_.damage = damage;
  }

  BlockKnowledge& learnt() { return learnt_; }

private:
  struct Block {
    std::string element;
    size_t openedAt = 0;
    bool holdsLines = false;
    std::set<std::string> holds;  // the elements of its own level
  };

  // `element` may lie in `line`: it is taken before the line goes.
  void Emit(std::string&& line, std::string_view element = {}) {
    if (!open_.empty()) {
      open_.back().holdsLines = true;
      if (!element.empty() && !known_) open_.back().holds.emplace(element);
    }
    Push(std::move(line));
  }

  // The first pass only learns.
  void Push(std::string line) {
    if (known_) out_.lines.push_back(std::move(line));
  }

  // Closes the innermost block: its closing line was there (`missing`
  // false) or is written for it.
  void CloseInnermost(bool missing) {
    Block block = std::move(open_.back());
    open_.pop_back();
    if (missing)
      learnt_.unclosed.insert(block.openedAt);
    else if (!known_)
      learnt_.holds[block.element].merge(block.holds);
    if (missing) Emit("</" + block.element + ">" + std::string(kLineEnd));
  }

  // Closes the blocks open from index `depth` on, innermost first, their
  // closing lines missing.
  void CloseDownTo(size_t depth, bool missing) {
    while (open_.size() > depth) CloseInnermost(missing);
  }

  // Before the lines that end every sheet (the comment, the closing root
  // tag) no block that lost its closing line is open.
  void EndUnclosedBlocks() {
    while (known_ && !open_.empty() && known_->unclosed.contains(open_.back().openedAt)) CloseInnermost(true);
  }

  size_t Depth(std::string_view element) const {
    for (size_t i = open_.size(); i-- > 0;)
      if (open_[i].element == element) return i;
    return open_.size();
  }

  // Before a line of `element`: the innermost blocks known to have lost
  // their closing line that no whole block of their name shows holding it.
  void EndBlocksNotHolding(std::string_view element) {
    if (!known_) return;
    // The sheet's head block holds every section: it ends at the end.
    while (open_.size() > 1 && open_.back().element != element && known_->unclosed.contains(open_.back().openedAt)) {
      const auto holds = known_->holds.find(open_.back().element);
      const bool learnt = holds != known_->holds.end();
      const bool held = learnt ? holds->second.contains(std::string(element)) : element != GraphElement();
      if (held) return;
      CloseInnermost(true);
    }
  }

  // `element` lies in `line`, which goes last.
  void Closing(std::string& line, std::string_view element) {
    const size_t depth = Depth(element);
    if (depth == open_.size()) {  // the root, or a block not open
      if (element.ends_with(RootElementEnd())) EndUnclosedBlocks();
      return Emit(std::move(line));
    }
    if (depth + 1 != open_.size()) Note(SheetDamage::BlockReopened);  // an inner block never closed
    CloseDownTo(depth + 1, true);
    CloseInnermost(false);
    Push(std::move(line));
  }

  void Opening(std::string& line, std::string_view element, size_t index) {
    const size_t depth = Depth(element);
    if (depth < open_.size()) {
      Note(SheetDamage::BlockReopened);
      // The same opening line twice in a row: one block.
      if (depth + 1 == open_.size() && !open_.back().holdsLines) return;
      CloseDownTo(depth, true);
    }
    Block block{std::string(element), index, false, {}};
    Emit(std::move(line), block.element);
    open_.push_back(std::move(block));
  }

  SheetStructure& out_;
  const BlockKnowledge* known_;
  BlockKnowledge learnt_;
  std::vector<Block> open_;  // innermost last
};

}  // namespace

SheetStructure ReadSheetStructure(std::string_view bytes) {
  SheetStructure sheet;
  std::vector<std::string> lines = SheetLineBytes(bytes);
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(FirstLineIndex(lines)));
  if (!lines.empty() && !lines.back().ends_with(kLineEnd)) {
    bool cut = false;
    std::optional<std::string> ended = EndedLastLine(lines.back(), cut);
    if (cut) sheet.damage = SheetDamage::CutShort;
    if (ended)
      lines.back() = std::move(*ended);
    else
      lines.pop_back();
  }
  // A first pass finds the damage, the blocks whose closing line is
  // missing and what the whole blocks hold; the second closes those blocks
  // where the whole blocks show they end, and gives the lines.
  Mender first(sheet, nullptr);
  for (size_t i = 0; i < lines.size(); ++i) first.Line(lines[i], i);
  first.End();
  sheet.lines.reserve(lines.size() + first.learnt().unclosed.size());
  Mender second(sheet, &first.learnt());
  for (size_t i = 0; i < lines.size(); ++i) second.Line(std::move(lines[i]), i);
  second.End();
  return sheet;
}

std::optional<SheetDamage> SheetStructureDamage(std::string_view bytes) { return ReadSheetStructure(bytes).damage; }

}  // namespace vemtra
