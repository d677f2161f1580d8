/*
 * Pins the text helpers' results case by case: classifying a typed text, cutting comma-separated
 * and delimited fields, replacing, reading a file's first line, check-box states, date parts,
 * sketch file names and fixed-point formatting. Helpers that may report go through a string table
 * installed per test and a temporary drive set whose backend records each message, so a test
 * clears the messages before a case and counts them after. Returned offsets count UTF-8 bytes,
 * while the field limit is measured in code page 932 bytes.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "framework/text/sketch_name.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

using namespace vemtra;

namespace {

// Texts looked up by number by the helpers under test; the %1 in 4010 is filled by the caller.
const plat::StringTable kStrings = {
    {4010, "入力データが不適当です.\n (%1)"},
    {4011, "数値を入力してください"},
    {4013, "データがありません"},
};

}  // namespace

TEST(TextHelpers, StartsLikeNumberAndIsBlankText) {
  struct Case {
    const char* text;
    // One value encodes both predicates, so each case also checks that no text is taken as blank
    // and as number-like at once; leading tabs and line ends are skipped too, and a bare sign or a
    // leading dot is enough.
    int want;  // 1 starts like a number, -1 blank, 0 neither
  } cases[] = {
      {"  -3", 1}, {"!", 0},     {"   ", -1}, {"", -1},   {"a1", 0},      {"\t\r\n.5", 1},
      {"+", 1},    {"9x", 1},    {"０", 0},   {"　1", 0},  // a full-width blank is not white space
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StartsLikeNumber(c.text), c.want == 1) << '"' << c.text << '"';
    EXPECT_EQ(IsBlankText(c.text), c.want == -1) << '"' << c.text << '"';
  }
}

// Fields count from 1; the cases expect 1 when field n is found, 0 when n is 0 or past the last
// field, and -1 for an empty text.
TEST(TextHelpers, CommaFields) {
  struct Case {
    const char* text;
    int n;
    int want;
    const char* field;
  } cases[] = {
      {"Trxun,1,1,0,0,$", 3, 1, "1"},
      {"Trxun,1,1,0,0,$", 6, 1, "$"},
      {"Trxun,1,1,0,0,$", 7, 0, ""},
      {"", 1, -1, ""},
      {"a,\"b,c\",d", 2, 1, "b,c"},
      {"a,\"b,c\",d", 3, 1, "d"},
      {"a,b,", 2, 1, "b"},
      {"a,b,", 3, 0, ""},       // no empty field after a closing comma
      {"a,,b", 2, 1, ""},       // an empty field in the middle counts
      {"a,b\nc,d", 2, 1, "b"},  // a line feed ends the last field
      {"a,b\nc,d", 3, 0, ""},
      {"x,y\r\n", 2, 1, "y\r"},  // a carriage return is kept
      {"土質,粘土,1", 2, 1, "粘土"},
      {"a", 0, 0, ""},
  };
  for (const auto& c : cases) {
    // Seeded with a stale value so a case returning 0 or -1 shows the output reset to empty.
    std::string out = "stale";
    EXPECT_EQ(GetCommaField(out, c.text, c.n), c.want) << c.text << " n=" << c.n;
    EXPECT_EQ(out, c.field) << c.text << " n=" << c.n;
  }

  // ReadCsvField: the index after the ending comma, 0 at a line feed or the end.
  std::string out;
  EXPECT_EQ(ReadCsvField(out, "ab,cd"), 3);
  EXPECT_EQ(out, "ab");
  // Each quote toggles quoting, so the doubled quote at indexes 4 and 5 closes and reopens it
  // rather than standing for a quote: a,b then c, then d are kept, and the comma at index 10 ends
  // the field, giving 11.
  EXPECT_EQ(ReadCsvField(out, "\"a,b\"\"c,\"d,e"), 11);  // quotes switch on and off
  EXPECT_EQ(out, "a,bc,d");
  EXPECT_EQ(ReadCsvField(out, "ab\n,cd"), 0);
  EXPECT_EQ(out, "ab");
  // The two characters take 6 UTF-8 bytes, so the comma sits at 6 and the return is 7.
  EXPECT_EQ(ReadCsvField(out, "粘土,x"), 7);  // an offset into the UTF-8 text
  EXPECT_EQ(out, "粘土");

  // A field holds at most 1,999 code page 932 bytes.
  std::string longField(1000, 'x');
  for (int i = 0; i < 600; ++i) longField += "あ";  // 1,200 more bytes in code page 932
  std::string field;
  EXPECT_EQ(GetCommaField(field, "k," + longField + ",z", 2), 1);
  // 1,000 ASCII bytes leave 999 code page 932 bytes, room for 499 two-byte characters but not a
  // 500th; the cut falls between whole characters, each 3 bytes in UTF-8.
  EXPECT_EQ(field, longField.substr(0, 1000 + 499 * 3));  // 1000 + 499 x 2 bytes = 1,998
  // The rest of the cut field is skipped, not spilled into the next, so field 3 is still z.
  EXPECT_EQ(GetCommaField(field, "k," + longField + ",z", 3), 1);
  EXPECT_EQ(field, "z");
}

TEST(TextHelpers, DelimitedParts) {
  struct Case {
    const char* fn;
    const char* text;
    const char* delimiter;
    int want;
    const char* out;
  } cases[] = {
      {"before", "<x>", "<", 0, ""},
      {"before", "ab=cd", "=", 2, "ab"},
      {"before", "abcd", "=", -1, ""},
      {"before", "粘土=1", "=", 6, "粘土"},
      {"after", "ab=cd", "=", 3, "cd"},
      {"after", "abcd", "=", 0, ""},
      {"after", "a=", "=", 2, ""},
      {"after", "a</b", "</", 2, "b"},
      {"beforeOrAll", "<x>", "<", 1, "<x>"},
      {"beforeOrAll", "ab=cd", "=", 3, "ab"},
      {"beforeOrAll", "abcd", "=", 0, "abcd"},
  };
  for (const auto& c : cases) {
    std::string out = "stale";
    std::string fn = c.fn;
    // GetTextBefore returns the delimiter's 0-based byte offset and -1 when it is missing;
    // GetTextAfter and GetTextBeforeOrAll return one more than that offset, so "a</b" gives 2, and
    // 0 when it is missing.
    int got = fn == "before"  ? GetTextBefore(out, c.text, c.delimiter)
              : fn == "after" ? GetTextAfter(out, c.text, c.delimiter)
                              : GetTextBeforeOrAll(out, c.text, c.delimiter);
    EXPECT_EQ(got, c.want) << fn << " " << c.text;
    EXPECT_EQ(out, c.out) << fn << " " << c.text;
  }

  struct Between {
    const char* text;
    const char* open;
    const char* close;
    const char* want;
  } between[] = {
      {"<土質名称>粘土</土質名称>\r\n", "<", ">", "土質名称"},
      {"<土質名称>粘土</土質名称>\r\n", ">", "<", "粘土"},
      {"<土質名称></土質名称>\r\n", ">", "<", ""},
      {"<土質名称/>\r\n", "<", "/>", "土質名称"},
      {"<土質名称>粘土</土質名称>", "<", "/>", ""},
      {"<グラフ DTD_version=\"04\">\r\n", "<", ">", "グラフ DTD_version=\"04\""},
      {"<試料情報\r\n", "<", ">", ""},          // no closing delimiter
      {"abc>", "<", ">", ""},                  // no opening delimiter
      {"<a>x \t\r\n</a>", ">", "<", "x"},       // trailing blanks and line ends go
      {"<a>  x</a>", ">", "<", "  x"},          // leading blanks stay
      {"<a>x　</a>", ">", "<", "x　"},          // a full-width blank stays
  };
  // The closing delimiter is looked for after the opening one, and a text lacking either gives
  // empty.
  for (const auto& c : between) EXPECT_EQ(GetTextBetween(c.text, c.open, c.close), c.want) << c.text;
}

TEST(TextHelpers, ReplaceAll) {
  struct Case {
    const char* text;
    const char* search;
    const char* replacement;
    const char* want;
  } cases[] = {
      {"aXbX", "X", "YY", "aYYbYY"}, {"aXbX", "", "YY", "aXbX"}, {"", "X", "Y", ""},
      {"aaa", "aa", "b", "ba"},      {"XaX", "X", "", "a"},      {"a&b&", "&", "&amp;", "a&amp;b&amp;"},
      {"粘土粘", "粘", "砂", "砂土砂"},
  };
  // Matches are taken left to right without overlap and replaced text is not searched again, so
  // "aaa" gives "ba" and "&amp;" is not expanded twice; an empty search leaves the text as it is.
  for (const auto& c : cases) EXPECT_EQ(ReplaceAll(c.text, c.search, c.replacement), c.want) << c.text;
}

TEST(TextHelpers, ReadFirstLine) {
  testing_support::TempDrives drives;
  struct Case {
    const char* file;
    std::string bytes;
    std::string want;
  } cases[] = {
      {"crlf.txt", "D:\\Brenhol\\Vemtra2017\r\nsecond\r\n", "D:\\Brenhol\\Vemtra2017"},
      {"lf.txt", "abc\nsecond\n", "abc"},
      {"noend.txt", "D:\\Base", "D:\\Base"},  // the last character stays
      {"empty.txt", "", ""},
      {"sjis.txt", "\x93\x79\x8e\xbf\r\n", "土質"},
      {"long.txt", std::string(600, 'x') + "\r\n", std::string(499, 'x')},
  };
  // Each file is written on temporary drive C, then read through its Windows-style path; a
  // 600-character line comes back cut to 499, and a missing file reads as empty.
  for (const auto& c : cases) {
    drives.writeBytes('C', c.file, c.bytes);
    EXPECT_EQ(ReadFirstLine(std::string("C:\\") + c.file), c.want) << c.file;
  }
  EXPECT_EQ(ReadFirstLine("C:\\missing.txt"), "");
}

TEST(TextHelpers, Buttons) {
  testing_support::TempDrives drives;
  plat::Window w;
  w.addControl(plat::ControlKind::CheckBox, 1079);
  struct Case {
    int state;
    int checked, on;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 0}};
  // State 2 counts as checked for IsButtonChecked but not as on for IsCheckBoxOn, and the click
  // handler copies the raw state, 2 included, into g_bKeepOnAdd.
  for (const auto& c : cases) {
    SetButtonCheck(w, c.state, 1079);
    EXPECT_EQ(GetButtonCheck(w, 1079), c.state);
    EXPECT_EQ(IsButtonChecked(w, 1079), c.checked) << c.state;
    EXPECT_EQ(IsCheckBoxOn(w, 1079), c.on) << c.state;
    OnClickedKeepOnAdd(w, 1079);
    EXPECT_EQ(CurrentRun().g_bKeepOnAdd, c.state);
  }
}

TEST(TextHelpers, DateFields) {
  testing_support::TempDrives drives;
  plat::installStringTable(&kStrings, "Test");
  struct Case {
    const char* text;
    int part;
    const char* partText;
    int value;
    int message;  // 0: none
  } cases[] = {
      {"2017-04-21", 1, "2017", 2017, 0},
      {"2017-04-21", 2, "04", 4, 0},
      {"2017-04-21", 3, "21", 21, 0},
      {"2017-04-21", 4, "", -1, 0},
      {"2017-13-01", 2, "13", 0, 0},
      {"1899-01-01", 1, "1899", 0, 0},
      {"3001-01-32", 3, "32", 0, 0},
      {"2017-ab-01", 2, "ab", 0, 0},
      {"2017-1-1", 2, "", -1, 4010},
      {"", 1, "", -1, 4013},
      {"2017-04-21 10:00", 3, "21", 21, 0},
  };
  // Parts 1 to 3 are year, month and day; a later part gives empty and -1, a part out of range or
  // not a number gives 0 untold.
  for (const auto& c : cases) {
    drives.backend.messages.clear();
    EXPECT_EQ(GetDateFieldText(c.text, c.part), c.partText) << c.text << " part " << c.part;
    EXPECT_EQ(GetDateFieldValue(c.text, c.part), c.value) << c.text << " part " << c.part;
    if (c.message == 0) {
      EXPECT_TRUE(drives.backend.messages.empty()) << c.text;
    } else {
      // Text and value each parse and report on their own, so one bad date yields two messages.
      ASSERT_EQ(drives.backend.messages.size(), 2u) << c.text;  // once per call
      EXPECT_EQ(drives.backend.messages[0].number, c.message);
    }
  }
  drives.backend.messages.clear();
  GetDateFieldValue("2017-1-1", 2);
  ASSERT_EQ(drives.backend.messages.size(), 1u);
  EXPECT_EQ(drives.backend.messages[0].text, "入力データが不適当です.\n (年月日 yyyy-mm-dd)");
}

TEST(TextHelpers, SketchFileNames) {
  testing_support::TempDrives drives;
  plat::installStringTable(&kStrings, "Test");
  struct Case {
    const char* number;
    const char* prefix;
    const char* name;
    bool told;  // 4011
  } cases[] = {
      {"3", "", "03.TIF", false},     {"3", "SK", "SK03.TIF", false}, {"12", "SJ", "SJ12.TIF", false},
      {"123", "SS", "SS123.TIF", false}, {" 7.9", "SR", "SR07.TIF", false}, {"", "SK", "", false},
      {"   ", "SK", "", false},         {"A", "SK", "", true},          {"A1", "", "", true},
      // Beyond an int: told as no number, never wrapped round ("SK00.TIF", "SK01.TIF").
      {"4294967296", "SK", "", true},    {"4294967297", "SK", "", true},  {"-4294967296", "", "", true},
      {"2147483647", "SK", "SK2147483647.TIF", false},
  };
  // The number is cut to its whole part and padded to two digits, so " 7.9" gives SR07.TIF.
  for (const auto& c : cases) {
    drives.backend.messages.clear();
    EXPECT_EQ(SketchFileName(c.number, c.prefix), c.name) << c.number;
    // SketchFileName never reports; only ProposeSketchFileName tells 4011, once, for a text that
    // is no number or does not fit an int.
    EXPECT_TRUE(drives.backend.messages.empty()) << c.number;
    EXPECT_EQ(ProposeSketchFileName(c.number, c.prefix), c.name) << c.number;
    ASSERT_EQ(drives.backend.messages.size(), c.told ? 1u : 0u) << c.number;
    if (c.told) {
      EXPECT_EQ(drives.backend.messages[0].number, 4011);
    }
  }
}

// FixedText writes what printf's "%.Nf" writes, halves, signs, the largest
// and the unrepresentable values included.
TEST(TextHelpers, FixedTextIsPrintfFixed) {
  const double values[] = {0,     -0.0,   0.05,   0.25,    2.5,     3.5,  -0.04,      123.456,  1e-7,
                           1e15,  1e300, -1.7976931348623157e308, 99.95, 0.5, 1.0 / 3, 4.35, -2.5};
  for (double v : values)
    for (int decimals : {0, 1, 2, 3}) {
      // Large enough for the largest double in fixed notation, 309 digits plus sign, point and
      // three decimals.
      char want[512];
      std::snprintf(want, sizeof want, "%.*f", decimals, v);
      EXPECT_EQ(FixedText(v, decimals), want) << v << " " << decimals;
    }
}
