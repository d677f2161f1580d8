// OK pressed by Enter does what a click on OK does. Every program, started
// on its largest fixture sheet that starts quietly, with Enter pressing the
// default button (the Enter setting 0): in each combo of the form, and of
// each dialog the form reaches, a person picks an item and presses Enter
// at once, the focus still in the combo; a second run picks the same item
// and clicks OK. The dialogs on the way are opened and closed by clicks on
// their buttons and OK, the form by a click on its OK: both runs tell the
// same and write the same sheet.
//
// Enter stops where a click on OK stops: in each field of the form and of
// each dialog reached, a value that its leave step refuses with a message
// ("abc"), then Enter. Enter tells what the leave step tells and no more,
// the window stays open, and the sheet is as it was.
//
// The dialogs are found first, in a run of their own, the way the
// screenshot tour finds them (every push button but OK and Cancel pressed).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "support/person_hand.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::BaseFolder;

constexpr int kDeepest = 3;  // dialogs opened from dialogs

using testing_support::shownToPerson;

// The window's OK button (by id or caption); 0 when it has none.
int OkButton(const plat::Window& w) {
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Button && (c->id == plat::IDOK || c->text == "OK")) return c->id;
  return 0;
}

// The button Enter presses in the window: its enabled default push button,
// else a dialog's OK; 0 when none.
int EnterButton(const plat::Window& w) {
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Button && c->defaultButton && c->enabled) return c->id;
  return w.isDialog() ? plat::IDOK : 0;
}

// The fields a person types into and Enter leaves (not a multi-line
// field, which takes Enter as a new line).
std::vector<int> TypedFields(const plat::Window& w) {
  std::vector<int> ids;
  for (const auto& c : w.controls())
    if (c->kind == plat::ControlKind::Edit && c->id > 0 && shownToPerson(*c) && !c->readOnly && !c->multiline)
      ids.push_back(c->id);
  return ids;
}

// The item a pick chooses in a combo: the first one with a text that the
// combo does not show; -1 when there is none.
int ItemToPick(const plat::Control& c) {
  for (int i = 0; i < static_cast<int>(c.items.size()); ++i)
    if (!c.items[i].empty() && c.items[i] != c.text) return i;
  return -1;
}

// A combo of a window and the buttons that reach the window: the form's
// button, then that of each dialog on the way (none: the form's combo).
struct Pick {
  std::vector<int> path;
  int combo = 0;
  int item = 0;
  std::string Name() const {
    std::string out = "combo " + std::to_string(combo) + " item " + std::to_string(item) + " in ";
    if (path.empty()) return out + "the form";
    out += "the dialog of";
    for (int b : path) out += " " + std::to_string(b);
    return out;
  }
};

struct Outcome {
  std::string sheet;
  std::string told;
  bool closed = false;
  bool enterMeansOk = true;  // Enter after the pick presses OK, not a button the pick gave the focus
};

// One run of a program on a sheet, on a fresh drive map in memory.
class PickRun {
public:
  PickRun(const ProgramModule& module, const ProgramInfo& info, const BaseFolder& folder, const std::string& sheet)
      : drives_("/dev/shm"), module_(module), info_(info) {
    for (const auto& [path, bytes] : folder) drives_.writeBytes('C', BaseFolderPath() + path, bytes);
    drives_.writeBytes('C', SheetPath(), sheet);
  }
  ~PickRun() {
    if (app_ && app_->running()) app_->CloseFrame();
    app_.reset();
  }

  bool Start() {
    app_ = std::make_unique<CDataSheetApp>(module_);
    const bool started = app_->InitInstance() && app_->running();
    CurrentRun().g_nEnterKeyAction = 0;  // Enter presses the default button
    return started;
  }
  size_t MessageCount() const { return drives_.backend.messages.size(); }

  // Each dialog the form reaches (by its resource) and the buttons that
  // reach it; every push button of each window met pressed once.
  std::map<int, std::vector<int>> FindDialogs() {
    std::map<int, std::vector<int>> paths;
    std::vector<int> pressed;
    drives_.backend.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *drives_.backend.top();
      if (paths.emplace(dlg.resourceId(), pressed).second && pressed.size() < kDeepest)
        for (int id : TourButtons(dlg)) {
          if (done()) break;
          pressed.push_back(id);
          Click(dlg, id);
          pressed.pop_back();
        }
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
    });
    plat::Window& form = *app_->view();
    for (int id : TourButtons(form)) {
      if (!app_->running()) break;
      pressed.push_back(id);
      Click(form, id);
      pressed.pop_back();
    }
    return paths;
  }

  // The picks a window offers: its combos (visible, enabled) with an item
  // to choose. The window of `path` is reached first; nothing more is done.
  std::vector<Pick> PicksOf(const std::vector<int>& path) {
    std::vector<Pick> picks;
    Reach(path, [&](plat::Window& w) {
      for (const auto& c : w.controls())
        if (c->kind == plat::ControlKind::Combo && c->id > 0 && shownToPerson(*c))
          if (int item = ItemToPick(*c); item >= 0) picks.push_back({path, c->id, item});
    });
    return picks;
  }

  // The pick, then Enter (or a click on OK); the dialogs on the way OKed
  // by a click, the form too.
  Outcome PickAndOk(const Pick& pick, bool byEnter) {
    const size_t before = MessageCount();
    Outcome out;
    Reach(pick.path, [&](plat::Window& w) {
      const plat::Control* c = w.find(pick.combo);
      if (!c || !shownToPerson(*c)) return;
      w.setFocus(pick.combo);
      w.chooseItem(pick.combo, pick.item);
      // A pick that sends the focus on to a push button leaves Enter to it.
      const plat::Control* focused = w.find(w.focusId());
      out.enterMeansOk = !focused || focused->kind != plat::ControlKind::Button || focused->id == OkButton(w);
      if (byEnter)
        app_->PressKey(plat::KeyEvent::virtualKey(plat::vk::Return));
      else
        Click(w, OkButton(w));
    });
    if (app_->running()) Click(*app_->view(), OkButton(*app_->view()));
    out.closed = !app_->running();
    for (size_t i = before; i < MessageCount(); ++i)
      out.told +=
          " [" + std::to_string(drives_.backend.messages[i].number) + " " + drives_.backend.messages[i].text + "]";
    out.sheet = testing_support::readHostFile(drives_.hostPath('C', SheetPath()));
    return out;
  }

  // The fields of the window of `path` whose entry Enter ends by pressing
  // OK; none where Enter presses another button.
  std::vector<int> FieldsOf(const std::vector<int>& path) {
    std::vector<int> fields;
    Reach(path, [&](plat::Window& w) {
      if (EnterButton(w) != 0 && EnterButton(w) == OkButton(w)) fields = TypedFields(w);
    });
    return fields;
  }

  // What ending an entry told, and whether its window stayed open with the
  // sheet as it was.
  struct EntryEnd {
    std::string told;
    bool stayed = false;
    bool sheetKept = false;
  };

  // `value` typed into `field` of the window of `path`, then its entry
  // ended by Enter, or by the focus moved to the window's OK (its leave
  // step alone).
  EntryEnd TypeAndEnd(const std::vector<int>& path, int field, const std::string& value, bool byEnter) {
    EntryEnd out;
    const std::string sheetBefore = testing_support::readHostFile(drives_.hostPath('C', SheetPath()));
    Reach(path, [&](plat::Window& w) {
      const plat::Control* c = w.find(field);
      if (!c || !shownToPerson(*c)) return;
      w.setFocus(field);
      if (w.focusId() != field) return;
      w.typeText(field, value);
      const size_t before = MessageCount();
      if (byEnter)
        app_->PressKey(plat::KeyEvent::virtualKey(plat::vk::Return));
      else
        w.setFocus(OkButton(w));
      for (size_t i = before; i < MessageCount(); ++i)
        out.told += " [" + std::to_string(drives_.backend.messages[i].number) + "]";
      out.stayed = app_->running() && !w.ended() && drives_.backend.top() == &w;
      out.sheetKept = testing_support::readHostFile(drives_.hostPath('C', SheetPath())) == sheetBefore;
    });
    return out;
  }

private:
  std::string BaseFolderPath() const { return "Brenhol/Vemtra" + std::to_string(info_.edition) + "/"; }
  std::string SheetPath() const {
    return BaseFolderPath() + "A" + std::to_string(info_.edition) + "/" + info_.id + ".tmp";
  }

  void Click(plat::Window& w, int id) { testing_support::clickAsPerson(drives_.backend, w, id); }

  // Opens the window the buttons of `path` reach and runs `act` in it; each
  // dialog on the way is then OKed by a click, and so is any other dialog
  // met; one left open after all is cancelled.
  void Reach(const std::vector<int>& path, const std::function<void(plat::Window&)>& act) {
    size_t depth = 0;
    bool acted = false;
    drives_.backend.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *drives_.backend.top();
      const size_t at = ++depth;
      if (!acted && at < path.size()) {
        Click(dlg, path[at]);
        if (!done()) Click(dlg, OkButton(dlg));
      } else if (!acted && at == path.size()) {
        acted = true;
        act(dlg);
      } else {
        Click(dlg, OkButton(dlg));
      }
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      --depth;
    });
    plat::Window& form = *app_->view();
    if (path.empty()) {
      acted = true;
      act(form);
    } else {
      Click(form, path[0]);
    }
  }

  testing_support::TempDrives drives_;
  const ProgramModule& module_;
  const ProgramInfo& info_;
  std::unique_ptr<CDataSheetApp> app_;
};

class EnterOk : public testing::TestWithParam<std::string> {};

// The largest fixture sheet of the program that starts quietly, with the
// other files of its base folder; an empty sheet where none does.
std::pair<BaseFolder, std::string> QuietSheet(const ProgramModule& module, const ProgramInfo& info) {
  std::vector<fs::path> sheets = testing_support::fixtureSheetsOf(info.id);
  std::stable_sort(sheets.begin(), sheets.end(),
                   [](const fs::path& a, const fs::path& b) { return fs::file_size(a) > fs::file_size(b); });
  for (const fs::path& path : sheets) {
    BaseFolder f = testing_support::baseFolderFiles(path);
    std::string s = testing_support::readHostFile(path.string());
    PickRun run(module, info, f, s);
    if (run.Start() && run.MessageCount() == 0) return {std::move(f), std::move(s)};
  }
  return {};
}

// The form (the empty path) and the path of buttons to each dialog it
// reaches; false when the program does not start.
bool WindowPaths(const ProgramModule& module, const ProgramInfo& info, const BaseFolder& folder,
                 const std::string& sheet, std::vector<std::vector<int>>& paths) {
  PickRun run(module, info, folder, sheet);
  if (!run.Start()) return false;
  paths = {{}};
  for (const auto& [resource, path] : run.FindDialogs()) paths.push_back(path);
  return true;
}

TEST_P(EnterOk, EnterAfterAPickWritesWhatAClickOnOkWrites) {
  const std::string& id = GetParam();
  const ProgramModule* module = findModule(id);
  const ProgramInfo* info = findProgram(id);
  ASSERT_TRUE(module && info) << id << " is not registered";

  // The largest sheet whose start-up says nothing.
  const auto [folder, sheet] = QuietSheet(*module, *info);
  ASSERT_FALSE(sheet.empty()) << "no fixture sheet of " << id << " starts quietly";

  std::vector<std::vector<int>> paths;
  ASSERT_TRUE(WindowPaths(*module, *info, folder, sheet, paths));

  int picks = 0;  // (a property of the test's result, for a look at what it covered)
  for (const auto& path : paths) {
    std::vector<Pick> found;
    {
      PickRun run(*module, *info, folder, sheet);
      ASSERT_TRUE(run.Start());
      found = run.PicksOf(path);
    }
    for (const Pick& pick : found) {
      Outcome byEnter, byClick;
      {
        PickRun run(*module, *info, folder, sheet);
        ASSERT_TRUE(run.Start());
        byEnter = run.PickAndOk(pick, true);
      }
      {
        PickRun run(*module, *info, folder, sheet);
        ASSERT_TRUE(run.Start());
        byClick = run.PickAndOk(pick, false);
      }
      if (!byEnter.enterMeansOk) continue;
      ++picks;
      EXPECT_EQ(byEnter.told, byClick.told) << pick.Name() << ": Enter told other things than a click on OK";
      EXPECT_EQ(byEnter.closed, byClick.closed) << pick.Name();
      EXPECT_TRUE(byEnter.sheet == byClick.sheet)
          << pick.Name() << ": " << testing_support::firstDifference(byClick.sheet, byEnter.sheet, "click", "Enter");
    }
  }
  RecordProperty("picks", picks);
}

TEST_P(EnterOk, EnterStopsWhereTheLeaveStepOfAFieldTellsARefusal) {
  const std::string& id = GetParam();
  const ProgramModule* module = findModule(id);
  const ProgramInfo* info = findProgram(id);
  ASSERT_TRUE(module && info) << id << " is not registered";
  const auto [folder, sheet] = QuietSheet(*module, *info);
  ASSERT_FALSE(sheet.empty()) << "no fixture sheet of " << id << " starts quietly";

  std::vector<std::vector<int>> paths;
  ASSERT_TRUE(WindowPaths(*module, *info, folder, sheet, paths));
  const std::string value = "abc";
  int refused = 0;  // (a property of the test's result, for a look at what it covered)
  for (const auto& path : paths) {
    std::vector<int> fields;
    {
      PickRun run(*module, *info, folder, sheet);
      ASSERT_TRUE(run.Start());
      fields = run.FieldsOf(path);
    }
    for (int field : fields) {
      PickRun::EntryEnd left;
      {
        PickRun run(*module, *info, folder, sheet);
        ASSERT_TRUE(run.Start());
        left = run.TypeAndEnd(path, field, value, false);
      }
      if (left.told.empty()) continue;  // the leave step takes the value
      ++refused;
      PickRun run(*module, *info, folder, sheet);
      ASSERT_TRUE(run.Start());
      const PickRun::EntryEnd entered = run.TypeAndEnd(path, field, value, true);
      Pick where{path, field, 0};
      const std::string name = "field " + std::to_string(field) + where.Name().substr(where.Name().find(" in "));
      EXPECT_EQ(entered.told, left.told) << name << ": Enter told more than the leave step";
      EXPECT_TRUE(entered.stayed) << name << ": Enter went on past the refusal";
      EXPECT_TRUE(entered.sheetKept) << name << ": Enter wrote the sheet past the refusal";
    }
  }
  RecordProperty("refused", refused);
}

// Every program of the tree.
INSTANTIATE_TEST_SUITE_P(EveryProgram, EnterOk, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
