#include <gtest/gtest.h>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "framework/datasheet/xml_text.h"
#include "framework/graph/graph_section.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/window.h"
#include "support/test_support.h"

using namespace vemtra;

TEST(XmlValue, AnyTypedTextSurvivesEscapingAndDecoding) {
  const char* texts[] = {
      "<a & b>", "&amp; typed as such", "&#60;", "AT&T", "a\r\nb", "x > y < z", "😀 粘土", "&", "'\"",
      "ｶﾀｶﾅ～①", "",
  };
  for (const char* t : texts) {
    const std::string escaped = EscapeXmlValue(t);
    EXPECT_EQ(escaped.find_first_of("<>\r\n"), std::string::npos) << t;
    EXPECT_TRUE(plat::isCp932Representable(escaped)) << t;
    EXPECT_EQ(DecodeXmlValue(escaped), t) << t;
  }
  EXPECT_EQ(EscapeXmlValue("<a & b>"), "&lt;a &amp; b&gt;");
}

TEST(XmlValue, DecodesEntitiesAndReferencesAndLeavesOtherTextAlone) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"&lt;&gt;&amp;&quot;&apos;", "<>&\"'"},
      {"&#65;&#x42;&#X43;", "ABC"},
      {"&#x7C97;&#22303;", "粗土"},
      {"AT&T & co", "AT&T & co"},          // written unescaped by an older program
      {"&foo; &#; &#x; &#0; &#xD800;", "&foo; &#; &#x; &#0; &#xD800;"},
      {"&amp;lt;", "&lt;"},                // decoded once, not twice
      {"&amp", "&amp"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeXmlValue(c.in), c.out) << c.in;
}

// A value is written as the reader gives it back: the blanks and tabs at
// its end, which the reader drops, are not written, so that writing what
// was read gives the line again; leading and inner blanks, and line breaks
// at the end, stay.
TEST(XmlValue, AValueIsWrittenAsTheReaderGivesItBack) {
  struct Case {
    const char* typed;
    const char* written;
  } cases[] = {
      {"メモ ", "<v>メモ</v>"},
      {"C-12 \t ", "<v>C-12</v>"},
      {"  2", "<v>  2</v>"},
      {" a  b ", "<v> a  b</v>"},
      {"表土 \r\n", "<v>表土 &#13;&#10;</v>"},
      {"   ", "<v></v>"},
      {"x\t", "<v>x</v>"},
      {"　", "<v>　</v>"},  // an ideographic blank is a character
  };
  for (const auto& c : cases) {
    const std::string line = DataSheetTemplateTable::Fill("<v>%s</v>", c.typed);
    EXPECT_EQ(line, c.written) << c.typed;
    const std::string read = LineValue(line);
    EXPECT_EQ(DataSheetTemplateTable::Fill("<v>%s</v>", read), line) << c.typed;
    EXPECT_EQ(LineAsReadBack(line), line) << c.typed;
  }
  // A line an older program wrote with blanks at the value's end, as the
  // reader takes it; other lines stay as they are.
  EXPECT_EQ(LineAsReadBack("<年月日>2026-12-01 </年月日>\r\n"), "<年月日>2026-12-01</年月日>\r\n");
  EXPECT_EQ(LineAsReadBack("<a> \t</a>"), "<a></a>");
  EXPECT_EQ(LineAsReadBack("<グラフ DTD_version=\"04\">\r\n"), "<グラフ DTD_version=\"04\">\r\n");
  EXPECT_EQ(LineAsReadBack("<a/> "), "<a/> ");
}

// A line's value runs to its own element's closing tag on the line, a "<"
// within included (a writer that does not escape, a hand edit); a line
// without that tag (damage) gives what stands before its next "<".
TEST(XmlValue, ALinesValueRunsToItsOwnClosingTag) {
  struct Case {
    const char* line;
    const char* value;  // LineValue
  } cases[] = {
      {"<ma>1<2</ma>", "1<2"},
      {"<コメント>x>y 1<2</コメント>\r\n", "x>y 1<2"},
      {"<a><2</a>", "<2"},
      {"<a>2<</a>", "2<"},
      {"<a>1</ab>2</a>", "1</ab>2"},
      {"<a>a</b</a>", "a</b"},
      {"<供試体No unit=\"%\">1<2</供試体No>", "1<2"},
      {"<h >1<2</h>", "1<2"},
      {"  <a>1&lt;2 <3 \t</a>\r\n", "1<2 <3"},
      {"<a>x</a><b>y</b>", "x"},
      {"<a>1<2", "1"},
      {"<a>1<2</b>", "1"},
      {"<a></a>", ""},
      {"<a/>", ""},
      {"<a>\r\n", ""},
      {"</a>\r\n", ""},
      {"<グラフ DTD_version=\"04\">\r\n", ""},
      {"text", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(LineValue(c.line), c.value) << c.line;
  EXPECT_EQ(LineValueText("<a>1&lt;2<3 </a>"), "1&lt;2<3");
  EXPECT_EQ(LineAsReadBack("<a>1<2 \t</a>\r\n"), "<a>1<2</a>\r\n");
  EXPECT_EQ(LineAsReadBack("<a><2 </a>"), "<a><2</a>");
  // Written escaped, it reads back as it was read.
  EXPECT_EQ(DataSheetTemplateTable::Fill("<ma>%s</ma>", LineValue("<ma>1<2</ma>")), "<ma>1&lt;2</ma>");
}

TEST(TemplateTable, NumbersValueTemplatesInOrder) {
  // Only a line with "%s" between its tags holds a value, whatever it was
  // declared as.
  DataSheetTemplateTable t({Open("試験情報"), Field("a", 1001), Literal("<グラフ DTD_version=\"04\">"), Field("b", 0),
                            Literal("%s"), {"<c>x%sy</c>", 1003, {}}, Close("試験情報")});
  EXPECT_EQ(t.lastIndex(), 6);
  EXPECT_EQ(t.fieldCount(), 3);
  const int want[] = {0, 1, 0, 2, 0, 3, 0};
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(t.fieldIndex(i), want[i]) << i;
  EXPECT_EQ(t.controlOfField(2), 0);
  EXPECT_EQ(t.controlOfField(4), 0);
  EXPECT_EQ(t.templatesOfControl(1003), std::vector<int>{5});
}

TEST(TemplateTable, LinesDeclareEachFieldWithItsControlAndCaption) {
  const DataSheetTemplateTable lines({Open("試験情報"), Field("a", 1001, "荷重Wsw"), Literal("<グラフ DTD_version=\"04\">"),
                                      Field("b", 0), Literal("<c>x%sy</c>"), Field("d", 1003), Close("試験情報")});
  EXPECT_EQ(lines.templates(),
            (std::vector<std::string>{"<試験情報>", "<a>%s</a>", "<グラフ DTD_version=\"04\">", "<b>%s</b>",
                                      "<c>x%sy</c>", "<d>%s</d>", "</試験情報>"}));
  const int controls[] = {1001, 0, 0, 1003};
  ASSERT_EQ(lines.fieldCount(), 4);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(lines.controlOfField(k), controls[k - 1]) << k;
  EXPECT_EQ(lines.captionOf(1001), "荷重Wsw");
  EXPECT_EQ(lines.captionOf(1003), "");
  EXPECT_EQ(lines.captionOf(0), "");
}

TEST(TemplateTable, GraphEntryLinesJoinIntoOneTableWithoutControls) {
  const DataSheetTemplateTable t(SheetLines({{Open("試験結果"), Field("a", 1001)}, GraphEntryLines(),
                                             {Close("試験結果"), Field("コメント", 1002)}}));
  // The entry is the section the graph dialog writes, between the lines
  // declared before and after it.
  const DataSheetTemplateTable graph = GraphSectionTemplates();
  std::vector<std::string> want = {"<試験結果>", "<a>%s</a>"};
  want.insert(want.end(), graph.templates().begin(), graph.templates().end());
  want.insert(want.end(), {"</試験結果>", "<コメント>%s</コメント>"});
  EXPECT_EQ(t.templates(), want);
  EXPECT_EQ(t.templateAt(2), "<グラフ DTD_version=\"04\">");
  EXPECT_EQ(t.templateAt(10), "</グラフ>");
  // Its five fields sit between the two declared ones, filled from no control.
  ASSERT_EQ(t.fieldCount(), 7);
  EXPECT_EQ(t.controlOfField(1), 1001);
  for (int k = 2; k <= 6; ++k) EXPECT_EQ(t.controlOfField(k), 0) << k;
  EXPECT_EQ(t.controlOfField(7), 1002);
  EXPECT_TRUE(SheetLines({}).empty());
}

TEST(TemplateTable, LineLimitCountsCp932BytesOfTheEscapedLine) {
  DataSheetTemplateTable t({Field("コメント", 1095)});
  // 10 + 11 bytes of tags and 2 of CR LF leave 776 bytes for the value.
  EXPECT_EQ(ExcessLineBytes(t, 0, std::string(776, 'x')), 0u);
  EXPECT_EQ(ExcessLineBytes(t, 0, std::string(777, 'x')), 1u);
  EXPECT_EQ(ExcessLineBytes(t, 0, std::string(388, 'x') + std::string(194, 'x') + "粘土"), 0u);  // 582 + 4
  EXPECT_EQ(ExcessLineBytes(t, 0, std::string(771, 'x') + "&"), 0u);   // "&amp;" is 5 bytes
  EXPECT_EQ(ExcessLineBytes(t, 0, std::string(772, 'x') + "&"), 1u);
}

namespace {

struct Form : plat::Window {
  Form() {
    for (int id : {1001, 1002, 1003}) addControl(plat::ControlKind::Edit, id);
  }
};

std::string readDecoded(const std::string& path) {
  auto bytes = plat::readFileBytes(path);
  return bytes ? plat::decodeCp932(*bytes) : std::string("<missing>");
}

}  // namespace

TEST(DataSheetWriter, FillsTemplatesCopiesScratchSectionsAndReplacesAtomically) {
  testing_support::TempDrives drives;
  // A scratch section holding a byte that is not code page 932 comes over unchanged.
  const std::string section = plat::encodeCp932("<グラフ>\r\n") + "\x80\xFF\r\n" + plat::encodeCp932("</グラフ>\r\n");
  drives.writeBytes('C', "w/B0000.tmp", section);
  drives.writeBytes('C', "w/S.tmp", "old sheet");
  Form form;
  form.setText(1001, "粘土 & 砂");
  DataSheetTemplateTable t({Open("試験情報"), Field("a", 1001), Field("b", 1002), Close("試験情報")});
  DataSheetWriter w;
  w.AddTemplates(t, 0, 2, ControlValues(form, t));
  EXPECT_TRUE(w.AddScratchSection("C:\\w\\B0000.tmp"));
  EXPECT_FALSE(w.AddScratchSection("C:\\w\\B0009.tmp"));
  w.AddTemplates(t, 3, 3, ControlValues(form, t));
  ASSERT_EQ(w.Write("C:\\w\\S.tmp"), DataSheetWriter::Result::Written);
  auto bytes = plat::readFileBytes("C:\\w\\S.tmp");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(*bytes, plat::encodeCp932("<試験情報>\r\n<a>粘土 &amp; 砂</a>\r\n<b></b>\r\n") + section +
                        plat::encodeCp932("</試験情報>\r\n"));

  // A file that cannot be replaced keeps what it had; an over-long value writes nothing.
  EXPECT_EQ(w.Write("C:\\missing\\S.tmp"), DataSheetWriter::Result::NotWritten);
  form.setText(1002, std::string(800, 'y'));
  DataSheetWriter longOne;
  longOne.AddTable(t, ControlValues(form, t));
  ASSERT_EQ(longOne.overlongLines().size(), 1u);
  EXPECT_EQ(longOne.overlongLines()[0].field, 2);
  EXPECT_EQ(longOne.Write("C:\\w\\S.tmp"), DataSheetWriter::Result::Overlong);
  EXPECT_EQ(readDecoded("C:\\w\\S.tmp").rfind("<試験情報>\r\n<a>粘土", 0), 0u);
}

TEST(DataSheetWriter, ReadingBlocksRepeatPerGroupOrLeaveTheBarePair) {
  DataSheetTemplateTable t({Field("a", 0), Open("段"), Field("x", 0), Field("y", 0), Close("段"), Field("b", 0)});
  t.BuildIndexMap();
  DataSheetWriter w;
  w.AddReadingBlocks(t, 1, 4, {{"1", "2"}, {"3"}});
  w.AddReadingBlocks(t, 1, 4, {});
  EXPECT_EQ(w.bytes(), plat::encodeCp932("<段>\r\n<x>1</x>\r\n<y>2</y>\r\n</段>\r\n"
                                         "<段>\r\n<x>3</x>\r\n<y></y>\r\n</段>\r\n"
                                         "<段>\r\n</段>\r\n"));
}

TEST(ElementNameReader, AccumulatingStateCollectsRepeatedLines) {
  testing_support::TempDrives drives;
  Form form;
  form.setText(1003, "old");
  DataSheetTemplateTable head({Open("試験情報"), Field("a", 1001), Close("試験情報")});
  DataSheetTemplateTable trailer({Open("付記"), Field("行", 1002), Field("末", 1003), Close("付記")});
  ElementNameReader r;
  const int h = r.AddState(head, ControlSink(form, head));
  const int t = r.AddState(trailer, ControlSink(form, trailer), true);
  r.AddSectionLine("試験情報", h);
  r.AddSectionLine("付記", t);
  for (const char* line : {"<試験情報>\r\n", "<a>1</a>\r\n", "<付記>\r\n", "<行>one </行>\r\n", "\r\n",
                           "<行>two</行>\r\n", "<末/>\r\n", "<行>three</行>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(form.getText(1001), "1");
  EXPECT_EQ(form.getText(1002), "onetwo");  // trailing blank trimmed per line
  EXPECT_EQ(form.getText(1003), "old");     // an empty element appends nothing
  EXPECT_EQ(r.matchPosition(), 2);          // ...and moves past "<行>": "three" is not found
}

TEST(ElementNameReader, AMissingFileChangesNothingAndALongLineIsReadWhole) {
  testing_support::TempDrives drives;
  Form form;
  DataSheetTemplateTable t({Open("試験情報"), Field("a", 1001), Field("b", 1002), Close("試験情報")});
  ElementNameReader r;
  r.AddSectionLine("試験情報", r.AddState(t, ControlSink(form, t)));
  EXPECT_FALSE(r.ReadFile("C:\\w\\none.tmp"));
  // A line longer than the writer writes is read whole (OK then refuses
  // it, naming the bytes to cut), and the next line is read as usual.
  drives.writeBytes('C', "w/S.tmp",
                    plat::encodeCp932("<試験情報>\r\n<a>" + std::string(900, 'z') + "</a>\r\n<b>2</b>\r\n"));
  EXPECT_TRUE(r.ReadFile("C:\\w\\S.tmp"));
  EXPECT_EQ(form.getText(1001), std::string(900, 'z'));
  EXPECT_EQ(form.getText(1002), "2");
}

// Blocks repeated once per grid record: staged and handed on whole when the
// block ends, by its last field or by its closing tag; the fields after the
// blocks fill their controls. The writer repeats the block per record.
TEST(ElementNameReader, RecordBlocksGoOutWholeAndTheWriterRepeatsThem) {
  using Records = std::vector<std::vector<std::string>>;
  testing_support::TempDrives drives;
  DataSheetTemplateTable t({Open("試験情報"), Open("s"), Field("k", 0), Field("v", 0), Close("s"), Field("m", 1003),
                            Close("試験情報")});
  const char* lines[] = {"<試験情報>", "<s>", "<k>A</k>", "<v>1</v>", "</s>", "<s>", "<k></k>", "<v/>", "</s>",
                         "<s>", "<k>C</k>", "</s>", "<m>2.5</m>", "</試験情報>"};
  struct Case {
    int closeTemplate;
    bool endAtLastField;
    Records records;
  } cases[] = {
      // Closed by the last field: the third block has none, and is not a record.
      {-1, false, {{"A", "1"}, {"", ""}}},
      // Closed by "</s>": every block is one, with what it held.
      {4, false, {{"A", "1"}, {"", ""}, {"C", ""}}},
      // By whichever comes first: the "</s>" after a last field adds no
      // empty record.
      {4, true, {{"A", "1"}, {"", ""}, {"C", ""}}},
  };
  for (const auto& c : cases) {
    Form form;
    Records records;
    RecordBlock block;
    block.firstField = 1;
    block.lastField = 2;
    block.closeTemplate = c.closeTemplate;
    block.endAtLastField = c.endAtLastField;
    block.onRecord = [&records](const std::vector<std::string>& r) { records.push_back(r); };
    ElementNameReader r;
    const int blocks = r.AddRecordBlockState(t, ControlSink(form, t), block);
    r.SetState(blocks, 0, Recognition::NotCounted);
    for (const char* line : lines) r.FeedLine(std::string(line) + "\r\n");
    EXPECT_EQ(records, c.records) << c.closeTemplate;
    EXPECT_EQ(form.getText(1003), "2.5") << c.closeTemplate;
  }
  Form form;
  form.setText(1003, "2.5");
  const std::vector<std::vector<std::string>> grid = {{"A", "1"}, {"", ""}, {"C", "3"}};
  DataSheetWriter w;
  w.AddTemplates(t, 0, 0, ControlValues(form, t));
  w.AddRecordBlocks(t, 1, 4, 3, [&grid](int r, int k) { return grid[r - 1][k - 1]; });
  w.AddTemplates(t, 5, 6, ControlValues(form, t));
  EXPECT_EQ(w.bytes(), plat::encodeCp932("<試験情報>\r\n<s>\r\n<k>A</k>\r\n<v>1</v>\r\n</s>\r\n<s>\r\n<k></k>\r\n"
                                         "<v></v>\r\n</s>\r\n<s>\r\n<k>C</k>\r\n<v>3</v>\r\n</s>\r\n<m>2.5</m>\r\n"
                                         "</試験情報>\r\n"));
  // Chosen records in a chosen order.
  DataSheetWriter chosen;
  chosen.AddRecordBlocks(t, 1, 4, std::vector<int>{3, 1}, [&grid](int r, int k) { return grid[r - 1][k - 1]; });
  EXPECT_EQ(chosen.bytes(), plat::encodeCp932("<s>\r\n<k>C</k>\r\n<v>3</v>\r\n</s>\r\n<s>\r\n<k>A</k>\r\n<v>1</v>\r\n"
                                              "</s>\r\n"));
}

TEST(ElementNameReader, TableEndingInAValueLineAndSectionLinesByPartOfTheName) {
  testing_support::TempDrives drives;
  Form form;
  // A table whose last template holds a value: its value is read too.
  DataSheetTemplateTable main({Open("試験情報"), Field("a", 1001), Field("b", 1002)});
  DataSheetTemplateTable trailer(
      {Literal("<グラフ DTD_version=\"04\">"), Field("n", 1003), Close("試験情報"), Field("c", 1001)});
  ElementNameReader r;
  r.AddSectionLine("試験情報", r.AddState(main, ControlSink(form, main)));
  const int t = r.AddState(trailer, ControlSink(form, trailer));
  r.AddSectionLineContaining("グラフ DTD_version", t, 0);
  r.AddSectionLine("/試験情報", t, 2);
  for (const char* line : {"<試験情報>\r\n", "<a>1</a>\r\n", "<b>2</b>\r\n", "<グラフ DTD_version=\"04\">\r\n",
                           "<n>3</n>\r\n", "</試験情報>\r\n", "<c>4</c>\r\n"})
    r.FeedLine(line);
  EXPECT_EQ(form.getText(1002), "2");
  EXPECT_EQ(form.getText(1003), "3");
  EXPECT_EQ(form.getText(1001), "4");  // "1" first, then the trailer's "<c>"
}
