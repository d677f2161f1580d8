#pragma once
// A program run as a person runs it in the walks over every program: started
// on one of its fixture sheets (or on a sheet it wrote before, beside the
// same fixture's files), the dialogs its form reaches found the way the
// screenshot tour finds them, and each window looked at, typed into and
// ended as a walk asks. The look-only walk and the fixed-point walk take it.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/grid/list_grid.h"
#include "support/person_hand.h"
#include "support/test_support.h"

namespace testing_support {

// A program's sheet and its base folder, as a fixture holds them.
struct Fixture {
  std::filesystem::path sheet;
  std::vector<std::pair<std::string, std::string>> files;  // path in the base folder, bytes
};

// The program's fixture sheets (in its folder autotests/<group>/<Id>/), the
// fullest first (the most elements holding a value), then the largest; a
// sheet met in several fixtures once.
std::vector<Fixture> FixtureSheets(const std::string& id);

// A field a person types into or chooses from.
bool IsField(const plat::Control& c);
// A field that takes typing: an edit that is not read-only, a combo that
// is not a drop-down list.
bool TakesTyping(const plat::Control& c);
// The fields (1-based) of a grid's key a person types, in the order typed:
// both numbers of a pair, each part of a key worked out from several.
std::vector<int> KeyFields(const vemtra::GridProfile& p);
// The controls of a grid's key fields, where each takes typing (none: the
// key is not typed).
std::vector<int> KeyControls(const vemtra::CListGrid& g);
// A grid's list (not the label list beside a column grid, nor a plain list).
bool IsGrid(const plat::Control& c);
std::vector<int> IdsOf(const plat::Window& w, const std::function<bool(const plat::Control&)>& which);
// The button of a window with one of these captions ("OK", "ｷｬﾝｾﾙ"), 0 none.
int ButtonCaptioned(const plat::Window& w, std::initializer_list<const char*> captions);

// The dialogs a program's form reaches: for the form (resource 101) and
// each dialog, the buttons that open a dialog; the menu commands that do.
struct DialogMap {
  std::map<int, std::vector<int>> openers;  // window resource -> buttons
  std::vector<int> menuCommands;
};

// How a walk ends each dialog: all with Cancel, all with OK, or the dialogs
// opened from a dialog with OK and the form's with Cancel.
enum class DialogEnd { Cancel, Ok, InnerOk };

// The messages shown since `from`: " [number text]" each.
std::string Messages(const EscapeBackend& b, size_t from);

// A dialog's notice of rows it cannot show, which its OK drops.
bool TellsRowsLost(const std::string& text);

// One run of a program on a fixture, on a fresh drive map; `sheet`, when
// given, stands in the work folder in place of the fixture's sheet (an
// empty one: no sheet there, a new sheet).
class ProgramRun {
public:
  ProgramRun(const vemtra::ProgramModule& module, const vemtra::ProgramInfo& info, const Fixture& fixture,
             const std::string* sheet = nullptr);
  ~ProgramRun();

  bool Start();
  vemtra::CDataSheetApp& app() { return *app_; }
  EscapeBackend& backend() { return backend_; }
  // The sheet in the work folder.
  std::string Sheet() const;

  void Click(plat::Window& w, int id);
  // A click on a cell (0-based), as the scenario runner's `cell ... click`.
  void ClickCell(plat::Window& w, int id, int row, int col);
  // The focus through every field of the window, then away.
  void PassFocus(plat::Window& w);
  // The first text of each used row of each grid, then of each used column
  // (0-based row, column), by grid.
  std::vector<std::pair<int, std::pair<int, int>>> UsedCells(const plat::Window& w) const;
  // The key of a stored record typed into each keyed grid's key fields,
  // with blanks around it, and left: the record is shown, as a click shows it.
  void TypeStoredKeys(plat::Window& w);
  // Each used record of each grid clicked (a row, and a column of a column
  // grid), the focus passed through the fields after each; the radio
  // buttons already chosen clicked again.
  void Look(plat::Window& w);
  // A blank typed at the end of every field a person types into, as it
  // stands after the window's start (no grid record clicked), and again
  // after each used record of each grid is shown by a click: the record
  // takes what its fields hold as they are left.
  void TypeTrailingBlanks(plat::Window& w);

  // Presses each push button of the form but OK and Cancel, and each menu
  // command but exit; every dialog met does the same with its own buttons
  // (once per dialog resource) and is cancelled.
  DialogMap FindDialogs();

  // Does `inWindow` in the form (when `inForm`), then opens each dialog the
  // map names, does it there, opens that dialog's own dialogs, and ends it
  // with Cancel (or OK; Cancel for the form buttons `cancelled` names).
  // `told` gets each message the dialog's Cancel (or OK) showed; with
  // DialogEnd::Ok also the first form button (or command) after whose
  // dialog the form's Cancel would ask (answered No).
  using InWindow = std::function<void(plat::Window&)>;
  void WalkDialogs(const DialogMap& map, std::vector<std::string>& told, DialogEnd end, const InWindow& inWindow,
                   bool inForm = true, const std::function<bool(int button)>& cancelled = {});
  // WalkDialogs looking at each window (Look), the dialogs whose OK after
  // looking makes a change of its own cancelled (OkMakesAChange).
  void LookEverywhere(const DialogMap& map, std::vector<std::string>& told, DialogEnd end = DialogEnd::Cancel);

private:
  static constexpr int kDeepest = 4;  // dialogs opened from dialogs

  std::string BaseFolder() const;
  std::string WorkFolder() const;
  void PressEach(plat::Window& w, const std::function<bool()>& done, const int& shown, std::vector<int>& openers);

  TempDrives drives_;
  EscapeBackend backend_;
  const vemtra::ProgramModule& module_;
  const vemtra::ProgramInfo& info_;
  std::unique_ptr<vemtra::CDataSheetApp> app_;
};

// The form buttons whose dialog's OK after looking makes a change of its
// own on the fixture sheets (a walk cancels them in place of their OK).
bool OkMakesAChange(const std::string& programId, int button);

// The fixture a walk takes for program `id`: the fullest sheet whose
// start-up says nothing and none of whose dialogs tells rows it cannot show
// (its OK drops them on purpose), else the fullest; and the dialogs its
// form reaches on it. Module and info null: no such program; an empty
// sheet path: no fixture sheet.
struct WalkFixture {
  const vemtra::ProgramModule* module = nullptr;
  const vemtra::ProgramInfo* info = nullptr;
  Fixture fixture;
  DialogMap dialogs;
};
WalkFixture QuietFixture(const std::string& id);

}  // namespace testing_support
