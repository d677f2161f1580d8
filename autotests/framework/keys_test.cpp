#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/program_table.h"
#include "framework/keys/enter_key.h"
#include "framework/keys/key_setting_dlg.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

struct Form : plat::Window {
  Form() {
    for (int id : {1002, 1003}) addControl(plat::ControlKind::Edit, id);
    addControl(plat::ControlKind::Button, 1000).defaultButton = true;
    bind(1000, plat::Notify::Click, [this] { okClicks++; });
  }
  bool preTranslateKey(const plat::KeyEvent& key) override {
    return (hook && hook(key)) || HandleFormEnterKey(*this, key, a);
  }
  std::function<bool(const plat::KeyEvent&)> hook;  // a program's own hook, seen first
  int a = 1;
  int okClicks = 0;
};

}  // namespace

TEST(EnterKey, EachActionAndTheInputMethodsConversionKey) {
  testing_support::TempDrives drives;
  Form f;
  struct Case {
    int a, key, focusAfter, okClicks;
  } cases[] = {
      {0, plat::vk::Return, 1002, 1},  // the default button
      {1, plat::vk::Return, 1003, 0},  // the next field
      {2, plat::vk::Return, 1002, 0},  // swallowed
      {1, plat::vk::Process, 1002, 0}, // the input method's key is never Enter
      {2, plat::vk::Process, 1002, 0},
  };
  for (const auto& c : cases) {
    f.a = c.a;
    f.okClicks = 0;
    f.setFocus(1002);
    f.pressKey(plat::KeyEvent::virtualKey(c.key));
    EXPECT_EQ(f.focusId(), c.focusAfter) << c.a << " " << c.key;
    EXPECT_EQ(f.okClicks, c.okClicks) << c.a << " " << c.key;
  }
}

// OK by Enter ends the focused field's entry first, as a click on OK does
// (its kill-focus sees OK as the focus's new owner), under the setting
// that lets Enter press it; a kill-focus that keeps the focus stops the
// press; a hook that moved the focus for the key has ended the entry, and
// OK is pressed where the focus stands.
TEST(EnterKey, OkByEnterEndsTheFocusedEntryFirst) {
  testing_support::TempDrives drives;
  struct Case {
    int a;
    bool refuse, hookMoves;
    std::vector<std::string> log;
    int focusAfter;
  } cases[] = {
      {0, false, false, {"leave 1002 for 1000", "ok"}, 1002},
      {1, false, false, {"leave 1002 for 1003"}, 1003},
      {2, false, false, {}, 1002},
      {0, true, false, {"leave 1002 for 1000"}, 1002},
      {0, false, true, {"leave 1002 for 1003", "ok"}, 1003},
  };
  for (const auto& c : cases) {
    Form f;
    f.a = c.a;
    std::vector<std::string> log;
    f.setFocus(1002);
    f.bind(1002, plat::Notify::KillFocus, [&] {
      log.push_back("leave 1002 for " + std::to_string(f.focusId()));
      if (c.refuse) f.setFocus(1002);
    });
    f.bind(1000, plat::Notify::Click, [&] { log.push_back("ok"); });
    f.hook = [&](const plat::KeyEvent&) {
      if (c.hookMoves) f.setFocus(1003);
      return false;
    };
    f.pressKey(plat::KeyEvent::virtualKey(plat::vk::Return));
    EXPECT_EQ(log, c.log) << c.a << " " << c.refuse << " " << c.hookMoves;
    EXPECT_EQ(f.focusId(), c.focusAfter) << c.a << " " << c.refuse << " " << c.hookMoves;
  }
}

TEST(EnterKey, AMultiLineEditTakesEnterAsANewLineUnderEverySetting) {
  testing_support::TempDrives drives;
  Form f;
  plat::Control& comment = f.addControl(plat::ControlKind::Edit, 1095);
  comment.multiline = comment.wantReturn = true;
  for (int a : {0, 1, 2}) {
    f.a = a;
    f.okClicks = 0;
    f.setText(1095, "a");
    f.setFocus(1095);
    f.pressKey(plat::KeyEvent::virtualKey(plat::vk::Return));
    EXPECT_EQ(f.getText(1095), "a\r\n") << a;
    EXPECT_EQ(f.focusId(), 1095) << a;
    EXPECT_EQ(f.okClicks, 0) << a;
  }
}

TEST(KeySettingDlg, CaptionVariantsAndGridGroup) {
  struct Case {
    const char* id;
    const char* caption;
  } cases[] = {
      {"Trxun", "設定　入力キーに対する動作応答"},   {"Dbshr", "設定  入力キーに対する動作応答"},
      {"Smpgw", "設定 入力キーに対する動作応答"},    {"Cgprm", "入力キーに対する動作応答"},
      {"Wsolc", "設定　入力キーに対する]動作応答"},  {"Cbrlb", "Cbrlb > 設定　入力キーに対する応答"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeySettingCaption(c.id), c.caption) << c.id;
  EXPECT_TRUE(KeySettingHasStageNote("Cydef"));
  EXPECT_FALSE(KeySettingHasStageNote("Dbshr"));
  // Enter in the loading-stage and cycle grids of Cydef's dialogs can be
  // set though its form holds no grid.
  EXPECT_TRUE(KeySettingShowsGridGroups("Cydef", false));
  EXPECT_TRUE(KeySettingShowsGridGroups("Trxun", true));
}

TEST(KeySettingDlg, ExchangesTheFourChoicesWithItsRadios) {
  testing_support::TempDrives drives;
  CKeySettingDlg dlg(*findProgram("Trxun"), true);
  dlg.m_nEnterKeyAction = 2;
  dlg.m_nGridEnterDirection = 0;
  dlg.m_nGridAtLastRow = 1;
  dlg.m_nGridAtLastColumn = 1;
  drives.backend.setPump([&dlg](const std::function<bool()>&) {
    EXPECT_EQ(dlg.resourceId(), 137);
    EXPECT_EQ(dlg.getCheck(1082), 1);
    EXPECT_EQ(dlg.getCheck(1172), 1);
    EXPECT_EQ(dlg.getCheck(1171), 0);
    EXPECT_EQ(dlg.getCheck(1084), 1);
    EXPECT_EQ(dlg.getCheck(1086), 1);
    EXPECT_TRUE(dlg.item(1171).visible);
    // The person chooses "次に移動" and "↓".
    dlg.setCheck(1082, 0);
    dlg.setCheck(1081, 1);
    dlg.setCheck(1172, 0);
    dlg.setCheck(1171, 1);
    dlg.notify(plat::IDOK, plat::Notify::Click);
  });
  EXPECT_EQ(dlg.doModal(), plat::IDOK);
  EXPECT_EQ(dlg.m_nEnterKeyAction, 1);
  EXPECT_EQ(dlg.m_nGridEnterDirection, 1);
  EXPECT_EQ(dlg.m_nGridAtLastRow, 1);
  EXPECT_EQ(dlg.m_nGridAtLastColumn, 1);

  CKeySettingDlg formOnly(*findProgram("Wsolc"), false);
  drives.backend.setPump([&formOnly](const std::function<bool()>&) {
    EXPECT_EQ(formOnly.caption, "設定　入力キーに対する]動作応答");
    EXPECT_FALSE(formOnly.item(1171).visible);
    EXPECT_TRUE(formOnly.item(1081).visible);
    formOnly.notify(plat::IDCANCEL, plat::Notify::Click);
  });
  EXPECT_EQ(formOnly.doModal(), plat::IDCANCEL);
  EXPECT_EQ(formOnly.m_nEnterKeyAction, -1);
}
