/*
 * Keeps each window's declared computed values in step with their inputs. A ComputedValues
 * registers itself under its window and listens to the window's notifications. Before a click, and
 * after the outermost notification ends, it runs Settle, which follows grid records first and then
 * fields. Record values compare a snapshot of the grid's cells and read controls with the grid
 * now, matching moved records by identity. Field values compare each input's change count (edits,
 * proposals, check flips and results written into it) with the count stored when the value last
 * followed. Nothing is worked out before Start.
 */
#include "framework/grid/computed_values.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/grid/list_grid.h"

namespace vemtra {

// Where a working-out reads its texts.
class ComputedSource {
public:
  virtual ~ComputedSource() = default;
  virtual std::string Cell(int record, int field) const = 0;
  virtual std::string Text(int controlId) const = 0;
  virtual std::string Entry(int field) const = 0;
  virtual int LastRecord() const = 0;
  virtual bool Used(int record) const = 0;
  // The vector is built on the first call for a field and kept in the cache from then on. Index r
  // - 1 holds record r, and atof makes a text that is no number 0. Each source here is a local of
  // a single working-out pass, so the cache holds the cells as they were during that pass.
  const std::vector<double>& Numbers(int field) const {
    auto [it, fresh] = numbers_.try_emplace(field);
    if (fresh)
      for (int r = 1, last = LastRecord(); r <= last; ++r) it->second.push_back(std::atof(Cell(r, field).c_str()));
    return it->second;
  }

private:
  // mutable so that the const Numbers can fill the cache.
  mutable std::map<int, std::vector<double>> numbers_;
};

std::string ComputedRecord::Field(int field) const {
  // record_ > 0 reads a stored record's cell and 0 reads the entry fields; a negative record (a
  // value of the form) has no fields and yields empty text.
  if (record_ > 0) return source_->Cell(record_, field);
  if (record_ == 0) return source_->Entry(field);
  return {};
}
std::string ComputedRecord::Cell(int record, int field) const { return source_->Cell(record, field); }
std::string ComputedRecord::Text(int controlId) const { return source_->Text(controlId); }
int ComputedRecord::LastRecord() const { return source_->LastRecord(); }
bool ComputedRecord::Used(int record) const { return source_->Used(record); }
const std::vector<double>& ComputedRecord::Numbers(int field) const { return source_->Numbers(field); }

namespace {

// The window and its grid as they are now.
class LiveSource : public ComputedSource {
public:
  LiveSource(const plat::Window& window, const CListGrid* grid) : window_(window), grid_(grid) {}
  std::string Cell(int record, int field) const override { return grid_ ? grid_->Field(record, field) : std::string(); }
  std::string Text(int controlId) const override { return window_.getText(controlId); }
  std::string Entry(int field) const override {
    // A missing grid or a field outside 1..profile().fields gives empty text.
    if (!grid_ || field < 1 || field > grid_->profile().fields) return {};
    const int id = grid_->profile().column(field).controlId;
    // The entry control's text comes first; a field without one reads its staged text, which is
    // empty where staged is too short.
    if (id > 0) return window_.getText(id);
    const auto& staged = grid_->state().staged;
    return field < static_cast<int>(staged.size()) ? staged[static_cast<size_t>(field)] : std::string();
  }
  int LastRecord() const override { return grid_ ? grid_->LastUsedRecord() : 0; }
  bool Used(int record) const override { return grid_ && grid_->IsRecordUsed(record); }

private:
  const plat::Window& window_;
  const CListGrid* grid_;
};

bool contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

void addOnce(std::vector<int>& v, int x) {
  if (!contains(v, x)) v.push_back(x);
}

std::map<const plat::Window*, ComputedValues*>& registry() {
  // One entry per window, read by Of; a later ComputedValues for the same window replaces the
  // entry.
  static std::map<const plat::Window*, ComputedValues*> windows;
  return windows;
}

// A record's own inputs, as one text.
std::string OwnInputs(const ComputedValue& v, const ComputedRecord& r) {
  std::string key;
  for (const ComputedInput& in : v.inputs)
    if (in.kind == ComputedInput::Kind::Field) key += r.Field(in.id) + '\x1f';
  return key;
}

}  // namespace

ComputedValue ComputedValue::OfField(int control, std::vector<ComputedInput> inputs, WorkOut workOut) {
  ComputedValue v;
  v.control = control;
  v.inputs = std::move(inputs);
  v.workOut = std::move(workOut);
  return v;
}

ComputedValue ComputedValue::OfRecords(CListGrid& grid, int field, std::vector<ComputedInput> inputs, WorkOut workOut) {
  ComputedValue v;
  v.grid = &grid;
  v.field = field;
  v.inputs = std::move(inputs);
  v.workOut = std::move(workOut);
  return v;
}

ComputedValue& ComputedValue::While(std::function<bool()> on) {
  when = std::move(on);
  return *this;
}

ComputedValue& ComputedValue::KeepsWhenEmpty() {
  empty = ComputedEmpty::Keeps;
  return *this;
}

ComputedValue& ComputedValue::Preview() {
  preview = true;
  return *this;
}

// ---- the registry ----------------------------------------------------------------

ComputedValues::ComputedValues(plat::Window& window) : window_(window) {
  registry()[&window_] = this;
  listener_ =
      window_.addNotifyListener({[this](int, plat::Notify n) { before(n); }, [this](int, plat::Notify) { after(); }});
}

ComputedValues::~ComputedValues() {
  window_.removeNotifyListener(listener_);
  auto& windows = registry();
  // The entry is erased only while it still points to this instance, so destroying a replaced
  // instance leaves the newer one registered.
  if (auto it = windows.find(&window_); it != windows.end() && it->second == this) windows.erase(it);
}

ComputedValues* ComputedValues::Of(const plat::Window& window) {
  auto& windows = registry();
  const auto it = windows.find(&window);
  return it == windows.end() ? nullptr : it->second;
}

void ComputedValues::Declare(ComputedValue value) {
  if (value.grid) {
    // records_ keeps one RecordsSeen per distinct grid, however many values write into it.
    const bool known =
        std::any_of(records_.begin(), records_.end(), [&value](const RecordsSeen& r) { return r.grid == value.grid; });
    if (!known) records_.push_back({value.grid, {}});
  }
  values_.push_back(std::move(value));
  // followed_ stays parallel to values_: followed_[k] belongs to values_[k].
  followed_.emplace_back();
}

int ComputedValues::changes(int controlId) const {
  const plat::Control* c = window_.find(controlId);
  const auto extra = extraChanges_.find(controlId);
  // Example: a control with 2 person edits, 1 proposal and 1 extra change (a check flip, or a
  // result written into it) counts 4.
  return (c ? c->personEdits + c->proposals : 0) + (extra == extraChanges_.end() ? 0 : extra->second);
}

int ComputedValues::targetControl(const ComputedValue& v) const {
  if (!v.grid) return v.control;
  // A field out of range gives 0, which followFields treats as having no target.
  if (v.field < 1 || v.field > v.grid->profile().fields) return 0;
  return v.grid->profile().column(v.field).controlId;
}

std::vector<int> ComputedValues::fieldInputs(const ComputedValue& v) const {
  std::vector<int> ids;
  for (const ComputedInput& in : v.inputs) {
    // Column inputs have no control to follow. A Field input is followed through its entry
    // control, and only where one exists (id > 0).
    if (in.kind == ComputedInput::Kind::Control || in.kind == ComputedInput::Kind::Setting) {
      ids.push_back(in.id);
    } else if (in.kind == ComputedInput::Kind::Field && v.grid && in.id >= 1 && in.id <= v.grid->profile().fields) {
      if (const int id = v.grid->profile().column(in.id).controlId; id > 0) ids.push_back(id);
    }
  }
  return ids;
}

void ComputedValues::Start() {
  for (size_t k = 0; k < values_.size(); ++k) {
    followed_[k].clear();
    // Every input's count as it stands now becomes the followed count, so nothing already in the
    // fields counts as changed.
    for (int id : fieldInputs(values_[k])) followed_[k][id] = changes(id);
  }
  for (RecordsSeen& r : records_) {
    // These snapshots are the baseline that the next Settle compares the grids with.
    r.seen = snapshotOf(*r.grid);
    r.shown = r.grid->state().shownRecord;
    r.letGo = r.grid->state().recordsLetGo;
  }
  checks_.clear();
  // noteChecks(false) records each check state without counting it as a change.
  noteChecks(false);
  started_ = true;
  // The previews show what the start-up shows.
  Settle();
}

void ComputedValues::Settle() {
  // busy_ stops Settle from running again while it is under way; before Start, nothing runs.
  if (!started_ || busy_) return;
  busy_ = true;
  followRecords();
  followFields();
  busy_ = false;
}

bool ComputedValues::InputChanged(int controlId) const {
  if (!started_) return false;
  const int now = changes(controlId);
  for (const std::map<int, int>& followed : followed_)
    if (const auto it = followed.find(controlId); it != followed.end() && it->second != now) return true;
  return false;
}

void ComputedValues::before(plat::Notify n) {
  // A button's work (an add, OK writing the sheet) sees every value worked out.
  if (depth_++ == 0 && n == plat::Notify::Click) Settle();
}

// What a handler does on its way (a text it sets, a focus it moves) is part
// of its work: the values follow once the notification a person gave ends.
void ComputedValues::after() {
  // depth_ is lowered on every call, before started_ or busy_ are checked, so nesting stays
  // balanced.
  if (--depth_ > 0 || !started_ || busy_) return;
  // Check flips are counted before Settle, so they count as changes in this same pass.
  noteChecks(true);
  Settle();
}

void ComputedValues::noteChecks(bool count) {
  for (const ComputedValue& v : values_)
    for (const ComputedInput& in : v.inputs) {
      const plat::Control* c = in.kind == ComputedInput::Kind::Control ? window_.find(in.id) : nullptr;
      // Only Control inputs that are check boxes or radio buttons are tracked.
      if (!c || (c->kind != plat::ControlKind::CheckBox && c->kind != plat::ControlKind::RadioButton)) continue;
      auto [it, fresh] = checks_.try_emplace(in.id, c->check);
      // On first sight the state is stored without being counted, and an unchanged state (a click
      // on the chosen radio button) counts nothing.
      if (fresh || it->second == c->check) continue;
      it->second = c->check;
      if (count) extraChanges_[in.id]++;
    }
}

std::string ComputedValues::WorkedOut(size_t k, int record) const {
  if (k >= values_.size()) return {};
  const ComputedValue& v = values_[k];
  const LiveSource live(window_, v.grid);
  // A value of the form always reads with record -1, whatever `record` was passed.
  return v.workOut(ComputedRecord(live, v.grid ? record : -1));
}

// ---- values of records -----------------------------------------------------------------

ComputedValues::Snapshot ComputedValues::snapshotOf(CListGrid& grid) const {
  Snapshot s;
  for (const ComputedValue& v : values_)
    if (v.grid == &grid)
      for (const ComputedInput& in : v.inputs)
        if (in.kind == ComputedInput::Kind::Control) addOnce(s.controls, in.id);
  // texts[k] is the text of controls[k].
  for (int id : s.controls) s.texts.push_back(window_.getText(id));
  plat::Control& list = grid.list();
  s.list = &list;
  s.cellChanges = list.cellChanges;
  // The snapshot stores the list's change counter and asks the list to keep its cells from before
  // its next change, so takeCells can copy the right cells lazily.
  list.keepCellsAtNextChange();
  return s;
}

void ComputedValues::takeCells(Snapshot& seen, const CListGrid& grid) const {
  // The cells are copied at most once per snapshot.
  if (seen.cellsTaken) return;
  seen.cellsTaken = true;
  // Records after the last used one are worked out from nothing and match
  // nothing: they are left out.
  const plat::Control& list = grid.list();
  CListGrid::RecordsInUse records;
  // With the same list and no cell change, the grid's records now are the snapshot's; after a
  // change, the cells kept before it are used. With neither, the default RecordsInUse is taken.
  if (&list == seen.list && list.cellChanges == seen.cellChanges)
    records = grid.RecordsToLastUsed();
  else if (&list == seen.list && list.cellsBeforeChange)
    records = grid.RecordsToLastUsed(*list.cellsBeforeChange);
  seen.cells = std::move(records.fields);
  seen.used = std::move(records.used);
}

bool ComputedValues::unchangedSince(const Snapshot& seen, const CListGrid& grid) const {
  for (size_t k = 0; k < seen.controls.size(); ++k)
    if (window_.getText(seen.controls[k]) != seen.texts[k]) return false;
  const plat::Control& list = grid.list();
  // The grid is unchanged when the list and its counter match, or when the copied cells equal the
  // grid's records now.
  return (&list == seen.list && list.cellChanges == seen.cellChanges) ||
         (seen.cellsTaken && grid.RecordsAre(seen.cells));
}

namespace {

// The records and controls as they were when last seen; what the snapshot
// does not hold, as it is now.
class SeenSource : public ComputedSource {
public:
  SeenSource(const std::vector<std::vector<std::string>>& cells, const std::vector<bool>& used,
             const std::vector<int>& controls, const std::vector<std::string>& texts, const LiveSource& live)
      : cells_(cells), used_(used), controls_(controls), texts_(texts), live_(live) {}
  std::string Cell(int record, int field) const override {
    // A record or field outside the copied cells gives empty text.
    if (record < 1 || record > static_cast<int>(cells_.size())) return {};
    const auto& cells = cells_[static_cast<size_t>(record - 1)];
    return field >= 1 && field <= static_cast<int>(cells.size()) ? cells[static_cast<size_t>(field - 1)]
                                                                 : std::string();
  }
  std::string Text(int controlId) const override {
    const auto k = std::find(controls_.begin(), controls_.end(), controlId);
    // Controls held in the snapshot give their texts from then; every other control reads its text
    // live.
    return k == controls_.end() ? live_.Text(controlId) : texts_[static_cast<size_t>(k - controls_.begin())];
  }
  std::string Entry(int field) const override { return live_.Entry(field); }
  int LastRecord() const override {
    // Scans from the end for the last used record, so unused records at the end do not count.
    for (int r = static_cast<int>(used_.size()); r >= 1; --r)
      if (used_[static_cast<size_t>(r - 1)]) return r;
    return 0;
  }
  bool Used(int record) const override {
    return record >= 1 && record <= static_cast<int>(used_.size()) && used_[static_cast<size_t>(record - 1)];
  }

private:
  const std::vector<std::vector<std::string>>& cells_;
  const std::vector<bool>& used_;
  const std::vector<int>& controls_;
  const std::vector<std::string>& texts_;
  const LiveSource& live_;
};

// A record's fields but the values worked out into them: what tells one
// record from another, wherever it moved.
std::string Identity(const std::vector<std::string>& cells, const std::vector<int>& targets) {
  std::string id;
  for (size_t f = 0; f < cells.size(); ++f)
    if (!contains(targets, static_cast<int>(f) + 1)) id += cells[f] + '\x1f';
  return id;
}

}  // namespace

void ComputedValues::followRecords() {
  for (RecordsSeen& r : records_) followRecords(r);
}

// Each record now is matched with the one it was when last seen: the one
// in its place holding the same fields, else one elsewhere holding them (a
// delete or a move shifted it), else the one in its place (its fields were
// changed). A record whose own inputs are not its match's (or that had no
// match: added) was changed; one whose own inputs stayed follows a
// working-out that changed around it.
void ComputedValues::followRecords(RecordsSeen& records) {
  CListGrid& grid = *records.grid;
  if (unchangedSince(records.seen, grid)) {
    // Moving the snapshot's counter forward lets the next check pass on the counter alone, without
    // comparing cells.
    records.seen.list = &grid.list();
    records.seen.cellChanges = records.seen.list->cellChanges;
    return;
  }
  // The old snapshot's cells are copied first, while the list still holds them.
  takeCells(records.seen, grid);
  const Snapshot was = std::move(records.seen);
  Snapshot now = snapshotOf(grid);
  takeCells(now, grid);
  std::vector<int> targets;
  for (const ComputedValue& v : values_)
    if (v.grid == &grid) addOnce(targets, v.field);
  const int oldCount = static_cast<int>(was.cells.size()), count = static_cast<int>(now.cells.size());
  auto oldUsed = [&was, oldCount](int r) { return r >= 1 && r <= oldCount && was.used[static_cast<size_t>(r - 1)]; };
  std::vector<std::string> oldIds(static_cast<size_t>(oldCount));
  for (int r = 1; r <= oldCount; ++r)
    oldIds[static_cast<size_t>(r - 1)] = Identity(was.cells[static_cast<size_t>(r - 1)], targets);
  // match[r] is the old record number new record r came from, with 0 meaning none (added); index 0
  // is unused.
  std::vector<int> match(static_cast<size_t>(count) + 1, 0);
  std::vector<bool> taken(static_cast<size_t>(oldCount) + 1, false);
  std::vector<std::string> ids(static_cast<size_t>(count) + 1);
  for (int r = 1; r <= count; ++r) {
    if (!now.used[static_cast<size_t>(r - 1)]) continue;
    ids[static_cast<size_t>(r)] = Identity(now.cells[static_cast<size_t>(r - 1)], targets);
    // First pass: the same place holding the same identity.
    if (oldUsed(r) && oldIds[static_cast<size_t>(r - 1)] == ids[static_cast<size_t>(r)]) {
      match[static_cast<size_t>(r)] = r;
      taken[static_cast<size_t>(r)] = true;
    }
  }
  std::multimap<std::string, int> elsewhere;
  for (int r = 1; r <= oldCount; ++r)
    if (oldUsed(r) && !taken[static_cast<size_t>(r)]) elsewhere.emplace(oldIds[static_cast<size_t>(r - 1)], r);
  for (int r = 1; r <= count; ++r) {
    if (!now.used[static_cast<size_t>(r - 1)] || match[static_cast<size_t>(r)] != 0) continue;
    if (auto it = elsewhere.find(ids[static_cast<size_t>(r)]); it != elsewhere.end()) {
      match[static_cast<size_t>(r)] = it->second;
      elsewhere.erase(it);
    } else if (oldUsed(r)) {
      match[static_cast<size_t>(r)] = r;
    }
  }
  const LiveSource live(window_, &grid);
  const SeenSource seen(was.cells, was.used, was.controls, was.texts, live);
  for (const ComputedValue& v : values_) {
    // A value whose when() is false is skipped, and the snapshot is still renewed at the end, so
    // the change is not worked out later.
    if (v.grid != &grid || (v.when && !v.when())) continue;
    for (int r = 1; r <= count; ++r) {
      if (!now.used[static_cast<size_t>(r - 1)]) continue;
      const ComputedRecord record(live, r);
      const std::string result = v.workOut(record);
      const int m = match[static_cast<size_t>(r)];
      bool ownChanged = m == 0;
      if (!ownChanged) {
        const ComputedRecord before(seen, m);
        ownChanged = OwnInputs(v, before) != OwnInputs(v, record);
        // When the own inputs and the working-out both stayed, the stored or typed value is kept.
        if (!ownChanged && v.workOut(before) == result) continue;
      }
      // An empty result is written only when the record's own inputs changed and the value
      // Replaces.
      if (result.empty() && (!ownChanged || v.empty == ComputedEmpty::Keeps)) continue;
      if (grid.Field(r, v.field) == result) continue;
      grid.SetField(r, v.field, result);
      // The entry fields show the record: they show its new value.
      if (grid.state().shownRecord == r) {
        // When the record is the one the entry fields show, its entry control and staged text are
        // updated too.
        if (const int id = targetControl(v); id > 0 && window_.getText(id) != result) window_.setText(id, result);
        auto& staged = grid.state().staged;
        if (v.field < static_cast<int>(staged.size())) staged[static_cast<size_t>(v.field)] = result;
      }
    }
  }
  // The new snapshot becomes the baseline for the next pass.
  records.seen = snapshotOf(grid);
}

// ---- values of fields ------------------------------------------------------------------

void ComputedValues::followFields() {
  for (RecordsSeen& r : records_) {
    const GridState& s = r.grid->state();
    // Only grids whose shown record changed since the last pass are handled here.
    if (s.shownRecord == r.shown) continue;
    // The fields let go of the record they showed keep what was typed: it
    // is still to be worked from.
    const bool letGo = s.shownRecord == 0 && s.recordsLetGo != r.letGo;
    r.shown = s.shownRecord;
    r.letGo = s.recordsLetGo;
    if (letGo) continue;
    for (size_t k = 0; k < values_.size(); ++k)
      if (values_[k].grid == r.grid)
        for (int id : fieldInputs(values_[k])) followed_[k][id] = changes(id);
  }
  // A value worked out is an input of the values after it: a few rounds.
  for (size_t round = 0; round <= values_.size(); ++round) {
    bool any = false;
    for (size_t k = 0; k < values_.size(); ++k) {
      const ComputedValue& v = values_[k];
      const int target = targetControl(v);
      // A value with no target, or with a target the window lacks, is skipped.
      if (target <= 0 || !window_.has(target)) continue;
      if (v.preview) {
        any = showPreview(v, target) || any;
        continue;
      }
      const std::vector<int> ids = fieldInputs(v);
      bool changed = false, stillTyped = false;
      for (int id : ids) {
        if (changes(id) == followed_[k][id]) continue;
        changed = true;
        // A changed input that still has the focus is waited for until the focus leaves it.
        stillTyped = stillTyped || id == window_.focusId();
      }
      // An input still being entered is worked from once it is left.
      if (!changed || stillTyped || (v.when && !v.when())) continue;
      // The counts are updated before the working-out runs, even when its result is then kept.
      for (int id : ids) followed_[k][id] = changes(id);
      const LiveSource live(window_, v.grid);
      const std::string result = v.workOut(ComputedRecord(live, v.grid ? 0 : -1));
      if (result.empty() && v.empty == ComputedEmpty::Keeps) continue;
      if (window_.getText(target) == result) continue;
      window_.setText(target, result);
      // Counting the write as a change of the target lets values that read the target follow it.
      extraChanges_[target]++;
      any = true;
    }
    if (!any) break;
  }
}

bool ComputedValues::showPreview(const ComputedValue& v, int target) {
  // A preview ignores change counts and writes any result that differs, an empty one too.
  if (v.when && !v.when()) return false;
  const LiveSource live(window_, v.grid);
  const std::string result = v.workOut(ComputedRecord(live, v.grid ? 0 : -1));
  if (window_.getText(target) == result) return false;
  window_.setText(target, result);
  extraChanges_[target]++;
  return true;
}

}  // namespace vemtra
