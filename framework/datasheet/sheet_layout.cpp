/*
 * Builds, from the lines a program lays its sheet out in, which elements each block holds and in
 * what order, each block's first opening line, and the record places. Layouts are registered in
 * parts under a program id, built on the first ask and kept. The helpers at the end put layout
 * lines together from templates.
 */
#include "framework/datasheet/sheet_layout.h"

#include <algorithm>
#include <memory>

#include "framework/datasheet/sheet_lines.h"
#include "framework/datasheet/template_table.h"
#include "platform/text/cp932.h"

namespace vemtra {

SheetLayout::SheetLayout(const std::vector<std::string>& lines, const std::vector<RepeatedRecord>& repeated,
                         const std::vector<OptionalLine>& optional, const std::vector<RecordKeyLine>& keys) {
  // `open` is the stack of blocks open at the current line; `encodedLines` keeps every line in
  // code page 932 for the record places.
  std::vector<std::string> open, encodedLines;
  std::string head;  // the block the first lines open
  for (const std::string& line : lines) {
    const std::string& encoded = encodedLines.emplace_back(plat::encodeCp932(line));
    const LineTag tag = LineTagOf(encoded);
    if (tag.kind == LineTag::Kind::None) continue;
    const std::string element(tag.element);
    if (tag.kind == LineTag::Kind::Closing) {
      // A closing line closes its block and any inner block still open above it on the stack; a
      // closing line of a block not open is passed over.
      const auto at = std::find(open.rbegin(), open.rend(), element);
      if (at != open.rend()) open.erase(std::next(at).base(), open.end());
      continue;
    }
    // A block laid out after the head block closed (a section the program
    // writes apart from its tables: sets, graphs) stands in the head block
    // in the sheet.
    const bool apart = open.empty() && tag.kind == LineTag::Kind::Opening && !head.empty() && element != head;
    // The innermost open block holds the line; with none open, only a block that opens apart from
    // the head is held, by the head. The head's own opening line, and value lines outside every
    // block, have no holder.
    const std::string* holder = !open.empty() ? &open.back() : apart ? &head : nullptr;
    // Order keeps each element's first place only: for a block laid out holding x, y, x, x stays
    // at 0 and y at 1.
    if (holder && holds_[*holder].insert(element).second) order_[*holder].push_back(element);
    if (tag.kind == LineTag::Kind::Value || tag.kind == LineTag::Kind::Empty) values_.insert(element);
    if (tag.kind == LineTag::Kind::Opening && open.empty() && head.empty()) head = element;
    if (tag.kind == LineTag::Kind::Opening) {
      open.push_back(element);
      holds_[element];  // known, though it may hold nothing
      // The first opening line of a name is kept; a later one with other attributes does not
      // replace it.
      if (openings_.try_emplace(element, encoded).second && sheet_lines::CarriesAttributes(encoded))
        attributed_.push_back(element);
    }
  }
  std::vector<RepeatedRecord> encodedRepeated;
  for (const RepeatedRecord& r : repeated) encodedRepeated.push_back({plat::encodeCp932(r.element), r.room});
  std::vector<OptionalLine> encodedOptional;
  for (const OptionalLine& o : optional)
    encodedOptional.push_back({plat::encodeCp932(o.block), plat::encodeCp932(o.element)});
  std::vector<RecordKeyLine> encodedKeys;
  for (const RecordKeyLine& k : keys) encodedKeys.push_back({plat::encodeCp932(k.block), plat::encodeCp932(k.element)});
  places_ = RecordPlaces(encodedLines, encodedRepeated, encodedOptional, encodedKeys);
  // A graph section may hold its entries flat (graph_section.h).
  static const std::string graph = plat::encodeCp932("グラフ");
  // Only a layout with a graph block learns the flat entry names; the places of any other layout
  // do not know them.
  if (HoldingsOf(graph))
    for (const GraphFlatElement& flat : GraphFlatEntryElements()) places_.KnowAlso(plat::encodeCp932(flat.name));
}

namespace {

// The parts registered under one program id; the layout is built from what is there at the first
// ask that finds lines.
struct Declared {
  SheetLayoutLines lines = nullptr;
  std::vector<RepeatedRecord> repeated;
  std::vector<OptionalLine> optional;
  std::vector<RecordKeyLine> keys;
  std::unique_ptr<SheetLayout> layout;
};

std::map<std::string, Declared, std::less<>>& Layouts() {
  static std::map<std::string, Declared, std::less<>> layouts;
  return layouts;
}

}  // namespace

// Registering replaces that part; a layout already built for the id is kept as it was.
void RegisterSheetLayout(const std::string& id, SheetLayoutLines lines) { Layouts()[id].lines = lines; }

void RegisterRepeatedRecords(const std::string& id, std::vector<RepeatedRecord> repeated) {
  Layouts()[id].repeated = std::move(repeated);
}

void RegisterOptionalLines(const std::string& id, std::vector<OptionalLine> optional) {
  Layouts()[id].optional = std::move(optional);
}

void RegisterRecordKeys(const std::string& id, std::vector<RecordKeyLine> keys) {
  Layouts()[id].keys = std::move(keys);
}

const SheetLayout* SheetLayoutOf(const std::string& id) {
  const auto at = Layouts().find(id);
  // Null where the id is unknown or has no lines; the lines are produced, and the layout built,
  // only on the first ask.
  if (at == Layouts().end() || !at->second.lines) return nullptr;
  if (!at->second.layout)
    at->second.layout =
        std::make_unique<SheetLayout>(at->second.lines(), at->second.repeated, at->second.optional, at->second.keys);
  return at->second.layout.get();
}

const std::set<std::string, std::less<>>* SheetLayout::HoldingsOf(std::string_view element) const {
  const auto at = holds_.find(element);
  // A block opened anywhere in the layout has a set, empty where it holds nothing; a name never
  // opened as a block gives null.
  return at == holds_.end() ? nullptr : &at->second;
}

std::optional<size_t> SheetLayout::PlaceIn(std::string_view block, std::string_view element) const {
  const auto at = order_.find(block);
  if (at == order_.end()) return std::nullopt;
  const auto place = std::find(at->second.begin(), at->second.end(), element);
  if (place == at->second.end()) return std::nullopt;
  // Places count distinct elements: for block A laid out holding x then y, PlaceIn(A, y) is 1; a
  // block holding nothing has no order, so nothing has a place in it.
  return static_cast<size_t>(place - at->second.begin());
}

// Counts value and opening lines whose innermost open block the layout says does not hold their
// element. Lines outside every block, or inside a block the layout does not know, count none. A
// closing line closes the innermost block whatever its name, and the count returns once it reaches
// `most`.
size_t SheetLayout::BareLines(const std::vector<std::string_view>& lines, size_t most) const {
  std::vector<const std::set<std::string, std::less<>>*> open;  // what each open block holds
  size_t bare = 0;
  for (const std::string_view line : lines) {
    const LineTag tag = LineTagOf(line);
    if (tag.kind == LineTag::Kind::None) continue;
    if (tag.kind == LineTag::Kind::Closing) {
      if (!open.empty()) open.pop_back();
      continue;
    }
    if (!open.empty() && open.back() && !open.back()->contains(tag.element) && ++bare >= most) return bare;
    if (tag.kind == LineTag::Kind::Opening) open.push_back(HoldingsOf(tag.element));
  }
  return bare;
}

std::string_view SheetLayout::OpeningLineOf(std::string_view element) const {
  const auto at = openings_.find(element);
  // The view points into the layout and is valid while it lives; it is empty for a block never
  // opened.
  return at == openings_.end() ? std::string_view() : std::string_view(at->second);
}

std::vector<std::string> LayoutLines(std::initializer_list<const DataSheetTemplateTable*> tables) {
  std::vector<std::string> lines;
  for (const DataSheetTemplateTable* table : tables)
    if (table) lines.insert(lines.end(), table->templates().begin(), table->templates().end());
  return lines;
}

std::vector<std::string> LayoutLines(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts) lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

std::vector<std::string> CollectedTwice(const DataSheetTemplateTable& table) {
  std::vector<std::string> lines;
  for (const std::string& line : table.templates()) {
    lines.push_back(line);
    // Each value line is followed by an empty self-closing line of the same element: a template
    // "<x>...</x>" gives itself, then "<x/>".
    if (const LineTag tag = LineTagOf(line); tag.kind == LineTag::Kind::Value)
      lines.push_back("<" + std::string(tag.element) + "/>");
  }
  return lines;
}

std::vector<std::string> TemplatesOf(const std::vector<SheetLine>& lines) {
  std::vector<std::string> templates;
  for (const SheetLine& line : lines) templates.push_back(line.templ);
  return templates;
}

std::vector<std::string> Within(std::vector<std::string> outer, std::string_view block,
                                const std::vector<std::string>& inner) {
  const auto at = std::find_if(outer.begin(), outer.end(), [&](const std::string& line) {
    const LineTag tag = LineTagOf(line);
    return tag.kind == LineTag::Kind::Opening && tag.element == block;
  });
  // Inner lines go right after the first opening line of `block`; where there is no such line,
  // `outer` comes back as it was.
  if (at != outer.end()) outer.insert(std::next(at), inner.begin(), inner.end());
  return outer;
}

std::vector<std::string> InPlaceOf(std::vector<std::string> outer, std::string_view element,
                                   const std::vector<std::string>& inner) {
  const auto at = std::find_if(outer.begin(), outer.end(), [&](const std::string& line) {
    const LineTag tag = LineTagOf(line);
    return tag.kind == LineTag::Kind::Value && tag.element == element;
  });
  if (at == outer.end()) return outer;
  // erase gives the place after the removed line, so `inner` stands where the first value line of
  // `element` stood.
  outer.insert(outer.erase(at), inner.begin(), inner.end());
  return outer;
}

}  // namespace vemtra
