#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/program_table.h"
#include "framework/folders/folders.h"
#include "framework/help/help_dlg.h"
#include "platform/desktop/open_document.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "support/test_support.h"

using namespace vemtra;
using Items = std::vector<std::string>;
namespace fs = std::filesystem;

namespace {

const plat::StringTable kStrings = {
    {4001, "これ以上データを扱えません"},
    {4006, "ファイルが見つかりません\n（%1）"},
    {4032, "実行できませんでした"},
};

class HelpDialog : public testing::Test {
protected:
  void SetUp() override {
    plat::installStringTable(&kStrings, "Test");
    CurrentRun().g_strWorkFolder = "D:\\Base\\A2017";
    fs::create_directories(drives.hostPath('D', "Base/A2017"));
    // Our cache folder goes below the temporary drive map.
    if (const char* old = getenv("XDG_CACHE_HOME")) oldCache_ = old;
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
  }
  void TearDown() override {
    if (oldCache_) setenv("XDG_CACHE_HOME", oldCache_->c_str(), 1);
    else unsetenv("XDG_CACHE_HOME");
  }

  // Opens the program's help dialog, lets `steps` act on it, then presses OK.
  void run(const char* id, const std::function<void(CHelpDlg&)>& steps = {}) {
    drives.backend.setPump([&](const std::function<bool()>&) {
      auto* dlg = dynamic_cast<CHelpDlg*>(drives.backend.top());
      ASSERT_NE(dlg, nullptr);
      shown = *dlg->find(dlg->variant().listCombo);
      caption = dlg->caption;
      font = dlg->fontName + " " + std::to_string(dlg->fontPoints);
      if (steps) steps(*dlg);
      dlg->notify(plat::IDOK, plat::Notify::Click);
    });
    ShowHelpDialog(*findProgram(id));
  }

  testing_support::TempDrives drives;
  const std::string cache = drives.root() + "/cache";
  std::optional<std::string> oldCache_;
  plat::Control shown{plat::ControlKind::Combo, 0};
  std::string caption;
  std::string font;
};

TEST_F(HelpDialog, ShowsTheHelpTextLineByLine) {
  const std::string longLine(170, 'x');
  const std::string text = "Ｘ操作の手順\r\n末尾に空白   \r\n\r\n\t字下げ\t\r\n" + longLine + "\r\n最後";
  struct Case {
    const char* id;
    const char* caption;
    int combo;
    Items lines;
  } cases[] = {
      {"Cnsil", "Cnsil > 操作＆ヘルプ", 1022,
       {"Ｘ操作の手順", "末尾に空白   ", "", "\t字下げ\t", longLine.substr(0, 159), longLine.substr(159), "最後"}},
      {"Trxun", "Trxun > 操作＆ヘルプ", 1010,
       {"Ｘ操作の手順", "末尾に空白", "", "\t字下げ", longLine.substr(0, 159), longLine.substr(159), "最後"}},
      {"Smpec", "Smpec(02) > 操作＆ヘルプ", 1026,
       {"Ｘ操作の手順", "末尾に空白   ", "", "\t字下げ\t", longLine.substr(0, 159), longLine.substr(159), "最後"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    drives.writeBytes('D', std::string("Base/A2017/") + c.id + "Help.txt", plat::encodeCp932(text));
    run(c.id);
    EXPECT_EQ(caption, c.caption);
    EXPECT_EQ(font, "ＭＳ ゴシック 10");  // fixed pitch, unlike the forms
    EXPECT_EQ(shown.id, c.combo);
    EXPECT_EQ(shown.comboStyle, plat::ComboStyle::Simple);
    EXPECT_EQ(shown.items, c.lines);
  }
  EXPECT_TRUE(drives.backend.messages.empty());
  EXPECT_TRUE(drives.backend.opened.empty());
}

TEST_F(HelpDialog, MissingHelpFileIsReportedWithItsPath) {
  run("Wsolc");
  EXPECT_EQ(caption, "Wsolc > 操作＆ヘルプ");
  EXPECT_TRUE(shown.items.empty());
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 4006);
  EXPECT_EQ(drives.backend.messages[0].text, "ファイルが見つかりません\n（D:\\Base\\A2017\\WsolcHelp.txt）");
}

// The viewer gets a UTF-8 copy of the code page 932 help text, made afresh
// in our cache folder at each press, so that it reads it in any locale; the
// help file itself is left as it is.
TEST_F(HelpDialog, OpenButtonHandsTheDesktopAUtf8CopyMadeAfresh) {
  const std::string help =
      "\x91\x80\x8d\xec\x81\x95\x83\x77\x83\x8b\x83\x76 Mmden\r\n"  // 操作＆ヘルプ
      "\x94\xbc\x8a\x70\xb6\xc5\x82\xc6\x81\x60\r\n"               // 半角ｶﾅと～
      "\x81\r\nend";                                                    // a lead byte alone
  drives.writeBytes('D', "Base/A2017/MmdenHelp.txt", help);
  const std::string original = drives.hostPath('D', "Base/A2017/MmdenHelp.txt");
  const std::string copy = cache + "/vemtra/help/MmdenHelp.txt";

  run("Mmden", [](CHelpDlg& dlg) { dlg.notify(1000, plat::Notify::Click); });
  EXPECT_EQ(drives.backend.opened, Items{copy});
  EXPECT_EQ(testing_support::readHostFile(copy), "操作＆ヘルプ Mmden\r\n半角ｶﾅと～\r\n\xef\xbf\xbd\r\nend");
  EXPECT_EQ(testing_support::readHostFile(original), help);
  EXPECT_TRUE(drives.backend.messages.empty());

  // The help text changed and the cache folder cleared: the next press
  // makes the copy again, from the text as it is now.
  drives.writeBytes('D', "Base/A2017/MmdenHelp.txt", "\x93\xf1\x8d\x73\x96\xda\r\n");  // 二行目
  fs::remove_all(cache);
  run("Mmden", [](CHelpDlg& dlg) { dlg.notify(1000, plat::Notify::Click); });
  EXPECT_EQ(drives.backend.opened, (Items{copy, copy}));
  EXPECT_EQ(testing_support::readHostFile(copy), "二行目\r\n");
  EXPECT_TRUE(drives.backend.messages.empty());
}

// Message 4032 whenever nothing can show the text: the desktop starts no
// viewer, the help file is not there, or the copy cannot be written. The
// dialog stays usable.
TEST_F(HelpDialog, OpenButtonSaysSoWhenNothingCanOpenTheText) {
  drives.writeBytes('D', "Base/A2017/MmdenHelp.txt", "help\r\n");
  // Presses the button; `shown` are the numbers of the message boxes since
  // the dialog opened.
  const auto press = [this](const std::vector<int>& shown) {
    drives.backend.messages.clear();
    bool stillOpen = false;
    run("Mmden", [&](CHelpDlg& dlg) {
      dlg.notify(1000, plat::Notify::Click);
      stillOpen = !dlg.ended();
    });
    EXPECT_TRUE(stillOpen);
    std::vector<int> numbers;
    for (const auto& m : drives.backend.messages) numbers.push_back(m.number);
    EXPECT_EQ(numbers, shown);
    EXPECT_EQ(drives.backend.messages.back().text, "実行できませんでした");
  };

  drives.backend.openSucceeds = false;
  press({4032});
  EXPECT_EQ(drives.backend.opened.size(), 1u);

  drives.backend.openSucceeds = true;
  drives.backend.opened.clear();
  fs::remove_all(cache);
  fs::create_directories(cache);
  std::ofstream(cache + "/vemtra") << "a file where our folder goes";
  press({4032});
  fs::remove_all(cache);
  fs::remove(drives.hostPath('D', "Base/A2017/MmdenHelp.txt"));
  press({4006, 4032});  // the dialog said so when it opened, too
  EXPECT_TRUE(drives.backend.opened.empty());
}

TEST_F(HelpDialog, ShrnkOpenButtonDoesNothing) {
  drives.writeBytes('D', "Base/A2017/ShrnkHelp.txt", "help\r\n");
  run("Shrnk", [](CHelpDlg& dlg) { dlg.notify(1000, plat::Notify::Click); });
  EXPECT_TRUE(drives.backend.opened.empty());
  EXPECT_TRUE(drives.backend.messages.empty());
}

TEST_F(HelpDialog, DemoHelpTextsOfTheDemoPrograms) {
  fs::create_directories(drives.hostPath('D', ""));
  fs::copy(testing_support::autotestsDir() + "/../demo/base", drives.hostPath('D', "Demo"), fs::copy_options::recursive);
  for (const char* id : {"Wsolc", "Phelc", "Fncnt", "Igols", "Mmden", "Cnscr", "Cmpct", "Trxun", "Cnsil"}) {
    SCOPED_TRACE(id);
    CurrentRun().g_strWorkFolder = "D:\\Demo\\A" + std::to_string(findProgram(id)->edition);
    run(id);
    EXPECT_GE(shown.items.size(), 3u);
    EXPECT_NE(shown.items.front().find(id), std::string::npos);
  }
  EXPECT_TRUE(drives.backend.messages.empty());
}

TEST(HelpDialogTable, EveryProgramOpensItsOwnDialogNumber) {
  for (const ProgramInfo& p : allPrograms()) {
    SCOPED_TRACE(p.id);
    EXPECT_EQ(CHelpDlg(p).resourceId(), p.helpDialog);
  }
}

// ---- opening a file on the desktop ------------------------------------------------

// A folder of fake programs put alone on PATH; each records its arguments.
class OpenWithDesktop : public testing::Test {
protected:
  void SetUp() override {
    char tmpl[] = "/tmp/vemtra-open-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::create_directories(dir_ + "/bin");
    const char* old = getenv("PATH");
    oldPath_ = old ? old : "";
    setenv("PATH", (dir_ + "/bin").c_str(), 1);
  }
  void TearDown() override {
    setenv("PATH", oldPath_.c_str(), 1);
    fs::remove_all(dir_);
  }

  // A fake program that writes its arguments, one a line, to <dir>/<name>.args.
  void fake(const std::string& name, const std::string& tail) {
    const std::string path = dir_ + "/bin/" + name;
    std::ofstream(path) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << dir_ << "/" << name
                        << ".args'\n" << tail << "\n";
    chmod(path.c_str(), 0755);
  }
  std::string args(const std::string& name) const {
    std::ifstream in(dir_ + "/" + name + ".args");
    if (!in) return "(not run)";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string file(const std::string& name) const {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path) << "help\n";
    return path;
  }

  std::string dir_;
  std::string oldPath_;
};

TEST_F(OpenWithDesktop, XdgOpenGetsTheAbsolutePathAsOneArgumentWithoutAShell) {
  fake("xdg-open", "exit 0");
  const std::string name = "a b'; touch pwned; $(touch pwned2) \"`touch pwned3`\".txt";
  const std::string path = file(name);
  EXPECT_TRUE(plat::openWithDesktop(path));
  EXPECT_EQ(args("xdg-open"), path + "\n");
  for (const char* p : {"pwned", "pwned2", "pwned3"}) EXPECT_FALSE(fs::exists(dir_ + "/" + p)) << p;
  EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

  // A relative path reaches the program as an absolute one.
  const fs::path cwd = fs::current_path();
  fs::current_path(dir_);
  EXPECT_TRUE(plat::openWithDesktop("./" + name));
  fs::current_path(cwd);
  EXPECT_EQ(args("xdg-open"), path + "\n");
}

TEST_F(OpenWithDesktop, FallsBackToAnEditorFoundOnPath) {
  const std::string path = file("FncntHelp.txt");
  fake("xdg-open", "exit 4");
  fake("mousepad", "exit 0");
  fake("pluma", "exit 0");
  EXPECT_TRUE(plat::openWithDesktop(path));
  EXPECT_EQ(args("xdg-open"), path + "\n");
  EXPECT_EQ(args("mousepad"), path + "\n");
  EXPECT_EQ(args("pluma"), "(not run)");

  // An editor still showing the file when the wait ends has started.
  const std::string sleeper = fs::exists("/bin/sleep") ? "/bin/sleep" : "/usr/bin/sleep";
  fs::remove(dir_ + "/bin/mousepad");
  fake("gedit", "exec " + sleeper + " 2 >/dev/null 2>&1");
  EXPECT_TRUE(plat::openWithDesktop(path));
  EXPECT_EQ(args("gedit"), path + "\n");
}

// xdg-open that fails after some seconds (the default application for text
// needs a terminal) has not opened the file: its status is awaited, then
// the editors are tried, among them the one the set-up installs; with none
// there, nothing was opened.
TEST_F(OpenWithDesktop, AnOpenerThatFailsLateIsNoSuccess) {
  const std::string path = file("CydefHelp.txt");
  const std::string sleeper = fs::exists("/bin/sleep") ? "/bin/sleep" : "/usr/bin/sleep";
  fake("xdg-open", sleeper + " 4; exit 4");
  EXPECT_FALSE(plat::openWithDesktop(path));
  EXPECT_EQ(args("xdg-open"), path + "\n");

  fake("featherpad", "exit 0");
  EXPECT_TRUE(plat::openWithDesktop(path));
  EXPECT_EQ(args("featherpad"), path + "\n");
}

// An opener still running at the end of the wait (waiting for the
// application it started) has opened the file; the wait ends.
TEST_F(OpenWithDesktop, TheWaitForTheOpenerIsBounded) {
  const std::string path = file("TorshHelp.txt");
  const std::string sleeper = fs::exists("/bin/sleep") ? "/bin/sleep" : "/usr/bin/sleep";
  fake("xdg-open", "exec " + sleeper + " 40 >/dev/null 2>&1");
  fake("featherpad", "exit 0");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(plat::openWithDesktop(path));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(args("featherpad"), "(not run)");
}

TEST_F(OpenWithDesktop, NothingToStartOrNoFile) {
  const std::string path = file("IgolsHelp.txt");
  EXPECT_FALSE(plat::openWithDesktop(path));  // nothing on PATH

  fake("xdg-open", "exit 3");
  fake("kate", "exit 1");
  EXPECT_FALSE(plat::openWithDesktop(path));
  EXPECT_EQ(args("kate"), path + "\n");

  fake("xdg-open", "exit 0");
  EXPECT_FALSE(plat::openWithDesktop(dir_ + "/missing.txt"));
  EXPECT_FALSE(plat::openWithDesktop(dir_));  // a folder is no file
  EXPECT_EQ(args("xdg-open"), path + "\n");   // not started again
}

}  // namespace
