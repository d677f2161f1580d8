#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/template_table.h"

using namespace vemtra;

// A state that searches only part of its table: the fields it does not
// accept and the templates after its last one are passed over, so an
// element name used both inside a nested block and outside it is taken
// by the state of the block the line stands in.
TEST(ElementNameReader, BoundedStatesSearchOnlyTheirOwnTemplates) {
  DataSheetTemplateTable t(
      {Open("s"), Field("n", 0), Open("p"), Field("n", 0), Field("v", 0), Close("p"), Field("t", 0), Close("s")});
  t.BuildIndexMap();
  std::map<int, std::string> outer, inner;
  ElementNameReader r;
  const int a = r.AddState(t, [&](int k, const std::string& v, bool) { outer[k] = v; },
                           StateSearch{-1, [](int k) { return k == 1 || k == 4; }});
  const int b = r.AddState(t, [&](int k, const std::string& v, bool) { inner[k] = v; },
                           StateSearch{4, [](int k) { return k == 2 || k == 3; }});
  r.SetState(a, 0);
  r.FeedLine("<n>x</n>\r\n");
  r.FeedLine("<t>y</t>\r\n");
  r.FeedLine("<n>z</n>\r\n");  // field 2 is not this state's: nothing
  const int outerPosition = r.matchPosition();
  r.SetState(b, 2);
  r.FeedLine("<t>q</t>\r\n");  // after the state's last template: nothing
  r.FeedLine("<n>m</n>\r\n");
  r.FeedLine("<v/>\r\n");
  EXPECT_EQ(outer, (std::map<int, std::string>{{1, "x"}, {4, "y"}}));
  EXPECT_EQ(outerPosition, 6);
  EXPECT_EQ(inner, (std::map<int, std::string>{{2, "m"}, {3, ""}}));
  EXPECT_EQ(r.matchPosition(), 4);
}
