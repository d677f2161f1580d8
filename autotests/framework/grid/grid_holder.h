#pragma once
// A small grid holder for the grid tests: a dialog with the list 1087, the
// hidden editor 1180, the frame 1181, (label list 1182,) one entry edit per
// bound field, the record buttons and OK / Cancel, driven through the same
// notifications a person's clicks and keys give.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/app/run_state.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/messages.h"
#include "platform/ui/window.h"

namespace grid_test {

using namespace vemtra;

inline const plat::StringTable& gridStrings() {
  static const plat::StringTable table = MergeStrings({&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()}, {
      {134, "エディットボックス内で編集してください\nリスト表内では編集できません."},
      {1014, "列全体を入れ替えて 右に移動します.　"},
      {1015, "列全体を入れ替えて 左に移動します.　"},
      {1093, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4010, "入力データが不適当です.\n (%1)"},
      {4018, "列を指定してください. （列をクリック）　"},
      {906, "%1 番目に番号がありません"},
  });
  return table;
}

// Backend, string table and settings flags for one test.
class GridTest : public ::testing::Test {
protected:
  void SetUp() override {
    resetRunState();
    plat::Backend::setCurrent(&backend);
    plat::installStringTable(&gridStrings(), "test");
    CurrentRun().g_nEnterKeyAction = 1;
    CurrentRun().g_nGridEnterDirection = 1;
    CurrentRun().g_nGridAtLastRow = 0;
    CurrentRun().g_nGridAtLastColumn = 0;
  }
  void TearDown() override {
    plat::installStringTable(nullptr, {});
    plat::Backend::setCurrent(nullptr);
    resetRunState();
  }

  // Message numbers shown since the last call, in order.
  std::vector<int> takeMessages() {
    std::vector<int> out;
    for (auto& m : backend.messages) out.push_back(m.number);
    backend.messages.clear();
    return out;
  }

  plat::HeadlessBackend backend;
};

constexpr int kList = 1087, kEditor = 1180, kFrame = 1181, kLabels = 1182;
constexpr int kAdd = 1072, kOverwrite = 1073, kDelete = 1074, kPrev = 1104, kNext = 1105;

// The list sits at (20, 30) in the client area ((100, 30) beside the label
// list in the column shape); the window at (100, 50) on
// the screen. Rows are 17 pixels below a 20 pixel header.
struct HolderGeometry {
  int listWidth = 300;
  int visibleRows = 5;
  int extraEdit = 0;  // an entry field that belongs to no grid field
};

class GridHolder : public plat::Dialog {
public:
  GridHolder(const GridProfile& profile, HolderGeometry g = {}) : plat::Dialog(200), grid(*this, profile), g_(g) {
    rect = {100, 50, 700, 550};
  }

  // Creates the controls and runs the grid's start-up.
  void open(const GridRecords& records = {}) {
    build();
    grid.StartUp(records);
  }
  void build() {
    const GridProfile& p = grid.profile();
    plat::Layout layout;
    int listHeight = 20 + 17 * g_.visibleRows;
    int listX = p.shape == GridShape::ColumnRecords ? 100 : 20;
    layout.push_back({plat::ControlKind::GroupBox, kFrame, "", 10, 20, g_.listWidth + 120, listHeight + 20,
                      plat::style::Hidden});
    if (p.shape == GridShape::ColumnRecords)
      layout.push_back({plat::ControlKind::ListView, kLabels, "", 20, 30, 80, listHeight, 0});
    layout.push_back({plat::ControlKind::ListView, kList, "", listX, 30, g_.listWidth, listHeight, 0});
    layout.push_back({plat::ControlKind::Edit, kEditor, "", 0, 0, 10, 17, plat::style::Hidden});
    int y = 250;
    for (const auto& c : p.columns)
      if (c.controlId > 0) {
        layout.push_back({plat::ControlKind::Edit, c.controlId, "", 20, y, 80, 21, 0});
        y += 24;
      }
    if (g_.extraEdit) layout.push_back({plat::ControlKind::Edit, g_.extraEdit, "", 120, 250, 80, 21, 0});
    for (int id : {kAdd, kOverwrite, kDelete, kPrev, kNext})
      layout.push_back({plat::ControlKind::Button, id, "", 400, 250 + (id % 10) * 24, 60, 21, 0});
    layout.push_back({plat::ControlKind::Button, plat::IDOK, "OK", 500, 450, 60, 21, 0});
    layout.push_back({plat::ControlKind::Button, plat::IDCANCEL, "Cancel", 570, 450, 60, 21, 0});
    createControls(layout);
  }

  bool preTranslateKey(const plat::KeyEvent& key) override { return grid.PreTranslateKey(key); }

  // ---- a person's steps ---------------------------------------------------
  plat::Control& list() { return item(kList); }
  plat::Control& editor() { return item(kEditor); }
  std::string cell(int row, int col) { return list().cell(row - 1, col - 1); }

  // Clicks a cell as the scenario runner does (the row is scrolled into view).
  void clickCell(int row, int col, bool dbl = false) {
    setFocus(kList);
    plat::Control& c = list();
    c.ensureVisible(row - 1);
    plat::Rect r = c.cellRect(row - 1, col - 1);
    if (r.left < c.rect.left || r.right > c.rect.right) {
      c.scrollBy(r.left - c.rect.left, 0);
      r = c.cellRect(row - 1, col - 1);
    }
    plat::Point p{std::max(r.left, c.rect.left) + 2, r.top + r.height() / 2};
    backend().setCursorPos(clientToScreen(p));
    if (!c.selected[row - 1] || c.focusedRow != row - 1) {
      c.selectRow(row - 1);
      notify(kList, plat::Notify::ItemChanged, plat::NotifyInfo{row - 1, col - 1, 0, p});
    }
    plat::NotifyInfo info{row - 1, col - 1, 0, p};
    notify(kList, plat::Notify::Click, info);
    if (dbl) notify(kList, plat::Notify::DblClick, info);
  }
  void dblClickCell(int row, int col) { clickCell(row, col, true); }

  // Types into the focused control (the editor while a cell is edited).
  void typeHere(const std::string& text) {
    plat::Control* c = find(focusId());
    ASSERT_NE(c, nullptr);
    setTextSilently(c->id, text);
    notify(c->id, plat::Notify::Change);
  }
  void type(int id, const std::string& text) {
    setFocus(id);
    typeHere(text);
  }
  void key(int code, bool shift = false) { pressKey(plat::KeyEvent::virtualKey(code, shift)); }
  // Clicks a button: the focus and the pointer go to it first.
  void click(int id) {
    setFocus(id);
    backend().setCursorPos(clientToScreen(item(id).rect.center()));
    notify(id, plat::Notify::Click);
  }
  // The dialog's OK or Cancel without moving the pointer or the focus (the
  // scenario's dialog-ok).
  void command(int id) { notify(id, plat::Notify::Click); }
  void leave() { setFocus(0); }

  // Fills the entry fields (1-based field order of the bound fields).
  void fill(const std::vector<std::string>& texts) {
    size_t i = 0;
    for (const auto& c : grid.profile().columns)
      if (c.controlId > 0 && i < texts.size()) setTextSilently(c.controlId, texts[i++]);
  }
  std::vector<std::string> fields() {
    std::vector<std::string> out;
    for (const auto& c : grid.profile().columns)
      if (c.controlId > 0) out.push_back(getText(c.controlId));
    return out;
  }

  int saved = 0;
  CListGrid grid;

protected:
  void onOK() override {
    if (grid.OnOK()) {
      saved++;
      endDialog(plat::IDOK);
    }
  }
  void onCancel() override {
    if (grid.OnCancel()) endDialog(plat::IDCANCEL);
  }

private:
  HolderGeometry g_;
};

}  // namespace grid_test
