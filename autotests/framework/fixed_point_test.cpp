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
//  - a dialog OKed with one value changed (a "9" typed at the end of a
//    field of a record it shows; on a new sheet, an entry of "9"s added)
//    that OK then writes makes the Cancel of the window that opened it ask
//    first: the form's for a dialog of the form, the dialog's for a dialog
//    of a dialog; so on the sheet written and on a new sheet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_walk.h"

using namespace vemtra;
using namespace testing_support;

namespace {

// Types a text into a field as a person does; the field left after.
void TypeInto(plat::Window& dlg, int id, const std::string& text) {
  if (dlg.ended()) return;
  dlg.setFocus(id);
  if (dlg.focusId() == id) dlg.typeText(id, text);
}

// One change in a dialog: its first record shown (where it has a grid),
// then "9" typed at the end of its last field that holds a text (or into
// its first field when none does); with no record to show, "9" typed into
// every empty field and the entry added (its "追加").
void ChangeOneValue(ProgramRun& run, plat::Window& dlg) {
  const auto cells = run.UsedCells(dlg);
  const std::vector<int> fields = IdsOf(dlg, TakesTyping);
  if (cells.empty()) {
    const int add = ButtonCaptioned(dlg, {"追加"});
    for (int id : fields)
      if (add > 0 && dlg.find(id)->text.empty()) TypeInto(dlg, id, "9");
    if (add > 0 && !dlg.ended()) {
      run.Click(dlg, add);
      return;
    }
  } else {
    run.ClickCell(dlg, cells.front().first, cells.front().second.first, cells.front().second.second);
  }
  int target = 0;
  for (int id : fields)
    if (!dlg.find(id)->text.empty()) target = id;
  if (target == 0 && !fields.empty()) target = fields.front();
  if (target == 0) return;
  TypeInto(dlg, target, dlg.find(target)->text + "9");
  if (!dlg.ended()) dlg.setFocus(0);
}

// Every field of the form that holds a text emptied, no record shown.
void ClearFields(plat::Window& form) {
  for (int id : IdsOf(form, TakesTyping)) {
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

  // Each dialog of the form, and each dialog such a dialog opens, OKed
  // with one value changed, on the sheet written and on a new sheet: where
  // OK then writes the change, the Cancel of the window that opened the
  // dialog asked first (answered No, which keeps everything, before that
  // window's OK).
  std::string fresh;
  {
    const std::string none;
    ProgramRun run(*module, *info, walk.fixture, &none);
    ASSERT_TRUE(run.Start());
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    fresh = run.Sheet();
  }
  const auto openers = walk.dialogs.openers.find(101);
  if (openers == walk.dialogs.openers.end()) return;
  for (const std::string* sheet : {&first, &fresh}) {
    SCOPED_TRACE(sheet == &first ? "on the sheet written" : "on a new sheet");
    const std::string start = sheet == &first ? first : std::string();
    for (int button : openers->second) {
      size_t innerButtons = 0;
      for (int inner = -1; inner < static_cast<int>(innerButtons); ++inner) {
        SCOPED_TRACE("button " + std::to_string(button) +
                     (inner < 0 ? "" : ", its button " + std::to_string(inner + 1)));
        ProgramRun run(*module, *info, walk.fixture, &start);
        ASSERT_TRUE(run.Start());
        int depth = 0;
        bool asked = false;
        // Whether a Cancel asks (its question answered No).
        const auto cancelAsks = [&run](const std::function<void()>& cancel) {
          const size_t before = run.backend().messages.size();
          cancel();
          return run.backend().messages.size() > before;
        };
        run.backend().setPump([&](const std::function<bool()>& done) {
          plat::Window& dlg = *run.backend().top();
          const auto at = walk.dialogs.openers.find(dlg.resourceId());
          const size_t buttons = at == walk.dialogs.openers.end() ? 0 : at->second.size();
          ++depth;
          if (depth == 1 && inner < 0) innerButtons = buttons;
          if (depth == 1 && inner >= 0) {
            if (static_cast<size_t>(inner) < buttons) {
              run.Click(dlg, at->second[static_cast<size_t>(inner)]);
              if (!done()) asked = cancelAsks([&dlg] { dlg.notify(plat::IDCANCEL, plat::Notify::Click); });
            }
          } else if (depth == (inner < 0 ? 1 : 2)) {
            ChangeOneValue(run, dlg);
          }
          if (depth <= 2 && !done()) dlg.pressButton(plat::IDOK);
          if (!done()) dlg.notify(plat::IDCANCEL, plat::Notify::Click);
          --depth;
        });
        CDataSheetView& form = *run.app().view();
        run.Click(form, button);
        if (!run.app().running()) continue;
        if (inner < 0) asked = cancelAsks([&form] { form.QueryCancel(); });
        run.Click(form, ButtonCaptioned(form, {"OK"}));
        if (run.app().running()) continue;  // OK stopped at a question about the change
        const std::string written = run.Sheet();
        if (written != *sheet) {
          EXPECT_TRUE(asked) << "a change OK writes, and Cancel asked nothing: "
                             << firstDifference(*sheet, written, "unchanged", "changed");
        }
      }
    }
  }
}

// Every program of the tree.
INSTANTIATE_TEST_SUITE_P(EveryProgram, FixedPoint, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
