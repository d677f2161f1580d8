#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/datasheet/sheet_writer.h"
#include "platform/text/cp932.h"
#include "programs/lab-physical/Wrtnt/specimen_method.h"
#include "programs/lab-physical/Wrtnt/specimen_section.h"

using namespace vemtra;
using namespace vemtra::wrtnt;

namespace {

// The section a row writes, as UTF-8 lines with CR LF.
std::string sectionText(const std::vector<std::vector<std::string>>& rows, const SpecimenMethod& method,
                        std::string* summary = nullptr) {
  DataSheetWriter writer;
  const std::string s = AddSpecimenSection(writer, rows, method);
  if (summary) *summary = s;
  return plat::decodeCp932(writer.bytes());
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t from = 0;
  for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
    lines.push_back(text.substr(from, at + 2 - from));
  return lines;
}

std::string stage(int stageNo, const std::string& second, int values) {
  std::string s = (stageNo < 0 ? std::string() : std::to_string(stageNo)) + "," + second + ",";
  for (int k = 3; k <= values; ++k) s += ",";
  return s;
}

}  // namespace

// Every stage that holds a value is written, also after a stage without a
// number; a wholly empty stage is not; what is written reads back as the
// same list of eight stages.
TEST(Wrtnt, StagesWithValuesAreWrittenAndReadBack) {
  const SpecimenMethod& m = SuctionMethod();
  const std::string list = stage(1, "10", 16) + stage(-1, "20", 16) + std::string(16, ',') + stage(4, "40", 16);
  const std::vector<std::vector<std::string>> rows = {{"1", "B1", "", "", "", "", "", list}};
  std::string summary;
  const std::string text = sectionText(rows, m, &summary);
  size_t blocks = 0;
  for (size_t at = 0; (at = text.find("<吸引法加圧法_測定>", at)) != std::string::npos; ++at) ++blocks;
  EXPECT_EQ(blocks, 3u);
  EXPECT_EQ(summary, "1,1,10,20,4,40,");

  const SpecimenSectionRead read = ParseSpecimenSection(linesOf(text), m);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0][1], "B1");
  // The empty stage was not written: the stages close up, eight in all.
  const std::string expected = stage(1, "10", 16) + stage(-1, "20", 16) + stage(4, "40", 16) + std::string(5 * 16, ',');
  EXPECT_EQ(read.rows[0][kListField - 1], expected);
  EXPECT_EQ(sectionText(read.rows, m), text);
}

// A specimen without stages writes no measurement block; a specimen of
// more than eight stages keeps the first eight and tells how many it had.
TEST(Wrtnt, StagelessSpecimenAndStagesBeyondEight) {
  const SpecimenMethod& m = SuctionMethod();
  const std::string empty = sectionText({{"2", "", "", "", "", "", "", ""}}, m);
  EXPECT_EQ(empty.find("<吸引法加圧法_測定>"), std::string::npos);
  EXPECT_NE(empty.find("<吸引法加圧法>\r\n<最終段階終了後>"), std::string::npos);

  std::string list;
  for (int s = 1; s <= 8; ++s) list += stage(s, std::to_string(10 * s), 16);
  std::string text = sectionText({{"1", "", "", "", "", "", "", list}}, m);
  // A ninth stage block before the specimen's own fields.
  const std::string ninth = sectionText({{"1", "", "", "", "", "", "", stage(9, "90", 16)}}, m);
  const size_t from = ninth.find("<吸引法加圧法_測定>");
  const size_t to = ninth.find("<最終段階終了後>");
  text.insert(text.find("<最終段階終了後>"), ninth.substr(from, to - from));
  const SpecimenSectionRead read = ParseSpecimenSection(linesOf(text), m);
  EXPECT_EQ(read.mostStages, 9);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0][kListField - 1], list);
}

// Dialog 133: grid field 5 (the entry captioned "容器 No.") is the oven-dried
// container number, grid field 4 (beside "m4") the mass with the container.
TEST(Wrtnt, CentrifugeOvenFieldsFollowTheirCaptions) {
  const SpecimenMethod& m = CentrifugeMethod();
  const std::string text = sectionText({{"1", "C1", "11.2", "98.7", "D7", "11.2", "87.5", ""}}, m);
  EXPECT_NE(text.find("<炉乾燥質量_容器No>D7</炉乾燥質量_容器No>\r\n"
                      "<炉乾燥質量_炉乾燥供試体_容器質量>98.7</炉乾燥質量_炉乾燥供試体_容器質量>"),
            std::string::npos);
  const SpecimenSectionRead read = ParseSpecimenSection(linesOf(text), m);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(read.rows[0][3], "98.7");
  EXPECT_EQ(read.rows[0][4], "D7");
}

// A value holding a comma keeps its place in the measurement list.
TEST(Wrtnt, CommaInASheetValueStaysInItsField) {
  const SpecimenMethod& m = SuctionMethod();
  const std::string list = "1,\"1,5\"," + std::string(14, ',');
  const std::string text = sectionText({{"1", "", "", "", "", "", "", list}}, m);
  EXPECT_NE(text.find("<供試体中心とビューレットの水位との高低差>1,5<"), std::string::npos);
  const SpecimenSectionRead read = ParseSpecimenSection(linesOf(text), m);
  ASSERT_EQ(read.rows.size(), 1u);
  EXPECT_EQ(StagesOfList(read.rows[0][kListField - 1], 16, 1)[0][1], "1,5");
}
