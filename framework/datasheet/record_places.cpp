#include "framework/datasheet/record_places.h"

#include <algorithm>
#include <set>
#include <utility>

#include "framework/datasheet/sheet_lines.h"

namespace vemtra {

namespace {

// A line of a block's own level in the layout: its element, and whether it
// is a value line (else a block's opening line).
struct Entry {
  std::string element;
  bool value = false;
  bool operator==(const Entry&) const = default;
  auto operator<=>(const Entry&) const = default;
};
using Sequence = std::vector<Entry>;

// The elements of `sequences` in one order that keeps the order of each
// (runs of one element taken as one, `apart` left out); empty where two
// of them disagree.
std::vector<std::string> OneOrder(const std::set<Sequence>& sequences, const std::set<std::string>& apart) {
  std::vector<std::string> elements;  // by first appearance
  std::map<std::string, std::set<std::string>> after;
  std::map<std::string, int> before;  // how many must come first
  for (const Sequence& s : sequences) {
    const std::string* last = nullptr;
    for (const Entry& e : s) {
      if (apart.contains(e.element) || (last && *last == e.element)) continue;
      if (std::find(elements.begin(), elements.end(), e.element) == elements.end()) elements.push_back(e.element);
      before.try_emplace(e.element, 0);
      if (last && after[*last].insert(e.element).second) ++before[e.element];
      last = &e.element;
    }
  }
  std::vector<std::string> order;
  std::set<std::string> placed;
  while (order.size() < elements.size()) {
    const auto next = std::find_if(elements.begin(), elements.end(),
                                   [&](const std::string& e) { return !placed.contains(e) && before[e] == 0; });
    if (next == elements.end()) return {};  // they disagree
    order.push_back(*next);
    placed.insert(*next);
    for (const std::string& e : after[*next]) --before[e];
  }
  return order;
}

}  // namespace

bool BlockPlaces::HoldsARun() const {
  return std::any_of(lines.begin(), lines.end(),
                     [](const auto& line) { return line.second.values > 1 || line.second.blocks > 1; });
}

RecordPlaces::RecordPlaces(const std::vector<std::string>& encodedLines, const std::vector<RepeatedRecord>& repeated,
                           const std::vector<OptionalLine>& optional, const std::vector<RecordKeyLine>& keys) {
  std::map<std::string, std::set<Sequence>, std::less<>> sequences;
  std::vector<std::pair<std::string, Sequence>> open;
  // The head block (the first the lines open) goes on after its closing
  // line: a block laid out after it (a section the program writes apart
  // from its tables) stands in it in the sheet.
  std::string head;
  Sequence headLines;
  Sequence top;  // the lines outside every block: the head block, the comment
  // By block and element: a value line as the writer writes it empty (its
  // template without "%s"), "" where it has no "%s" or two templates.
  std::map<std::pair<std::string, std::string>, std::string> empty;
  const auto close = [&] {
    if (open.size() == 1 && open.back().first == head)
      headLines.insert(headLines.end(), open.back().second.begin(), open.back().second.end());
    else
      sequences[open.back().first].insert(std::move(open.back().second));
    open.pop_back();
  };
  for (const std::string& line : encodedLines) {
    const LineTag tag = LineTagOf(line);
    if (tag.kind == LineTag::Kind::None) continue;
    if (tag.kind == LineTag::Kind::Closing) {
      const auto at = std::find_if(open.rbegin(), open.rend(), [&](const auto& b) { return b.first == tag.element; });
      if (at == open.rend()) continue;
      while (open.back().first != tag.element) close();
      close();
      continue;
    }
    const bool opening = tag.kind == LineTag::Kind::Opening;
    known_.emplace(tag.element);
    const bool afterHead = open.empty() && opening && !head.empty() && tag.element != head;
    if (!open.empty() || afterHead) held_.emplace(tag.element);
    if (!open.empty() && (tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty)) {
      std::string written(line);
      const size_t value = written.find("%s");
      if (value != std::string::npos) written.erase(value, 2);
      written += "\r\n";
      const auto [at, first] = empty.try_emplace({open.back().first, std::string(tag.element)}, written);
      if (value == std::string::npos || (!first && at->second != written)) at->second.clear();
    }
    if (!open.empty())
      open.back().second.push_back({std::string(tag.element), !opening});
    else if (afterHead)
      headLines.push_back({std::string(tag.element), false});
    else if (!opening || head.empty())
      top.push_back({std::string(tag.element), !opening});
    if (opening && open.empty() && head.empty()) head = tag.element;
    if (opening) open.emplace_back(std::string(tag.element), Sequence());
  }
  while (!open.empty()) close();
  if (!head.empty()) sequences[head].insert(std::move(headLines));
  if (std::any_of(top.begin(), top.end(), [](const Entry& e) { return e.value; })) sequences[""].insert(top);

  for (const auto& [block, kinds] : sequences) {
    BlockPlaces& places = blocks_[block];
    std::set<std::string> apart;
    for (const Sequence& s : kinds) {
      std::map<Entry, int> counts;
      std::set<std::string> seen;
      for (size_t i = 0; i < s.size(); ++i) {
        const Entry& e = s[i];
        LinePlace& place = places.lines[e.element];
        int& most = e.value ? place.values : place.blocks;
        most = std::max(most, ++counts[e]);
        if (!seen.insert(e.element).second && s[i - 1].element != e.element) apart.insert(e.element);
      }
    }
    const std::vector<std::string> order = OneOrder(kinds, apart);
    for (size_t i = 0; i < order.size(); ++i) places.lines[order[i]].place = static_cast<int>(i);
    // In a record, the value lines in every form of it, once, in a place;
    // and the runs of value lines every form holds whole, of one template.
    if (block != head && !block.empty())
      for (auto& [element, place] : places.lines) {
        const auto line = empty.find({block, element});
        const int most = place.values;
        const bool everyForm = std::all_of(kinds.begin(), kinds.end(), [&element, most](const Sequence& s) {
          return std::count(s.begin(), s.end(), Entry{element, true}) == most;
        });
        const bool declared = std::any_of(optional.begin(), optional.end(), [&](const OptionalLine& o) {
          return o.block == block && o.element == element;
        });
        if (line == empty.end() || line->second.empty() || !everyForm || declared || place.values < 1 ||
            place.blocks != 0 || place.place == LinePlace::kAnywhere)
          continue;
        if (place.values > 1) {
          place.wholeRun = line->second;
          places.runLines += place.values;
          continue;
        }
        place.whenEmpty = line->second;
        ++places.always;
      }
    for (const RecordKeyLine& k : keys)
      if (k.block == block)
        if (const auto at = places.lines.find(k.element); at != places.lines.end() && at->second.values > 0) {
          at->second.key = true;
          ++places.keys;
        }
    // Repeated records are a run of their room.
    for (const RepeatedRecord& r : repeated)
      if (const auto at = places.lines.find(r.element); at != places.lines.end() && at->second.blocks > 0)
        at->second.blocks = r.room > 0 ? std::max(at->second.blocks, r.room) : LinePlace::kNoLimit;
  }
}

}  // namespace vemtra
