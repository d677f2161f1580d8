/*
 * Tests the graph section text: how entries are written to and read from a scratch file, plus the
 * related helpers. WriteGraphSection sorts the entries, drops blank ones, writes CP932 text with
 * CRLF line ends and returns the first sorted entry as a summary. ReadGraphSection and
 * ParseGraphSection turn such text back into entries, in block or flat layout. FormatGraphSection
 * honours a GraphSectionFormat for apostrophe escaping and the DTD version. The remaining cases
 * check the line templates, image file names, the title-list cut-off and the comma text.
 */
#include <gtest/gtest.h>

#include "autotests/support/test_support.h"
#include "framework/graph/graph_section.h"
#include "platform/text/cp932.h"

using namespace vemtra;

namespace {

// Builds one entry block exactly as the writer lays it out. Each of its nine lines ends in CRLF,
// and the version defaults to "04".
std::string block(const std::string& n, const std::string& m, const std::string& title, const std::string& o,
                  const std::string& image, const std::string& version = "04") {
  return "<グラフ DTD_version=\"" + version + "\">\r\n<グラフ基本情報>\r\n<グラフ番号>" + n + "</グラフ番号>\r\n<繰返し番号>" + m +
         "</繰返し番号>\r\n<グラフタイトル>" + title + "</グラフタイトル>\r\n<グラフの向き>" + o +
         "</グラフの向き>\r\n</グラフ基本情報>\r\n<イメージファイル名>" + image + "</イメージファイル名>\r\n</グラフ>\r\n";
}

}  // namespace

// The blank row is dropped, and the others are ordered by number, then repetition: (1,1), (1,2),
// (2,1). The summary joins the first entry's five fields with no separators:
// "1"+"1"+"d-√t曲線"+"1"+"GR0101.JPG".
TEST(GraphSection, WritesSortedCp932CrLfAndReadsBack) {
  testing_support::TempDrives drives;
  const std::vector<GraphEntry> rows = {
      {"2", "1", "圧縮曲線", "0", "GR0201.TIF"},
      {"", "", "", "", ""},  // a blank row between used rows
      {"1", "2", "d-log(t)曲線", "1", "GR0102.TIF"},
      {"1", "1", "d-√t曲線", "1", "GR0101.JPG"},
  };
  const auto result = WriteGraphSection("C:\\B0000.tmp", rows);
  ASSERT_TRUE(result.written);
  EXPECT_EQ(result.summary, "11d-√t曲線1GR0101.JPG");

  const std::string expected = block("1", "1", "d-√t曲線", "1", "GR0101.JPG") +
                               block("1", "2", "d-log(t)曲線", "1", "GR0102.TIF") +
                               block("2", "1", "圧縮曲線", "0", "GR0201.TIF");
  // Comparing against the CP932 encoding checks the encoding and the CRLF line ends byte for byte.
  EXPECT_EQ(testing_support::readHostFile(drives.hostPath('C', "B0000.tmp")), plat::encodeCp932(expected));

  // Reading back yields the written order, with no blank entry.
  const std::vector<GraphEntry> want = {rows[3], rows[2], rows[0]};
  EXPECT_EQ(ReadGraphSection("C:\\B0000.tmp"), want);
}

// Keys compare as numbers: "10" sorts after "1" and before "9999", and "9000" sorts after "3". The
// sort is stable, so b stays before f. The result is d(0,0) b f(3,1) e(3,10) a(3,9999) c(9000,0).
TEST(GraphSection, OrderCoversTheWholeKeyRange) {
  const std::vector<GraphEntry> rows = {
      {"3", "9999", "a", "", ""}, {"3", "1", "b", "", ""},   {"9000", "0", "c", "", ""},
      {"0", "0", "d", "", ""},    {"3", "10", "e", "", ""},  {"3", "1", "f", "", ""},  // equal keys keep their order
  };
  std::string order;
  for (const auto& e : SortGraphEntries(rows)) order += e.title;
  EXPECT_EQ(order, "dbfeac");
}

TEST(GraphSection, EmptySectionAndUnwritableFile) {
  testing_support::TempDrives drives;
  // With only blank rows the file is still written, but empty, and the summary is empty.
  auto empty = WriteGraphSection("C:\\A0000.tmp", {{}, {}});
  EXPECT_TRUE(empty.written);
  EXPECT_EQ(empty.summary, "");
  EXPECT_EQ(testing_support::readHostFile(drives.hostPath('C', "A0000.tmp")), "");

  // The existing file with the same name, at a path that does exist, shows that a failed write
  // touches no other file.
  drives.writeBytes('C', "B0001.tmp", "old");
  // A folder that does not exist cannot take the file: reported as not written.
  auto failed = WriteGraphSection("C:\\missing\\B0001.tmp", {{"1", "1", "t", "0", "GR0101.TIF"}});
  EXPECT_FALSE(failed.written);
  // The summary is worked out even when the write fails.
  EXPECT_EQ(failed.summary, "11t0GR0101.TIF");
  EXPECT_EQ(testing_support::readHostFile(drives.hostPath('C', "B0001.tmp")), "old");
  // A file that does not exist reads as no entries.
  EXPECT_TRUE(ReadGraphSection("C:\\nothing.tmp").empty());
}

// The first block has only empty elements and the second has none, so neither yields an entry. The
// last block has no opening graph tag and is still read. Its repetition "2 " loses the trailing
// space, the number that comes after the title is ignored, and the unknown element is skipped.
TEST(GraphSection, ReadingSkipsEmptyEntriesAndEarlierElements) {
  const std::vector<std::string> lines = {
      "<グラフ DTD_version=\"04\">\r\n", "<グラフ基本情報>\r\n", "<グラフ番号/>\r\n", "<繰返し番号/>\r\n",
      "<グラフタイトル></グラフタイトル>\r\n", "</グラフ基本情報>\r\n", "<イメージファイル名/>\r\n", "</グラフ>\r\n",
      // an entry block without elements
      "<グラフ DTD_version=\"04\">\r\n", "<グラフ基本情報>\r\n", "</グラフ基本情報>\r\n", "</グラフ>\r\n",
      "\r\n",
      // elements out of order: the number after the title is ignored
      "<グラフ基本情報>\r\n", "<繰返し番号>2 </繰返し番号>\r\n", "<グラフタイトル>T</グラフタイトル>\r\n",
      "<グラフ番号>7</グラフ番号>\r\n", "<未知>x</未知>\r\n", "<イメージファイル名>GR0002.TIF</イメージファイル名>\r\n",
      "</グラフ>\r\n",
  };
  const auto entries = ParseGraphSection(lines);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0], (GraphEntry{"", "2", "T", "", "GR0002.TIF"}));
}

// Entries held flat, one after another in one graph element, are read as
// the blocks are: each from its graph number, an empty element as an empty
// value, the last ended by "</グラフ>" (or the end of the lines).
TEST(GraphSection, ReadsEntriesHeldFlat) {
  // Here a graph number starts each entry. The other names, 繰り返し番号, 向き and 図ファイル名, are read as
  // repetition, orientation and image. "&amp;" decodes to "&", and <向き/> gives an empty value.
  const std::vector<std::string> lines = {
      "<グラフ DTD_version=\"04\">\r\n", "<グラフ番号>1</グラフ番号>\r\n", "<繰り返し番号>1</繰り返し番号>\r\n",
      "<グラフタイトル>A &amp; B</グラフタイトル>\r\n", "<向き>0</向き>\r\n", "<図ファイル名>GR0101.TIF</図ファイル名>\r\n",
      "<グラフ番号>2</グラフ番号>\r\n", "<繰り返し番号>1</繰り返し番号>\r\n", "<向き/>\r\n",
      "<図ファイル名>GR0201.JPG</図ファイル名>\r\n", "</グラフ>\r\n",
      // a block after them, and a flat entry the lines end in
      "<グラフ DTD_version=\"04\">\r\n", "<グラフ基本情報>\r\n", "<グラフ番号>3</グラフ番号>\r\n",
      "</グラフ基本情報>\r\n", "</グラフ>\r\n", "<グラフ番号>4</グラフ番号>\r\n", "<グラフタイトル>D</グラフタイトル>\r\n",
  };
  const auto entries = ParseGraphSection(lines);
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0], (GraphEntry{"1", "1", "A & B", "0", "GR0101.TIF"}));
  EXPECT_EQ(entries[1], (GraphEntry{"2", "1", "", "", "GR0201.JPG"}));
  EXPECT_EQ(entries[2], (GraphEntry{"3", "", "", "", ""}));
  EXPECT_EQ(entries[3], (GraphEntry{"4", "", "D", "", ""}));
}

TEST(GraphSection, ValuesAreEscapedAndDecoded) {
  testing_support::TempDrives drives;
  // The title holds every character the formats treat specially: apostrophe, angle brackets and
  // ampersand.
  const GraphEntry entry{"1", "1", "σ'<τ> & p", "0", "GR0101.TIF"};
  ASSERT_TRUE(WriteGraphSection("C:\\B0000.tmp", {entry}).written);
  const std::string bytes = testing_support::readHostFile(drives.hostPath('C', "B0000.tmp"));
  // The default format escapes <, > and & but writes the apostrophe as is.
  EXPECT_NE(bytes.find(plat::encodeCp932("<グラフタイトル>σ'&lt;τ&gt; &amp; p</グラフタイトル>")), std::string::npos);
  EXPECT_EQ(ReadGraphSection("C:\\B0000.tmp"), std::vector<GraphEntry>{entry});

  // The variant that also writes the apostrophe as an entity, and version 03.
  GraphSectionFormat trxcp;
  trxcp.escapeApostropheInTitle = true;
  // This format also writes the apostrophe as &apos;, and reading with the same format restores
  // it.
  EXPECT_EQ(FormatGraphSection({entry}, trxcp),
            block("1", "1", "σ&apos;&lt;τ&gt; &amp; p", "0", "GR0101.TIF"));
  ASSERT_TRUE(WriteGraphSection("C:\\B0000.tmp", {entry}, trxcp).written);
  EXPECT_EQ(ReadGraphSection("C:\\B0000.tmp", trxcp), std::vector<GraphEntry>{entry});
  GraphSectionFormat v03;
  v03.dtdVersion = "03";
  // Version "03" changes only the version attribute of the opening tag.
  EXPECT_EQ(FormatGraphSection({{"1", "", "", "", ""}}, v03), block("1", "", "", "", "", "03"));
}

TEST(GraphSection, TemplatesBindFieldsInOrder) {
  const auto t = GraphSectionTemplates();
  ASSERT_EQ(t.lastIndex(), 8);
  EXPECT_EQ(t.templateAt(0), "<グラフ DTD_version=\"04\">");
  // The nine template lines match the block's lines. Indexes 2 to 5 bind number, repetition, title
  // and orientation, and index 7 binds the image; 0 marks a line with no field.
  const int fields[] = {0, 0, 1, 2, 3, 4, 0, 5, 0};
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(t.fieldIndex(i), fields[i]) << i;
}

TEST(GraphSection, ImageFileNames) {
  struct Case {
    const char *n, *m;
    GraphImageKind kind;
    const char* want;
  } cases[] = {
      {"12", "3", GraphImageKind::Tif, "GR1203.TIF"}, {"3", "1", GraphImageKind::Jpg, "GR0301.JPG"},
      {"123", "3", GraphImageKind::Tif, "GR12303.TIF"}, {"", "4", GraphImageKind::Tif, "GR0004.TIF"},
      {"1x", "abc", GraphImageKind::Jpg, "GR0100.JPG"},
  };
  // The name is "GR" plus the number and repetition, each padded to two digits, plus the
  // extension. "123" keeps its three digits, an empty number gives "00", "1x" reads as 1 and "abc"
  // as 0.
  for (const auto& c : cases) EXPECT_EQ(GraphImageFileName(c.n, c.m, c.kind), c.want) << c.n << "," << c.m;
}

TEST(GraphSection, TitleListStopsAtTheFirstEmptyNumber) {
  const GraphTitleTable table = {{"1", "d-√t曲線", "1"}, {"2", "圧縮曲線", "0"}, {"", "", ""}, {"3", "x", "0"}};
  // Only the two rows before the empty number are listed; the "3" row after it is dropped.
  EXPECT_EQ(ListedGraphTitles(table).size(), 2u);
  EXPECT_EQ(GraphEntryCommaText({"1", "2", "t", "0", "GR0102.TIF"}), "1,2,t,0,GR0102.TIF,");
}
