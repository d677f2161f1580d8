/*
 * Turns a value line whose tag is misspelt into a value line of an element the layout knows.
 * ElementOfTwoTags chooses between two differing tag names, ElementInPlace finds the one element a
 * block still lacks where the line stands, and RenamedValueLine rewrites the tags once an element
 * is chosen. The functions share no state.
 */
#include "framework/datasheet/sheet_misspelt_value_tags.h"

#include <algorithm>
#include <climits>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/sheet_layout.h"

namespace vemtra {

std::optional<std::string_view> ElementOfTwoTags(const SheetLayout& layout, std::string_view opening,
                                                 std::string_view closing) {
  if (layout.HoldsValuesOf(opening) && !layout.Places().Knows(closing)) return opening;
  if (layout.HoldsValuesOf(closing) && !layout.Places().Knows(opening)) return closing;
  // Where both names hold values, or the layout knows both, neither branch holds and nothing is
  // chosen.
  return std::nullopt;
}

std::optional<std::string_view> ElementInPlace(const BlockPlaces& places, const std::vector<const LinePlace*>& lines,
                                               size_t unknown) {
  // The places of the nearest lines before and after it that have one.
  int before = -1, after = INT_MAX;
  // `k-- > 0` walks from `unknown - 1` down to 0 without wrapping. `before` stays -1 where no
  // placed line lies above, so every place passes the lower bound.
  for (size_t k = unknown; k-- > 0;)
    if (lines[k] && lines[k]->place != LinePlace::kAnywhere) {
      before = lines[k]->place;
      break;
    }
  for (size_t k = unknown + 1; k < lines.size(); ++k)
    if (lines[k] && lines[k]->place != LinePlace::kAnywhere) {
      after = lines[k]->place;
      break;
    }
  std::optional<std::string_view> found;
  for (const auto& [element, place] : places.lines) {
    // An element counts as missing only while fewer lines point at its place than the values it
    // takes. With `values` 2 and one line already its, it is still a candidate.
    if (place.values == 0 || std::count(lines.begin(), lines.end(), &place) >= place.values) continue;
    // Elements placed anywhere fit every position. The others must lie between their neighbours'
    // places, bounds included.
    if (place.place != LinePlace::kAnywhere && (place.place < before || place.place > after)) continue;
    if (found) return std::nullopt;  // more than one
    found = element;
  }
  return found;
}

std::string RenamedValueLine(std::string_view line, std::string_view element) {
  const size_t open = line.find('<');
  const size_t nameEnd = line.find_first_of(" />", open + 1);
  std::string renamed(line.substr(0, open + 1));
  renamed.append(element);
  const size_t closing = line.rfind("</");
  // A line with no closing tag after the name, such as "<mX/>", keeps everything from the name's
  // end, so it gives "<mb/>".
  if (closing == std::string_view::npos || closing < nameEnd) return renamed.append(line.substr(nameEnd));
  // Otherwise the text through "</" is kept and only the closing name is swapped, up to its ">":
  // "<mX>75.10</mX>" gives "<mb>75.10</mb>".
  renamed.append(line.substr(nameEnd, closing + 2 - nameEnd)).append(element);
  return renamed.append(line.substr(line.find('>', closing)));
}

}  // namespace vemtra
