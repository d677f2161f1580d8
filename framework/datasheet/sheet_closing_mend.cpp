#include "framework/datasheet/sheet_closing_mend.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "framework/datasheet/sheet_layout.h"
#include "framework/datasheet/sheet_whole_check.h"
#include "framework/datasheet/template_table.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

using sheet_lines::AddedLine;
using sheet_lines::HeadElement;
using sheet_lines::kLineEnd;
using sheet_lines::RootElementEnd;
using sheet_lines::Trimmed;
using sheet_lines::WithoutLineEnd;

// What the sheet's whole blocks show of where a block ends: the elements
// each block's name holds at its own level, in the blocks whose closing line
// is there, and the blocks whose closing line is missing (by the index of
// their opening line).
struct BlockKnowledge {
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> holds;
  std::set<size_t> unclosed;
  std::set<size_t> cut;  // of those, the blocks still open where the sheet ends
  bool mends = false;  // a line is to be added or left out
  // The closing lines of a block not open, with the opening line of the
  // block open around each (none: no block is).
  std::vector<sheet_lines::StrayClosing> strays;
  // What the program's layout shows, where it declares one.
  const SheetLayout* layout = nullptr;
  // The root's closing line met first with no block open (none: SIZE_MAX).
  size_t end = SIZE_MAX;
};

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

// Takes the lines one by one and emits them mended. Without knowledge, a
// block whose closing line is missing is closed where the sheet shows it
// was: at its reopening, at the closing line of a block around it, or at
// the end. With knowledge (of a first pass), it is closed before the first
// line of its own level that the program's layout, or a whole block of its
// name, does not show it holding (a graph section, or another block, that
// followed it), or before the lines that end every sheet.
//
// A closing line of a block around an unclosed one that the sheet closes
// again further on stood for the inner block's closing line: the inner
// block ends there, and the lines after it are the outer block's still. A
// closing line of a block not open is damage, and left out.
class Mender {
public:
  // A first pass (no knowledge) finds what is to be mended; where it finds
  // something, a pass that `learns` what the whole blocks hold, then one
  // with that knowledge gives the lines.
  Mender(SheetStructure& out, const std::vector<std::string_view>& lines, const BlockKnowledge* known,
         bool learns = false)
      : out_(out), lines_(lines), known_(known), learns_(learns) {}

  void Line(std::string_view line, size_t index) {
    if (WithoutLineEnd(line).size() + kLineEnd.size() > kMaxSheetLineBytes) Note(SheetDamage::LongLine);
    const LineTag tag = LineTagOf(line);
    if (check_) check_->Line(index, tag);
    if (tag.kind == LineTag::Kind::None) return Emit(line);
    if (tag.kind == LineTag::Kind::Closing) return Closing(line, tag.element, index);
    if (tag.element == CommentElement()) EndUnclosedBlocks(tag.element);
    EndBlocksNotHolding(tag.element);
    if (tag.kind == LineTag::Kind::Opening) return Opening(line, tag.element, index);
    Emit(line, tag.element);
  }

  // The blocks still open are closed at the end.
  void End() {
    if (!open_.empty()) Note(SheetDamage::CutShort);
    for (const Block& block : open_) learnt_.cut.insert(block.openedAt);
    CloseDownTo(0, true);
  }

  void Note(SheetDamage damage) {
    if (!out_.damage) out_.damage = damage;
  }

  BlockKnowledge& learnt() { return learnt_; }
  void Check(WholeSheetCheck* check) { check_ = check; }

private:
  struct Block {
    std::string element;
    size_t openedAt = 0;
    bool holdsLines = false;
    std::set<std::string, std::less<>> holds;  // the elements of its own level
  };

  void Emit(std::string_view line, std::string_view element = {}) {
    if (!open_.empty()) {
      open_.back().holdsLines = true;
      if (learns_ && !element.empty() && !open_.back().holds.contains(element)) open_.back().holds.emplace(element);
    }
    Push(line);
  }

  // Only the pass with knowledge gives the lines.
  void Push(std::string_view line) {
    if (known_) out_.lines.push_back(line);
  }

  // Closes the innermost block: its closing line was there (`missing`
  // false) or is written for it.
  void CloseInnermost(bool missing) {
    Block block = std::move(open_.back());
    open_.pop_back();
    learnt_.mends = learnt_.mends || missing;
    if (missing)
      learnt_.unclosed.insert(block.openedAt);
    else if (learns_)
      learnt_.holds[block.element].merge(block.holds);
    // The closing line written for it (the passes that only learn mark the
    // block around as holding a line).
    if (missing)
      Emit(known_ ? AddedLine(out_, "</" + block.element + ">" + std::string(kLineEnd)) : std::string_view());
  }

  // Closes the blocks open from index `depth` on, innermost first, their
  // closing lines missing.
  void CloseDownTo(size_t depth, bool missing) {
    while (open_.size() > depth) CloseInnermost(missing);
  }

  // Whether the program's layout shows block `block` holding `element`;
  // nothing where it does not know the block.
  std::optional<bool> LaidOut(std::string_view block, std::string_view element) const {
    const auto* holds = known_ && known_->layout ? known_->layout->HoldingsOf(block) : nullptr;
    if (!holds) return std::nullopt;
    return holds->contains(element);
  }

  // Before the lines that end every sheet (the comment, the closing root
  // tag) no block that lost its closing line is open, but one whose layout
  // holds a comment of its own before `element` of it.
  void EndUnclosedBlocks(std::string_view element = {}) {
    while (known_ && !open_.empty() && known_->unclosed.contains(open_.back().openedAt) &&
           !(!element.empty() && LaidOut(open_.back().element, element).value_or(false)))
      CloseInnermost(true);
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
      const bool shown = learnt && holds->second.contains(element);
      const std::optional<bool> laid = LaidOut(open_.back().element, element);
      // A block the sheet's cut left open holds what follows it.
      const bool held = laid    ? *laid || shown
                        : learnt ? shown
                                 : element != GraphElement() || known_->cut.contains(open_.back().openedAt);
      if (held) return;
      CloseInnermost(true);
    }
  }

  void Closing(std::string_view line, std::string_view element, size_t index) {
    const size_t depth = Depth(element);
    if (depth == open_.size()) {  // the root, or a block not open
      if (element.ends_with(RootElementEnd())) {
        if (open_.empty() && learnt_.end == SIZE_MAX) learnt_.end = index;
        EndUnclosedBlocks();
      }
      else if (element != HeadElement() && Trimmed(line).starts_with("</")) {
        // (Not the end of a value of several lines, nor the head block's of
        // a sheet without its first line.)
        Note(SheetDamage::BlockReopened);
        learnt_.mends = true;
        learnt_.strays.push_back({index, open_.empty() ? index : open_.back().openedAt});
        return;
      }
      return Emit(line);
    }
    if (depth + 1 != open_.size()) {
      Note(SheetDamage::BlockReopened);  // an inner block never closed
      if (ClosedLater(element, depth, index)) {
        CloseDownTo(depth + 1, true);
        return;
      }
    }
    CloseDownTo(depth + 1, true);
    CloseInnermost(false);
    Push(line);
  }

  // Whether a line after `index` closes block `element` (open at `depth`)
  // before one opens a block of its name or closes a block around it.
  bool ClosedLater(std::string_view element, size_t depth, size_t index) const {
    for (size_t i = index + 1; i < lines_.size(); ++i) {
      const LineTag tag = LineTagOf(lines_[i]);
      if (tag.element == element && tag.kind == LineTag::Kind::Closing) return true;
      if (tag.element == element && tag.kind == LineTag::Kind::Opening) return false;
      if (tag.kind == LineTag::Kind::Closing && Depth(tag.element) < depth) return false;
    }
    return false;
  }

  void Opening(std::string_view line, std::string_view element, size_t index) {
    const size_t depth = Depth(element);
    if (depth < open_.size()) {
      Note(SheetDamage::BlockReopened);
      // The same opening line twice in a row: one block.
      if (depth + 1 == open_.size() && !open_.back().holdsLines) {
        learnt_.mends = true;
        return;
      }
      CloseDownTo(depth, true);
    }
    Emit(line, element);
    open_.push_back({std::string(element), index, false, {}});
  }

  SheetStructure& out_;
  const std::vector<std::string_view>& lines_;
  const BlockKnowledge* known_;
  bool learns_;
  WholeSheetCheck* check_ = nullptr;  // the first look's, where the layout is known
  BlockKnowledge learnt_;
  std::vector<Block> open_;  // innermost last
};

}  // namespace

BlockNesting LookAtBlocks(SheetStructure& sheet, const std::vector<std::string_view>& lines,
                          const RecordPlaces* places) {
  // Only whether there is something to mend: learning what the whole
  // blocks hold here would double the time a whole sheet takes.
  Mender first(sheet, lines, nullptr);
  std::optional<WholeSheetCheck> check;
  if (places) first.Check(&check.emplace(*places, lines));
  for (size_t i = 0; i < lines.size(); ++i) first.Line(lines[i], i);
  first.End();
  return {first.learnt().mends, std::move(first.learnt().strays), !first.learnt().cut.empty(),
          !first.learnt().mends && check && check->Whole(), first.learnt().end};
}

void CloseBlocks(SheetStructure& sheet, std::vector<std::string_view>& lines, const SheetLayout* layout) {
  // A pass learns which blocks lost their closing line and what the whole
  // blocks hold, and one more closes those blocks where the whole blocks
  // and the layout show they end.
  SheetStructure learnt;
  Mender learner(learnt, lines, nullptr, true);
  for (size_t i = 0; i < lines.size(); ++i) learner.Line(lines[i], i);
  learner.End();
  // (It gives its lines into `sheet.lines`.)
  sheet.lines.clear();
  sheet.lines.reserve(lines.size() + learner.learnt().unclosed.size());
  learner.learnt().layout = layout;
  Mender second(sheet, lines, &learner.learnt());
  for (size_t i = 0; i < lines.size(); ++i) second.Line(lines[i], i);
  second.End();
  lines = std::move(sheet.lines);
  sheet.lines.clear();
}

}  // namespace vemtra
