// A stored key typed shows that record, whatever was shown before. Every
// program, started on its fullest fixture sheet that starts quietly: in
// every keyed grid of the form and of each dialog the form reaches, a
// person clicks one stored record, then another, types the first one's key
// into the key field and leaves it: the entry fields show what a click on
// that record shows, and no message is told. A second run clicks the same
// records and then the first one again, typing nothing; both runs OK each
// dialog (and the dialogs it opens) and then the form, and write the same
// sheet, told the same messages.
//
// Which buttons open a dialog is found first, in a run of its own (every
// push button of the form and of each dialog pressed, a stored record of
// each grid shown before each), as the look-only walk finds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/grid/grid_key_rules.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "support/sheet_walk.h"
#include "support/person_hand.h"
#include "support/program_walk.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::ButtonCaptioned;
using testing_support::EscapeBackend;
using testing_support::KeyControls;
using testing_support::KeyFields;
using testing_support::readHostFile;
using testing_support::shownToPerson;
using testing_support::TakesTyping;

// Records of one key are the grid's own (the rising and falling steps of
// one pressure): there a key typed with no record current is a new entry's,
// and its add tells the notice and adds.
bool RecordsShareKeys(const GridProfile& p) { return p.duplicateKeyNotice > 0; }

// Two keys name different records: as texts, and as numbers where both are
// and the grid compares numbers.
bool OtherKey(const std::string& a, const std::string& b, bool numeric = true) {
  if (a == b) return false;
  if (numeric && StartsLikeNumber(a) && StartsLikeNumber(b))
    return std::abs(std::atof(a.c_str()) - std::atof(b.c_str())) > 1e-6;
  return true;
}

bool NumericKey(const GridProfile& p) {
  return p.keyKind == KeyKind::Integer || p.keyKind == KeyKind::Real || p.keyKind == KeyKind::IntegerPair;
}

struct Walked {
  std::vector<std::string> failures;
  int grids = 0;  // keyed grids walked
};

// The escaping person, who answers Yes while `yes` is set (a delete asked about).
class AnsweringBackend : public EscapeBackend {
public:
  bool yes = false;
  int messageBox(const std::string& caption, const std::string& text, plat::MsgButtons buttons, int number) override {
    const int answer = EscapeBackend::messageBox(caption, text, buttons, number);
    if (!yes || buttons == plat::MsgButtons::OK) return answer;
    messages.back().answer = plat::IDYES;
    return plat::IDYES;
  }
};

class ProgramRun {
public:
  // `fresh`: the program starts on a new sheet (an empty one) beside the
  // base folder's files of `sheet`.
  ProgramRun(const ProgramModule& module, const ProgramInfo& info, const fs::path& sheet, bool fresh = false)
      : module_(module), info_(info) {
    plat::Backend::setCurrent(&backend_);
    const std::string base = "Brenhol/Vemtra" + std::to_string(info.edition) + "/";
    for (const auto& [path, bytes] : testing_support::baseFolderFiles(sheet)) drives_.writeBytes('C', base + path, bytes);
    drives_.writeBytes('C', base + "A" + std::to_string(info.edition) + "/" + info.id + ".tmp",
                       fresh ? std::string() : readHostFile(sheet.string()));
  }
  ~ProgramRun() {
    if (app_ && app_->running()) app_->CloseFrame();
    app_.reset();
  }

  bool Start() {
    app_ = std::make_unique<CDataSheetApp>(module_);
    return app_->InitInstance() && app_->running();
  }
  CDataSheetApp& app() { return *app_; }
  AnsweringBackend& backend() { return backend_; }
  std::string Sheet() const {
    const std::string year = std::to_string(info_.edition);
    return readHostFile(drives_.hostPath('C', "Brenhol/Vemtra" + year + "/A" + year + "/" + info_.id + ".tmp"));
  }
  std::string Told(size_t from = 0) const {
    std::string out;
    for (size_t i = from; i < backend_.messages.size(); ++i)
      out += " [" + std::to_string(backend_.messages[i].number) + " " + backend_.messages[i].text + "]";
    return out;
  }

  void Click(plat::Window& w, int id) { testing_support::clickAsPerson(backend_, w, id); }

  // A click on a cell (0-based), as the scenario runner's `cell ... click`.
  void ClickCell(plat::Window& w, int id, int row, int col) {
    testing_support::clickCellAsPerson(backend_, w, id, row, col);
  }

  // A click on record `record` of grid `g`, as a person clicks its row (its
  // first cell) or its column (the first field row).
  void ClickRecord(CListGrid& g, int record) {
    if (g.rowShape()) ClickCell(g.holder(), g.profile().listId, record - 1, 0);
    else ClickCell(g.holder(), g.profile().listId, 0, record - 1);
  }

  // The texts of a grid's entry fields.
  static std::map<int, std::string> Fields(const CListGrid& g) {
    std::map<int, std::string> out;
    for (const GridColumnDef& c : g.profile().columns)
      if (c.controlId > 0) out[c.controlId] = g.holder().getText(c.controlId);
    return out;
  }

  // The values a window shows a person beside its lists: the text of each
  // field a person can type into (also one a record unpacks into: a table
  // of readings) and of each field of a grid's records (read-only ones
  // too: values worked out), the state of each check box and radio button.
  // Hidden fields (a packed text) are shown by what they unpack into; a
  // read-only field of no record (a proposed file name) is the program's.
  static std::map<int, std::string> Shown(const plat::Window& w) {
    std::set<int> recordFields;
    for (const CListGrid* g : CListGrid::GridsOf(w))
      for (const GridColumnDef& c : g->profile().columns) recordFields.insert(c.controlId);
    std::map<int, std::string> out;
    for (const auto& c : w.controls()) {
      if (c->id <= 0 || !c->visible) continue;
      switch (c->kind) {
        case plat::ControlKind::Edit:
          if (!c->readOnly || recordFields.count(c->id)) out[c->id] = c->text;
          break;
        case plat::ControlKind::Combo: out[c->id] = c->text; break;
        case plat::ControlKind::CheckBox:
        case plat::ControlKind::RadioButton: out[c->id] = "check " + std::to_string(c->check); break;
        default: break;
      }
    }
    return out;
  }

  // Where `now` (what a typed key shows) differs from `clicked` (what a
  // click on the record shows); a key field may hold the key with blanks.
  static void CompareShown(const std::map<int, std::string>& now, const std::map<int, std::string>& clicked,
                           const std::vector<int>& keys, const std::string& where, std::vector<std::string>& failures) {
    for (const auto& [id, text] : clicked) {
      const auto at = now.find(id);
      const std::string is = at == now.end() ? "(not shown)" : at->second;
      const bool key = std::find(keys.begin(), keys.end(), id) != keys.end();
      if (is != text && !(key && KeyText(is) == KeyText(text)))
        failures.push_back(where + ": field " + std::to_string(id) + " shows \"" + is + "\", a click shows \"" + text +
                           "\"");
    }
  }

  // Each keyed grid of the window with two records of different keys:
  // record B clicked (what it shows noted), then record A, then (typing)
  // B's key typed into the key field and left.
  void WalkGrids(plat::Window& w, bool typing, Walked& out) {
    for (CListGrid* g : CListGrid::GridsOf(w)) {
      const std::vector<int> keys = KeyControls(*g);
      const plat::Control* list = w.find(g->profile().listId);
      if (keys.empty() || !list || !shownToPerson(*list)) continue;
      int a = 0, b = 0;
      const int last = std::min(g->LastUsedRecord(), g->profile().records);
      for (int r = 1; r <= last && !b; ++r) {
        if (!g->IsRecordUsed(r) || !KeyGiven(*g, r)) continue;
        if (!a) a = r;
        else if (!SameKey(*g, KeyOf(*g, a), KeyOf(*g, r)))
          b = r;
      }
      if (!b) continue;
      const std::string where = std::string(info_.id) + " window " + std::to_string(w.resourceId()) + " (" + w.caption +
                                ") grid " + std::to_string(g->profile().listId) + ": record " + std::to_string(a) +
                                " clicked, the key of record " + std::to_string(b) + " typed";
      ++out.grids;
      const size_t told = backend_.messages.size();
      ClickRecord(*g, b);
      const std::map<int, std::string> shown = Shown(w);
      ClickRecord(*g, a);
      if (w.ended()) continue;
      if (!typing) {
        ClickRecord(*g, b);  // both runs go on with record B shown
        continue;
      }
      TypeKey(*g, keys, b, false);
      CompareShown(Shown(w), shown, keys, where, out.failures);
      if (backend_.messages.size() != told) out.failures.push_back(where + ": told" + Told(told));
    }
  }

  // The form and each dialog it reaches (dialogs from dialogs too) walked,
  // each dialog closed by its OK, then the form's OK.
  void WalkEverywhere(const std::map<int, std::vector<int>>& openers, bool typing, Walked& out) {
    WalkEverywhere(openers, [&](plat::Window& w) { WalkGrids(w, typing, out); });
  }

  void WalkEverywhere(const std::map<int, std::vector<int>>& openers, const std::function<void(plat::Window&)>& walk) {
    int depth = 0;
    backend_.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *backend_.top();
      if (++depth > kDeepest) {
        --depth;
        return;
      }
      walk(dlg);
      if (const auto at = openers.find(dlg.resourceId()); at != openers.end())
        for (int id : at->second)
          if (!done()) Click(dlg, id);
      if (!done()) dlg.notify(plat::IDOK, plat::Notify::Click);
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      --depth;
    });
    plat::Window& form = *app_->view();
    walk(form);
    if (const auto at = openers.find(form.resourceId()); at != openers.end())
      for (int id : at->second)
        if (app_->running()) Click(form, id);
    if (app_->running()) Click(form, ButtonCaptioned(form, {"OK"}));
  }

  // The buttons of the form and of each dialog that open a dialog.
  std::map<int, std::vector<int>> FindDialogs() {
    std::map<int, std::vector<int>> openers;
    std::set<int> seen;
    int shown = 0;
    backend_.setPump([&](const std::function<bool()>& done) {
      ++shown;
      plat::Window& dlg = *backend_.top();
      if (seen.insert(dlg.resourceId()).second) PressEach(dlg, done, shown, openers[dlg.resourceId()]);
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    });
    plat::Window& form = *app_->view();
    PressEach(form, [this] { return !app_->running(); }, shown, openers[form.resourceId()]);
    return openers;
  }

  // ---- a stored key in every state of a grid ------------------------------

  // A record's key as its key fields hold it ("a|b" for a pair, the parts
  // of a key worked out from several).
  static std::string KeyOf(const CListGrid& g, int record) {
    std::string key;
    const std::vector<int> fields = KeyFields(g.profile());
    for (size_t i = 0; i < fields.size(); ++i) key += (i ? "|" : "") + g.Field(record, fields[i]);
    return key;
  }
  // Every key field of the record holds a text.
  static bool KeyGiven(const CListGrid& g, int record) {
    const std::vector<int> fields = KeyFields(g.profile());
    return !fields.empty() &&
           std::all_of(fields.begin(), fields.end(), [&](int f) { return !g.Field(record, f).empty(); });
  }
  // Two keys (KeyOf) name one record: part by part without blanks, as
  // numbers where the grid compares numbers.
  static bool SameKey(const CListGrid& g, const std::string& a, const std::string& b) {
    const bool numeric = NumericKey(g.profile());
    size_t from_a = 0, from_b = 0;
    for (;;) {
      const size_t to_a = a.find('|', from_a), to_b = b.find('|', from_b);
      if ((to_a == std::string::npos) != (to_b == std::string::npos)) return false;
      if (OtherKey(KeyText(a.substr(from_a, to_a - from_a)), KeyText(b.substr(from_b, to_b - from_b)), numeric))
        return false;
      if (to_a == std::string::npos) return true;
      from_a = to_a + 1;
      from_b = to_b + 1;
    }
  }
  // A key (KeyOf) with each part without its blanks.
  static std::string TrimmedKey(const std::string& key) {
    std::string out;
    size_t from = 0;
    for (;;) {
      const size_t to = key.find('|', from);
      out += KeyText(key.substr(from, to == std::string::npos ? std::string::npos : to - from));
      if (to == std::string::npos) return out;
      out += "|";
      from = to + 1;
    }
  }
  // The used records of a grid that hold a key (the rows of a record of
  // several rows hold it in the first): key, fields.
  using Records = std::vector<std::pair<std::string, std::vector<std::string>>>;
  static Records UsedRecords(const CListGrid& g) {
    Records out;
    for (int r = 1, n = std::min(g.LastUsedRecord(), g.profile().records); r <= n; ++r)
      if (g.IsRecordUsed(r) && KeyGiven(g, r)) out.emplace_back(KeyOf(g, r), g.Record(r));
    return out;
  }
  static int RecordOfKey(const CListGrid& g, const std::string& key) {
    for (int r = 1, n = std::min(g.LastUsedRecord(), g.profile().records); r <= n; ++r)
      if (g.IsRecordUsed(r) && KeyGiven(g, r) && SameKey(g, KeyOf(g, r), key)) return r;
    return 0;
  }

  // No stored record of `before` (but one keyed `gone`) is lost, doubled,
  // blanked in a field, or keyed with other blanks than it was.
  static void CheckKept(const CListGrid& g, const Records& before, const std::string& gone, const std::string& where,
                        std::vector<std::string>& failures) {
    const Records now = UsedRecords(g);
    std::set<std::string> seen;
    auto same = [&g](const std::string& x, const std::string& y) { return SameKey(g, x, y); };
    for (const auto& [key, fields] : before) {
      if (key.find_first_not_of('|') == std::string::npos || (!gone.empty() && same(key, gone)) ||
          !seen.insert(key).second)
        continue;
      auto count = [&](const Records& rs) {
        return std::count_if(rs.begin(), rs.end(), [&](const auto& r) { return same(r.first, key); });
      };
      const auto was = count(before), is = count(now);
      if (is != was) {
        failures.push_back(where + ": " + std::to_string(is) + " records keyed \"" + key + "\", " + std::to_string(was) +
                           " before");
        continue;
      }
      const auto it = std::find_if(now.begin(), now.end(), [&](const auto& r) { return same(r.first, key); });
      if (it->first != key) failures.push_back(where + ": key \"" + key + "\" stored as \"" + it->first + "\"");
      for (size_t f = 1; f < fields.size() && f < it->second.size(); ++f)
        if (!fields[f].empty() && it->second[f].empty())
          failures.push_back(where + ": record \"" + key + "\" field " + std::to_string(f) + " \"" + fields[f] +
                             "\" blanked");
    }
  }

  // A key (KeyOf) typed into the key fields (`padded`: with blanks around
  // each part) and left.
  static void TypeKeyText(CListGrid& g, const std::vector<int>& keys, const std::string& key, bool padded) {
    plat::Window& w = g.holder();
    size_t from = 0;
    for (int id : keys) {
      const size_t to = key.find('|', from);
      const std::string part = key.substr(from, to == std::string::npos ? std::string::npos : to - from);
      from = to == std::string::npos ? key.size() : to + 1;
      w.setFocus(id);
      w.typeText(id, padded ? " " + part + " " : part);
    }
    w.setFocus(0);
  }
  // The key of record `record` typed.
  static void TypeKey(CListGrid& g, const std::vector<int>& keys, int record, bool padded) {
    TypeKeyText(g, keys, KeyOf(g, record), padded);
  }

  // A key no record has, made from record `record`'s: the last number in
  // its last part counted up (a time a minute on, a number one up), so
  // that it keeps the form the key's checks take. Empty when none is found.
  static std::string NewKeyFrom(const CListGrid& g, int record) {
    const std::string key = KeyOf(g, record);
    const size_t end = key.find_last_of("0123456789");
    if (end == std::string::npos) return {};
    size_t begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(key[begin - 1]))) --begin;
    const std::string digits = key.substr(begin, end + 1 - begin);
    if (digits.size() > 9) return {};
    for (int step = 1; step <= 9; ++step) {
      std::string n = std::to_string(std::stoll(digits) + step);
      if (n.size() < digits.size()) n = std::string(digits.size() - n.size(), '0') + n;
      const std::string candidate = key.substr(0, begin) + n + key.substr(end + 1);
      if (!RecordOfKey(g, candidate)) return candidate;
    }
    return {};
  }

  // The records of a keyed grid with an add and an overwrite button that
  // the states walk types the key of (b) and clicks before (a, 0 none);
  // false: the grid is not walked.
  static bool WalkedRecords(CListGrid& g, int& a, int& b) {
    const GridProfile& p = g.profile();
    const plat::Control* list = g.holder().find(p.listId);
    if (KeyControls(g).empty() || !list || !shownToPerson(*list) || p.addButton <= 0 || p.overwriteButton <= 0 ||
        RecordsShareKeys(p))
      return false;
    a = b = 0;
    for (int r = 1, n = std::min(g.LastUsedRecord(), p.records); r <= n && !a; ++r) {
      if (!g.IsRecordUsed(r) || !KeyGiven(g, r)) continue;
      if (!b)
        b = r;
      else if (!SameKey(g, KeyOf(g, b), KeyOf(g, r)))
        a = r;
    }
    return b != 0;
  }

  // Looking as the states walk leaves each grid: record b clicked.
  void LookAtWalkedRecords(plat::Window& w) {
    for (CListGrid* g : CListGrid::GridsOf(w))
      if (int a, b; WalkedRecords(*g, a, b)) ClickRecord(*g, b);
  }

  struct StatesPass {
    bool padded = false;      // the key typed with blanks around it
    bool withDelete = false;  // a state after a delete (the sheet then differs)
    bool newKey = false;      // at the end, a new key over a shown record
  };

  // Each keyed grid of the window with an add and an overwrite button:
  // in each state (at start, after the overwrite and add of the step
  // before, after a click on another record, after that one's delete) a
  // stored key typed and left shows its record as a click on it shows it
  // (every value the window shows); then overwrite; the key again, then
  // add. Nothing stored is blanked or doubled. The fields a click shows of
  // each walked record go to `shown` (new-sheet runs type them).
  void WalkStates(plat::Window& w, const StatesPass& pass, std::map<std::string, std::map<int, std::string>>& shown,
                  std::vector<std::string>& failures) {
    for (CListGrid* g : CListGrid::GridsOf(w)) {
      const GridProfile& p = g->profile();
      int a = 0, b = 0;
      if (!WalkedRecords(*g, a, b)) continue;
      const std::vector<int> keys = KeyControls(*g);
      const std::string keyB = KeyOf(*g, b), keyA = a ? KeyOf(*g, a) : std::string();
      const Records before = UsedRecords(*g);
      const std::string grid = std::string(info_.id) + " window " + std::to_string(w.resourceId()) + " (" + w.caption +
                               ") grid " + std::to_string(p.listId) + ", key \"" + keyB + "\"" +
                               (pass.padded ? " with blanks" : "");
      std::vector<std::pair<std::string, std::map<int, std::string>>> seen;
      std::string gone;
      for (const std::string state : {"at start", "after overwrite and add", "after a click", "after a delete"}) {
        if (w.ended()) break;
        const std::string where = grid + " " + state;
        if (state == "after a delete" && !pass.withDelete) continue;
        if (state == "after a click" || state == "after a delete") {
          if (!a || !(a = RecordOfKey(*g, keyA))) continue;
          ClickRecord(*g, a);
          if (state == "after a delete") {
            if (p.deleteButton <= 0 || !shownToPerson(*w.find(p.deleteButton))) continue;
            backend_.yes = true;
            Click(w, p.deleteButton);
            backend_.yes = false;
            if (w.ended()) break;
            if (!RecordOfKey(*g, keyA)) gone = keyA;
          }
        }
        if (!(b = RecordOfKey(*g, keyB))) {
          failures.push_back(where + ": the record is gone");
          break;
        }
        TypeKey(*g, keys, b, pass.padded);
        seen.emplace_back(where + ", key left", Shown(w));
        CheckKept(*g, before, gone, where + ", key left", failures);
        Click(w, p.overwriteButton);
        if (w.ended()) break;
        CheckKept(*g, before, gone, where + ", overwrite", failures);
        if (!(b = RecordOfKey(*g, keyB))) break;
        TypeKey(*g, keys, b, pass.padded);
        Click(w, p.addButton);
        if (w.ended()) break;
        CheckKept(*g, before, gone, where + ", add", failures);
      }
      if (w.ended() || !(b = RecordOfKey(*g, keyB))) continue;
      ClickRecord(*g, b);
      shown[std::to_string(w.resourceId()) + "/" + std::to_string(p.listId)] = Fields(*g);
      const std::map<int, std::string> clicked = Shown(w);
      for (const auto& [where, now] : seen) CompareShown(now, clicked, keys, where, failures);
      if (pass.newKey) NewKeyOverShownRecord(*g, keys, b, grid, failures);
    }
  }

  // Record `b` shown, a key no record has typed over it: overwrite refuses
  // it with 907, no record is current then, and add adds the entry as a new
  // record (b kept as it was).
  void NewKeyOverShownRecord(CListGrid& g, const std::vector<int>& keys, int b, const std::string& grid,
                             std::vector<std::string>& failures) {
    plat::Window& w = g.holder();
    const GridProfile& p = g.profile();
    const std::string key = NewKeyFrom(g, b);
    if (key.empty()) return;
    const std::string where = grid + ", record shown and new key \"" + key + "\" typed";
    const Records before = UsedRecords(g);
    ClickRecord(g, b);
    TypeKeyText(g, keys, key, false);
    const size_t told = backend_.messages.size();
    Click(w, p.overwriteButton);
    if (w.ended()) return;
    bool refused = false;
    for (size_t i = told; i < backend_.messages.size(); ++i) refused = refused || backend_.messages[i].number == 907;
    if (backend_.messages.size() == told) failures.push_back(where + ": overwrite said nothing");
    if (!refused) return;  // refused for another reason (a key out of range): not this walk's
    CheckKept(g, before, "", where + ", overwrite", failures);
    const size_t added = backend_.messages.size();
    Click(w, p.addButton);
    if (w.ended()) return;
    for (size_t i = added; i < backend_.messages.size(); ++i)
      if (backend_.messages[i].number == 902) return;  // the grid is full
    CheckKept(g, before, "", where + ", add", failures);
    if (UsedRecords(g).size() != before.size() + 1 || !RecordOfKey(g, key))
      failures.push_back(where + ": overwrite refused, add did not add it" + Told(added));
  }

  // A new sheet: the fields a click showed of a stored record on the full
  // sheet typed into each keyed grid and added: one record, no question
  // about a key that only the entry holds; then its key typed again (as it
  // stands or with blanks) and add: still one.
  void WalkNewSheet(plat::Window& w, bool padded, const std::map<std::string, std::map<int, std::string>>& shown,
                    std::vector<std::string>& failures) {
    for (CListGrid* g : CListGrid::GridsOf(w)) {
      const GridProfile& p = g->profile();
      if (RecordsShareKeys(p)) continue;
      const auto at = shown.find(std::to_string(w.resourceId()) + "/" + std::to_string(p.listId));
      const std::vector<int> keys = KeyControls(*g);
      if (at == shown.end() || keys.empty() || !shownToPerson(*w.find(p.addButton))) continue;
      const std::string where = std::string(info_.id) + " new sheet, window " + std::to_string(w.resourceId()) +
                                " grid " + std::to_string(p.listId) + (padded ? ", key with blanks" : "");
      // The key first, then the other fields, as a person fills a form.
      std::vector<int> order = keys;
      for (const auto& [id, text] : at->second)
        if (std::find(keys.begin(), keys.end(), id) == keys.end()) order.push_back(id);
      for (int id : order) {
        const std::string text = at->second.at(id);
        if (const plat::Control* c = w.find(id); !c || !TakesTyping(*c) || text.empty()) continue;
        const bool key = std::find(keys.begin(), keys.end(), id) != keys.end();
        w.setFocus(id);
        w.typeText(id, key && padded ? " " + text + " " : text);
      }
      w.setFocus(0);
      const size_t told = backend_.messages.size();
      Click(w, p.addButton);
      if (w.ended()) continue;
      for (size_t i = told; i < backend_.messages.size(); ++i)
        if (backend_.messages[i].buttons != plat::MsgButtons::OK)
          failures.push_back(where + ": the first add asked" + Told(i).substr(0, 120));
      const int records = static_cast<int>(UsedRecords(*g).size());
      if (records > 1) failures.push_back(where + ": the first add made " + std::to_string(records) + " records");
      if (records != 1) continue;
      const int first = RecordOfKey(*g, KeyOf(*g, 1));
      if (first >= 1 && KeyOf(*g, first) != TrimmedKey(KeyOf(*g, first)))
        failures.push_back(where + ": key stored as \"" + KeyOf(*g, first) + "\"");
      TypeKey(*g, keys, first, padded);
      Click(w, p.addButton);
      if (!w.ended() && UsedRecords(*g).size() != 1)
        failures.push_back(where + ": the key typed again and added made " +
                           std::to_string(UsedRecords(*g).size()) + " records");
    }
  }

private:
  static constexpr int kDeepest = 3;

  // Before each button a stored record of each grid is shown: the buttons
  // that open a record's own dialog open it only then.
  void PressEach(plat::Window& w, const std::function<bool()>& done, const int& shown, std::vector<int>& openers) {
    for (int id : TourButtons(w)) {
      if (done()) return;
      for (CListGrid* g : CListGrid::GridsOf(w))
        for (int r = 1, n = std::min(g->LastUsedRecord(), g->profile().records); r <= n && !done(); ++r)
          if (g->IsRecordUsed(r)) {
            ClickRecord(*g, r);
            break;
          }
      if (done()) return;
      const int before = shown;
      Click(w, id);
      if (shown != before) openers.push_back(id);
    }
  }

  testing_support::TempDrives drives_;
  AnsweringBackend backend_;
  const ProgramModule& module_;
  const ProgramInfo& info_;
  std::unique_ptr<CDataSheetApp> app_;
};

// The largest of `sheets` whose start-up says nothing (null: none).
const fs::path* LargestQuietSheet(const ProgramModule& module, const ProgramInfo& info,
                                  const std::vector<fs::path>& sheets) {
  const fs::path* quiet = nullptr;
  for (const fs::path& s : sheets) {
    ProgramRun run(module, info, s);
    if (run.Start() && run.backend().messages.empty() &&
        (!quiet || fs::file_size(s) > fs::file_size(*quiet)))
      quiet = &s;
  }
  return quiet;
}

class StoredKeyWalk : public testing::TestWithParam<std::string> {};

// The program walked, its largest fixture sheet that starts quietly (of
// `sheets`), and the buttons that open its dialogs.
struct WalkStart {
  const ProgramModule* module = nullptr;
  const ProgramInfo* info = nullptr;
  const fs::path* sheet = nullptr;
  std::map<int, std::vector<int>> openers;
};

void StartWalk(const std::string& id, const std::vector<fs::path>& sheets, WalkStart& start) {
  start.module = findModule(id);
  start.info = findProgram(id);
  ASSERT_TRUE(start.module && start.info) << id << " is not registered";
  ASSERT_FALSE(sheets.empty()) << "no fixture sheet " << id << ".tmp";
  start.sheet = LargestQuietSheet(*start.module, *start.info, sheets);
  ASSERT_NE(start.sheet, nullptr) << "no sheet of " << id << " starts quietly";
  ProgramRun run(*start.module, *start.info, *start.sheet);
  ASSERT_TRUE(run.Start());
  start.openers = run.FindDialogs();
}

TEST_P(StoredKeyWalk, AStoredKeyTypedShowsItsRecord) {
  const std::string& id = GetParam();
  const std::vector<fs::path> sheets = testing_support::fixtureSheetsOf(id);
  WalkStart start;
  ASSERT_NO_FATAL_FAILURE(StartWalk(id, sheets, start));
  const ProgramModule* module = start.module;
  const ProgramInfo* info = start.info;
  const fs::path* sheet = start.sheet;
  const std::map<int, std::vector<int>>& openers = start.openers;
  SCOPED_TRACE(sheet->string());
  std::string looked, lookedTold;
  {
    ProgramRun run(*module, *info, *sheet);
    ASSERT_TRUE(run.Start());
    Walked w;
    run.WalkEverywhere(openers, false, w);
    EXPECT_FALSE(run.app().running()) << "OK after looking did not close " << id;
    looked = run.Sheet();
    lookedTold = run.Told();
  }
  ProgramRun run(*module, *info, *sheet);
  ASSERT_TRUE(run.Start());
  Walked w;
  run.WalkEverywhere(openers, true, w);
  for (const std::string& f : w.failures) ADD_FAILURE() << f;
  EXPECT_FALSE(run.app().running()) << "OK after typing the keys did not close " << id;
  EXPECT_EQ(run.Told(), lookedTold) << "the typed keys told other things";
  const std::string written = run.Sheet();
  EXPECT_TRUE(written == looked) << testing_support::firstDifference(looked, written, "looking", "keys typed");
  RecordProperty("keyed_grids", w.grids);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StoredKeyWalk, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

// A stored key typed in every state of every keyed grid, as it stands and
// with blanks around it, shows every value of its record as a click on it
// does; then overwrite and add: nothing blanked or doubled, and the sheet
// written as it was read; a new key typed over a shown record, refused by
// the overwrite, is added by add; and the first record of a new sheet is
// added once, unasked.
class StoredKeyStatesWalk : public testing::TestWithParam<std::string> {};

TEST_P(StoredKeyStatesWalk, NothingBlankedOrDoubled) {
  const std::string& id = GetParam();
  const std::vector<fs::path> sheets = testing_support::fixtureSheetsLargestFirst(id);
  WalkStart start;
  ASSERT_NO_FATAL_FAILURE(StartWalk(id, sheets, start));
  const ProgramModule* module = start.module;
  const ProgramInfo* info = start.info;
  const fs::path* sheet = start.sheet;
  const std::map<int, std::vector<int>>& openers = start.openers;
  SCOPED_TRACE(sheet->string());
  std::string looked;  // each walked record clicked, every dialog opened and OKed, the form OKed
  {
    ProgramRun run(*module, *info, *sheet);
    ASSERT_TRUE(run.Start());
    run.WalkEverywhere(openers, [&run](plat::Window& w) { run.LookAtWalkedRecords(w); });
    looked = run.Sheet();
  }
  std::vector<std::string> failures;
  // As it stands, with a delete, then a new key over a shown record; with
  // blanks around it, the stored records overwritten as they are: the
  // sheet as it was read.
  for (const bool padded : {false, true}) {
    const ProgramRun::StatesPass pass{padded, !padded, !padded};
    std::map<std::string, std::map<int, std::string>> shown;
    {
      ProgramRun run(*module, *info, *sheet);
      ASSERT_TRUE(run.Start());
      run.WalkEverywhere(openers, [&](plat::Window& w) { run.WalkStates(w, pass, shown, failures); });
      if (padded && run.Sheet() != looked)
        failures.push_back(id + ": stored keys typed and overwritten unchanged: " +
                           testing_support::firstDifference(looked, run.Sheet(), "looking", "overwritten"));
    }
    ProgramRun run(*module, *info, *sheet, true);
    if (!run.Start()) continue;
    run.WalkEverywhere(openers, [&](plat::Window& w) { run.WalkNewSheet(w, padded, shown, failures); });
  }
  for (const std::string& f : failures) ADD_FAILURE() << f;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, StoredKeyStatesWalk, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
