/*
 * Runs a program the way a person would, for the walks that cover every program. FixtureSheets
 * finds the program's fixture sheets, ranks them and keeps one copy of each distinct sheet,
 * together with the files of its base folder. A ProgramRun makes its EscapeBackend the current
 * backend and writes those files onto drive C; Start then builds a fresh app. FindDialogs presses
 * buttons and menu commands and records in a DialogMap which of them showed a dialog. WalkDialogs
 * replays that map and ends each dialog it reaches with OK or Cancel. Both do their work inside
 * the handler given to setPump, which is called with the dialog on top of the backend.
 * QuietFixture uses these to pick the fixture a walk runs on.
 */
#include "support/program_walk.h"

#include <algorithm>
#include <set>

#include "framework/app/run_state.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"
#include "tools/screenshots/tour_buttons.h"

namespace fs = std::filesystem;
using namespace vemtra;

namespace testing_support {

namespace {

// How full a sheet is: the number of its elements that hold a value (each
// name once: a sheet of many rows of one value is not full).
size_t Fullness(const std::string& bytes) {
  // Each name is counted once however often it occurs. For example, "<a>1</a><a>2</a><b></b>"
  // yields only {a}, so its fullness is 1.
  std::set<std::string> names;
  const std::string text = plat::decodeCp932(bytes);
  // Every '<' is tried as the start of an element, including the '<' of closing tags; those are
  // then dropped by the checks below.
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t gt = text.find('>', at);
    if (gt == std::string::npos) break;
    const size_t close = text.find("</", gt);
    const size_t nextOpen = text.find('<', gt);
    // Only an element whose text runs straight to a closing tag and holds at least one character
    // counts. An element holding further elements fails this test because the next '<' is not
    // "</", and an empty element fails because "</" follows '>' directly.
    if (close == std::string::npos || close != nextOpen || close == gt + 1) continue;
    const std::string name = text.substr(at + 1, gt - at - 1);
    if (text.compare(close + 2, name.size(), name) == 0) names.insert(name);
  }
  return names.size();
}

}  // namespace

// Only one level under autotestsDir is searched for group folders. Under each group's <id> folder,
// the whole tree is searched for files named exactly "<id>.tmp".
std::vector<Fixture> FixtureSheets(const std::string& id) {
  std::vector<fs::path> sheets;
  const std::string name = id + ".tmp";
  for (const auto& group : fs::directory_iterator(autotestsDir())) {
    const fs::path folder = group.path() / id;
    if (!fs::is_directory(folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file() && e.path().filename() == name) sheets.push_back(e.path());
  }
  // Fullness is worked out once per sheet, so the comparator below only looks it up in the map and
  // never parses a sheet again.
  std::map<fs::path, size_t> fullness;
  for (const fs::path& sheet : sheets) fullness[sheet] = Fullness(readHostFile(sheet.string()));
  std::sort(sheets.begin(), sheets.end(), [&fullness](const fs::path& a, const fs::path& b) {
    if (fullness[a] != fullness[b]) return fullness[a] > fullness[b];
    // Ties in fullness go to the larger file, then to path order, so the ranking comes out the
    // same on every run.
    return fs::file_size(a) != fs::file_size(b) ? fs::file_size(a) > fs::file_size(b) : a < b;
  });
  std::vector<Fixture> out;
  std::set<std::string> seen;
  for (const fs::path& sheet : sheets) {
    // Sheets whose bytes match a sheet already kept are skipped. Because the list is ranked first,
    // the copy kept is the highest-ranked one.
    if (!seen.insert(readHostFile(sheet.string())).second) continue;
    Fixture f{sheet, {}};
    // The base folder is taken as two levels above the sheet, and every file is stored by its path
    // relative to that folder. The ProgramRun constructor writes the files back under BaseFolder
    // and recognises the sheet by the same relative path.
    const fs::path base = sheet.parent_path().parent_path();
    for (const auto& e : fs::recursive_directory_iterator(base))
      if (e.is_regular_file())
        f.files.emplace_back(fs::relative(e.path(), base).generic_string(), readHostFile(e.path().string()));
    out.push_back(std::move(f));
  }
  return out;
}

// Only controls with a positive id count. An edit counts only when it is writable; a combo counts
// in any style, including a drop-down list, which can be chosen from but not typed into.
bool IsField(const plat::Control& c) {
  return c.id > 0 && shownToPerson(c) &&
         ((c.kind == plat::ControlKind::Edit && !c.readOnly) || c.kind == plat::ControlKind::Combo);
}

bool TakesTyping(const plat::Control& c) {
  // This narrows IsField by dropping drop-down-list combos.
  return IsField(c) && (c.kind == plat::ControlKind::Edit || c.comboStyle != plat::ComboStyle::DropDownList);
}

std::vector<int> KeyFields(const GridProfile& p) {
  switch (p.keyKind) {
    case KeyKind::None: return {};
    case KeyKind::Computed: return p.keyParts;  // none: no key field of its own
    // For a pair key, the second field is typed before the first.
    case KeyKind::IntegerPair: return {p.keyField2, p.keyField};
    // Every other key kind is typed into its single key field.
    default: return {p.keyField};
  }
}

std::vector<int> KeyControls(const CListGrid& g) {
  const GridProfile& p = g.profile();
  std::vector<int> ids;
  for (int f : KeyFields(p)) ids.push_back(p.column(f).controlId);
  for (int id : ids)
    if (const plat::Control* c = g.holder().find(id); !c || !TakesTyping(*c)) return {};
  return ids;
}

bool IsGrid(const plat::Control& c) {
  // Only a list view with both grid lines and scroll bars counts, which tells a grid's list apart
  // from the other list views on a window.
  return c.kind == plat::ControlKind::ListView && c.gridLines && c.scrollBars && shownToPerson(c);
}

std::vector<int> IdsOf(const plat::Window& w, const std::function<bool(const plat::Control&)>& which) {
  std::vector<int> ids;
  for (const auto& c : w.controls())
    if (which(*c)) ids.push_back(c->id);
  return ids;
}

// Controls are searched in window order, so the first matching button in that order wins, whatever
// the order of the captions passed.
int ButtonCaptioned(const plat::Window& w, std::initializer_list<const char*> captions) {
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Button)
      for (const char* caption : captions)
        if (c->text == caption) return c->id;
  return 0;
}

std::string Messages(const EscapeBackend& b, size_t from) {
  std::string out;
  for (size_t i = from; i < b.messages.size(); ++i)
    out += " [" + std::to_string(b.messages[i].number) + " " + b.messages[i].text + "]";
  return out;
}

// A plain substring match on the text of the notice.
bool TellsRowsLost(const std::string& text) { return text.find("OK で保存すると失われます") != std::string::npos; }

// ---- a run ------------------------------------------------------------------------------

ProgramRun::ProgramRun(const ProgramModule& module, const ProgramInfo& info, const Fixture& fixture,
                       const std::string* sheet)
    : module_(module), info_(info) {
  // The backend is made current before any other step, so the app created later in Start talks to
  // this run's backend.
  plat::Backend::setCurrent(&backend_);
  // The sheet's path relative to its base folder, worked out just as FixtureSheets stored the file
  // paths, so the two can be compared as strings.
  const std::string sheetPath = fs::relative(fixture.sheet, fixture.sheet.parent_path().parent_path()).generic_string();
  // An empty sheet given: a new sheet, none in the work folder.
  for (const auto& [path, bytes] : fixture.files)
    if (!(sheet && sheet->empty() && path == sheetPath))
      drives_.writeBytes('C', BaseFolder() + path, sheet && path == sheetPath ? *sheet : bytes);
}

ProgramRun::~ProgramRun() {
  // A running app is closed as its frame would be closed. It is then destroyed while the drive map
  // and the backend it uses still exist.
  if (app_ && app_->running()) app_->CloseFrame();
  app_.reset();
}

bool ProgramRun::Start() {
  app_ = std::make_unique<CDataSheetApp>(module_);
  // A new app is built on every call. Start reports success only when initialisation succeeded and
  // the program is still running afterwards.
  return app_->InitInstance() && app_->running();
}

std::string ProgramRun::Sheet() const { return readHostFile(drives_.hostPath('C', WorkFolder() + info_.id + ".tmp")); }

// For edition 3 this gives "Brenhol/Vemtra3/", and WorkFolder gives "Brenhol/Vemtra3/A3/".
std::string ProgramRun::BaseFolder() const { return "Brenhol/Vemtra" + std::to_string(info_.edition) + "/"; }
std::string ProgramRun::WorkFolder() const { return BaseFolder() + "A" + std::to_string(info_.edition) + "/"; }

void ProgramRun::Click(plat::Window& w, int id) { clickAsPerson(backend_, w, id); }

void ProgramRun::ClickCell(plat::Window& w, int id, int row, int col) { clickCellAsPerson(backend_, w, id, row, col); }

// The ids are collected once, but each control is looked up and checked again before it is
// focused, because an earlier focus change can run a leave step that hides or disables it. Focus 0
// at the end lets the leave step of the last field run.
void ProgramRun::PassFocus(plat::Window& w) {
  for (int id : IdsOf(w, IsField))
    if (const plat::Control* c = w.find(id); c && shownToPerson(*c)) w.setFocus(id);
  w.setFocus(0);
}

// For each grid, the first non-empty cell of each row is taken, then the first non-empty cell of
// each column that is not already taken. For example, with only (0,0) and (0,1) filled, the rows
// give (0,0) and the columns add (0,1).
std::vector<std::pair<int, std::pair<int, int>>> ProgramRun::UsedCells(const plat::Window& w) const {
  std::vector<std::pair<int, std::pair<int, int>>> out;
  for (int id : IdsOf(w, IsGrid)) {
    const plat::Control& l = *w.find(id);
    std::vector<std::pair<int, int>> cells;
    for (int r = 0; r < l.rowCount(); ++r)
      for (int c = 0; c < l.columnCount(); ++c)
        if (!l.cell(r, c).empty()) {
          cells.emplace_back(r, c);
          break;
        }
    for (int c = 0; c < l.columnCount(); ++c)
      for (int r = 0; r < l.rowCount(); ++r)
        if (!l.cell(r, c).empty()) {
          if (std::find(cells.begin(), cells.end(), std::make_pair(r, c)) == cells.end()) cells.emplace_back(r, c);
          break;
        }
    for (const auto& cell : cells) out.emplace_back(id, cell);
  }
  return out;
}

// This is a look-up by key, as a person would type it. Grids with a computed key, or with a notice
// for a duplicate key, are skipped by the check below.
void ProgramRun::TypeStoredKeys(plat::Window& w) {
  for (CListGrid* g : CListGrid::GridsOf(w)) {
    const GridProfile& p = g->profile();
    // Records of one key (the steps of one pressure) are the grid's own: a
    // key typed there starts a new entry.
    if (p.keyKind == KeyKind::Computed || p.duplicateKeyNotice > 0) continue;
    const std::vector<int> fields = KeyFields(p);
    const plat::Control* list = w.find(p.listId);
    if (!list || !shownToPerson(*list) || KeyControls(*g).empty()) continue;
    // The last stored record with its whole key: a person looks it up.
    int record = 0;
    // The search runs backward from the lower of the last used record and the profile's record
    // count. It stops at the first used record (1-based) whose key fields all hold text.
    for (int r = std::min(g->LastUsedRecord(), p.records); r >= 1 && !record; --r)
      if (g->IsRecordUsed(r) &&
          std::all_of(fields.begin(), fields.end(), [&](int f) { return !g->Field(r, f).empty(); }))
        record = r;
    if (!record) continue;
    for (int f : fields) {
      const int id = p.column(f).controlId;
      w.setFocus(id);
      // Moving the focus can end the window, for example through a message or a close, and then
      // nothing more is typed.
      if (w.ended()) return;
      w.typeText(id, " " + g->Field(record, f) + " ");
    }
    // Moving the focus away runs the leave step of the last key field, which is where the typed
    // key is looked up.
    w.setFocus(0);
    if (w.ended()) return;
  }
}

void ProgramRun::Look(plat::Window& w) {
  bool clicked = false;
  // UsedCells is computed once, before any click, so cells are those the window showed at the
  // start. PassFocus runs after each click so that each record's fields are left in turn.
  for (const auto& [id, cell] : UsedCells(w)) {
    if (w.ended()) return;
    ClickCell(w, id, cell.first, cell.second);
    PassFocus(w);
    clicked = true;
  }
  // A window with no used cells still has its fields visited once.
  if (!clicked) PassFocus(w);
  for (int id : IdsOf(w, [](const plat::Control& c) {
         return c.kind == plat::ControlKind::RadioButton && c.check == 1 && shownToPerson(c);
       }))
    Click(w, id);
}

void ProgramRun::TypeTrailingBlanks(plat::Window& w) {
  // Only a field that holds a text gets its blank: one typed into an empty
  // field would start an entry of a blank.
  const auto typeEach = [&w] {
    for (int id : IdsOf(w, TakesTyping)) {
      if (w.ended()) return;
      const plat::Control* c = w.find(id);
      if (!c || !shownToPerson(*c) || c->text.empty()) continue;
      const std::string text = c->text + " ";
      // The length limit is counted in CP932 bytes. For example, with a limit of 4, "abcd" plus a
      // blank makes 5, so that field is skipped.
      if (c->limitText > 0 && plat::cp932Length(text) > static_cast<size_t>(c->limitText)) continue;
      w.setFocus(id);
      // Text is typed only if the focus actually reached the field; the leave step of the previous
      // field can keep the focus where it was.
      if (w.focusId() == id) w.typeText(id, text);
    }
    if (!w.ended()) w.setFocus(0);
  };
  typeEach();
  for (const auto& [id, cell] : UsedCells(w)) {
    if (w.ended()) return;
    ClickCell(w, id, cell.first, cell.second);
    typeEach();
  }
}

// ---- the dialogs -----------------------------------------------------------------------------

void ProgramRun::PressEach(plat::Window& w, const std::function<bool()>& done, const int& shown,
                           std::vector<int>& openers) {
  // `shown` is the pump's counter, read through a reference. If it changed across a click, that
  // click showed a dialog and the button is recorded as an opener.
  for (int id : TourButtons(w)) {
    if (done()) return;
    const int before = shown;
    Click(w, id);
    if (shown != before) openers.push_back(id);
  }
}

DialogMap ProgramRun::FindDialogs() {
  DialogMap map;
  std::set<int> seen;
  int shown = 0;
  // The counter goes up for every dialog shown. Each dialog resource has its buttons pressed only
  // the first time it appears, which stops a dialog that reopens itself from being explored again.
  // The dialog is then cancelled unless it has already ended.
  backend_.setPump([&](const std::function<bool()>& done) {
    ++shown;
    plat::Window& dlg = *backend_.top();
    if (seen.insert(dlg.resourceId()).second) PressEach(dlg, done, shown, map.openers[dlg.resourceId()]);
    if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
  });
  plat::Window& form = *app_->view();
  const std::function<bool()> ended = [this] { return !app_->running(); };
  PressEach(form, ended, shown, map.openers[form.resourceId()]);
  for (const auto& item : app_->frame().menu) {
    if (!app_->running()) break;
    // Exit, New and Open are never issued.
    if (item.command == ID_APP_EXIT || item.command == ID_FILE_NEW || item.command == ID_FILE_OPEN) continue;
    const int before = shown;
    app_->OnCommand(item.command);
    // A command is recorded if it showed at least one dialog, even one nested deeper.
    if (shown != before) map.menuCommands.push_back(item.command);
  }
  return map;
}

void ProgramRun::WalkDialogs(const DialogMap& map, std::vector<std::string>& told, DialogEnd end,
                             const InWindow& inWindow, bool inForm, const std::function<bool(int)>& cancelled) {
  int depth = 0;
  bool cancelFormDialog = false;
  backend_.setPump([&](const std::function<bool()>& done) {
    plat::Window& dlg = *backend_.top();
    // Dialogs nested more than kDeepest (4) deep are left without any step of the walk.
    if (++depth > kDeepest) {
      --depth;
      return;  // cancelled as the steps ran out
    }
    if (inWindow) inWindow(dlg);
    if (const auto at = map.openers.find(dlg.resourceId()); at != map.openers.end())
      for (int id : at->second)
        if (!done()) Click(dlg, id);
    if (done()) return;
    const size_t before = backend_.messages.size();
    // In Ok mode, every dialog is OKed except those under a form button marked by `cancelled`;
    // those stay cancelled at every depth while that button's click runs. In InnerOk mode, only
    // dialogs at depth 2 or more are OKed. For example, a form button's dialog is cancelled, while
    // a dialog opened from inside it is OKed.
    const bool ok = (end == DialogEnd::Ok && !cancelFormDialog) || (end == DialogEnd::InnerOk && depth > 1);
    if (ok)
      dlg.pressButton(plat::IDOK);  // as the scenario runner's dialog-ok
    else
      dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    // Each message shown while the dialog was being ended is recorded together with the dialog and
    // the way it was ended.
    for (size_t i = before; i < backend_.messages.size(); ++i)
      told.push_back("dialog " + std::to_string(dlg.resourceId()) + " (" + dlg.caption + ")" +
                     (ok ? " OK" : " Cancel") + ": message " + std::to_string(backend_.messages[i].number) + " " +
                     backend_.messages[i].text);
    // A dialog still open after its OK, because the OK was refused, is reported and then
    // cancelled.
    if (!done()) {
      told.push_back("dialog " + std::to_string(dlg.resourceId()) + " (" + dlg.caption + ") stayed open");
      dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    }
    --depth;
  });
  CDataSheetView& form = *app_->view();
  if (inForm && inWindow) inWindow(form);
  // With dialogs OKed: the first form button after whose dialog the form's
  // Cancel would ask is told (its question answered No, which keeps
  // everything).
  bool asked = false;
  const auto askCancel = [&](const std::string& what) {
    // This runs only in Ok mode and at most once per walk: after the first button or command whose
    // dialogs make the form's Cancel show a message, nothing further is asked.
    if (end != DialogEnd::Ok || asked || !app_->running()) return;
    const size_t before = backend_.messages.size();
    form.QueryCancel();
    if (backend_.messages.size() == before) return;
    asked = true;
    told.push_back(what + "'s dialog OKed: the form's Cancel asks " + std::to_string(backend_.messages[before].number));
  };
  if (const auto at = map.openers.find(form.resourceId()); at != map.openers.end())
    for (int id : at->second)
      if (app_->running()) {
        // The mark lasts only for this button's click, including the dialogs nested under it.
        cancelFormDialog = cancelled && cancelled(id);
        Click(form, id);
        cancelFormDialog = false;
        askCancel("button " + std::to_string(id));
      }
  // Menu commands are replayed after all the form buttons, each while the app is still running.
  for (int command : map.menuCommands)
    if (app_->running()) {
      app_->OnCommand(command);
      askCancel("command " + std::to_string(command));
    }
}

void ProgramRun::LookEverywhere(const DialogMap& map, std::vector<std::string>& told, DialogEnd end) {
  WalkDialogs(
      map, told, end, [this](plat::Window& w) { Look(w); }, true,
      [this](int button) { return OkMakesAChange(info_.id, button); });
}

// ---- the fixture of a walk ------------------------------------------------------------------

// In the CBR dialogs of Cbrlb and Cbrfd a click on a specimen works out
// the CBR values the fixture sheet lacks, which OK takes (opened and OKed
// without a click, they change nothing: dialog_ok_unchanged.scn).
bool OkMakesAChange(const std::string& programId, int button) {
  // Pairs of program id and form button id.
  static const std::set<std::pair<std::string, int>> buttons = {
      {"Cbrlb", 1031}, {"Cbrlb", 1032}, {"Cbrlb", 1097}, {"Cbrfd", 1031}, {"Cbrfd", 1032}};
  return buttons.count({programId, button}) != 0;
}

WalkFixture QuietFixture(const std::string& id) {
  WalkFixture walk{findModule(id), findProgram(id), {}, {}};
  // Without a module or an info record, the walk is returned with an empty fixture and an empty
  // dialog map.
  if (!walk.module || !walk.info) return walk;
  const std::vector<Fixture> fixtures = FixtureSheets(id);
  if (fixtures.empty()) return walk;
  for (const Fixture& f : fixtures) {
    ProgramRun run(*walk.module, *walk.info, f);
    // Each fixture gets its own run on a fresh drive map. A fixture whose start fails or shows any
    // message is skipped.
    if (!run.Start() || !run.backend().messages.empty()) continue;
    DialogMap quiet = run.FindDialogs();
    const auto& told = run.backend().messages;
    // Because start-up showed no message, every message seen here came from FindDialogs.
    if (std::any_of(told.begin(), told.end(), [](const auto& m) { return TellsRowsLost(m.text); })) continue;
    walk.fixture = f;
    walk.dialogs = std::move(quiet);
    return walk;
  }
  // If no fixture is quiet, the top-ranked fixture is used anyway. Its dialogs are filled in only
  // if it starts.
  walk.fixture = fixtures.front();
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  if (run.Start()) walk.dialogs = run.FindDialogs();
  return walk;
}

}  // namespace testing_support
