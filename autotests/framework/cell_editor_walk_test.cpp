// Enter walks the cell editor across a row of every row grid, whatever the
// grid's width: every program, started on its largest fixture sheet, in
// the grids of the form and of the dialogs its buttons open (and theirs).
// From the first cell of row 1 that opens, each Enter brings the editor to
// the row's next cell that opens (an editable column, a cell that holds a
// value of the sheet), its column scrolled into view: the editor stands
// over that cell, whole inside the list, with the focus. No Enter presses
// a button; Enter is "Windows標準", where a key the editor leaves would
// press the default one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/grid/list_grid.h"
#include "support/person_hand.h"
#include "support/sheet_walk.h"
#include "support/test_support.h"
#include "tools/screenshots/tour_buttons.h"

using namespace vemtra;
namespace fs = std::filesystem;

namespace {

using testing_support::shownToPerson;

constexpr int kDeepest = 2;  // the form's dialogs and the dialogs they open

plat::KeyEvent Key(int key) {
  plat::KeyEvent k;
  k.key = key;
  return k;
}

// The fields of row 1 whose cells open in the editor, in the row's order.
std::vector<int> OpeningFields(const CListGrid& g) {
  std::vector<int> fields;
  const GridProfile& p = g.profile();
  for (int f = 1; f <= p.fields; ++f)
    if (p.column(f).editKind != 0 && g.ListColumnOf(f) >= 0 && (!g.hooks.cellHasPlace || g.hooks.cellHasPlace(1, f)))
      fields.push_back(f);
  return fields;
}

class EditorWalk {
public:
  EditorWalk(CDataSheetApp& app, plat::Backend& backend) : app_(app), backend_(backend) {}

  std::vector<std::string> failures;
  int grids = 0;

  void WalkGrids(plat::Window& w) {
    for (CListGrid* g : CListGrid::GridsOf(w)) {
      const plat::Control* list = w.find(g->profile().listId);
      if (!g->rowShape() || !list || !shownToPerson(*list) || !g->editor()) continue;
      const std::vector<int> fields = OpeningFields(*g);
      if (fields.size() < 2) continue;
      WalkRow(w, *g, fields);
      if (w.ended()) return;
    }
  }

  // The form's buttons, each dialog one opens walked, then closed.
  void WalkEverywhere(plat::HeadlessBackend& backend) {
    int depth = 0;
    backend.setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *backend.top();
      if (++depth <= kDeepest) {
        WalkGrids(dlg);
        if (depth < kDeepest)
          for (int id : TourButtons(dlg))
            if (!done()) testing_support::clickAsPerson(backend_, dlg, id);
      }
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      if (!done()) dlg.notify(plat::IDOK, plat::Notify::Click);
      --depth;
    });
    plat::Window& form = *app_.view();
    WalkGrids(form);
    for (int id : TourButtons(form))
      if (app_.running()) testing_support::clickAsPerson(backend_, form, id);
  }

private:
  void WalkRow(plat::Window& w, CListGrid& g, const std::vector<int>& fields) {
    const int listId = g.profile().listId;
    const std::string where = w.caption + " (" + std::to_string(w.resourceId()) + ") grid " + std::to_string(listId);
    ++grids;
    testing_support::dblClickCellAsPerson(backend_, w, listId, 0, g.ListColumnOf(fields.front()));
    if (!Editing(w, g)) return;  // a row that does not open (a record of its own kind)
    for (size_t i = 1; i < fields.size(); ++i) {
      app_.PressKey(Key(plat::vk::Return));
      const std::string at = where + ": Enter towards field " + std::to_string(fields[i]) + " (\"" +
                             g.profile().column(fields[i]).header + "\")";
      if (w.ended()) {
        failures.push_back(at + " closed the window");
        return;
      }
      if (!Editing(w, g)) {
        failures.push_back(at + ": the editor is gone");
        break;
      }
      if (g.state().currentColumn != fields[i]) {
        failures.push_back(at + ": the editor is on field " + std::to_string(g.state().currentColumn));
        break;
      }
      const plat::Control& list = g.list();
      const plat::Rect cell = list.cellRect(0, g.ListColumnOf(fields[i]));
      const plat::Rect& ed = g.editor()->rect;
      if (ed.left != cell.left + 3 || cell.left < list.rect.left || ed.right > list.rect.right) {
        failures.push_back(at + ": the editor stands at x " + std::to_string(ed.left) + " to " +
                           std::to_string(ed.right) + ", its cell at " + std::to_string(cell.left) + " to " +
                           std::to_string(cell.right) + ", the list at " + std::to_string(list.rect.left) + " to " +
                           std::to_string(list.rect.right));
        break;
      }
    }
    if (!w.ended() && g.state().editing == 1) app_.PressKey(Key(plat::vk::Escape));
  }

  static bool Editing(const plat::Window& w, const CListGrid& g) {
    return g.state().editing == 1 && g.editor()->visible && w.focusId() == g.profile().editorId;
  }

  CDataSheetApp& app_;
  plat::Backend& backend_;
};

class CellEditorWalk : public testing::TestWithParam<std::string> {};

TEST_P(CellEditorWalk, EnterBringsTheEditorToEachCellOfTheRow) {
  const std::string& id = GetParam();
  const ProgramModule* module = findModule(id);
  const ProgramInfo* info = findProgram(id);
  ASSERT_TRUE(module && info) << id << " is not registered";
  const std::vector<fs::path> sheets = testing_support::fixtureSheetsLargestFirst(id, true);
  ASSERT_FALSE(sheets.empty()) << "no fixture sheet " << id << ".tmp";
  const fs::path& sheet = sheets.front();
  SCOPED_TRACE(sheet.string());
  std::vector<std::string> failures;
  int grids = 0;
  testing_support::startOnSheetAndOk(
      *module, *info, testing_support::baseFolderFiles(sheet), testing_support::readHostFile(sheet.string()), {},
      [&](CDataSheetApp& app, plat::HeadlessBackend& backend) {
        CurrentRun().g_nEnterKeyAction = 0;  // "Windows標準"
        EditorWalk walk(app, backend);
        walk.WalkEverywhere(backend);
        failures = walk.failures;
        grids = walk.grids;
        backend.setPump({});
      });
  for (const std::string& f : failures) ADD_FAILURE() << id << " " << f;
  RecordProperty("row_grids", grids);
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, CellEditorWalk, testing::ValuesIn(testing_support::programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
