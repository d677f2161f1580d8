/*
 * Refills a form from a data sheet. FeedLine passes each line through the program's registered
 * rules and then to the current state's template search, and EndOfSheet hands on blocks left open.
 * Every state, section, action, capture and block must be registered before the first line is fed.
 * state_ and match_ form the one cursor that sections, actions, endBlock and the template search
 * all move. For each line, FeedLine first follows the program's blocks and any record block opened
 * again. readLine then tries end lines, passages, line, element and text actions, sections, and
 * last the state's table.
 */
#include "framework/datasheet/element_reader.h"

#include <algorithm>
#include <optional>

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

// Looked up once per state rather than once per line read.
std::vector<std::string> ElementNames(const DataSheetTemplateTable& table) {
  // Indexed like the table's templates, so names.at(i) is the element name of template i.
  std::vector<std::string> names;
  for (const std::string& templ : table.templates()) names.push_back(DataSheetTemplateTable::ElementName(templ));
  return names;
}

}  // namespace

FieldSink ControlSink(plat::Window& window, const DataSheetTemplateTable& table) {
  // Captures window and table by reference, so both must outlive the sink.
  return [&window, &table](int field, const std::string& value, bool append) {
    const int id = table.controlOfField(field);
    if (id <= 0) return;
    // A drop-down list holds the code its sheet value is.
    const plat::Control* c = window.find(id);
    // Only a replacing write to a drop-down list goes through SetCodedListText; an append, even to
    // such a list, falls through to setText with the joined text.
    if (!append && c && c->kind == plat::ControlKind::Combo && c->comboStyle == plat::ComboStyle::DropDownList) {
      SetCodedListText(window, id, value);
      return;
    }
    window.setText(id, append ? window.getText(id) + value : value);
  };
}

int ElementNameReader::AddState(const DataSheetTemplateTable& table, FieldSink sink, bool accumulating) {
  // Designated initializers must follow State's member order. The returned number is the new size,
  // so states count from 1 and 0 stays "no state".
  states_.push_back({.table = &table, .sink = std::move(sink), .accumulating = accumulating, .names = ElementNames(table)});
  return static_cast<int>(states_.size());
}

int ElementNameReader::AddState(const DataSheetTemplateTable& table, FieldSink sink, StateSearch search) {
  states_.push_back({.table = &table,
                     .sink = std::move(sink),
                     .accumulating = false,
                     .search = std::move(search),
                     .names = ElementNames(table)});
  return static_cast<int>(states_.size());
}

int ElementNameReader::AddUnorderedState(const DataSheetTemplateTable& table, FieldSink sink) {
  const int state = AddState(table, std::move(sink));
  // The state was just pushed, so back() is the one to flag.
  states_.back().unordered = true;
  return state;
}

int ElementNameReader::AddRecordBlockState(const DataSheetTemplateTable& table, FieldSink sink, RecordBlock block,
                                            StateSearch search) {
  // firstField 3, lastField 5 gives 3 staged slots; the defaults 1 and 0 give none, and an empty
  // staged vector is what tells closesBlock and opensBlock that the state has no blocks.
  const size_t size = block.lastField >= block.firstField ? block.lastField - block.firstField + 1 : 0;
  states_.push_back({.table = &table,
                     .sink = std::move(sink),
                     .accumulating = false,
                     .block = std::move(block),
                     .staged = std::vector<std::string>(size),
                     .search = std::move(search),
                     .names = ElementNames(table)});
  return static_cast<int>(states_.size());
}

int ElementNameReader::AddLineState(std::function<void(const std::string& line)> take) {
  // No table is set; staged stays empty, so opensBlock and closesBlock return before touching the
  // table, and readLine hands the line to takeLine before any lookup.
  states_.push_back({.takeLine = std::move(take)});
  return static_cast<int>(states_.size());
}

void ElementNameReader::endBlock(State& st) {
  // An empty record is still handed on unless skipUnreadBlock is set. The slots are then emptied
  // and match_ moves to restartPosition even when st is not the current state.
  if (st.block.onRecord && (st.blockRead || !st.block.skipUnreadBlock)) st.block.onRecord(st.staged);
  std::fill(st.staged.begin(), st.staged.end(), std::string());
  st.blockRead = false;
  st.blockOpen = false;
  match_ = st.block.restartPosition;
  if (st.block.leaveAfterBlock) state_ = 0;
}

void ElementNameReader::SetState(int state, int matchPosition, Recognition recognition) {
  // Counting happens only when asked for; Counted is the default.
  if (recognition == Recognition::Counted) CountRecognisedSheetLine();
  state_ = state;
  match_ = matchPosition;
}

void ElementNameReader::enterSection(const Section& section) {
  // The action runs before the switch, so it still sees the state that the line ends.
  if (section.action) section.action();
  SetState(section.state, section.matchPosition);
}

void ElementNameReader::AddSectionLine(const std::string& name, int state, int matchPosition) {
  // Registering a name again replaces its earlier section.
  sections_[name] = {state, matchPosition};
}

void ElementNameReader::AddSectionLineContaining(const std::string& part, int state, int matchPosition,
                                                 std::function<void()> action) {
  // Tried in registration order after the whole-name sections; the first part found wins.
  containing_.push_back({part, {state, matchPosition, std::move(action)}});
}

void ElementNameReader::AddLineCapture(LineCapture capture) {
  captures_.push_back(std::move(capture));
  capturing_ = nullptr;  // the vector may have moved
}

void ElementNameReader::AddEndLine(const std::string& name) { endLines_.push_back(name); }

void ElementNameReader::DiscardStagedRecord(int state) {
  // Number 0 or one past the count is ignored.
  if (state < 1 || state > static_cast<int>(states_.size())) return;
  State& st = states_[state - 1];
  std::fill(st.staged.begin(), st.staged.end(), std::string());
  st.blockRead = false;
  st.blockOpen = false;
}

void ElementNameReader::EndStagedRecord(int state) {
  if (state < 1 || state > static_cast<int>(states_.size())) return;
  State& st = states_[state - 1];
  // Cleared afterwards, so a closing tag that follows is read as ending a block and is not passed
  // over.
  if (st.blockRead) endBlock(st);
  st.endedAtLastField = false;
}

bool ElementNameReader::closesBlock(const State& st, std::string_view name) const {
  const RecordBlock& block = st.block;
  // The line's whole name must equal the close template's name.
  return !st.staged.empty() && block.closeTemplate >= 0 && block.closeTemplate <= st.table->lastIndex() &&
         name == st.names.at(block.closeTemplate);
}

bool ElementNameReader::opensBlock(const State& st, std::string_view name) const {
  const RecordBlock& block = st.block;
  if (st.staged.empty() || block.closeTemplate < 0 || block.closeTemplate > st.table->lastIndex()) return false;
  const std::string_view close = st.names.at(block.closeTemplate);
  // With close template "/サンプル", the line "<サンプル No=1>" has name "サンプル No=1"; its part before the
  // first space, "サンプル", opens a block.
  return close.size() > 1 && close.front() == '/' && name.substr(0, name.find(' ')) == close.substr(1);
}

ElementNameReader::State* ElementNameReader::current() {
  // Null in state 0 or for a number beyond the states.
  return state_ >= 1 && state_ <= static_cast<int>(states_.size()) ? &states_[state_ - 1] : nullptr;
}

void ElementNameReader::EndOfSheet() {
  // The program's blocks (which a record block may hold), then the record
  // block being read, then one a section line left unfinished.
  endBlocksFrom(0);
  // endBlock clears blockRead, so the loop below does not hand the current state's block on a
  // second time.
  if (State* st = current(); st && st->blockRead && !st->staged.empty()) endBlock(*st);
  for (State& st : states_)
    if (st.blockRead && !st.staged.empty()) endBlock(st);
}

void ElementNameReader::AddBlock(const std::string& open, const std::string& close, std::function<void()> end) {
  // openBlocks_ refers to blocks by their position here, so entries must not be removed or
  // reordered.
  blocks_.push_back({open, close, std::move(end)});
}

void ElementNameReader::endBlocksFrom(size_t depth) {
  // Innermost first: an inner block's end runs before the outer one's.
  while (openBlocks_.size() > depth) {
    const size_t b = openBlocks_.back();
    openBlocks_.pop_back();
    blocks_[b].end();
  }
}

// Ends the blocks the line closes, or opens again, and opens the one it
// opens.
void ElementNameReader::followBlocks(std::string_view name) {
  // Only the part before the first space is compared, so attributes do not matter.
  const std::string_view element = name.substr(0, name.find(' '));
  for (size_t b = 0; b < blocks_.size(); ++b) {
    const bool opens = blocks_[b].open == element;
    if (!opens && blocks_[b].close != element) continue;
    const auto at = std::find(openBlocks_.begin(), openBlocks_.end(), b);
    // When b is already open, it ends together with every block opened inside it; this covers both
    // its closing line and a second opening line. A closing line of a block that is not open
    // changes nothing.
    if (at != openBlocks_.end()) endBlocksFrom(static_cast<size_t>(at - openBlocks_.begin()));
    if (opens) openBlocks_.push_back(b);
  }
}

// True when the line belongs to a passage (handed on, or passed over).
bool ElementNameReader::captureLine(const std::string& line, std::string_view name) {
  // The first capture, in registration order, whose start text appears in the name begins the
  // passage.
  if (!capturing_) {
    for (const LineCapture& c : captures_)
      if (name.find(c.startContaining) != std::string::npos) {
        capturing_ = &c;
        break;
      }
    if (!capturing_) return false;
  } else if (capturing_->endsAt ? capturing_->endsAt(std::string(name))
                                 : std::find(capturing_->endNames.begin(), capturing_->endNames.end(), name) !=
                                       capturing_->endNames.end()) {
    capturing_ = nullptr;
    return false;
  }
  // This also runs for a line inside the passage that holds the start text again.
  if (capturing_->onStartLine && name.find(capturing_->startContaining) != std::string::npos)
    capturing_->onStartLine();
  if (state_ >= 1 && state_ <= static_cast<int>(states_.size()) && closesBlock(states_[state_ - 1], name)) {
    State& st = states_[state_ - 1];
    // Returning false lets readLine read the tag, and its closesBlock branch ends the block there.
    if (!capturing_->copyBlockClose) return false;
    if (!st.endedAtLastField) endBlock(st);
    st.endedAtLastField = false;
  } else if (std::any_of(states_.begin(), states_.end(), [&](const State& st) { return closesBlock(st, name); })) {
    return true;
  }
  capturing_->onLine(line);
  return true;
}

void ElementNameReader::AddLineAction(const std::string& name, std::function<void()> action) {
  // Registering a name again replaces its action.
  actions_[name] = std::move(action);
}

void ElementNameReader::AddElementAction(const std::string& name, std::function<void()> action) {
  elementActions_[name] = std::move(action);
}

void ElementNameReader::AddTextAction(const std::string& text, std::function<void()> action) {
  // Kept in order; every text action whose text occurs runs.
  textActions_.emplace_back(text, std::move(action));
}

bool ElementNameReader::ReadFile(const std::string& windowsPath) {
  auto lines = ReadSheetLines(windowsPath);
  // No line is fed, so the reader's cursor and the form stay as they were.
  if (!lines) return false;
  for (const auto& line : *lines) FeedLine(line);
  EndOfSheet();
  return true;
}

void ElementNameReader::FeedLine(const std::string& line) {
  // Only an exact "\r\n" is skipped here; line_ then still points at the previous line.
  if (stopped_ || line == "\r\n") return;
  // Points at the caller's string, so line() is valid only while this call runs.
  line_ = &line;
  const std::string_view name = TextBetween(line, "<", ">");
  if (!firstLineRead_) lookAtFirstLine(line, name);
  // A block opened again before it was closed: what it holds so far is its
  // record. So for a record block too, whichever state reads the line (the
  // block's inner parts may be read in states of their own).
  if (!blocks_.empty()) followBlocks(name);
  for (State& st : states_)
    if (st.blockOpen && opensBlock(st, name)) {
      if (st.blockRead) endBlock(st);
      st.blockOpen = false;
      st.endedAtLastField = false;
    }
  readLine(line, name);
  // Set after the read, so the opening line does not count as the block opening a second time.
  if (State* st = current(); st && opensBlock(*st, name)) st->blockOpen = true;
}

void ElementNameReader::readLine(const std::string& line, std::string_view name) {
  // Checked before passages, so an end line inside a passage still stops the reading.
  if (std::find(endLines_.begin(), endLines_.end(), name) != endLines_.end()) {
    stopped_ = true;
    return;
  }
  if (!captures_.empty() && captureLine(line, name)) return;
  // The name of an empty element "<name/>", looked for once it is needed.
  std::optional<std::string_view> emptyNameFound;
  const auto emptyName = [&] {
    // Computed on first use only and then reused.
    if (!emptyNameFound) emptyNameFound = TextBetween(line, "<", "/>");
    return *emptyNameFound;
  };

  if (auto it = actions_.find(name); it != actions_.end()) {
    // Reset before each action, so only that action's PassOverLine counts.
    passOver_ = false;
    it->second();
    if (passOver_) return;
  }
  if (!elementActions_.empty()) {
    auto it = elementActions_.find(name);
    // When the name has no action, the empty-element name is tried.
    if (it == elementActions_.end()) it = elementActions_.find(emptyName());
    if (it != elementActions_.end()) it->second();
  }
  for (const auto& [text, action] : textActions_) {
    if (line.find(text) == std::string::npos) continue;
    passOver_ = false;
    action();
    if (passOver_) return;
  }
  // StopReading called by an action keeps this line from being read as a section or a value.
  if (stopped_) return;
  if (auto it = sections_.find(name); it != sections_.end()) {
    // A section line is never also searched as a value.
    enterSection(it->second);
    return;
  }
  for (const auto& [part, section] : containing_) {
    if (name.find(part) == std::string::npos) continue;
    enterSection(section);
    return;
  }
  // In state 0 the line is passed over.
  if (state_ < 1 || state_ > static_cast<int>(states_.size())) return;
  State& st = states_[state_ - 1];
  if (st.takeLine) {
    st.takeLine(line);
    return;
  }
  const DataSheetTemplateTable& table = *st.table;
  const RecordBlock& block = st.block;
  const bool blocks = !st.staged.empty();
  // When the last field has already ended the block, the tag only clears endedAtLastField.
  if (closesBlock(st, name)) {
    CountRecognisedSheetLine();
    if (!st.endedAtLastField) endBlock(st);
    st.endedAtLastField = false;
    return;
  }
  // A value of the block is staged; the block's last field ends it unless
  // its closing tag does.
  auto take = [&](int k, const std::string& value) {
    // Runs for a matched value, whether or not it lands inside the block.
    CountRecognisedSheetLine();
    st.endedAtLastField = false;
    if (blocks && k >= block.firstField && k <= block.lastField) {
      st.staged[k - block.firstField] = value;
      st.blockRead = true;
      // Without a close template the last field always ends the block; with one, only when
      // endAtLastField is set. The flag then makes the closing tag that follows pass over.
      if (k == block.lastField && (block.closeTemplate < 0 || block.endAtLastField)) {
        endBlock(st);
        st.endedAtLastField = block.closeTemplate >= 0;
      }
      return;
    }
    // Fields beyond fieldCount are dropped.
    if (k <= table.fieldCount()) st.sink(k, value, st.accumulating);
  };

  const int last =
      st.search.lastTemplate >= 0 ? std::min(st.search.lastTemplate, table.lastIndex()) : table.lastIndex();
  // An ordered state searches after the last match: match_ 4 starts at template 5. An unordered
  // state starts at 0.
  for (int i = st.unordered ? 0 : match_ + 1; i <= last; ++i) {
    const int k = table.fieldIndex(i);
    // A template with no field, or one the search does not accept, is skipped as a literal line.
    if (k <= 0 || (st.search.accepts && !st.search.accepts(k))) continue;
    const std::string& templName = st.names.at(i);
    if (templName.empty()) continue;
    if (templName == name) {
      const std::string value = LineValue(line);
      // An accumulating state stays on this template for the next line.
      match_ = st.accumulating ? i - 1 : i;
      take(k, value);
      return;
    }
    // "<w/>" matches template w and gives an empty value; a line that matches no template changes
    // nothing.
    if (templName == emptyName()) {
      match_ = i;
      take(k, std::string());
      return;
    }
  }
}

}  // namespace vemtra
