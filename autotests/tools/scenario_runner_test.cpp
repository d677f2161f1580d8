/*
 * Tests for the scenario tools: how splitLine treats quotes, escapes and comments, and how
 * runScenario reports failures. The failure cases cover a missing program, control, dialog or
 * message box, an unknown step, an unanswered message box, file modes, and text comparisons whose
 * failure keeps the drive folder.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tools/scenario/scenario_parser.h"
#include "tools/scenario/scenario_runner.h"

using scenario::splitLine;

TEST(ScenarioParser, WordsQuotesEscapesAndComments) {
  struct Case {
    const char* line;
    std::vector<std::string> words;
  } cases[] = {
      {"type 1002 \"a b\"", {"type", "1002", "a b"}},
      {"expect-file-text \"C:\\x\" \"l1\\r\\n\\\"q\\\" \\\\ \\d\"", {"expect-file-text", "C:\\x", "l1\r\n\"q\" \\ \\d"}},
      {"expect-no-file C:\\Brenhol\\A2017\\Wsolc.tmp", {"expect-no-file", "C:\\Brenhol\\A2017\\Wsolc.tmp"}},
      {"# a comment", {}},
      {"click 1000  # press OK", {"click", "1000"}},
      {"type 1 \"# not a comment\"", {"type", "1", "# not a comment"}},
      {"type 1 a#b", {"type", "1", "a#b"}},
      {"   ", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(splitLine(c.line, 1), c.words) << c.line;
  // An unclosed quote throws ParseError rather than returning partial words.
  EXPECT_THROW(splitLine("type 1 \"open", 7), scenario::ParseError);
}

TEST(ScenarioRunner, AFailingStepNamesItsLineAndWhatDiffered) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"program Fncnt\nstart\nexpect-title \"wrong\"\n", 3, "title"},
      {"program Nope\n", 1, "no program"},
      {"program Fncnt\nstart\nclick 4242\n", 3, "no control 4242"},
      {"program Fncnt\nstart\ndialog-ok\n", 3, "no dialog"},
      {"program Fncnt\nstart\nexpect-message 4006\n", 3, "no message box"},
      {"program Fncnt\nstart\nbogus-step\n", 3, "unknown step"},
  };
  // Only a fragment of the message is required, so wording around it may change.
  for (const auto& c : cases) {
    scenario::Result r = scenario::runScenario(c.text, ".");
    EXPECT_FALSE(r.passed) << c.text;
    EXPECT_EQ(r.line, c.line) << c.text;
    EXPECT_NE(r.message.find(c.says), std::string::npos) << c.text << " -> " << r.message;
  }
}

TEST(ScenarioRunner, AMessageBoxWithoutAQueuedAnswerFailsTheScenario) {
  // Trxun on an empty drive reports its missing word lists at start-up.
  scenario::Result r = scenario::runScenario("program Trxun\nstart\n", ".");
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("no queued answer"), std::string::npos) << r.message;
}

TEST(ScenarioRunner, AFailedFileComparisonShowsTheWholeLineAndKeepsTheDrive) {
  namespace fs = std::filesystem;
  // mkdtemp needs a writable array ending in XXXXXX and rewrites it to the created path.
  char tmpl[] = "/tmp/vemtra-scenario-test-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path base = tmpl;
  fs::create_directories(base / "d");
  const std::string longLine(300, 'x');
  // A 300-character second line makes any shortened diff message fail the find below.
  std::ofstream(base / "d" / "a.txt", std::ios::binary) << "same\r\n" << longLine << "A\r\nend\r\n";

  // The mode verbs: a file made read-only reads back as such.
  const std::string modes = "drive C d\nchmod \"C:\\A.TXT\" 0444\nexpect-mode \"C:\\a.txt\" 0444\n";
  scenario::Result ok = scenario::runScenario(modes, base.string());
  EXPECT_TRUE(ok.passed) << ok.message;
  // A wrong mode after the passing steps shows the format: both octal modes quoted.
  scenario::Result wrongMode = scenario::runScenario(modes + "expect-mode \"C:\\a.txt\" 0640\n", base.string());
  EXPECT_FALSE(wrongMode.passed);
  EXPECT_NE(wrongMode.message.find("mode of C:\\a.txt: expected \"0640\" but got \"0444\""), std::string::npos)
      << wrongMode.message;

  scenario::Result r = scenario::runScenario(
      "drive C d\nexpect-file-text \"C:\\a.txt\" \"same\\r\\n" + longLine + "B\\r\\nend\\r\\n\"\n", base.string());
  EXPECT_FALSE(r.passed);
  EXPECT_EQ(r.line, 2);
  EXPECT_NE(r.message.find("line 2: expected \"" + longLine + "B\\r\\n\" but got \"" + longLine + "A\\r\\n\""),
            std::string::npos)
      << r.message;
  const std::string kept = "drive folder kept: ";
  const size_t at = r.message.find(kept);
  ASSERT_NE(at, std::string::npos) << r.message;
  // The path runs from after "drive folder kept: " to the next ')', and is removed once checked.
  const fs::path drive = r.message.substr(at + kept.size(), r.message.find(')', at) - at - kept.size());
  EXPECT_TRUE(fs::exists(drive / "c" / "a.txt")) << drive;
  fs::remove_all(drive);
  fs::remove_all(base);
}
