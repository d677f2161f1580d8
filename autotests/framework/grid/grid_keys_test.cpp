// Keyboard navigation: Enter, Tab, Esc, Up and Down while a cell is edited,
// in both shapes and with every setting of the grid flags b, c and d; the
// Enter action a outside editing.
#include "grid_holder.h"

namespace grid_test {
namespace {

namespace vk = plat::vk;

GridProfile rows3() {
  GridProfile p;
  p.records = 3;
  p.fields = 4;
  p.columns = {{1, 1000, 60, "No."}, {1, 1001, 60, "A"}, {0, 1002, 60, "B"}, {2, 1003, 60, "C"}};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, -10}};
  p.addButton = kAdd;
  p.firstField = 1000;
  return p;
}

GridProfile columns4() {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = 4;
  p.fields = 3;
  p.columns = {{1, 1000, 1, "n"}, {1, 1001, 1, "σr"}, {1, 1002, 1, "Ua"}};
  p.recordHeadings = {"  1", "  2", "  3", "  4"};
  p.keyKind = KeyKind::Text;
  p.keyRules = {{1, true, false, 0, 9999}};
  p.addButton = kAdd;
  p.firstField = 1000;
  return p;
}

struct Flags {
  int b, c, d;
};
const Flags kAllFlags[] = {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}, {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}, {1, 1, 1}};

class GridKeys : public GridTest {
protected:
  void setFlags(Flags f) {
    CurrentRun().g_nGridEnterDirection = f.b;
    CurrentRun().g_nGridAtLastRow = f.c;
    CurrentRun().g_nGridAtLastColumn = f.d;
  }
  // Where the editor is open (row, column), or {0, 0} when editing ended.
  static std::pair<int, int> at(GridHolder& h) {
    const GridState& s = h.grid.state();
    if (!h.editor().visible) return {0, s.editing};
    return {s.currentRow, s.currentColumn};
  }
};

// The row shape reads none of b, c and d.
TEST_F(GridKeys, RowShapeWithEveryGridSetting) {
  for (Flags f : kAllFlags) {
    setFlags(f);
    std::string flags = std::to_string(f.b) + std::to_string(f.c) + std::to_string(f.d);
    GridHolder h(rows3());
    h.open({{"1", "a1", "b1", "c1"}, {"2", "a2", "b2", "c2"}});
    h.dblClickCell(1, 1);
    h.typeHere("11");
    h.key(vk::Return);
    EXPECT_EQ(h.cell(1, 1), "11") << flags;
    EXPECT_EQ(at(h), std::make_pair(1, 2)) << flags;
    EXPECT_FALSE(h.ended()) << flags;  // the dialog saw its OK and kept the editor
    h.key(vk::Return);  // passes over the kind-0 field 3
    EXPECT_EQ(at(h), std::make_pair(1, 4)) << flags;
    h.key(vk::Return);  // end of the record: first field of the next row
    EXPECT_EQ(at(h), std::make_pair(2, 1)) << flags;
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"2", "a2", "b2", "c2"})) << flags;
    h.key(vk::Down);
    EXPECT_EQ(at(h), std::make_pair(3, 1)) << flags;
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""})) << flags;
    h.key(vk::Down);  // the last row: editing ends
    EXPECT_EQ(at(h), std::make_pair(0, 0)) << flags;
    EXPECT_EQ(h.grid.state().mouseZone, zone::Outside) << flags;

    h.dblClickCell(3, 4);
    h.typeHere("last");
    h.key(vk::Return);  // the last cell of the last row
    EXPECT_EQ(h.cell(3, 4), "last") << flags;
    EXPECT_EQ(at(h), std::make_pair(0, 0)) << flags;
    EXPECT_FALSE(h.ended()) << flags;  // consumed: no OK

    h.dblClickCell(2, 2);
    h.key(vk::Up);
    EXPECT_EQ(at(h), std::make_pair(1, 2)) << flags;
    EXPECT_EQ(h.fields(), (std::vector<std::string>{"11", "a1", "b1", "c1"})) << flags;
    h.key(vk::Up);  // row 1: editing ends
    EXPECT_EQ(at(h), std::make_pair(0, 0)) << flags;
  }
}

TEST_F(GridKeys, TabAndEscStoreTheCellAndGoOn) {
  GridHolder h(rows3());
  h.open({{"1", "a1", "b1", "c1"}});
  h.dblClickCell(1, 2);
  h.typeHere("tabbed");
  h.key(vk::Tab);
  EXPECT_EQ(h.cell(1, 2), "tabbed");
  EXPECT_FALSE(h.editor().visible);
  EXPECT_EQ(h.focusId(), 1000);  // the dialog moved on from the list
  EXPECT_EQ(h.grid.state().mouseZone, zone::List);

  h.dblClickCell(1, 4);
  h.typeHere("escaped");
  backend.answers = {plat::IDNO};
  h.key(vk::Escape);  // the cell is stored, then the dialog's Cancel asks
  EXPECT_EQ(h.cell(1, 4), "escaped");
  EXPECT_EQ(takeMessages(), std::vector<int>{130});
  EXPECT_FALSE(h.ended());
}

TEST_F(GridKeys, ColumnShapeWithEveryGridSetting) {
  struct Case {
    int b, c, d;  // -1: every value
    int row, col;
    int key;
    int toRow, toCol;  // 0, 0: editing ended
  } cases[] = {
      // Enter going down (b = 1)
      {1, -1, -1, 1, 1, vk::Return, 2, 1},
      {1, 0, -1, 3, 1, vk::Return, 3, 2},  // bottom row: same row of the next column
      {1, 1, -1, 3, 1, vk::Return, 1, 2},  // bottom row: row 1 of the next column
      {1, -1, -1, 3, 4, vk::Return, 0, 0},  // the last cell: no wrap
      // Enter going across (b = 0)
      {0, -1, -1, 1, 1, vk::Return, 1, 2},
      {0, -1, 0, 1, 4, vk::Return, 2, 4},  // last column: next row, same column
      {0, -1, 1, 1, 4, vk::Return, 2, 1},  // last column: next row, column 1
      {0, -1, -1, 3, 4, vk::Return, 0, 0},
      // Up and Down whatever the settings
      {-1, -1, -1, 2, 3, vk::Up, 1, 3},
      {-1, -1, -1, 1, 3, vk::Up, 0, 0},
      {-1, -1, -1, 2, 3, vk::Down, 3, 3},
      {-1, 0, -1, 3, 2, vk::Down, 3, 3},
      {-1, 1, -1, 3, 2, vk::Down, 1, 3},
      {-1, -1, -1, 3, 4, vk::Down, 0, 0},
  };
  for (const auto& c : cases)
    for (Flags f : kAllFlags) {
      if ((c.b >= 0 && f.b != c.b) || (c.c >= 0 && f.c != c.c) || (c.d >= 0 && f.d != c.d)) continue;
      setFlags(f);
      std::string what = "flags " + std::to_string(f.b) + std::to_string(f.c) + std::to_string(f.d) + " at " +
                         std::to_string(c.row) + "," + std::to_string(c.col) + " key " + std::to_string(c.key);
      GridHolder h(columns4());
      h.open({{"1", "r1", "u1"}, {"2", "r2", "u2"}, {"3", "r3", "u3"}, {"4", "r4", "u4"}});
      h.dblClickCell(c.row, c.col);
      ASSERT_TRUE(h.editor().visible) << what;
      h.typeHere("t");
      h.key(c.key);
      EXPECT_EQ(h.cell(c.row, c.col), "t") << what;
      EXPECT_EQ(at(h), std::make_pair(c.toRow, c.toCol)) << what;
      EXPECT_FALSE(h.ended()) << what;
      bool wrapsToNextRow = c.key == vk::Return && f.b == 0 && c.col == 4;  // fields not refreshed there
      if (c.toCol && c.toCol != c.col && !wrapsToNextRow) {
        // A new record column: its record is in the entry fields.
        EXPECT_EQ(h.getText(1001), h.cell(2, c.toCol)) << what;
      }
    }
}

TEST_F(GridKeys, ColumnShapeEnterAcrossPassesOverKindZeroRows) {
  GridProfile p = columns4();
  p.columns[1].editKind = 0;  // field row 2
  CurrentRun().g_nGridEnterDirection = 0;
  GridHolder h(p);
  h.open({{"1", "r1", "u1"}, {"2", "r2", "u2"}});
  h.dblClickCell(1, 4);
  h.key(vk::Return);  // last column: on to the next field row, over the kind-0 run
  EXPECT_EQ(at(h), std::make_pair(3, 4));
}

TEST_F(GridKeys, EnterOutsideEditingFollowsTheFormSetting) {
  struct Case {
    int a;
    int focusAfter;
    bool closed;
  } cases[] = {{1, 1001, false}, {2, 1000, false}, {0, plat::IDOK, true}};  // OK pressed as a click: it takes the focus
  for (const auto& c : cases) {
    CurrentRun().g_nEnterKeyAction = c.a;
    GridHolder h(rows3());
    h.open({{"1", "a1", "b1", "c1"}});
    h.setFocus(1000);
    h.key(vk::Return);
    EXPECT_EQ(h.focusId(), c.focusAfter) << c.a;
    EXPECT_EQ(h.ended(), c.closed) << c.a;
  }
}

TEST_F(GridKeys, DownInTheListEmptiesTheFields) {
  GridHolder h(rows3());
  h.open({{"1", "a1", "b1", "c1"}, {"2", "a2", "b2", "c2"}});
  h.clickCell(1, 1);
  ASSERT_EQ(h.fields(), (std::vector<std::string>{"1", "a1", "b1", "c1"}));
  h.key(vk::Down);
  EXPECT_EQ(h.fields(), (std::vector<std::string>{"", "", "", ""}));
  EXPECT_EQ(h.grid.state().currentRow, 0);
  EXPECT_EQ(h.grid.state().downKey, 0);
  EXPECT_EQ(h.grid.GetSelectedRow(), 1);  // the list moved its selection
}

}  // namespace
}  // namespace grid_test
