/*
 * Tests the application shell built from the program table. It covers the main frame's size rule
 * and the table's ids, editions, titles, menus and document strings. It also checks that each
 * program starts through a scenario and shows its title, and what the about box's first two labels
 * read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "framework/app/about_dlg.h"
#include "framework/app/main_frame.h"
#include "framework/app/program_table.h"
#include "support/test_support.h"
#include "tools/scenario/scenario_runner.h"

using namespace vemtra;

// Each size is the program's share of the screen, truncated.
TEST(MainFrame, SizeRuleTruncatesSharesOfTheScreen) {
  struct Case {
    const char* id;
    int w, h;
    plat::Rect want;
  } cases[] = {
      {"Trxun", 1024, 768, {20, 20, 20 + 921, 20 + 691}},   // 0.90 x 0.90 at (20, 20)
      {"Ucmpr", 1000, 768, {20, 20, 20 + 880, 20 + 645}},   // 0.88 x 0.84
      {"Cmpct", 1024, 768, {20, 20, 20 + 880, 20 + 660}},   // 0.86 x 0.86
      {"Lqplm", 1024, 768, {10, 10, 10 + 880, 10 + 660}},   // at (10, 10)
      {"Trclg", 1024, 768, {kDefaultFramePosition, kDefaultFramePosition, kDefaultFramePosition + 921,
                            kDefaultFramePosition + 660}},  // position default
      {"Fncnt", 1024, 768, {kDefaultFramePosition, kDefaultFramePosition, kDefaultFramePosition + 768,
                            kDefaultFramePosition + 576}},  // class library default
  };
  for (const auto& c : cases) {
    const ProgramInfo* info = findProgram(c.id);
    ASSERT_NE(info, nullptr) << c.id;
    EXPECT_EQ(CMainFrame::PreCreateWindow(*info, {c.w, c.h}), c.want) << c.id;
  }
}

// Every program folder of the tree registers one program, under its name.
TEST(ProgramTable, HoldsEveryProgramOnceWithItsEditionInTheTitle) {
  const auto& all = allPrograms();
  std::vector<std::string> registered;
  for (const auto& p : all) registered.push_back(p.id);
  // The sorted ids must equal the list of program folders, so each folder has exactly one entry
  // and no entry lacks a folder.
  std::sort(registered.begin(), registered.end());
  EXPECT_EQ(registered, testing_support::programFolderIds());
  std::set<std::string> ids;
  for (const auto& p : all) {
    // Each id is five characters, unique and of edition 2017 or 2026. Each title ends in "Vemtra"
    // followed by its edition.
    EXPECT_EQ(std::string(p.id).size(), 5u) << p.id;
    EXPECT_TRUE(ids.insert(p.id).second) << p.id;
    EXPECT_TRUE(p.edition == 2017 || p.edition == 2026) << p.id;
    std::string title = p.title;
    std::string suite = "Vemtra" + std::to_string(p.edition);
    EXPECT_EQ(title.substr(title.size() - suite.size()), suite) << p.id;
  }
}

TEST(ProgramTable, TitlesMenusAndDocumentStrings) {
  struct Case {
    const char* id;
    const char* title;
    const char* helpItem;
    int helpCommand, keyCommand;
  } cases[] = {
      {"Dbshr", "Dbshr 土の圧密_定体積_定圧_一面せん断試験 / Vemtra2026", "操作＆ヘルプ(&H)", 57670, 57669},
      {"Cydef", "Cydef_DTD　[～繰返し三軸繰返し] [～繰返しねじりせん断試験XML]　Vemtra2017", "操作＆ヘルプ(&H)", 57670,
       32771},
      {"Gwlvl", "観測井による砂質_礫質地盤の地下水位測定 Vemtra2017", "操作＆ヘルプ(&H)", 57670, 32771},
      {"Pltld", "Pltld 平板載荷試験XML Vemtra2026", "ヘルプ＆操作(&H)", 57670, 32771},
      {"Mmden", "Mmden 砂の最小密度最大密度試験 Vemtra2026", "ヘルプ＆操作案内(&H)", 32771, 32772},
      {"Smpmt", "Smpmt 力学試験のためのサンプリングの記録データシート Vemtra2017", "ヘルプ＆操作案内(&H)", 57670, 57671},
  };
  for (const auto& c : cases) {
    const ProgramInfo* info = findProgram(c.id);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(std::string(info->title), c.title);
    // Every menu has four entries: exit first, the program's key command second and its help item
    // last.
    auto menu = info->menu();
    ASSERT_EQ(menu.size(), 4u);
    EXPECT_EQ(menu[0].command, ID_APP_EXIT);
    EXPECT_EQ(menu[1].command, c.keyCommand);
    EXPECT_EQ(menu[3].text, c.helpItem);
    EXPECT_EQ(menu[3].command, c.helpCommand);
  }
  // The document string is newline-separated with empty fields in between.
  EXPECT_EQ(findProgram("Trxun")->documentString(), "Trxun\n\nTrxun\n\n\nTrxun.Document\nTrxun Document");
}

// Every program, built or not, shows its table title once started.
TEST(ProgramTable, EveryProgramStartsWithItsTitle) {
  for (const auto& p : allPrograms()) {
    std::string text = std::string("program ") + p.id + "\n";
    // Programs whose word lists are missing on an empty drive say so first.
    for (int i = 0; i < 6; ++i) text += "answer ok\n";
    // The scenario starts the program and then expects the exact table title and an open window.
    text += "start\nexpect-title \"" + std::string(p.title) + "\"\nexpect-open\n";
    scenario::Result r = scenario::runScenario(text, ".");
    // A failing run reports the scenario line and the message where it stopped.
    EXPECT_TRUE(r.passed) << p.id << ": line " << r.line << ": " << r.message;
  }
}

namespace {
// The about box with its controls made, as the dialog makes them when shown.
struct AboutBoxTexts : CAboutDlg {
  // Calling create in the constructor makes the controls without showing the dialog, so their
  // texts can be read.
  explicit AboutBoxTexts(const ProgramInfo& info) : CAboutDlg(info) { create(); }
  std::vector<std::string> texts() const {
    std::vector<std::string> out;
    for (const auto& c : controls())
      if (c->kind == plat::ControlKind::Static) out.push_back(c->text);
    return out;
  }
};
}  // namespace

TEST(AboutBox, NamesEachProgramsVersionAndEdition) {
  struct Case {
    const char* id;
    const char* version;
    const char* edition;
  } cases[] = {
      {"Wtden", "Wtden Version12 R000", "Vemtra2026"}, {"Ptden", "Ptden Version6 R000", "Vemtra2017"},
      {"Wtcnt", "Wtcnt Version6 R000", "Vemtra2017"},  {"Lqplm", "Lqplm Version12 R000", "Vemtra2026"},
      {"Trxcp", "Trxcp Version6 .R000", "Vemtra2017"}, {"Cydef", "Cydef Version6 R000", "Vemtra2017"},
      {"Trxun", "Trxun Version1 R000", "Vemtra2026"},
  };
  for (const auto& c : cases) {
    const ProgramInfo* info = findProgram(c.id);
    ASSERT_NE(info, nullptr) << c.id;
    // The first static label holds the version, including Trxcp's ".R000" as written, and the
    // second holds the edition.
    const auto texts = AboutBoxTexts(*info).texts();
    ASSERT_GE(texts.size(), 2u) << c.id;
    EXPECT_EQ(texts[0], c.version) << c.id;
    EXPECT_EQ(texts[1], c.edition) << c.id;
  }
}
