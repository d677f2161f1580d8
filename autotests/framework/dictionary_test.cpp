#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/framework_strings.h"
#include "framework/app/program_registry.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/dictionary/common_dictionary.h"
#include "framework/folders/folders.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "support/test_support.h"
#include "tools/scenario/child_program.h"

using namespace vemtra;
using Items = std::vector<std::string>;

namespace {

std::string readHost(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Lines as a code page 932 file with CR LF line ends.
std::string cp932File(const Items& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + "\r\n";
  return plat::encodeCp932(text);
}

// Makes every file write of this process fail while it lives (EFBIG).
class WritesFail {
public:
  WritesFail() {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lim = old_;
    lim.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &lim);
  }
  ~WritesFail() {
    setrlimit(RLIMIT_FSIZE, &old_);
    signal(SIGXFSZ, oldHandler_);
  }

private:
  rlimit old_{};
  sighandler_t oldHandler_{};
};

class WordLists : public testing::Test {
protected:
  void SetUp() override {
    plat::installStringTable(&FrameworkStrings(), "Test");
    CurrentRun().g_strBaseFolder = "D:\\Base";
    CurrentRun().g_strWorkFolder = "D:\\Base\\A2017";
    CurrentRun().g_strSoilMasterPath = "D:\\Base\\Mst\\Zbn.mst";
  }

  plat::Control& combo(int id) { return form.find(id) ? form.item(id) : form.addControl(plat::ControlKind::Combo, id); }
  Items items(int id) { return form.item(id).items; }
  std::string dicHost() const { return drives.hostPath('D', "Base/CommonDic.txt"); }
  void writeDictionary(const Items& lines) { drives.writeBytes('D', "Base/CommonDic.txt", cp932File(lines)); }

  testing_support::TempDrives drives;
  plat::Window form{101};
};

// ---- dictionary ---------------------------------------------------------------

// A whole program's round: fill at start-up, the user picks and types words,
// OK writes the dictionary back. Exact section names, comments kept after the
// header, a line too long for the table and the lines after "[END]" (one
// holding bytes that are not code page 932) come back byte for byte.
TEST_F(WordLists, DictionaryFillAndWriteBackAsOnOk) {
  drives.copyDrive('D', "framework/dictionary_fixture/d");
  for (int id : {1011, 1012, 1014, 1015}) combo(id);
  const ComboLists lists{0, {{1011, "試料の状態"}, {1012, "試料"}, {1014, "体積測定方法"}, {1015, "フィルター"}}, {}};

  FillComboLists(form, lists);
  EXPECT_TRUE(drives.backend.messages.empty());
  EXPECT_EQ(items(1011), (Items{"乱さない試料", "乱した試料"}));
  EXPECT_EQ(items(1012), (Items{"ブロック試料"}));  // "[試料" does not match "[試料の状態]"
  EXPECT_EQ(items(1014), (Items{"ノギス", "ダイヤルゲージ", "変位計"}));
  EXPECT_EQ(items(1015), (Items{"ろ紙", "ポーラスストーン"}));  // the 170-byte line is not offered

  form.setCurSel(1011, 1);                  // a word further down the list
  form.setText(1012, "コア試料");           // typed
  form.setText(1014, "レーザー変位計");      // typed
  form.setCurSel(1015, 0);                  // already the first word
  ASSERT_TRUE(SaveComboLists(form, lists));

  EXPECT_EQ(readHost(dicHost()), readHost(testing_support::autotestsDir() + "/framework/dictionary_fixture/expected_CommonDic.txt"));
}

TEST_F(WordLists, DictionarySectionsWithoutTextAndUnusedPairsStayAsTheyWere) {
  const Items file = {"[天候]", "//空は", "晴", "曇", "[分散剤]", "ヘキサメタりん酸ナトリウム", "[END]"};
  writeDictionary(file);
  combo(1004);
  combo(1005).text = "ピロりん酸ナトリウム";
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  FillComboFromDictionary(form, 1004, "天候");
  EXPECT_EQ(items(1004), (Items{"晴", "曇"}));

  // 1004 has no text: its section is copied; the pair with id 0 names the
  // other section but is not used.
  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}, {0, "分散剤"}}));
  EXPECT_EQ(readHost(dicHost()), cp932File(file));
}

TEST_F(WordLists, DictionaryWithoutEndLineGetsOneAndKeepsEveryLine) {
  // 205 lines: the table holds lines 1 to 200; the rest pass through a save.
  Items file = {"[土質]"};
  for (int i = 1; i <= 204; ++i) file.push_back("語" + std::to_string(i));
  writeDictionary(file);
  combo(1030).text = "新語";
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  EXPECT_EQ(CurrentRun().g_astrDictionary[200], "語199");
  EXPECT_EQ(CurrentRun().g_astrDictionary[201], "");
  FillComboFromDictionary(form, 1030, "土質");
  ASSERT_EQ(items(1030).size(), 199u);
  EXPECT_EQ(items(1030).back(), "語199");

  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1030, "土質"}}));
  Items expected = {"[土質]", "新語"};
  for (int i = 1; i <= 204; ++i) expected.push_back("語" + std::to_string(i));
  expected.push_back("[END]");
  EXPECT_EQ(readHost(dicHost()), cp932File(expected));
}

TEST_F(WordLists, MissingDictionaryIsReportedAndNeverWritten) {
  combo(1004).text = "晴";
  EXPECT_FALSE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 4006);
  EXPECT_EQ(drives.backend.messages[0].text, "ファイルが見つかりません\n（D:\\Base\\CommonDic.txt）");
  FillComboFromDictionary(form, 1004, "天候");
  EXPECT_TRUE(items(1004).empty());

  std::filesystem::create_directories(drives.hostPath('D', "Base"));
  EXPECT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  EXPECT_FALSE(std::filesystem::exists(dicHost()));

  // A dictionary read from one path is not written to another.
  writeDictionary({"[天候]", "[END]"});
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  std::filesystem::create_directories(drives.hostPath('E', "Other"));
  EXPECT_TRUE(SaveCommonDictionary(form, "E:\\Other\\CommonDic.txt", {{1004, "天候"}}));
  EXPECT_FALSE(std::filesystem::exists(drives.hostPath('E', "Other/CommonDic.txt")));
}

// A dictionary that is there but cannot be read is not "not found"; it is
// never written either, not even by OK. A folder in its place is one
// (whoever runs the program); a file the user may not read (mode 0200)
// another, told by a program run as a user whom file permissions bind
// ("nobody" when the test runs as root).
TEST_F(WordLists, DictionaryThatIsThereButCannotBeReadIsToldSo) {
  std::filesystem::create_directories(dicHost());
  combo(1004).text = "晴";
  EXPECT_FALSE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 4048);
  EXPECT_EQ(drives.backend.messages[0].text, "ファイルを読み込めませんでした\n（D:\\Base\\CommonDic.txt）");
  EXPECT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  EXPECT_TRUE(std::filesystem::is_directory(dicHost()));

  testing_support::TempDrives other;
  other.copyDrive('C', "field-sounding/Swsnd/fixtures/loc/c");
  other.copyDrive('D', "field-sounding/Swsnd/fixtures/full/d");
  const std::string host = other.hostPath('D', "Brenhol/Vemtra2017/CommonDic.txt");
  const std::string dictionary = readHost(host);
  const bool root = geteuid() == 0;
  constexpr uid_t kNobody = 65534;
  for (const auto& e : std::filesystem::recursive_directory_iterator(other.root()))
    if (e.is_directory()) std::filesystem::permissions(e.path(), std::filesystem::perms(0777));
  std::filesystem::permissions(other.root(), std::filesystem::perms(0755));
  if (root) {
    ASSERT_EQ(::chown(host.c_str(), kNobody, kNobody), 0);
  }
  std::filesystem::permissions(host, std::filesystem::perms(0200));
  const ChildProgramRun run = RunProgramInChild(
      *findModule("Swsnd"), root ? std::optional<uid_t>(kNobody) : std::nullopt, [](CDataSheetApp& app) {
        app.view()->setText(1004, "雨");
        app.view()->clickButton(1000);  // OK
      });
  if (run.noSuchUser) GTEST_SKIP() << "cannot run as the user \"nobody\" here";
  ASSERT_EQ(run.error, "");
  ASSERT_EQ(run.messages.size(), 1u);
  EXPECT_EQ(run.messages[0].text, "ファイルを読み込めませんでした\n（D:\\Brenhol\\Vemtra2017\\CommonDic.txt）");
  std::filesystem::permissions(host, std::filesystem::perms(0600));  // the user may read it again
  EXPECT_EQ(readHost(host), dictionary);
}

TEST_F(WordLists, DictionaryThatCannotBeWrittenIsReportedAndKept) {
  const Items file = {"[天候]", "晴", "[END]"};
  writeDictionary(file);
  combo(1004).text = "雨";
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  {
    WritesFail failing;
    EXPECT_FALSE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  }
  EXPECT_EQ(readHost(dicHost()), cp932File(file));
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_NE(drives.backend.messages[0].text.find("D:\\Base\\CommonDic.txt"), std::string::npos);

  // The program stays open; the next OK writes the word.
  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  EXPECT_EQ(readHost(dicHost()), cp932File({"[天候]", "雨", "[END]"}));

  // A read-only dictionary (no write bit in its mode; root could write it).
  std::filesystem::permissions(dicHost(), std::filesystem::perms(0444));
  combo(1004).text = "曇";
  EXPECT_FALSE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  std::filesystem::permissions(dicHost(), std::filesystem::perms(0644));
  EXPECT_EQ(readHost(dicHost()), cp932File({"[天候]", "雨", "[END]"}));
  EXPECT_EQ(drives.backend.messages.size(), 2u);
}

TEST_F(WordLists, TwoSavesFromOneReadKeepBothWords) {
  writeDictionary({"[天候]", "晴", "[分散剤]", "[END]"});
  combo(1004).text = "雨";
  combo(1078).text = "ピロりん酸ナトリウム";
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1078, "分散剤"}}));
  EXPECT_EQ(readHost(dicHost()), cp932File({"[天候]", "雨", "[分散剤]", "ピロりん酸ナトリウム", "[END]"}));
}

// A word taken from a file may carry a line break (an instrument's export
// file keeps a bare LF in its header lines): written, it stays one line.
TEST_F(WordLists, AWordWithALineBreakIsWrittenOnOneLine) {
  writeDictionary({"[天候]", "晴", "[END]"});
  combo(1004).text = "曇\n";
  ASSERT_TRUE(LoadCommonDictionary("D:\\Base\\CommonDic.txt"));
  FillComboFromDictionary(form, 1004, "天候");
  form.addString(1004, "雨\r\n");
  ASSERT_TRUE(SaveCommonDictionary(form, "D:\\Base\\CommonDic.txt", {{1004, "天候"}}));
  EXPECT_EQ(readHost(dicHost()), cp932File({"[天候]", "曇", "晴", "雨", "[END]"}));

  std::filesystem::create_directories(drives.hostPath('D', "Base/A2017"));
  combo(1055).text = "突固め\r\n";
  form.addString(1055, "突固め");
  form.addString(1055, "静的\n締固め");
  ASSERT_TRUE(SaveComboHistory(form, "D:\\Base\\A2017\\DicTrxcsH.txt", 1055));
  EXPECT_EQ(readHost(drives.hostPath('D', "Base/A2017/DicTrxcsH.txt")), cp932File({"突固め", "静的締固め"}));
}

// ---- soil-name list ---------------------------------------------------------------

TEST_F(WordLists, SoilNamesFromTheFirstFillGroundLineOn) {
  struct Case {
    const char* name;
    std::string bytes;
    Items expected;
  } cases[] = {
      {"no fill-ground line", cp932File({"粘土,CL", "砂,S"}), {}},
      {"fill ground on line 5", cp932File({"分類,記号", "A,1", "B,2", "C,3", "埋土,B", "粘土,CL", "\"砂,細\",S"}),
       {"埋土", "粘土", "砂,細"}},
      {"short lines skipped", plat::encodeCp932("盛土・埋土,F\r\n\r\nX\r\n礫,G\r\nZ"), {"盛土・埋土", "X", "礫"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    drives.writeBytes('D', "Base/Mst/Zbn.mst", c.bytes);
    form.resetContent(combo(1013).id);
    FillSoilNameCombo(form, CurrentRun().g_strSoilMasterPath, 1013);
    EXPECT_EQ(items(1013), c.expected);
  }
  EXPECT_TRUE(drives.backend.messages.empty());
}

TEST_F(WordLists, AMasterFileWithoutSkippingOffersEveryLine) {
  drives.writeBytes('D', "Base/Mst/Zbn.mst", cp932File({"分類,記号", "埋土,B", "砂,S"}));
  FillSoilNameCombo(form, CurrentRun().g_strSoilMasterPath, combo(1013).id, false);
  EXPECT_EQ(items(1013), (Items{"分類", "埋土", "砂"}));
}

TEST_F(WordLists, SoilNamesAtMost250AndMissingListReported) {
  Items file = {"埋土,B"};
  for (int i = 1; i <= 300; ++i) file.push_back("土" + std::to_string(i) + ",X");
  drives.writeBytes('D', "Base/Mst/Zbn.mst", cp932File(file));
  FillSoilNameCombo(form, CurrentRun().g_strSoilMasterPath, combo(1013).id);
  ASSERT_EQ(items(1013).size(), 250u);
  EXPECT_EQ(items(1013).back(), "土249");

  FillSoilNameCombo(form, "D:\\Base\\Mst\\None.mst", 1013);
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].number, 4006);
  EXPECT_EQ(drives.backend.messages[0].text, "ファイルが見つかりません\n（D:\\Base\\Mst\\None.mst）");
}

// ---- combo histories ------------------------------------------------------------------

TEST_F(WordLists, HistoryKeepsTheWordThenNineOfTheFirstTenItems) {
  std::filesystem::create_directories(drives.hostPath('D', "Base/A2017"));
  Items lines;
  for (int i = 1; i <= 15; ++i) lines.push_back("形式" + std::to_string(i));
  drives.writeBytes('D', "Base/A2017/DicDbshrS.txt", cp932File(lines));
  const ComboLists lists{0, {}, {{1025, "\\DicDbshrS.txt"}}};
  combo(1025);
  FillComboLists(form, lists);
  EXPECT_EQ(items(1025), lines);
  EXPECT_TRUE(drives.backend.messages.empty());  // no dictionary named, none read

  form.setCurSel(1025, 2);
  ASSERT_TRUE(SaveComboLists(form, lists));
  EXPECT_EQ(readHost(drives.hostPath('D', "Base/A2017/DicDbshrS.txt")),
            cp932File({"形式3", "形式1", "形式2", "形式4", "形式5", "形式6", "形式7", "形式8", "形式9", "形式10"}));
}

TEST_F(WordLists, HistoryMissingOrEmptyOrUnwritable) {
  std::filesystem::create_directories(drives.hostPath('D', "Base/A2017"));
  const std::string host = drives.hostPath('D', "Base/A2017/DicTrxcsH.txt");
  LoadComboHistory(form, "D:\\Base\\A2017\\DicTrxcsH.txt", combo(1055).id);
  EXPECT_TRUE(items(1055).empty());
  EXPECT_TRUE(SaveComboHistory(form, "D:\\Base\\A2017\\DicTrxcsH.txt", 1055));  // empty text: nothing to keep
  EXPECT_FALSE(std::filesystem::exists(host));

  drives.writeBytes('D', "Base/A2017/DicTrxcsH.txt", cp932File({"静的締固め"}));
  form.item(1055).text = "突固め";
  {
    WritesFail failing;
    EXPECT_FALSE(SaveComboHistory(form, "D:\\Base\\A2017\\DicTrxcsH.txt", 1055));
  }
  EXPECT_EQ(readHost(host), cp932File({"静的締固め"}));
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_NE(drives.backend.messages[0].text.find("DicTrxcsH.txt"), std::string::npos);
}

// ---- coded combos ------------------------------------------------------------------------

TEST_F(WordLists, CodedCombosKeepTheirCode) {
  struct Case {
    std::string text;
    int number;           // KeepComboCodeNumber
    std::string kept;     // text after it
    std::string firstChar;  // text after OnKillFocusCodeCharCombo
  } cases[] = {
      {"1  排水", 1, "1", "1"},
      {"2  非排水", 2, "2", "2"},
      {"排水", 0, "排水", "排"},
      {"12  100kN", 12, "12", "1"},
      {"", 0, "", ""},
      {" 3", 3, " 3", " "},
  };
  plat::Control& c = combo(1010);
  c.comboStyle = plat::ComboStyle::DropDownList;
  c.items = {"1  排水", "2  非排水", ""};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    c.text = k.text;
    EXPECT_EQ(KeepComboCodeNumber(form, 1010), k.number);
    EXPECT_EQ(c.text, k.kept);
    c.text = k.text;
    OnKillFocusCodeCharCombo(form, 1010);
    EXPECT_EQ(c.text, k.firstChar);
  }

  // Bound to the focus loss, as a message map binds them.
  combo(1077).text = "1  20kN";
  combo(1064).text = "3  中性りん酸塩";
  form.addControl(plat::ControlKind::Edit, 1005);
  BindCodeNumberCombo(form, 1077);
  BindCodeCharCombo(form, 1064);
  form.setFocus(1077);
  form.setFocus(1064);
  form.setFocus(1005);
  EXPECT_EQ(form.getText(1077), "1");
  EXPECT_EQ(form.getText(1064), "3");
}

}  // namespace

namespace {

// The demo base folder offers a word in every section the demo programs use.
TEST_F(WordLists, DemoBaseFolderFillsEverySection) {
  std::filesystem::create_directories(drives.hostPath('D', ""));
  std::filesystem::copy(testing_support::autotestsDir() + "/../demo/base", drives.hostPath('D', "Base"),
                        std::filesystem::copy_options::recursive);
  int id = 1100;
  for (const char* section : {"試料の状態", "供試体の作成方法", "体積測定方法", "フィルター", "締固め試験方法"}) {
    SCOPED_TRACE(section);
    combo(++id);
    FillComboLists(form, {0, {{id, section}}, {}});
    EXPECT_FALSE(items(id).empty());
  }
  FillSoilNameCombo(form, CurrentRun().g_strSoilMasterPath, combo(1013).id);
  EXPECT_EQ(items(1013).front(), "埋土");
  EXPECT_TRUE(drives.backend.messages.empty());
}

}  // namespace

// A sorted combo places every word it is given in the order of its code page
// 932 bytes, whatever the dictionary's order; the index returned is where
// the word went.
TEST_F(WordLists, SortedComboKeepsItsWordsInOrder) {
  plat::Control& c = combo(1056);
  c.sorted = true;
  EXPECT_EQ(form.addString(1056, "雨"), 0);
  EXPECT_EQ(form.addString(1056, "くもり"), 0);  // kana sort before kanji in code page 932
  EXPECT_EQ(form.addString(1056, "晴れ"), 2);
  EXPECT_EQ(form.addString(1056, "雨"), 2);      // after its equal
  EXPECT_EQ(form.addString(1056, ""), 0);
  EXPECT_EQ(items(1056), (Items{"", "くもり", "雨", "雨", "晴れ"}));
}
