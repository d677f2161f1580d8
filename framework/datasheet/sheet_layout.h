#pragma once
// The layout of the sheet a program writes: which elements each block holds
// at its own level. A program declares it once, beside its registration, as
// the lines of a sheet it writes with one record of each repeated group,
// taken from its template tables:
//   VEMTRA_REGISTER_SHEET_LAYOUT(Ucmpr, [] {
//     return vemtra::LayoutLines({&HeadTable(), &SpecimenTable(), &TailTable()});
//   });
// The mend of a damaged sheet (sheet_mend.h) ends a block whose closing
// line is missing before the first line its layout does not hold, puts
// a block's lost opening line back where the block's lines start
// (sheet_opening_mend.h), and takes a record's lines by the places the
// layout gives them (record_places.h).
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/template_table.h"

namespace vemtra {

class SheetLayout {
public:
  SheetLayout() = default;
  // The lines (templates, in UTF-8) of a sheet the program writes, one
  // record of each repeated group; a closing line of a block not open is
  // passed over.
  explicit SheetLayout(const std::vector<std::string>& lines);

  // The elements block `element` holds at its own level (code page 932,
  // both); null for a block the layout does not know.
  const std::set<std::string, std::less<>>* HoldingsOf(std::string_view element) const;
  // The same elements in the order the block's lines first give them; the
  // place of `element` among them (none: the block does not hold it).
  std::optional<size_t> PlaceIn(std::string_view block, std::string_view element) const;
  // The opening line of block `element` as the program writes it, without
  // its line end ("<グラフ DTD_version="04">"; code page 932); empty for a
  // block the layout does not know.
  std::string_view OpeningLineOf(std::string_view element) const;
  // Whether a block holds `element` as a value line ("<mb>%s</mb>", "<w/>").
  bool HoldsValuesOf(std::string_view element) const { return values_.contains(element); }
  // Where each block holds the lines of its own level (record_places.h).
  const RecordPlaces& Places() const { return places_; }

private:
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> holds_;
  std::map<std::string, std::vector<std::string>, std::less<>> order_;
  std::map<std::string, std::string, std::less<>> openings_;
  std::set<std::string, std::less<>> values_;
  RecordPlaces places_;
};

// The lines of a program's layout, given by its id at start-up; the layout
// of a program, built once when first asked for (null: none declared).
using SheetLayoutLines = std::vector<std::string> (*)();
void RegisterSheetLayout(const std::string& id, SheetLayoutLines lines);
const SheetLayout* SheetLayoutOf(const std::string& id);
struct SheetLayoutRegistrar {
  SheetLayoutRegistrar(const std::string& id, SheetLayoutLines lines) { RegisterSheetLayout(id, lines); }
};

// Lines of a layout: the templates of the tables one after another (a null
// table gives none).
std::vector<std::string> LayoutLines(std::initializer_list<const DataSheetTemplateTable*> tables);
// The same, as lines given.
std::vector<std::string> LayoutLines(std::initializer_list<std::vector<std::string>> parts);
// The templates of a table whose reader collects the values of an
// element's repeated lines in one control (an accumulating state): each
// value line twice, as the sheet may hold it.
std::vector<std::string> CollectedTwice(const DataSheetTemplateTable& table);
// The templates of table lines ("GraphEntryLines()").
std::vector<std::string> TemplatesOf(const std::vector<SheetLine>& lines);
// `outer` with `inner` placed in its first block `block` (after its
// opening line): a section the program writes inside another's block.
std::vector<std::string> Within(std::vector<std::string> outer, std::string_view block,
                                const std::vector<std::string>& inner);

}  // namespace vemtra

#define VEMTRA_REGISTER_SHEET_LAYOUT(ID, LINES) \
  static ::vemtra::SheetLayoutRegistrar vemtra_layout_##ID(#ID, (LINES))
