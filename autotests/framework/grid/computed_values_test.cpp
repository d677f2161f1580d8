// Declared computed values follow what they are worked out from, whichever
// way a person changed it, and looking rewrites nothing: a grid of records
// (a, b, c = K x (a + b), d = a less the a of the record above) with the
// factor K in a field of the form, and a field of the form worked out from
// two others.
#include "framework/grid/computed_values.h"
#include "framework/grid/computed_text.h"
#include "framework/text/text_helpers.h"
#include "grid_holder.h"

namespace grid_test {
namespace {

constexpr int kA = 1000, kB = 1001, kC = 1002, kD = 1003;
constexpr int kFactor = 1010, kX = 1011, kY = 1012, kSum = 1013;

GridProfile records() {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = 6;
  p.fields = 4;
  p.columns = {{1, kA, 50, "a"}, {1, kB, 50, "b"}, {1, kC, 50, "c"}, {1, kD, 50, "d"}};
  p.keyKind = KeyKind::Real;
  p.keyField = 1;
  p.keyLabel = "a";
  p.addButton = kAdd;
  p.overwriteButton = kOverwrite;
  p.deleteButton = kDelete;
  p.firstField = kA;
  return p;
}

std::string number(double v) {
  char out[32];
  std::snprintf(out, sizeof out, "%g", v);
  return out;
}

bool numbers(std::initializer_list<std::string> texts) {
  for (const std::string& t : texts)
    if (!StartsLikeNumber(t)) return false;
  return true;
}

class Holder : public GridHolder {
public:
  explicit Holder(ComputedEmpty empty = ComputedEmpty::Replaces) : GridHolder(records()), computed(*this) {
    using namespace computed;
    ComputedValue c =
        ComputedValue::OfRecords(grid, 3, {Field(1), Field(2), Control(kFactor)}, [](const ComputedRecord& r) {
          const std::string a = r.Field(1), b = r.Field(2), k = r.Text(kFactor);
          if (!numbers({a, b, k})) return std::string();
          return number(std::atof(k.c_str()) * (std::atof(a.c_str()) + std::atof(b.c_str())));
        });
    c.empty = empty;
    c.While([this] { return on; });
    computed.Declare(c);
    computed.Declare(ComputedValue::OfRecords(grid, 4, {Field(1), Column(1)}, [](const ComputedRecord& r) {
      const int n = r.record() > 0 ? r.record() : r.LastRecord() + 1;
      if (n < 2 || !numbers({r.Field(1), r.Cell(n - 1, 1)})) return std::string();
      return number(std::atof(r.Field(1).c_str()) - std::atof(r.Cell(n - 1, 1).c_str()));
    }));
    computed.Declare(ComputedValue::OfField(kSum, {Control(kX), Control(kY)}, [](const ComputedRecord& r) {
      const std::string x = r.Text(kX), y = r.Text(kY);
      return numbers({x, y}) ? number(std::atof(x.c_str()) + std::atof(y.c_str())) : std::string();
    }));
  }
  void open(const GridRecords& rows, const std::string& factor = "2") {
    build();
    for (int id : {kFactor, kX, kY, kSum})
      addControl(plat::ControlKind::Edit, id).rect = {300, 20 * (id - 1000), 380, 20 * (id - 1000) + 21};
    grid.StartUp(rows);
    setText(kFactor, factor);
    computed.Start();
  }
  // A person's typing into a field, the focus on it.
  void typeIn(int id, const std::string& text) {
    setFocus(id);
    typeText(id, text);
  }
  std::vector<std::string> record(int r) { return {cell(r, 1), cell(r, 2), cell(r, 3), cell(r, 4)}; }

  bool on = true;
  ComputedValues computed;
};

using Rows = std::vector<std::string>;
// Record 2's c and d disagree with what they are worked out from, as a
// stored sheet may hold them.
const GridRecords kStored = {{"1", "2", "6", ""}, {"3", "4", "99", "77"}, {"6", "1", "14", "3"}};

using ComputedValues_ = GridTest;

TEST_F(ComputedValues_, LookingRewritesNothing) {
  Holder h;
  h.open(kStored);
  h.clickCell(2, 1);  // the record shown in the entry fields
  EXPECT_EQ(h.fields(), (Rows{"3", "4", "99", "77"}));
  for (int id : {kA, kB, kC, kD}) h.setFocus(id);  // a focus pass
  h.leave();
  h.click(kOverwrite);  // written back as it was shown
  h.dblClickCell(3, 2);
  h.key(plat::vk::Return);  // a cell left as it was
  h.leave();
  EXPECT_EQ(h.record(2), (Rows{"3", "4", "99", "77"}));
  EXPECT_EQ(h.record(3), (Rows{"6", "1", "14", "3"}));
  EXPECT_TRUE(takeMessages().empty());
}

TEST_F(ComputedValues_, AFieldFollowsOnceItsInputIsLeft) {
  Holder h;
  h.open(kStored);
  h.typeIn(kX, "2");
  h.typeIn(kY, "3");
  EXPECT_EQ(h.getText(kSum), "");  // 3 is still being typed
  h.leave();
  EXPECT_EQ(h.getText(kSum), "5");
  // A button's copy into a field the focus is not in: at once.
  h.setFocus(kAdd);
  FillText(h, kX, "10");
  h.notify(kAdd, plat::Notify::Click);
  EXPECT_EQ(h.getText(kSum), "13");
  // A text the program shows is looking.
  h.setText(kX, "20");
  h.leave();
  EXPECT_EQ(h.getText(kSum), "13");
  // What cannot be worked out empties the value.
  h.typeIn(kY, "abc");
  h.leave();
  EXPECT_EQ(h.getText(kSum), "");
}

TEST_F(ComputedValues_, TheEntryAndItsRecordFollowEveryPath) {
  Holder h;
  h.open(kStored);
  h.clickCell(2, 1);
  h.typeIn(kB, "5");  // typed over the shown record, left by a click on add
  h.click(kOverwrite);
  EXPECT_EQ(h.record(2), (Rows{"3", "5", "16", "77"}));  // d's inputs stayed
  // Edited in its cell: the record and the one after it (d).
  h.dblClickCell(1, 1);
  h.typeText(kEditor, "2");
  h.key(plat::vk::Return);
  h.leave();
  EXPECT_EQ(h.record(1), (Rows{"2", "2", "8", ""}));
  EXPECT_EQ(h.record(2), (Rows{"3", "5", "16", "1"}));
  // A new record typed and added.
  h.typeIn(kA, "7");
  h.typeIn(kB, "1");
  h.click(kAdd);
  EXPECT_EQ(h.record(4), (Rows{"7", "1", "16", "1"}));
  // A record deleted: the one after it follows its new neighbour; the
  // others keep theirs.
  h.clickCell(3, 1);
  h.click(kDelete);
  EXPECT_EQ(h.record(3), (Rows{"7", "1", "16", "4"}));
  EXPECT_EQ(h.record(2), (Rows{"3", "5", "16", "1"}));
}

TEST_F(ComputedValues_, AFormFieldEveryRecordDependsOn) {
  Holder h;
  h.open(kStored);
  h.typeIn(kFactor, "3");
  h.leave();
  EXPECT_EQ(h.record(1)[2], "9");
  EXPECT_EQ(h.record(2)[2], "21");
  EXPECT_EQ(h.record(3)[2], "21");
  // A factor that gives nothing leaves every record's value.
  h.typeIn(kFactor, "");
  h.leave();
  EXPECT_EQ(h.record(2)[2], "21");
}

TEST_F(ComputedValues_, AnEmptyWorkingOutAndACalculationOff) {
  for (ComputedEmpty empty : {ComputedEmpty::Replaces, ComputedEmpty::Keeps}) {
    Holder h(empty);
    h.open(kStored);
    h.dblClickCell(2, 2);
    h.typeText(kEditor, "x");
    h.key(plat::vk::Return);
    h.leave();
    EXPECT_EQ(h.record(2)[2], empty == ComputedEmpty::Replaces ? "" : "99");
  }
  Holder h;
  h.open(kStored);
  h.on = false;
  h.dblClickCell(1, 2);
  h.typeText(kEditor, "3");
  h.key(plat::vk::Return);
  h.leave();
  EXPECT_EQ(h.record(1)[2], "6");
  // Turned on, a change made meanwhile is not worked out after the fact.
  h.on = true;
  h.clickCell(3, 1);
  EXPECT_EQ(h.record(1)[2], "6");
}

}  // namespace
}  // namespace grid_test
