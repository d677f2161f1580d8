// Every value a program's form declares (framework/grid/computed_values.h)
// follows its inputs whichever way a person changes them, and looking keeps
// what a sheet stores. Each program, on its fullest fixture sheet that
// starts quietly:
// - looking: the calculations a check box turns on turned on, every
//   declared value made to disagree with its inputs, as a sheet may store
//   it, then each used record of each grid clicked, the focus passed
//   through its entry fields and the cells of its inputs that hold a text
//   opened in place and left as they were: OK writes what OK writes
//   straight away, byte for byte;
// - following: the calculations a check box turns on turned on; for each
//   value, each input of the first used record changed in its entry field
//   (left by Tab, and by a click elsewhere) and in its cell, each field of
//   the form every record depends on and each setting of the entry typed
//   and left: the value in the entry field and in the record is its
//   working-out from the inputs as they then stand.
// The values of the dialogs are followed by their programs' scenarios;
// looking in a dialog is walked here too (ComputedValuesDialogWalk): each
// dialog the form reaches that declares values, on the fixture of the
// look-only walk, looked at the same way before its OK, leaves the sheet
// and the messages of a run that only OKs it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/text/text_helpers.h"
#include "framework/view/data_sheet_view.h"
#include "support/person_hand.h"
#include "support/program_walk.h"
#include "support/sheet_walk.h"

using namespace vemtra;

namespace {

using testing_support::clickAsPerson;
using testing_support::clickCellAsPerson;
using testing_support::dblClickCellAsPerson;
using testing_support::firstDifference;
using testing_support::programFolderIds;
using testing_support::shownToPerson;

bool Typable(const plat::Window& w, int id) {
  const plat::Control* c = w.find(id);
  return c && testing_support::TakesTyping(*c);
}

// Another text for an input: a number one more, else a number.
std::string Changed(const std::string& text) {
  if (!StartsLikeNumber(text)) return "1";
  char out[32];
  std::snprintf(out, sizeof out, "%g", std::atof(text.c_str()) + 1);
  return out;
}

bool On(const ComputedValue& v) { return !v.when || v.when(); }

int FirstUsedRecord(const CListGrid& g) {
  for (int r = 1, last = g.LastUsedRecord(); r <= last; ++r)
    if (g.IsRecordUsed(r)) return r;
  return 0;
}

// The list's cell (0-based) of a record's field.
std::pair<int, int> CellOf(const CListGrid& g, int record, int field) {
  return g.rowShape() ? std::pair{record - 1, g.ListColumnOf(field)} : std::pair{field - 1, record - 1};
}

void ShowRecord(plat::Backend& backend, CListGrid& g, int record) {
  const auto [row, col] = CellOf(g, record, 1);
  clickCellAsPerson(backend, g.holder(), g.profile().listId, row, std::max(col, 0));
}

// Every value made to disagree with its inputs, as a stored sheet may hold it.
void StoreDisagreeing(plat::Window& view) {
  ComputedValues* computed = ComputedValues::Of(view);
  if (!computed) return;
  for (const ComputedValue& v : computed->values()) {
    if (v.grid) {
      for (int r = 1, last = v.grid->LastUsedRecord(); r <= last; ++r)
        if (v.grid->IsRecordUsed(r)) v.grid->SetField(r, v.field, "999");
    } else {
      view.setTextSilently(v.control, "999");
    }
  }
  computed->Start();
}

// A click on every used record of every grid, and a focus pass through the
// entry fields after each; with `cells`, each cell of the record that an
// input of a value of records stands in and that holds a text opened in
// place and left as it was, too.
void LookEverywhere(plat::Window& view, plat::Backend& backend, bool cells = false) {
  const ComputedValues* computed = ComputedValues::Of(view);
  for (CListGrid* g : CListGrid::GridsOf(view)) {
    for (int r = 1, last = g->LastUsedRecord(); r <= last; ++r) {
      if (view.ended()) return;
      if (!g->IsRecordUsed(r) || r > g->profile().records) continue;
      ShowRecord(backend, *g, r);
      for (const auto& c : g->profile().columns)
        if (c.controlId > 0 && Typable(view, c.controlId)) view.setFocus(c.controlId);
      view.setFocus(0);
      if (!cells || !computed) continue;
      for (const ComputedValue& v : computed->values())
        for (const ComputedInput& in : v.inputs) {
          if (v.grid != g || in.kind != ComputedInput::Kind::Field || g->Field(r, in.id).empty()) continue;
          const auto [row, col] = CellOf(*g, r, in.id);
          if (col < 0 || view.ended()) continue;
          dblClickCellAsPerson(backend, view, g->profile().listId, row, col);
          clickCellAsPerson(backend, view, g->profile().listId, row, col);  // the editing ends
          view.setFocus(0);
        }
    }
  }
}

// Check boxes that turn a calculation on are turned on.
void TurnCalculationsOn(plat::Window& view, ComputedValues& computed) {
  for (const auto& c : view.controls()) {
    if (c->kind != plat::ControlKind::CheckBox || !shownToPerson(*c)) continue;
    int off = 0;
    for (const ComputedValue& v : computed.values()) off += On(v) ? 0 : 1;
    if (off == 0) return;
    clickAsPerson(plat::Backend::current(), view, c->id);
    int offNow = 0;
    for (const ComputedValue& v : computed.values()) offNow += On(v) ? 0 : 1;
    if (offNow >= off) clickAsPerson(plat::Backend::current(), view, c->id);  // not one of them
  }
}

struct Walk {
  CDataSheetView& view;
  plat::Backend& backend;
  ComputedValues& computed;
  std::vector<std::string>& failures;
  int checks = 0;

  // The value `k` where it stands (record 0: the entry field) is its
  // working-out, or nothing can be worked out.
  void Expect(size_t k, int record, const std::string& path) {
    const ComputedValue& v = computed.values()[k];
    if (!On(v)) return;
    std::string held;
    if (!v.grid) {
      held = view.getText(v.control);
    } else if (record == 0) {
      const int id = v.grid->profile().column(v.field).controlId;
      if (id <= 0) return;
      held = view.getText(id);
    } else {
      held = v.grid->Field(record, v.field);
    }
    const std::string worked = computed.WorkedOut(k, v.grid ? record : -1);
    ++checks;
    if (!worked.empty() && held != worked)
      failures.push_back("value " + std::to_string(k) + " (" +
                         (v.grid ? "field " + std::to_string(v.field) : "control " + std::to_string(v.control)) +
                         "), " + path + ": holds \"" + held + "\", worked out \"" + worked + "\"");
  }

  void FollowRecordInput(size_t k, int record, int field) {
    CListGrid& g = *computed.values()[k].grid;
    const int id = g.profile().column(field).controlId;
    const bool key = g.profile().keyKind != KeyKind::None && field == g.profile().keyField;
    const std::string name = "field " + std::to_string(field);
    if (id > 0 && !key) {
      // In the entry field, left by Tab ...
      ShowRecord(backend, g, record);
      if (Typable(view, id)) {
        view.setFocus(id);
        view.typeText(id, Changed(view.getText(id)));
        view.pressKey(plat::KeyEvent::virtualKey(plat::vk::Tab));
        Expect(k, 0, name + " typed, Tab");
        Expect(k, record, name + " typed, Tab");
        // ... and by a click elsewhere.
        view.setFocus(id);
        view.typeText(id, Changed(view.getText(id)));
        ShowRecord(backend, g, record);
        Expect(k, record, name + " typed, a click on the grid");
      }
    }
    // In its cell.
    if (g.profile().column(field).editKind > 0 || !g.rowShape()) {
      const auto [row, col] = CellOf(g, record, field);
      if (col < 0) return;
      dblClickCellAsPerson(backend, view, g.profile().listId, row, col);
      if (view.focusId() == g.profile().editorId) {
        view.typeText(g.profile().editorId, Changed(g.Field(record, field)));
        view.setFocus(g.profile().listId);
        view.setFocus(0);
        Expect(k, record, name + " edited in its cell");
      }
    }
  }

  void FollowControlInput(size_t k, int record, int id) {
    if (!Typable(view, id)) return;
    const ComputedValue& v = computed.values()[k];
    view.setFocus(id);
    view.typeText(id, Changed(view.getText(id)));
    if (v.grid) {
      ShowRecord(backend, *v.grid, record);  // a click elsewhere
      for (int r = 1, last = v.grid->LastUsedRecord(); r <= last; ++r)
        if (v.grid->IsRecordUsed(r)) Expect(k, r, "control " + std::to_string(id) + " typed");
    } else {
      view.setFocus(0);
      Expect(k, -1, "control " + std::to_string(id) + " typed");
    }
  }

  // A setting for what is entered: the entry's value follows it.
  void FollowSetting(size_t k, int id) {
    if (!Typable(view, id)) return;
    view.setFocus(id);
    view.typeText(id, Changed(view.getText(id)));
    view.pressKey(plat::KeyEvent::virtualKey(plat::vk::Tab));
    Expect(k, 0, "setting " + std::to_string(id) + " typed, Tab");
  }

  void Run() {
    for (size_t k = 0; k < computed.values().size(); ++k) {
      const ComputedValue& v = computed.values()[k];
      if (!On(v)) continue;
      const int record = v.grid ? FirstUsedRecord(*v.grid) : -1;
      if (v.grid && record == 0) continue;
      for (const ComputedInput& in : v.inputs) {
        if (!view.find(v.grid ? v.grid->profile().listId : v.control)) break;
        if (in.kind == ComputedInput::Kind::Field) FollowRecordInput(k, record, in.id);
        if (in.kind == ComputedInput::Kind::Control) FollowControlInput(k, record, in.id);
        if (in.kind == ComputedInput::Kind::Setting) FollowSetting(k, in.id);
      }
    }
  }
};

TEST(ComputedValuesWalk, EveryDeclaredValueFollowsItsInputsAndLookingKeepsIt) {
  int programs = 0;
  for (const testing_support::WholeFixture& f : testing_support::largestWholeFixtures("/dev/shm")) {
    SCOPED_TRACE(f.info.id);
    bool declared = false;
    // Looking keeps values that disagree with their inputs.
    const testing_support::SheetRun stored = testing_support::startOnSheetAndOk(
        *f.module, f.info, f.folder, f.bytes, "/dev/shm", [&declared](CDataSheetApp& app, plat::HeadlessBackend&) {
          ComputedValues* computed = ComputedValues::Of(*app.view());
          declared = computed && !computed->values().empty();
          if (!declared) return;
          TurnCalculationsOn(*app.view(), *computed);
          StoreDisagreeing(*app.view());
        });
    if (!declared) continue;
    ++programs;
    const testing_support::SheetRun looked = testing_support::startOnSheetAndOk(
        *f.module, f.info, f.folder, f.bytes, "/dev/shm", [](CDataSheetApp& app, plat::HeadlessBackend& backend) {
          TurnCalculationsOn(*app.view(), *ComputedValues::Of(*app.view()));
          StoreDisagreeing(*app.view());
          LookEverywhere(*app.view(), backend, true);
        });
    EXPECT_TRUE(looked.closed);
    EXPECT_EQ(looked.sheet, stored.sheet) << "looking rewrote a stored value";

    // Each value follows its inputs.
    std::vector<std::string> failures;
    int checks = 0;
    testing_support::startOnSheetAndOk(*f.module, f.info, f.folder, f.bytes, "/dev/shm",
                                       [&failures, &checks](CDataSheetApp& app, plat::HeadlessBackend& backend) {
                                         CDataSheetView& view = *app.view();
                                         ComputedValues& computed = *ComputedValues::Of(view);
                                         TurnCalculationsOn(view, computed);
                                         Walk walk{view, backend, computed, failures};
                                         walk.Run();
                                         checks = walk.checks;
                                       });
    for (const std::string& failure : failures) ADD_FAILURE() << failure;
    EXPECT_GT(checks, 0) << "no declared value was followed";
  }
  EXPECT_GT(programs, 0);
}

// One run of the dialog walk: every dialog the form reaches opened (the
// form and a dialog without values first show their first used record, so
// that the dialogs they open show that record's values), each dialog that declares
// values with its calculations on and every value made to disagree with
// its inputs, and with `look` then looked at everywhere; each dialog OKed,
// then the form. What the run wrote and told; whether a dialog declares
// values.
struct DialogRun {
  std::string sheet;
  std::vector<std::string> told;
  bool declared = false;
};

DialogRun WalkDialogValues(const testing_support::WalkFixture& walk, bool look) {
  using testing_support::ProgramRun;
  DialogRun out;
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  if (!run.Start()) return out;
  run.WalkDialogs(
      walk.dialogs, out.told, testing_support::DialogEnd::Ok,
      [&](plat::Window& w) {
        ComputedValues* computed = ComputedValues::Of(w);
        if (&w == run.app().view() || !computed || computed->values().empty()) {
          for (CListGrid* g : CListGrid::GridsOf(w))
            if (const int r = FirstUsedRecord(*g); r >= 1 && r <= g->profile().records && !w.ended())
              ShowRecord(run.backend(), *g, r);
          return;
        }
        out.declared = true;
        TurnCalculationsOn(w, *computed);
        StoreDisagreeing(w);
        if (look) LookEverywhere(w, run.backend(), true);
      });
  if (!run.app().running()) return out;
  plat::Window& form = *run.app().view();
  const size_t before = run.backend().messages.size();
  run.Click(form, testing_support::ButtonCaptioned(form, {"OK"}));
  out.told.push_back("form OK:" + testing_support::Messages(run.backend(), before));
  out.sheet = run.Sheet();
  return out;
}

class ComputedValuesDialogWalk : public testing::TestWithParam<std::string> {};

TEST_P(ComputedValuesDialogWalk, LookingInADialogRewritesNoValue) {
  const testing_support::WalkFixture walk = testing_support::QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  if (walk.fixture.sheet.empty()) GTEST_SKIP() << "no fixture sheet";
  SCOPED_TRACE(walk.fixture.sheet.string());
  const DialogRun plain = WalkDialogValues(walk, false);
  if (!plain.declared) return;  // no dialog of the program declares a value
  const DialogRun looked = WalkDialogValues(walk, true);
  EXPECT_EQ(looked.told, plain.told) << "looking told or asked";
  EXPECT_TRUE(looked.sheet == plain.sheet)
      << "looking rewrote a value: " << firstDifference(plain.sheet, looked.sheet, "dialogs OKed", "looked at first");
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, ComputedValuesDialogWalk, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
