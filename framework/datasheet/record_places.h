#pragma once
// Where a block of the sheet a program writes holds each line of its own
// level, as its layout (sheet_layout.h) lays the block out: the element's
// place among the block's lines, in the order the writer writes them, and
// how many value lines of it one block holds. The mend of a record's lines
// (sheet_record_mend.h) takes a block's lines by these places.
//
// A block whose name the layout lays out more than once (a record of a
// group, a block of one name in two sections) gets places that keep the
// order of every one of them; where two of them order two elements the
// other way round, the block's lines have no order, only their counts. An
// element a block holds apart from itself ("<a>", "<b>", "<a>") has no
// place of its own either.
//
// A block laid out after the head block (a section the program writes
// apart from its tables) is the head block's, as the sheet holds it; the
// lines outside every block (the head block, the comment) are the places
// of "".
//
// A record the layout lays out once is a block the writer writes once, or
// once for each record a person adds, where the program objects to a
// record like the one before it (asks about its key, or refuses it).
// Records a program adds without such an objection (no key, or a key that
// may repeat) are declared with the room the program has for them
// (RepeatedRecord): they are a run of so many places.
//
// A value line that a record (a block inside the head block) holds once,
// in a place of its own, in every form the layout lays the record out in,
// is one the writer always writes: a record without it lost it, and it is
// written back empty in its place (sheet_record_mend.h). A line some form
// of the record lacks (a method's own line), held more than once, or with
// no place is written only sometimes, or has no one place; so is a line
// the program declares optional (OptionalLine): one its writer leaves out
// at times, or whose reader puts a record lacking it in its place itself.
//
// A record's key line (RecordKeyLine: the line its program's writer orders
// the records of a block by) and a run of value lines a record holds in
// every form of it, each as the same template (three measured diameters),
// which the writer writes whole, are lines a record that lost one of them
// cannot keep its place or its values' fields without: that record is
// told (sheet_record_mend.h). (A run laid out as a value line and its empty
// element, CollectedTwice of sheet_layout.h, is one the writer writes in
// part: the sheet may hold its line once or twice.)
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vemtra {

struct LinePlace {
  static constexpr int kAnywhere = -1;
  static constexpr int kNoLimit = std::numeric_limits<int>::max();
  int place = kAnywhere;  // among the block's lines; kAnywhere: none
  int values = 0;         // value lines of it one block holds at most
  int blocks = 0;         // blocks of it one block holds at most (kNoLimit: any number)
  // A line the writer always writes in the block: the line as it writes it
  // empty ("<ma></ma>" and its line end, code page 932); else empty.
  std::string whenEmpty;
  // A line the program orders the block's records by (RecordKeyLine).
  bool key = false;
  // A run of `values` lines the writer always writes whole: its line as
  // the writer writes it empty; else empty.
  std::string wholeRun;
};

// Records of `element` (code page 932) that a program adds without
// objecting to one like the record before it, so that two in a row may
// hold the same lines; `room`: how many of them one block holds at most
// (0: any number).
struct RepeatedRecord {
  std::string element;
  int room = 0;
};

// A value line of `element` that a record `block` may lack (code page 932).
struct OptionalLine {
  std::string block, element;
};

// The value line of `element` that a program's writer orders the records
// `block` of a block by (code page 932): their key, which a record that
// lost it would be written without, in another place.
struct RecordKeyLine {
  std::string block, element;
};

struct BlockPlaces {
  // By element (code page 932): value lines, and the blocks it holds.
  std::map<std::string, LinePlace, std::less<>> lines;
  const LinePlace* Of(std::string_view element) const {
    const auto at = lines.find(element);
    return at == lines.end() ? nullptr : &at->second;
  }
  // Whether it holds a run: more than one line or block of an element.
  bool HoldsARun() const;
  // How many of its lines the writer always writes (LinePlace::whenEmpty).
  int always = 0;
  // How many key lines it has, and how many lines its whole runs hold.
  int keys = 0;
  int runLines = 0;
};

class RecordPlaces {
public:
  RecordPlaces() = default;
  // The layout's lines, in code page 932, its repeated records, its
  // optional lines and its records' key lines.
  explicit RecordPlaces(const std::vector<std::string>& encodedLines, const std::vector<RepeatedRecord>& repeated = {},
                        const std::vector<OptionalLine>& optional = {}, const std::vector<RecordKeyLine>& keys = {});

  // The places of block `element`; null for a block the layout does not
  // know. Those of "" where the layout lays out a value line outside every
  // block.
  const BlockPlaces* Of(std::string_view element) const {
    const auto at = blocks_.find(element);
    return at == blocks_.end() ? nullptr : &at->second;
  }
  // `element` is one the readers take too, though no block's places hold it
  // (an older form of a section): a line of it is no misspelt tag.
  void KnowAlso(std::string_view element) { known_.emplace(element); }
  // Whether any block holds `element` (a value line or a block), or it is
  // a block (or KnowAlso).
  bool Knows(std::string_view element) const { return known_.contains(element); }
  // Whether a block holds `element`, not only the lines outside every block
  // (the comment).
  bool HeldInABlock(std::string_view element) const { return held_.contains(element); }

private:
  std::map<std::string, BlockPlaces, std::less<>> blocks_;
  std::set<std::string, std::less<>> known_, held_;
};

}  // namespace vemtra
