// Looking asks nothing. Every program, started on its fullest fixture
// sheet: a person clicks each used record of each grid and passes the
// focus through every field after each click, clicks a radio button that
// is already chosen, opens each dialog the form reaches (inside each: the
// same clicks and focus passes, its own dialogs) and cancels it, then
// cancels the form: no question is asked anywhere on the way out. A second
// run looks the same way and ends with OK: the sheet written is the one a
// plain start and OK write. The same two runs again with every dialog
// ended by its OK instead, and with the dialogs opened from a dialog
// ended by OK and that dialog by Cancel: a dialog OKed with nothing typed
// asks nothing and changes nothing either, so the Cancel of the window
// that opened it asks nothing, the form's Cancel leaves the sheet as it
// was, and its OK writes the plain sheet.
//
// Which buttons open a dialog is found first, in a run of its own, the way
// the screenshot tour finds them (every push button pressed), so that the
// look-only runs press no button that changes anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/view/data_sheet_view.h"
#include "platform/files/drive_map.h"
#include "platform/text/cp932.h"
#include "support/person_hand.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::EscapeBackend;
using testing_support::readHostFile;


// A program's sheet and its base folder, as a fixture holds them.
struct Fixture {
  fs::path sheet;
  std::vector<std::pair<std::string, std::string>> files;  // path in the base folder, bytes
};

// How full a sheet is: the number of its elements that hold a value (each
// name once: a sheet of many rows of one value is not full).
size_t Fullness(const std::string& bytes) {
  std::set<std::string> names;
  const std::string text = plat::decodeCp932(bytes);
  for (size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const size_t gt = text.find('>', at);
    if (gt == std::string::npos) break;
    const size_t close = text.find("</", gt);
    const size_t nextOpen = text.find('<', gt);
    if (close == std::string::npos || close != nextOpen || close == gt + 1) continue;
    const std::string name = text.substr(at + 1, gt - at - 1);
    if (text.compare(close + 2, name.size(), name) == 0) names.insert(name);
  }
  return names.size();
}

// The program's fixture sheets (in its folder autotests/<group>/<Id>/),
// the fullest first, then the largest (a sheet met in several fixtures
// once).
std::vector<Fixture> FixtureSheets(const std::string& id) {
  std::vector<fs::path> sheets;
  const std::string name = id + ".tmp";
  for (const auto& group : fs::directory_iterator(testing_support::autotestsDir())) {
    const fs::path folder = group.path() / id;
    if (!fs::is_directory(folder)) continue;
    for (const auto& e : fs::recursive_directory_iterator(folder))
      if (e.is_regular_file() && e.path().filename() == name) sheets.push_back(e.path());
  }
  std::map<fs::path, size_t> fullness;
  for (const fs::path& sheet : sheets) fullness[sheet] = Fullness(readHostFile(sheet.string()));
  std::sort(sheets.begin(), sheets.end(), [&fullness](const fs::path& a, const fs::path& b) {
    if (fullness[a] != fullness[b]) return fullness[a] > fullness[b];
    return fs::file_size(a) != fs::file_size(b) ? fs::file_size(a) > fs::file_size(b) : a < b;
  });
  std::vector<Fixture> out;
  std::set<std::string> seen;
  for (const fs::path& sheet : sheets) {
    if (!seen.insert(readHostFile(sheet.string())).second) continue;
    Fixture f{sheet, {}};
    const fs::path base = sheet.parent_path().parent_path();
    for (const auto& e : fs::recursive_directory_iterator(base))
      if (e.is_regular_file())
        f.files.emplace_back(fs::relative(e.path(), base).generic_string(), readHostFile(e.path().string()));
    out.push_back(std::move(f));
  }
  return out;
}

using testing_support::shownToPerson;

// A field a person types into or chooses from.
bool IsField(const plat::Control& c) {
  return c.id > 0 && shownToPerson(c) &&
         ((c.kind == plat::ControlKind::Edit && !c.readOnly) || c.kind == plat::ControlKind::Combo);
}

// A grid's list (not the label list beside a column grid, nor a plain list).
bool IsGrid(const plat::Control& c) {
  return c.kind == plat::ControlKind::ListView && c.gridLines && c.scrollBars && shownToPerson(c);
}

std::vector<int> IdsOf(const plat::Window& w, const std::function<bool(const plat::Control&)>& which) {
  std::vector<int> ids;
  for (const auto& c : w.controls())
    if (which(*c)) ids.push_back(c->id);
  return ids;
}

// The button of a form with this caption ("OK", "ｷｬﾝｾﾙ"), 0 none.
int ButtonCaptioned(const plat::Window& w, std::initializer_list<const char*> captions) {
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Button)
      for (const char* caption : captions)
        if (c->text == caption) return c->id;
  return 0;
}

// The dialogs a program's form reaches: for the form (resource 101) and
// each dialog, the buttons that open a dialog; the menu commands that do.
struct DialogMap {
  std::map<int, std::vector<int>> openers;  // window resource -> buttons
  std::vector<int> menuCommands;
};

// The form buttons whose dialog's OK after this walk's looking makes a
// change of its own (the OK runs cancel them): Trxcs's 粒度階 dialog makes
// its six classes; in the CBR dialogs of Cbrlb and Cbrfd a click on a
// specimen works out the CBR values the fixture sheet lacks, which OK
// takes (opened and OKed without a click, they change nothing:
// dialog_ok_unchanged.scn); Wtrrp's measurement dialog writes the empty
// elements its fixture sheet holds as "<x/>" in full.
bool OkMakesAChange(const std::string& programId, int button) {
  static const std::set<std::pair<std::string, int>> buttons = {
      {"Trxcs", 1067}, {"Cbrlb", 1031}, {"Cbrlb", 1032}, {"Cbrlb", 1097},
      {"Cbrfd", 1031}, {"Cbrfd", 1032}, {"Wtrrp", 1033}};
  return buttons.count({programId, button}) != 0;
}


// How the look-only runs end each dialog: all with Cancel, all with OK, or
// the dialogs opened from a dialog with OK and the form's with Cancel.
enum class DialogEnd { Cancel, Ok, InnerOk };

// One run of a program on a fixture, on a fresh drive map.
class ProgramRun {
public:
  ProgramRun(const ProgramModule& module, const ProgramInfo& info, const Fixture& fixture)
      : module_(module), info_(info) {
    plat::Backend::setCurrent(&backend_);
    for (const auto& [path, bytes] : fixture.files) drives_.writeBytes('C', BaseFolder() + path, bytes);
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
  EscapeBackend& backend() { return backend_; }
  std::string Sheet() const { return readHostFile(drives_.hostPath('C', WorkFolder() + info_.id + ".tmp")); }

  void Click(plat::Window& w, int id) { testing_support::clickAsPerson(backend_, w, id); }

  // A click on a cell (0-based), as the scenario runner's `cell ... click`.
  void ClickCell(plat::Window& w, int id, int row, int col) {
    testing_support::clickCellAsPerson(backend_, w, id, row, col);
  }

  // The focus through every field of the window, then away.
  void PassFocus(plat::Window& w) {
    for (int id : IdsOf(w, IsField))
      if (const plat::Control* c = w.find(id); c && shownToPerson(*c)) w.setFocus(id);
    w.setFocus(0);
  }

  // Each used record of each grid clicked (a row, and a column of a
  // column grid), the focus passed through the fields after each; the
  // radio buttons already chosen clicked again.
  void Look(plat::Window& w) {
    bool clicked = false;
    for (int id : IdsOf(w, IsGrid)) {
      const plat::Control& l = *w.find(id);
      std::vector<std::pair<int, int>> cells;  // the first text of each used row, then of each used column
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
      for (const auto& [r, c] : cells) {
        if (w.ended()) return;
        ClickCell(w, id, r, c);
        PassFocus(w);
        clicked = true;
      }
    }
    if (!clicked) PassFocus(w);
    for (int id : IdsOf(w, [](const plat::Control& c) {
           return c.kind == plat::ControlKind::RadioButton && c.check == 1 && shownToPerson(c);
         }))
      Click(w, id);
  }

  // ---- the dialogs ------------------------------------------------------------------
  // Presses each push button of the form but OK and Cancel, and each menu
  // command but exit; every dialog met does the same with its own buttons
  // (once per dialog resource) and is cancelled.
  DialogMap FindDialogs() {
    DialogMap map;
    std::set<int> seen;
    int shown = 0;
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
      if (item.command == ID_APP_EXIT || item.command == ID_FILE_NEW || item.command == ID_FILE_OPEN) continue;
      const int before = shown;
      app_->OnCommand(item.command);
      if (shown != before) map.menuCommands.push_back(item.command);
    }
    return map;
  }

  // Looks at the form, then opens each dialog the map names, looks at it,
  // opens its own dialogs, and ends it with Cancel (or OK). `told` gets
  // each message the dialog's Cancel (or OK) showed.
  void LookEverywhere(const DialogMap& map, std::vector<std::string>& told, DialogEnd end = DialogEnd::Cancel) {
    int depth = 0;
    bool cancelFormDialog = false;
    backend_.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *backend_.top();
      if (++depth > kDeepest) {
        --depth;
        return;  // cancelled as the steps ran out
      }
      Look(dlg);
      if (const auto at = map.openers.find(dlg.resourceId()); at != map.openers.end())
        for (int id : at->second)
          if (!done()) Click(dlg, id);
      if (done()) return;
      const size_t before = backend_.messages.size();
      const bool ok = (end == DialogEnd::Ok && !cancelFormDialog) || (end == DialogEnd::InnerOk && depth > 1);
      if (ok)
        dlg.pressButton(plat::IDOK);  // as the scenario runner's dialog-ok
      else
        dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      for (size_t i = before; i < backend_.messages.size(); ++i)
        told.push_back("dialog " + std::to_string(dlg.resourceId()) + " (" + dlg.caption + ")" +
                       (ok ? " OK" : " Cancel") + ": message " +
                       std::to_string(backend_.messages[i].number) + " " + backend_.messages[i].text);
      if (!done()) {
        told.push_back("dialog " + std::to_string(dlg.resourceId()) + " (" + dlg.caption + ") stayed open");
        dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      }
      --depth;
    });
    CDataSheetView& form = *app_->view();
    Look(form);
    // With dialogs OKed: the first form button after whose dialog the
    // form's Cancel would ask is told (its question answered No, which
    // keeps everything).
    bool asked = false;
    const auto askCancel = [&](const std::string& what) {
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
          cancelFormDialog = OkMakesAChange(info_.id, id);
          Click(form, id);
          cancelFormDialog = false;
          askCancel("button " + std::to_string(id));
        }
    for (int command : map.menuCommands)
      if (app_->running()) {
        app_->OnCommand(command);
        askCancel("command " + std::to_string(command));
      }
  }

private:
  static constexpr int kDeepest = 4;  // dialogs opened from dialogs

  std::string BaseFolder() const { return "Brenhol/Vemtra" + std::to_string(info_.edition) + "/"; }
  std::string WorkFolder() const { return BaseFolder() + "A" + std::to_string(info_.edition) + "/"; }

  void PressEach(plat::Window& w, const std::function<bool()>& done, const int& shown, std::vector<int>& openers) {
    for (int id : TourButtons(w)) {
      if (done()) return;
      const int before = shown;
      Click(w, id);
      if (shown != before) openers.push_back(id);
    }
  }

  testing_support::TempDrives drives_;
  EscapeBackend backend_;
  const ProgramModule& module_;
  const ProgramInfo& info_;
  std::unique_ptr<CDataSheetApp> app_;
};

// The messages shown since `from`.
std::string Messages(const EscapeBackend& b, size_t from) {
  std::string out;
  for (size_t i = from; i < b.messages.size(); ++i)
    out += " [" + std::to_string(b.messages[i].number) + " " + b.messages[i].text + "]";
  return out;
}

// A dialog's notice of rows it cannot show, which its OK drops.
bool TellsRowsLost(const std::string& text) { return text.find("OK で保存すると失われます") != std::string::npos; }

class LookOnly : public testing::TestWithParam<std::string> {};

TEST_P(LookOnly, CancelAsksNothingAndOkWritesThePlainSheet) {
  const std::string& id = GetParam();
  const ProgramModule* module = findModule(id);
  const ProgramInfo* info = findProgram(id);
  ASSERT_TRUE(module && info) << id << " is not registered";
  const std::vector<Fixture> fixtures = FixtureSheets(id);
  ASSERT_FALSE(fixtures.empty()) << "no fixture sheet " << id << ".tmp";

  // The fullest sheet whose start-up says nothing and none of whose dialogs
  // tells rows it cannot show (its OK drops them on purpose); else the
  // fullest.
  const Fixture* fixture = &fixtures.front();
  DialogMap dialogs;
  bool found = false;
  for (const Fixture& f : fixtures) {
    ProgramRun run(*module, *info, f);
    if (!run.Start() || !run.backend().messages.empty()) continue;
    DialogMap quiet = run.FindDialogs();
    const auto& told = run.backend().messages;
    if (std::any_of(told.begin(), told.end(), [](const auto& m) { return TellsRowsLost(m.text); })) continue;
    fixture = &f;
    dialogs = std::move(quiet);
    found = true;
    break;
  }
  SCOPED_TRACE(fixture->sheet.string());
  if (!found) {
    ProgramRun run(*module, *info, *fixture);
    ASSERT_TRUE(run.Start());
    dialogs = run.FindDialogs();
  }

  std::string plain, plainTold;
  {
    ProgramRun run(*module, *info, *fixture);
    ASSERT_TRUE(run.Start());
    const size_t before = run.backend().messages.size();
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    ASSERT_FALSE(run.app().running()) << "a plain OK did not close the program";
    plain = run.Sheet();
    plainTold = Messages(run.backend(), before);
  }

  for (const DialogEnd end : {DialogEnd::Cancel, DialogEnd::Ok, DialogEnd::InnerOk}) {
    SCOPED_TRACE(end == DialogEnd::Ok        ? "each dialog OKed"
                 : end == DialogEnd::InnerOk ? "each dialog of a dialog OKed, the form's cancelled"
                                             : "each dialog cancelled");
    {
      ProgramRun run(*module, *info, *fixture);
      ASSERT_TRUE(run.Start());
      const std::string started = run.Sheet();
      std::vector<std::string> told;
      run.LookEverywhere(dialogs, told, end);
      for (const std::string& t : told) ADD_FAILURE() << t;
      ASSERT_TRUE(run.app().running()) << "looking closed the program";
      const size_t before = run.backend().messages.size();
      plat::Window& form = *run.app().view();
      const int cancel = ButtonCaptioned(form, {"ｷｬﾝｾﾙ", "キャンセル"});
      ASSERT_NE(cancel, 0) << "no Cancel button";
      run.Click(form, cancel);
      EXPECT_EQ(run.backend().messages.size(), before) << "Cancel asked:" << Messages(run.backend(), before);
      EXPECT_TRUE(run.Sheet() == started) << "Cancel left another sheet";
    }
    {
      ProgramRun run(*module, *info, *fixture);
      ASSERT_TRUE(run.Start());
      std::vector<std::string> told;
      run.LookEverywhere(dialogs, told, end);
      ASSERT_TRUE(run.app().running());
      const size_t before = run.backend().messages.size();
      plat::Window& form = *run.app().view();
      run.Click(form, ButtonCaptioned(form, {"OK"}));
      EXPECT_EQ(Messages(run.backend(), before), plainTold) << "OK said other things than a plain OK";
      EXPECT_FALSE(run.app().running()) << "OK did not close the program";
      const std::string written = run.Sheet();
      EXPECT_TRUE(written == plain) << testing_support::firstDifference(plain, written, "plain OK", "after looking");
    }
  }
}

// Every program of the tree.
INSTANTIATE_TEST_SUITE_P(EveryProgram, LookOnly, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
