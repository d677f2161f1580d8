#include <gtest/gtest.h>

#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra {

// The sounding writers' order: the smallest depth from the first row left;
// a row with text but an empty depth is passed over until it is the first
// left (then it counts as 0); equal depths keep grid order; a row without
// any text is left out or written as the program says.
TEST(SoundingWriterOrder, RepeatedMinimumFromTheFirstRowLeft) {
  struct Case {
    std::vector<Reading> rows;  // field 1: depth, field 2: another value
    BlankRecords blank;
    std::vector<size_t> order;
  };
  const Case cases[] = {
      {{{"0.6", "a"}, {"0.2", "b"}, {"0.4", "c"}}, BlankRecords::Keyed, {1, 2, 0}},
      {{{"", "a"}, {"0.5", "b"}, {"0.2", "c"}}, BlankRecords::Keyed, {0, 2, 1}},        // empty on top: 0
      {{{"0.5", "a"}, {"", "b"}, {"0.25", "c"}}, BlankRecords::Keyed, {2, 0, 1}},       // passed over
      {{{"0.3", "a"}, {"0.3", "b"}}, BlankRecords::Keyed, {0, 1}},                      // ties: grid order
      {{{"0.5", "a"}, {"", ""}, {"1.0", "c"}}, BlankRecords::LeftOut, {0, 2}},          // the gap row
      {{{"0.5", "a"}, {"", ""}, {"1.0", "c"}}, BlankRecords::Keyed, {0, 1, 2}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OrderRecordIndices(c.rows, sounding::WriterRowOrder(1, c.blank)), c.order);
}

}  // namespace vemtra
