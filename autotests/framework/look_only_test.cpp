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
// was, and its OK writes the plain sheet. On a new sheet, which lacks
// every section a dialog edits, a dialog OKed with nothing typed adds
// nothing either.
//
// Which buttons open a dialog is found first, in a run of its own, the way
// the screenshot tour finds them (every push button pressed), so that the
// look-only runs press no button that changes anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_walk.h"

using namespace vemtra;
using namespace testing_support;

namespace {

class LookOnly : public testing::TestWithParam<std::string> {};

// The sheet a plain start and OK write, and what the OK told.
void PlainOk(const WalkFixture& walk, std::string& plain, std::string& plainTold) {
  ProgramRun run(*walk.module, *walk.info, walk.fixture);
  ASSERT_TRUE(run.Start());
  const size_t before = run.backend().messages.size();
  plat::Window& form = *run.app().view();
  run.Click(form, ButtonCaptioned(form, {"OK"}));
  ASSERT_FALSE(run.app().running()) << "a plain OK did not close the program";
  plain = run.Sheet();
  plainTold = Messages(run.backend(), before);
}

TEST_P(LookOnly, CancelAsksNothingAndOkWritesThePlainSheet) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  ASSERT_FALSE(walk.fixture.sheet.empty()) << "no fixture sheet " << GetParam() << ".tmp";
  const ProgramModule* module = walk.module;
  const ProgramInfo* info = walk.info;
  const Fixture* fixture = &walk.fixture;
  const DialogMap& dialogs = walk.dialogs;
  SCOPED_TRACE(fixture->sheet.string());

  std::string plain, plainTold;
  ASSERT_NO_FATAL_FAILURE(PlainOk(walk, plain, plainTold));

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
      EXPECT_TRUE(written == plain) << firstDifference(plain, written, "plain OK", "after looking");
    }
  }
}

// A stored key typed (with blanks around it) into each keyed grid as its
// window opens shows its record, and is looking too: each dialog's Cancel,
// then the form's, asks nothing. With each dialog OKed instead, the form's
// Cancel asks nothing after any of them, and its OK writes the plain sheet.
TEST_P(LookOnly, AStoredKeyTypedIsLookingToo) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  ASSERT_FALSE(walk.fixture.sheet.empty()) << "no fixture sheet " << GetParam() << ".tmp";
  SCOPED_TRACE(walk.fixture.sheet.string());
  std::string plain, plainTold;
  ASSERT_NO_FATAL_FAILURE(PlainOk(walk, plain, plainTold));
  for (const DialogEnd end : {DialogEnd::Cancel, DialogEnd::Ok}) {
    SCOPED_TRACE(end == DialogEnd::Ok ? "each dialog OKed" : "each dialog cancelled");
    ProgramRun run(*walk.module, *walk.info, walk.fixture);
    ASSERT_TRUE(run.Start());
    const std::string started = run.Sheet();
    std::vector<std::string> told;
    run.WalkDialogs(
        walk.dialogs, told, end, [&run](plat::Window& w) { run.TypeStoredKeys(w); }, true,
        [&walk](int button) { return OkMakesAChange(walk.info->id, button); });
    for (const std::string& t : told) ADD_FAILURE() << t;
    ASSERT_TRUE(run.app().running()) << "looking closed the program";
    const size_t before = run.backend().messages.size();
    plat::Window& form = *run.app().view();
    if (end == DialogEnd::Cancel) {
      run.Click(form, ButtonCaptioned(form, {"ｷｬﾝｾﾙ", "キャンセル"}));
      EXPECT_EQ(run.backend().messages.size(), before) << "Cancel asked:" << Messages(run.backend(), before);
      EXPECT_TRUE(run.Sheet() == started) << "Cancel left another sheet";
    } else {
      run.Click(form, ButtonCaptioned(form, {"OK"}));
      EXPECT_EQ(Messages(run.backend(), before), plainTold) << "OK said other things than a plain OK";
      EXPECT_FALSE(run.app().running()) << "OK did not close the program";
      EXPECT_TRUE(run.Sheet() == plain) << firstDifference(plain, run.Sheet(), "plain OK", "keys typed");
    }
  }
}

// A new sheet lacks every section a dialog edits: each dialog the form
// reaches (its own dialogs too) opened and OKed with nothing typed asks
// and tells nothing, the form's Cancel after it asks nothing, and the
// form's OK writes the sheet a plain OK on a new sheet writes: a section
// OKed unchanged is not added, not even as its empty lines.
TEST_P(LookOnly, ADialogOkedUnchangedOnANewSheetAddsNothing) {
  const WalkFixture walk = QuietFixture(GetParam());
  ASSERT_TRUE(walk.module && walk.info) << GetParam() << " is not registered";
  const std::string none;
  std::string plain, plainTold;
  bool plainClosed = false;  // a new sheet OK refuses (a field it requires) stays open
  {
    ProgramRun run(*walk.module, *walk.info, walk.fixture, &none);
    ASSERT_TRUE(run.Start());
    const size_t before = run.backend().messages.size();
    plat::Window& form = *run.app().view();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    plainClosed = !run.app().running();
    plain = run.Sheet();
    plainTold = Messages(run.backend(), before);
  }
  for (const DialogEnd end : {DialogEnd::Ok, DialogEnd::InnerOk}) {
    SCOPED_TRACE(end == DialogEnd::Ok ? "each dialog OKed" : "each dialog of a dialog OKed, the form's cancelled");
    ProgramRun run(*walk.module, *walk.info, walk.fixture, &none);
    ASSERT_TRUE(run.Start());
    std::vector<std::string> told;
    run.WalkDialogs(walk.dialogs, told, end, {}, false);
    for (const std::string& t : told) ADD_FAILURE() << t;
    ASSERT_TRUE(run.app().running());
    CDataSheetView& form = *run.app().view();
    size_t before = run.backend().messages.size();
    form.QueryCancel();
    EXPECT_EQ(Messages(run.backend(), before), "") << "Cancel asked after every dialog OKed unchanged";
    before = run.backend().messages.size();
    run.Click(form, ButtonCaptioned(form, {"OK"}));
    EXPECT_EQ(Messages(run.backend(), before), plainTold) << "OK said other things than a plain OK";
    EXPECT_EQ(!run.app().running(), plainClosed) << "OK did other than a plain OK";
    const std::string written = run.Sheet();
    EXPECT_TRUE(written == plain) << firstDifference(plain, written, "plain OK", "dialogs OKed unchanged");
  }
}

// Every program of the tree.
INSTANTIATE_TEST_SUITE_P(EveryProgram, LookOnly, testing::ValuesIn(programFolderIds()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
