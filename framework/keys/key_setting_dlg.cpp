/*
 * Builds the key-setting dialog's controls, moves its four radio-group indices in and out of the
 * radios, and answers per-program questions from the program table. create() lays out the Enter
 * group and the grid groups, with sizes and places that hang on whether the form has a grid.
 * onInitDialog pushes the members into the radios, and onOK reads them back before the dialog
 * closes. The lookups by program id fall back to defaults when findProgram finds no entry.
 */
#include "framework/keys/key_setting_dlg.h"

#include <array>

namespace vemtra {

namespace {

// The radios of one group in the dialog's order.
std::array<int, 3> group(int a, int b, int c = 0) { return {a, b, c}; }

// Gives the index (0 to 2) of the first checked radio in the group. An id of 0 or less marks an
// unused slot, such as the third of a two-radio group, and is skipped. When no radio is checked
// the result is -1.
int checkedIndex(const plat::Window& w, const std::array<int, 3>& ids) {
  for (int i = 0; i < 3; ++i)
    if (ids[i] > 0 && w.getCheck(ids[i]) == 1) return i;
  return -1;
}

// Checks the radio at `index` and clears the others. An index outside 0 to 2, such as -1, clears
// every radio of the group.
void checkIndex(plat::Window& w, const std::array<int, 3>& ids, int index) {
  for (int i = 0; i < 3; ++i)
    if (ids[i] > 0) w.setCheck(ids[i], i == index ? 1 : 0);
}

}  // namespace

// An unknown program gets the caption of a default-constructed ProgramInfo.
std::string KeySettingCaption(std::string_view programId) {
  const ProgramInfo* info = findProgram(programId);
  return info ? info->keyCaption : ProgramInfo{}.keyCaption;
}

KeySettingIds KeySettingIdsOf(std::string_view programId) {
  const ProgramInfo* info = findProgram(programId);
  return info ? info->keyIds : KeySettingIds{};
}

// With no program entry the rule is WithFormGrid, so the groups show only when formHasGrid. Shown
// always shows them, WithFormGrid needs a grid, and any other value hides them.
bool KeySettingShowsGridGroups(std::string_view programId, bool formHasGrid) {
  const ProgramInfo* info = findProgram(programId);
  const KeyGridGroups groups = info ? info->keyGridGroups : KeyGridGroups::WithFormGrid;
  return groups == KeyGridGroups::Shown || (groups == KeyGridGroups::WithFormGrid && formHasGrid);
}

bool KeySettingHasStageNote(std::string_view programId) {
  const ProgramInfo* info = findProgram(programId);
  return info && info->keyStageNote;
}

CKeySettingDlg::CKeySettingDlg(const ProgramInfo& info, bool hasGrid, KeySettingIds ids)
    : plat::Dialog(info.keyDialog), info_(info), hasGrid_(hasGrid), ids_(ids) {}

void CKeySettingDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = info_.keyCaption;
  const unsigned gridFlags = hasGrid_ ? 0u : st::Hidden;
  const bool note = info_.keyStageNote;
  // The grid's groups below the form's; hidden, they lie under the form's
  // group, and the dialog is no taller than what it shows.
  const int gy = hasGrid_ ? 184 : 30;
  // The note line adds 24 to the grid box. With a grid and the note: gy 184, gridBottom 326,
  // buttons at 338 and a dialog 402 tall. Without a grid: gy 30, buttons at 184 and a dialog 248
  // tall.
  const int gridBottom = gy + (note ? 142 : 118);
  const int buttonsY = hasGrid_ ? gridBottom + 12 : 184;
  rect = {0, 0, 440, buttonsY + 64};

  plat::Layout layout = {
      {ControlKind::Static, -1, "Enterキー (Returnキー) ", 12, 8, 416, 18, st::Centered},
      {ControlKind::GroupBox, -1, "データ入力画面での動作", 12, 30, 416, 144},
      {ControlKind::RadioButton, ids_.enterDefault, "Windows標準", 24, 50, 130, 20, st::Group},
      {ControlKind::RadioButton, ids_.enterNext, "次に移動", 24, 74, 130, 20},
      {ControlKind::RadioButton, ids_.enterConfirm, "確定のみ", 24, 98, 130, 20},
      {ControlKind::Static, -1, "OKボタンクリックと同じ", 170, 52, 240, 18},
      {ControlKind::Static, -1, "次の入力欄に移動", 170, 76, 240, 18},
      {ControlKind::Static, -1, "OKボタンや次に移動しない", 170, 100, 240, 18},
      {ControlKind::Static, -1, "漢字変換やドロップダウン選択等では常にWindowsの", 24, 126, 390, 18},
      {ControlKind::Static, -1, "標準動作になります", 24, 146, 390, 18},

      {ControlKind::GroupBox, -1, "データ一覧リストボックス内での動作", 12, gy, 416, gridBottom - gy, gridFlags},
      {ControlKind::Static, -1, "基本進行方向", 24, gy + 22, 150, 18, gridFlags},
      {ControlKind::RadioButton, ids_.gridAcross, "→", 180, gy + 20, 40, 20, st::Group | gridFlags},
      {ControlKind::RadioButton, ids_.gridDown, "↓", 300, gy + 20, 40, 20, gridFlags},
      {ControlKind::Static, -1, "右列に進む", 220, gy + 22, 76, 18, gridFlags},
      {ControlKind::Static, -1, "下行に進む", 340, gy + 22, 76, 18, gridFlags},
      {ControlKind::Static, -1, "最下行での動作", 24, gy + 54, 150, 18, gridFlags},
      {ControlKind::RadioButton, ids_.lastRowNextColumn, "次列に進む", 180, gy + 52, 110, 20, st::Group | gridFlags},
      {ControlKind::RadioButton, ids_.lastRowFirstRow, "第1行に戻る", 300, gy + 52, 110, 20, gridFlags},
      {ControlKind::Static, -1, "最終列（右端）での動作", 24, gy + 86, 150, 18, gridFlags},
      {ControlKind::RadioButton, ids_.lastColumnNextRow, "下行に進む", 180, gy + 84, 110, 20, st::Group | gridFlags},
      {ControlKind::RadioButton, ids_.lastColumnFirstColumn, "第1列に戻る", 300, gy + 84, 110, 20, gridFlags},
  };
  // The note sits at gy + 114 and carries gridFlags, so it is hidden along with the grid groups.
  if (note)
    layout.push_back({ControlKind::Static, -1, "載荷段階毎のデータ入力画面の列単位リストボックス", 24, gy + 114, 390,
                      18, gridFlags});
  // OK and Cancel are added last, after the optional note, at buttonsY.
  layout.push_back({ControlKind::Button, plat::IDOK, "OK", 244, buttonsY, 88, 26, st::DefaultButton});
  layout.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", 340, buttonsY, 88, 26});
  createControls(layout);
}

// The order of ids inside each group sets the index. For group a, 0 is the Windows default, 1 the
// next field and 2 confirm only, the same values as EnterKeyAction. Two-radio groups get 0 as
// their third id, which checkIndex and checkedIndex skip.
void CKeySettingDlg::DoDataExchange(bool toControls) {
  const auto a = group(ids_.enterDefault, ids_.enterNext, ids_.enterConfirm);
  const auto b = group(ids_.gridAcross, ids_.gridDown);
  const auto c = group(ids_.lastRowNextColumn, ids_.lastRowFirstRow);
  const auto d = group(ids_.lastColumnNextRow, ids_.lastColumnFirstColumn);
  if (toControls) {
    checkIndex(*this, a, m_nEnterKeyAction);
    checkIndex(*this, b, m_nGridEnterDirection);
    checkIndex(*this, c, m_nGridAtLastRow);
    checkIndex(*this, d, m_nGridAtLastColumn);
  } else {
    // A group with no radio checked stores -1.
    m_nEnterKeyAction = checkedIndex(*this, a);
    m_nGridEnterDirection = checkedIndex(*this, b);
    m_nGridAtLastRow = checkedIndex(*this, c);
    m_nGridAtLastColumn = checkedIndex(*this, d);
  }
}

bool CKeySettingDlg::onInitDialog() {
  DoDataExchange(true);
  return true;
}

// The members are read before endDialog, so they hold the chosen indices when the dialog ends with
// IDOK.
void CKeySettingDlg::onOK() {
  DoDataExchange(false);
  endDialog(plat::IDOK);
}

}  // namespace vemtra
