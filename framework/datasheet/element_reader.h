#pragma once
// The element-name reader: refills a form from a data sheet, line by line.
//
// Section lines ("<試験情報>", "</試験情報>", or whatever names a program
// registers) switch the reader into a state: a template table to search and
// where to start. Within a state each line's element name is looked up in
// the table from the template after the last match onward (to its last
// template, which may be a value line too), so elements are
// matched in template order and a name that occurs several times ("<容器No>"
// in three blocks) is matched each time by its next template. A line whose
// name is not found after the last match changes nothing. An empty-element
// line ("<w/>") gives the empty value. A value runs to its element's
// closing tag on the line, a "<" within kept, and is decoded after its
// trailing white space is removed (LineValue, xml_text.h).
//
// Every line recognised (a section line, a template's line, and each
// SetState a program calls for a line it recognised) counts towards the
// sheet's recognition (sheet_recognition.h).
//
// An unordered state searches every line from the top of its table, so its
// elements may come in any order (the first template of a name wins).
//
// An accumulating state appends each value to its field and stays on the
// same template, so repeated lines of one element collect in one control.
//
// A record-block state reads blocks that repeat once per record of a grid
// (one "<サンプル>" block per grid column): the values of the block's fields
// are staged, and when the block ends (its last field, or its closing tag,
// is read) the staged record is handed on whole, emptied, and the search
// starts again from the restart position. The fields outside the block
// (after the blocks) go to the state's sink as in any state. A block that
// is not ended when its opening tag comes again (its closing tag was
// deleted), or when the sheet ends (a sheet cut short), is handed on with
// what was staged, so that a record whose place is known is kept.
//
// A passage of lines (a graph section kept as it stands) may be handed on
// whole instead of read (LineCapture), and a line may end the reading.
// A whole-line state (AddLineState) takes every line read in it as it
// stands until a line action or section line switches the reader on; a
// text action may enter it at a line holding a mark anywhere, a value too.
//
// A data sheet begins with "<試験情報>". Where the first line read (blank
// lines aside) is not it but a line of the sheet's head (one that a
// template after "<試験情報>" in a state's table names), that line was lost
// (a hand edit, another tool): the reader notes the damage
// (SheetDamage::FirstLineMissing), runs the line action of "試験情報" and
// switches as its section line would (where they are added; the section
// line uncounted), then reads the line on.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"

namespace plat {
class Window;
}

namespace vemtra {

// Receives the value of field k (1-based); append: add to the current text
// instead of replacing it.
using FieldSink = std::function<void(int field, const std::string& value, bool append)>;

// The blocks of a record-block state.
struct RecordBlock {
  int firstField = 1;  // the block's fields firstField..lastField, in the table's numbering
  int lastField = 0;
  // The template of the block's closing tag: the block ends when that line
  // is read. -1: the block ends when its last field is read.
  int closeTemplate = -1;
  // With a closing tag: the last field ends the block too, and the closing
  // tag that then follows (nothing staged since) is passed over.
  bool endAtLastField = false;
  int restartPosition = 0;  // the match position after a block
  // After a block ends the reader is in no state (lines are passed over)
  // until a section line switches it again.
  bool leaveAfterBlock = false;
  // A block of which no line was read is not handed on.
  bool skipUnreadBlock = false;
  // The record of one block: lastField - firstField + 1 values, in order.
  std::function<void(const std::vector<std::string>& record)> onRecord;
};
// How far a state searches: up to template lastTemplate (-1: the table's
// last), and only the fields `accepts` takes (none given: every field); the
// other templates are passed over as if they were literal lines. A reader
// of nested blocks gives each block a state searching its own templates.
struct StateSearch {
  int lastTemplate = -1;
  std::function<bool(int field)> accepts;
};

// A passage of lines handed on whole: it starts at a line whose element
// name contains `startContaining` and runs up to a line named one of
// `endNames`, which is read as usual. Each line of the passage goes to
// `onLine` and is not read (no line action, no section, no value), but a
// record block's closing tag: in its block's state it ends the block, and
// goes to `onLine` as well (copyBlockClose) or is read as the block's line
// otherwise; in any other state it is passed over.
// `endsAt`, where given, tells the end instead of `endNames` (ends that
// depend on what was read); `onStartLine` runs at each line that starts a
// passage (one inside it too) before that line is handed on.
struct LineCapture {
  std::string startContaining;
  std::vector<std::string> endNames = {};
  bool copyBlockClose = true;
  std::function<void(const std::string& line)> onLine = {};
  std::function<bool(const std::string& name)> endsAt = {};
  std::function<void()> onStartLine = {};
};

// Whether a SetState counts the line being read as recognised: a section
// line the program recognises itself counts; the state the reading starts
// in (before any line) does not, nor does a switch on a line the program
// leaves uncounted.
enum class Recognition { Counted, NotCounted };

// A sink that sets the text of the field's control (nothing when the field
// has no control or lies outside the table's fields).
FieldSink ControlSink(plat::Window& window, const DataSheetTemplateTable& table);

class ElementNameReader {
public:
  // A state searching `table`; returns its number (1, 2, ...).
  int AddState(const DataSheetTemplateTable& table, FieldSink sink, bool accumulating = false);
  // A state searching only where `search` says.
  int AddState(const DataSheetTemplateTable& table, FieldSink sink, StateSearch search);
  // An unordered state (see above) searching `table`.
  int AddUnorderedState(const DataSheetTemplateTable& table, FieldSink sink);
  // A record-block state (see above) searching `table`; `sink` takes the
  // fields outside the block. `search` bounds what it takes as in any
  // state; the block's closing tag ends the block whatever it accepts.
  int AddRecordBlockState(const DataSheetTemplateTable& table, FieldSink sink, RecordBlock block,
                          StateSearch search = {});
  // A state that takes whole lines: each line read in it that no section
  // line switches goes to `take` as it was fed (a section kept aside).
  int AddLineState(std::function<void(const std::string& line)> take);
  // Switches to `state` (0: none, lines are passed over) with the match
  // position set to `matchPosition`, as a section line would: for a section
  // line the program recognises itself (one whose name varies, or that only
  // contains a name), for an action or sink that moves the search, and, with
  // Recognition::NotCounted, for the state the reading starts in.
  void SetState(int state, int matchPosition = 0, Recognition recognition = Recognition::Counted);
  int state() const { return state_; }
  int matchPosition() const { return match_; }
  // A line named `name` switches to `state` with the match position set to
  // `matchPosition` (the search then starts at the template after it).
  void AddSectionLine(const std::string& name, int state, int matchPosition = 0);
  // A line whose name contains `part` ("グラフ DTD_version") does the same
  // (names given whole are looked at first); `action` runs first, while the
  // reader is still in the state the line ends. A program's sink may move
  // the search on with SetState(state(), position) (a line that chooses
  // where its value goes).
  void AddSectionLineContaining(const std::string& part, int state, int matchPosition = 0,
                                std::function<void()> action = {});

  // A line named `name` first runs `action`, then is read as any line: the
  // action may count or reset what the program keeps, or move the search
  // with SetState (a value searched from the top of its table, say).
  void AddLineAction(const std::string& name, std::function<void()> action);
  // The same for every line of element `name`, with a value or empty
  // ("<name/>", "<name />").
  void AddElementAction(const std::string& name, std::function<void()> action);
  // For every line whose text contains `text` anywhere (a value too), after
  // its name's actions: `action` runs, then the line is read on as any line.
  void AddTextAction(const std::string& text, std::function<void()> action);
  // The line being read, for an action (as fed, line end kept).
  const std::string& line() const { return *line_; }
  // Called by a line action: the line is read no further (neither as a
  // section line nor as a value), whatever state the action left.
  void PassOverLine() { passOver_ = true; }

  // The passage (see LineCapture above).
  void AddLineCapture(LineCapture capture);
  // A line named `name` ends the reading: it and every line after it are
  // passed over.
  void AddEndLine(const std::string& name);
  // A block that the program reads with its own states and actions: its
  // opening line is named `open`, its closing line `close`. `end` runs
  // when the block ends: at its closing line, and, so that what it holds
  // is kept, where its closing line is missing: when its opening line
  // comes again, when the closing line of a block around it comes, or when
  // the sheet ends inside it (EndOfSheet). A block inside another ends
  // before it. Each line is then read as any line.
  void AddBlock(const std::string& open, const std::string& close, std::function<void()> end);

  // Empties what record-block state `state` has staged (a line action's,
  // when an outer block begins anew).
  void DiscardStagedRecord(int state);
  // Hands on the block that record-block state `state` is reading, as its
  // closing tag would (a line action's, where an enclosing block ends or
  // begins anew before the block's closing tag came); nothing when no line
  // of a block was read since the last one ended.
  void EndStagedRecord(int state);

  // Passes over every line fed after this one (a line action's, for a line
  // after which nothing of the file is read); the line itself is not read.
  void StopReading() { stopped_ = true; }

  // Reads a data sheet (its lines as sheet_file_lines.h gives them) to its
  // end (EndOfSheet); false when the file does not open, and nothing
  // changes then.
  bool ReadFile(const std::string& windowsPath);
  // One line, with or without its line end.
  void FeedLine(const std::string& line);
  // The sheet fed line by line has ended: a block still being read is
  // handed on (see above).
  void EndOfSheet();

private:
  struct State {
    const DataSheetTemplateTable* table = nullptr;
    FieldSink sink = {};
    bool accumulating = false;
    RecordBlock block = {};  // lastField 0: no blocks
    std::vector<std::string> staged = {};
    bool endedAtLastField = false;  // nothing read since the last field ended a block
    StateSearch search = {};
    bool unordered = false;
    std::vector<std::string> names = {};  // the element name of each template
    bool blockRead = false;               // a line of the current block was read
    bool blockOpen = false;               // its opening tag was read
    // A whole-line state's taker (AddLineState).
    std::function<void(const std::string& line)> takeLine = {};
  };
  void endBlock(State& st);
  struct Section {
    int state;
    int matchPosition;
    std::function<void()> action = {};
  };
  void enterSection(const Section& section);
  void lookAtFirstLine(const std::string& line, std::string_view name);
  bool captureLine(const std::string& line, std::string_view name);
  bool closesBlock(const State& st, std::string_view name) const;
  bool opensBlock(const State& st, std::string_view name) const;
  void readLine(const std::string& line, std::string_view name);
  State* current();
  std::vector<State> states_;
  std::map<std::string, Section, std::less<>> sections_;
  std::vector<std::pair<std::string, Section>> containing_;
  std::map<std::string, std::function<void()>, std::less<>> actions_;
  std::map<std::string, std::function<void()>, std::less<>> elementActions_;
  std::vector<std::pair<std::string, std::function<void()>>> textActions_;
  const std::string* line_ = nullptr;  // the line being fed
  int state_ = 0;
  int match_ = 0;
  bool stopped_ = false;
  bool passOver_ = false;  // set by the running line action
  // A line other than blanks was fed.
  bool firstLineRead_ = false;
  std::vector<LineCapture> captures_;
  const LineCapture* capturing_ = nullptr;  // the passage being handed on
  std::vector<std::string> endLines_;
  struct Block {
    std::string open, close;
    std::function<void()> end;
  };
  void followBlocks(std::string_view name);
  void endBlocksFrom(size_t depth);
  std::vector<Block> blocks_;
  std::vector<size_t> openBlocks_;  // indexes into blocks_, innermost last
};

}  // namespace vemtra
