#pragma once
// The layout of the sheet a program writes: which elements each block holds
// at its own level. A program declares it once, beside its registration, as
// the lines of a sheet it writes with one record of each repeated group,
// taken from its template tables:
//   VEMTRA_REGISTER_SHEET_LAYOUT(Ucmpr, [] {
//     return vemtra::LayoutLines({&HeadTable(), &SpecimenTable(), &TailTable()});
//   });
// Records that the program adds without objecting to one like the record
// before it are declared beside it, with the room it has for them
// (RepeatedRecord, record_places.h; the elements in UTF-8 here):
//   VEMTRA_REGISTER_REPEATED_RECORDS(Extns, {{"測定", 0}});
// Value lines a record may lack (OptionalLine, record_places.h: written only
// at times, or put in place by the reader) are declared by block and
// element, so that the mend does not write them back empty:
//   VEMTRA_REGISTER_OPTIONAL_LINES(Cbrlb, {{"平均値", "乾燥密度"}});
// The lines the writer orders a block's records by (RecordKeyLine,
// record_places.h) are declared the same way, so that a record that lost
// one is told (it would be written in another place):
//   VEMTRA_REGISTER_RECORD_KEYS(Cnsil, {{"載荷", "載荷段階"}});
// The mend of a damaged sheet (sheet_mend.h) ends a block whose closing
// line is missing before the first line its layout does not hold, puts
// a block's lost opening line back where the block's lines start
// (sheet_opening_mend.h), takes a record's lines by the places the layout
// gives them (record_places.h), and leaves out a record written twice
// (sheet_block_mend.h).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/datasheet/record_places.h"
#include "framework/datasheet/template_table.h"

namespace vemtra {

class SheetLayout {
public:
  SheetLayout() = default;
  // The lines (templates, in UTF-8) of a sheet the program writes, one
  // record of each repeated group; a closing line of a block not open is
  // passed over. `repeated`: the records it adds without objecting to one
  // like the record before it (elements in UTF-8).
  explicit SheetLayout(const std::vector<std::string>& lines, const std::vector<RepeatedRecord>& repeated = {},
                       const std::vector<OptionalLine>& optional = {}, const std::vector<RecordKeyLine>& keys = {});

  // The elements block `element` holds at its own level (code page 932,
  // both); null for a block the layout does not know.
  const std::set<std::string, std::less<>>* HoldingsOf(std::string_view element) const;
  // The same elements in the order the block's lines first give them; the
  // place of `element` among them (none: the block does not hold it).
  std::optional<size_t> PlaceIn(std::string_view block, std::string_view element) const;
  // How many of a sheet's lines (blocks whole, code page 932) stand in a
  // block the layout knows and does not show holding them: bare lines; the
  // count stops at `most`.
  size_t BareLines(const std::vector<std::string_view>& lines, size_t most = SIZE_MAX) const;
  // The opening line of block `element` as the program writes it, without
  // its line end ("<グラフ DTD_version="04">"; code page 932); empty for a
  // block the layout does not know.
  std::string_view OpeningLineOf(std::string_view element) const;
  // Whether the program writes block `element`'s opening line with
  // attributes ("<グラフ DTD_version="04">"; code page 932).
  bool OpensWithAttributes(std::string_view element) const {
    return std::find(attributed_.begin(), attributed_.end(), element) != attributed_.end();
  }
  // Whether a block holds `element` as a value line ("<mb>%s</mb>", "<w/>").
  bool HoldsValuesOf(std::string_view element) const { return values_.contains(element); }
  // Where each block holds the lines of its own level (record_places.h).
  const RecordPlaces& Places() const { return places_; }

private:
  std::map<std::string, std::set<std::string, std::less<>>, std::less<>> holds_;
  std::map<std::string, std::vector<std::string>, std::less<>> order_;
  std::map<std::string, std::string, std::less<>> openings_;
  std::vector<std::string> attributed_;  // (a few blocks: a plain list)
  std::set<std::string, std::less<>> values_;
  RecordPlaces places_;
};

// The lines of a program's layout, given by its id at start-up; the layout
// of a program, built once when first asked for (null: none declared).
using SheetLayoutLines = std::vector<std::string> (*)();
void RegisterSheetLayout(const std::string& id, SheetLayoutLines lines);
// The program's repeated records, its optional lines and its records' key
// lines (elements in UTF-8).
void RegisterRepeatedRecords(const std::string& id, std::vector<RepeatedRecord> repeated);
void RegisterOptionalLines(const std::string& id, std::vector<OptionalLine> optional);
void RegisterRecordKeys(const std::string& id, std::vector<RecordKeyLine> keys);
const SheetLayout* SheetLayoutOf(const std::string& id);
struct SheetLayoutRegistrar {
  SheetLayoutRegistrar(const std::string& id, SheetLayoutLines lines) { RegisterSheetLayout(id, lines); }
  SheetLayoutRegistrar(const std::string& id, std::vector<RepeatedRecord> repeated) {
    RegisterRepeatedRecords(id, std::move(repeated));
  }
  SheetLayoutRegistrar(const std::string& id, std::vector<OptionalLine> optional) {
    RegisterOptionalLines(id, std::move(optional));
  }
  SheetLayoutRegistrar(const std::string& id, std::vector<RecordKeyLine> keys) {
    RegisterRecordKeys(id, std::move(keys));
  }
};

// Lines of a layout: the templates of the tables one after another (a null
// table gives none).
std::vector<std::string> LayoutLines(std::initializer_list<const DataSheetTemplateTable*> tables);
// The same, as lines given.
std::vector<std::string> LayoutLines(std::initializer_list<std::vector<std::string>> parts);
// The templates of a table whose reader collects the values of an
// element's repeated lines in one control (an accumulating state): each
// value line, and its empty element after it: the sheet may hold the line
// once or twice (a run the writer does not write whole, record_places.h).
std::vector<std::string> CollectedTwice(const DataSheetTemplateTable& table);
// The templates of table lines ("GraphEntryLines()").
std::vector<std::string> TemplatesOf(const std::vector<SheetLine>& lines);
// `outer` with `inner` placed in its first block `block` (after its
// opening line): a section the program writes inside another's block.
std::vector<std::string> Within(std::vector<std::string> outer, std::string_view block,
                                const std::vector<std::string>& inner);
// `outer` with its value line of `element` replaced by `inner`: blocks the
// writer writes in that line's place (a stage's readings).
std::vector<std::string> InPlaceOf(std::vector<std::string> outer, std::string_view element,
                                   const std::vector<std::string>& inner);

}  // namespace vemtra

#define VEMTRA_REGISTER_SHEET_LAYOUT(ID, LINES) \
  static ::vemtra::SheetLayoutRegistrar vemtra_layout_##ID(#ID, (LINES))
#define VEMTRA_REGISTER_REPEATED_RECORDS(ID, ...) \
  static ::vemtra::SheetLayoutRegistrar vemtra_repeated_##ID(#ID, std::vector<::vemtra::RepeatedRecord> __VA_ARGS__)
#define VEMTRA_REGISTER_OPTIONAL_LINES(ID, ...) \
  static ::vemtra::SheetLayoutRegistrar vemtra_optional_##ID(#ID, std::vector<::vemtra::OptionalLine> __VA_ARGS__)
#define VEMTRA_REGISTER_RECORD_KEYS(ID, ...) \
  static ::vemtra::SheetLayoutRegistrar vemtra_keys_##ID(#ID, std::vector<::vemtra::RecordKeyLine> __VA_ARGS__)
