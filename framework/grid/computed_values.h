#pragma once
// The values a window's program works out from others (a pressure, a
// difference, a mean, a clock time, a length), each declared once: where
// it stands, what it is worked out from and how. The framework works each
// out whenever one of its inputs changes, by whatever path a person took,
// and before any button does its work (OK writes the sheet then):
//
// - A value in a field (a form's field, or a grid's entry field worked out
//   from the entry fields) follows a person's change of an input: typing,
//   a choice, a proposal taken (ProposeText, a cell editor's), a text a
//   person's button put there (FillText: a "←" copy), the state of a check
//   box or radio button that is an input. It is worked out once the focus
//   has left the changed input (at once where the input was never
//   focused), by the rule of computed_text.h: the result replaces the
//   field, an empty one too unless the value keeps its text then. What a
//   program shows in the fields (the start-up, a record clicked) is
//   looking: it works nothing out.
// - A value in a field of every record follows what it is worked out
//   from, whatever changed it: a cell edited in place, an add, an
//   overwrite, a field sync, readings a dialog returned, a delete or a
//   move that changed a neighbour, a form's field every record depends on.
//   A record whose own inputs are not those it held when last seen takes
//   the working-out (an empty one too unless the value keeps its text); a
//   record whose own inputs stayed takes a working-out that changed all the
//   same (a form's factor, the record above), unless it is empty. A record
//   whose inputs and working-out stayed keeps its value, stored or typed:
//   looking (the start-up, a click, a dialog OKed unchanged) rewrites
//   nothing.
// - A preview (Preview: a value shown in a read-only field beside its
//   inputs for a person's "←" button to copy, FillText) holds nothing of
//   the sheet: it shows the working-out of its inputs as they stand,
//   whatever changed them (typing, a record shown, a clear, the start-up),
//   an empty one too, so that a copy made at any moment is the value the
//   inputs give then (a button's click sees every value worked out).
//
//   ComputedValues computed_{*this};  // a member of the view or dialog
//   // in the constructor, once the grid exists:
//   computed_.Declare(ComputedValue::OfRecords(grid_, kPColumn,
//       {computed::Field(kPmColumn), computed::Field(kPcColumn)},
//       [](const ComputedRecord& r) { return Difference(r.Field(kPmColumn), r.Field(kPcColumn)); }));
//   // at the end of a dialog's start-up (a form view's start-up runs it):
//   computed_.Start();
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/window.h"

namespace vemtra {

class CListGrid;
class ComputedSource;

// What a computed value is worked out from.
struct ComputedInput {
  enum class Kind {
    Control,  // a control of the window (of a value of records: one every record depends on)
    Field,    // a field of the record itself (of the entry: its entry control)
    Column,   // a field of other records too (the step above, the first reading)
    Setting,  // a control the entry's value follows, for what is entered (the stored records keep theirs)
  };
  Kind kind = Kind::Control;
  int id = 0;  // the control id, or the field (1-based)
};

namespace computed {
inline ComputedInput Control(int id) { return {ComputedInput::Kind::Control, id}; }
inline ComputedInput Field(int field) { return {ComputedInput::Kind::Field, field}; }
inline ComputedInput Column(int field) { return {ComputedInput::Kind::Column, field}; }
inline ComputedInput Setting(int id) { return {ComputedInput::Kind::Setting, id}; }
}  // namespace computed

// What an empty working-out does to the value a person's change led to.
enum class ComputedEmpty {
  Replaces,  // the value is emptied: it cannot be worked out from what was typed
  Keeps,     // the value keeps its text
};

// The texts a working-out reads: of one record (or of the entry fields, or
// of the form), as they are now or as they were when last seen.
class ComputedRecord {
public:
  ComputedRecord(const ComputedSource& source, int record) : source_(&source), record_(record) {}
  // The record (1-based); 0 for the entry fields, -1 for a value of the form.
  int record() const { return record_; }
  // A field of the record (of the entry: its entry control's text).
  std::string Field(int field) const;
  // A field of any record, as the grid holds it.
  std::string Cell(int record, int field) const;
  // A control of the window.
  std::string Text(int controlId) const;
  // The last used record (0: none), and whether a record is used.
  int LastRecord() const;
  bool Used(int record) const;
  // A field of records 1 to LastRecord() read as numbers (atof), read once
  // for every record a working-out runs over ([record - 1]).
  const std::vector<double>& Numbers(int field) const;

private:
  const ComputedSource* source_;
  int record_;
};

using WorkOut = std::function<std::string(const ComputedRecord&)>;

struct ComputedValue {
  // In a field of the window ...
  int control = 0;
  // ... or in field `field` of every record of `grid` and in its entry field.
  CListGrid* grid = nullptr;
  int field = 0;
  std::vector<ComputedInput> inputs;
  WorkOut workOut;
  // Worked out only while this holds (the program's calculation is on);
  // none: always. A record's change made meanwhile is not worked out later.
  std::function<bool()> when;
  ComputedEmpty empty = ComputedEmpty::Replaces;
  // A preview of a field (see above): worked out whatever changed its inputs.
  bool preview = false;

  static ComputedValue OfField(int control, std::vector<ComputedInput> inputs, WorkOut workOut);
  static ComputedValue OfRecords(CListGrid& grid, int field, std::vector<ComputedInput> inputs, WorkOut workOut);
  ComputedValue& While(std::function<bool()> on);
  ComputedValue& KeepsWhenEmpty();
  ComputedValue& Preview();
};

class ComputedValues {
public:
  explicit ComputedValues(plat::Window& window);
  ~ComputedValues();
  ComputedValues(const ComputedValues&) = delete;
  ComputedValues& operator=(const ComputedValues&) = delete;

  // Declared in the order a working-out may read the values before it.
  void Declare(ComputedValue value);
  const std::vector<ComputedValue>& values() const { return values_; }

  // The end of the start-up: what the fields and records hold now was
  // shown, not changed. Until then nothing is worked out.
  void Start();
  // A start-up begins again (a new sheet): nothing is worked out until it
  // ends with Start.
  void Stop() { started_ = false; }
  bool started() const { return started_; }

  // What a person's changes left to work out, worked out now.
  void Settle();

  // Whether a person changed `controlId`, an input of a value of a field,
  // since that value last followed it: its working-out is still to come.
  // A focus pass, a record shown or the start-up changes nothing, so a
  // handler that works out (or reports) more than the declared value does
  // asks this first.
  bool InputChanged(int controlId) const;

  // Value k worked out now for record `record` (0: the entry fields; -1:
  // a value of the form), as it would be written.
  std::string WorkedOut(size_t k, int record) const;

  // The computed values of a window (none: nullptr).
  static ComputedValues* Of(const plat::Window& window);

private:
  // A grid's records and the controls its values read, as last seen.
  struct Snapshot {
    std::vector<std::vector<std::string>> cells;  // [record - 1][field - 1], to the last used
    std::vector<bool> used;                       // [record - 1]
    std::vector<int> controls;
    std::vector<std::string> texts;  // [k]: the text of controls[k]
    const plat::Control* list = nullptr;  // the grid's list, and its cellChanges then
    unsigned cellChanges = 0;
    // false: `cells` and `used` are not copied yet: they are the list's
    // cells while cellChanges holds, else its cellsBeforeChange.
    bool cellsTaken = false;
  };
  struct RecordsSeen {
    CListGrid* grid = nullptr;
    Snapshot seen;
    int shown = 0;  // the record the entry fields showed
    int letGo = 0;  // GridState::recordsLetGo then
  };

  void before(plat::Notify n);
  void after();
  // The check boxes and radio buttons that are inputs: a changed state is
  // a change of the input (`count`), a click on the chosen one is none.
  void noteChecks(bool count);
  // Each value of records that follows what changed since last seen.
  void followRecords();
  void followRecords(RecordsSeen& records);
  // The grid as it is now, its records copied only when they change.
  Snapshot snapshotOf(CListGrid& grid) const;
  void takeCells(Snapshot& seen, const CListGrid& grid) const;
  // Whether the grid's records and the controls its values read are as
  // `seen` holds them (what follows every notification: no copy).
  bool unchangedSince(const Snapshot& seen, const CListGrid& grid) const;
  // Each value of a field whose inputs a person changed. A grid's entry
  // fields that show another record now (a click, a key typed that names
  // a stored record, a clear) are looking: their values follow them as
  // shown. Each preview shows the working-out of its inputs as they stand.
  void followFields();
  // A preview's working-out into its field; true when its text changed.
  bool showPreview(const ComputedValue& v, int target);
  // The control ids a value of a field follows (none for a value of
  // records without an entry field).
  std::vector<int> fieldInputs(const ComputedValue& v) const;
  int targetControl(const ComputedValue& v) const;
  int changes(int controlId) const;

  plat::Window& window_;
  int listener_ = 0;
  bool started_ = false;
  bool busy_ = false;
  int depth_ = 0;  // notifications under way
  std::vector<ComputedValue> values_;
  std::vector<RecordsSeen> records_;
  // Of each value of a field: each input's changes when it last followed.
  std::vector<std::map<int, int>> followed_;
  // Changes of a control the program does not count itself: the state of
  // a check box or radio button, and texts worked out into it.
  std::map<int, int> extraChanges_;
  std::map<int, int> checks_;  // each check box's and radio button's state when last seen
};

}  // namespace vemtra
