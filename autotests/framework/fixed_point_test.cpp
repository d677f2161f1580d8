// A saved sheet is a fixed point from its first OK. Every program, started
// on the fixture of the look-only walk: a blank typed at the end of every
// field of the form and of each dialog it reaches (and of each record of
// their grids, shown by a click, which takes what its fields hold), each
// dialog OKed, then OK writes a sheet. Started again on that sheet:
//  - OK writes it again, byte for byte (and so it does after every field
//    of the form was cleared: a default is a new sheet's);
//  - every dialog opened with no record shown, its own dialogs too, and
//    OKed unchanged asks nothing, nor does the form's Cancel, and OK
//    writes the sheet byte for byte (and so with the dialogs of a dialog
//    OKed unchanged and that dialog cancelled);
//  - a dialog of the form OKed with one value changed (a blank-free "9"
//    typed at the end of a field of a record it shows) that OK then writes
//    makes the form's Cancel ask first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_walk.h"

using namespace vemtra;
using namespace testing_support;

namespace {

// A field that takes typing, shown.
bool Typable(const plat::Control& c) {
  return IsField(c) && (c.kind == plat::ControlKind::Edit || c.comboStyle != plat::ComboStyle::DropDownList);
}

// One change in a dialog: its first record shown (where it has a grid),
// then "9" typed at the end of its last field that holds a text (or into
// its first field when none does), and the field left.
void ChangeOneValue(ProgramRun& run, plat::Window& dlg) {
  const auto cells = run.UsedCells(dlg);
  if (!cells.empty()) run.ClickCell(dlg, cells.front().first, cells.front().second.first, cells.front().second.second);
  const std::vector<int> fields = IdsOf(dlg, Typable);
  int target = 0;
  for (int id : fields)
    if (!dlg.find(id)->text.empty()) target = id;
  if (target == 0 && !fields.empty()) target = fields.front();
  if (target == 0 || dlg.ended()) return;
  dlg.setFocus(target);
  if (dlg.focusId() == target) dlg.typeText(target, dlg.find(target)->text + "9");
  if (!dlg.ended()) dlg.setFocus(0);
}

// Every field of the form that holds a text emptied, no record shown.
void ClearFields(plat::Window& form) {
  for (int id : IdsOf(form, Typable)) {
    if (form.ended() || form.find(id)->text.empty()) continue;
    form.setFocus(id);
    if (form.focusId() == id) form.typeText(id, "");
  }
  if (!form.ended()) form.setFocus(0);
}

class FixedPoint : public testing::TestWithParam<std::string> {};

TEST_P(FixedPoint, ASheetWrittenIsWrittenAgainAsItWasRead) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  ASSERT_FALSE(walk.fixture.sheet.empty()) << "no fixture sheet " << GetParam() << ".tmp";
  const ProgramModule* module = walk.module;
  const ProgramInfo* info = walk.info;
  SCOPED_TRACE(walk.fixture.sheet.string());

  // The first OK, after the blanks.
  std::string first;
  {
    ProgramRun run(*module, *info, walk.fixture);
    ASSERT_TRUE(run.Start());
    std::vector<std::string> told;
    run.WalkDialogs(walk.dialogs, told, DialogEnd::Ok, [&run](plat::Window& w) { run.TypeTrailingBlanks(w); });
    ASSERT_TRUE(run.app().running()) << "typing closed the program";
    const size_t before = run.backend().messages.size();
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    ASSERT_FALSE(run.app().running()) << "OK after the blanks did not close the program:"
                                      << Messages(run.backend(), before);
    first = run.Sheet();
  }

  // Started again on it: OK asks nothing and writes it as it was.
  const auto reopenedOk = [&](const std::string& sheet, const char* what) {
    ProgramRun run(*module, *info, walk.fixture, &sheet);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(Messages(run.backend(), 0), "") << "the start-up on the sheet written told (" << what << ")";
    const size_t before = run.backend().messages.size();
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    ASSERT_FALSE(run.app().running()) << "OK did not close the program (" << what << ")";
    EXPECT_EQ(Messages(run.backend(), before), "") << "OK on the sheet written asked or told (" << what << ")";
    const std::string again = run.Sheet();
    EXPECT_TRUE(again == sheet) << what << ": " << firstDifference(sheet, again, "first OK", "OK after reopening");
  };
  std::string cleared;
  {
    ProgramRun run(*module, *info, walk.fixture);
    ASSERT_TRUE(run.Start());
    ClearFields(*run.app().view());
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    ASSERT_FALSE(run.app().running()) << "OK after clearing the fields did not close the program";
    cleared = run.Sheet();
  }
  reopenedOk(cleared, "fields cleared");
  reopenedOk(first, "blanks typed");

  // Every dialog OKed unchanged, no record shown (or only those a dialog
  // opens, that dialog then cancelled): nothing asked, nothing changed.
  for (const DialogEnd end : {DialogEnd::Ok, DialogEnd::InnerOk}) {
    SCOPED_TRACE(end == DialogEnd::Ok ? "each dialog OKed" : "each dialog of a dialog OKed, the form's cancelled");
    ProgramRun run(*module, *info, walk.fixture, &first);
    ASSERT_TRUE(run.Start());
    std::vector<std::string> told;
    run.WalkDialogs(walk.dialogs, told, end, {}, false);
    for (const std::string& t : told) ADD_FAILURE() << "reopened: " << t;
    ASSERT_TRUE(run.app().running());
    CDataSheetView& form = *run.app().view();
    size_t before = run.backend().messages.size();
    form.QueryCancel();
    EXPECT_EQ(Messages(run.backend(), before), "") << "Cancel asked after every dialog OKed unchanged";
    before = run.backend().messages.size();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    EXPECT_EQ(Messages(run.backend(), before), "") << "OK asked or told after every dialog OKed unchanged";
    EXPECT_FALSE(run.app().running()) << "OK did not close the program";
    const std::string again = run.Sheet();
    EXPECT_TRUE(again == first) << firstDifference(first, again, "first OK", "dialogs OKed unchanged");
  }

  // Each dialog of the form OKed with one value changed.
  const auto openers = walk.dialogs.openers.find(101);
  if (openers == walk.dialogs.openers.end()) return;
  for (int button : openers->second) {
    SCOPED_TRACE("button " + std::to_string(button));
    ProgramRun run(*module, *info, walk.fixture, &first);
    ASSERT_TRUE(run.Start());
    int depth = 0;
    run.backend().setPump([&](const std::function<bool()>& done) {
      plat::Window& dlg = *run.backend().top();
      if (++depth == 1) {
        ChangeOneValue(run, dlg);
        if (!done()) dlg.pressButton(plat::IDOK);
      }
      if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
      --depth;
    });
    CDataSheetView& form = *run.app().view();
    run.Click(form, button);
    if (!run.app().running()) continue;
    const size_t before = run.backend().messages.size();
    form.QueryCancel();
    const bool asked = run.backend().messages.size() > before;
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    if (run.app().running()) continue;  // OK stopped at a question about the change
    const std::string written = run.Sheet();
    if (written != first) {
      EXPECT_TRUE(asked) << "a change OK writes, and Cancel asked nothing: "
                         << firstDifference(first, written, "unchanged", "changed");
    }
  }
}

// Every program of the tree.
INSTANTIATE_TEST_SUITE_P(EveryProgram, FixedPoint, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
