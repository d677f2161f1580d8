/*
 * A modal dialog that edits the five fields of one GraphEntry. RunGraphOneDialog copies the
 * caller's slot into the members with SetEntry and runs the dialog. create lays out the controls
 * and binds the handlers. onInitDialog fills the orientation combo and the title list and pushes
 * the members into the controls. While the dialog is open the handlers work on the control texts
 * only. onOK pulls those texts back into the members, and the caller compares GetEntry with its
 * slot.
 */
#include "framework/graph/graph_one_dlg.h"

#include <algorithm>
#include <array>

#include "framework/dictionary/combo_lists.h"
#include "framework/settings/settings_store.h"
#include "platform/ui/backend.h"

namespace vemtra {

CGraphOneDlg::CGraphOneDlg(GraphOneDlgProfile profile, GraphTitleTable titles)
    : CTypedFieldsDialog(profile.resourceId), profile_(std::move(profile)), titles_(std::move(titles)) {}

void CGraphOneDlg::SetEntry(const GraphEntry& entry) {
  m_strGraphNo = entry.graphNo;
  m_strRepetitionNo = entry.repetitionNo;
  m_strTitle = entry.title;
  m_strOrientation = entry.orientation;
  m_strImageFile = entry.imageFile;
}

GraphEntry CGraphOneDlg::GetEntry() const {
  return {m_strGraphNo, m_strRepetitionNo, m_strTitle, m_strOrientation, m_strImageFile};
}

void CGraphOneDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  const GraphOneDlgProfile& p = profile_;
  caption = p.caption;
  // Column widths grow to fit the listed titles. With the default widths {72, 240, 70} and short
  // titles, the list is 382 + 24 = 406 wide and the dialog max(430, 440) = 440.
  const std::array<int, 3> columns = GraphTitleListWidths(titles_, p.columnWidths);
  // The extra 24 leaves room for the list's vertical scroll bar.
  const int listWidth = columns[0] + columns[1] + columns[2] + 24;
  const int width = std::max(listWidth + 24, 440);
  rect = {0, 0, width, 330};
  // OK and Cancel are placed from `width`, so they stay at the right edge when long titles widen
  // the dialog.
  createControls({
      // The entry fields first: they take the focus when the dialog opens.
      {ControlKind::Static, -1, "グラフ番号", 12, 150, 86, 18},
      {ControlKind::Edit, p.graphNoId, "", 100, 148, 60, 21},
      {ControlKind::Static, -1, "n", 164, 150, 14, 18},
      {ControlKind::Static, -1, "繰返し番号", 200, 150, 86, 18},
      {ControlKind::Edit, p.repetitionNoId, "", 288, 148, 60, 21},
      {ControlKind::Static, -1, "m", 352, 150, 14, 18},
      {ControlKind::Static, -1, "グラフタイトル", 12, 178, 86, 18},
      {ControlKind::Edit, p.titleId, "", 100, 176, 300, 21},
      {ControlKind::Static, -1, "グラフの向き", 12, 206, 86, 18},
      {ControlKind::Combo, p.orientationId, "", 100, 204, 130, 80},
      {ControlKind::Static, -1, "イメージファイル名 ", 12, 234, 110, 18},
      {ControlKind::Edit, p.imageFileId, "", 124, 232, 110, 21},
      {ControlKind::Static, -1, "GRnnmm.eee", 238, 234, 80, 18},
      {ControlKind::Button, p.tifId, "TIF", 320, 230, 44, 24},
      {ControlKind::Button, p.jpgId, "JPG", 368, 230, 44, 24},
      {ControlKind::Static, -1, "グラフ基本情報", 12, 8, 120, 18},
      {ControlKind::Static, -1, "クリック", 140, 8, 80, 18},
      {ControlKind::ListView, p.titleListId, "", 12, 28, listWidth, 110},
      {ControlKind::Button, plat::IDOK, "OK", width - 164, 280, 70, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 86, 280, 70, 26},
  });
  bind(p.titleListId, plat::Notify::Click, [this] { OnClickTitleList(); });
  bind(p.tifId, plat::Notify::Click, [this] { OnButtonTifName(); });
  bind(p.jpgId, plat::Notify::Click, [this] { OnButtonJpgName(); });
  // Without the flag, the orientation combo is cut only by onOK.
  if (p.cutOrientationOnLeave) BindCodeCharCombo(*this, p.orientationId);
}

bool CGraphOneDlg::onInitDialog() {
  const GraphOneDlgProfile& p = profile_;
  addString(p.orientationId, kOrientationLandscape);
  addString(p.orientationId, kOrientationPortrait);
  // The combo items are added first, so the orientation text is set on a combo that already holds
  // its choices.
  DoDataExchange(false);

  plat::Control& list = item(p.titleListId);
  list.fullRowSelect = true;
  FillGraphTitleList(list, titles_, {"番号n", "タイトル", "向き"}, p.columnWidths);
  // The list's columns and rows were changed on the control object directly; this hands the change
  // to the backend.
  backend().controlChanged(*this, list);
  NoteFieldsFilled();
  return true;
}

void CGraphOneDlg::DoDataExchange(bool save) {
  const GraphOneDlgProfile& p = profile_;
  if (save) {
    m_strGraphNo = getText(p.graphNoId);
    m_strRepetitionNo = getText(p.repetitionNoId);
    m_strImageFile = getText(p.imageFileId);
    m_strTitle = getText(p.titleId);
    m_strOrientation = getText(p.orientationId);
  } else {
    setTextSilently(p.graphNoId, m_strGraphNo);
    setTextSilently(p.repetitionNoId, m_strRepetitionNo);
    setTextSilently(p.imageFileId, m_strImageFile);
    setTextSilently(p.titleId, m_strTitle);
    setTextSilently(p.orientationId, m_strOrientation);
  }
}

void CGraphOneDlg::OnClickTitleList() {
  const GraphOneDlgProfile& p = profile_;
  const plat::Control& list = item(p.titleListId);
  // A negative row means the click hit no row.
  const int row = list.selectedRow();
  if (row < 0) {
    if (p.focusRepetitionOnAnyClick) setFocus(p.repetitionNoId);
    return;
  }
  // The row's three cells become graph number, title and orientation. The repetition number is
  // left for the user to type, which is why it takes the focus.
  setText(p.graphNoId, list.cell(row, 0));
  setText(p.titleId, list.cell(row, 1));
  setText(p.orientationId, list.cell(row, 2));
  setFocus(p.repetitionNoId);
}

void CGraphOneDlg::OnButtonTifName() {
  const GraphOneDlgProfile& p = profile_;
  // The name is built from the texts now in the fields, not from the members, which are updated
  // only on OK. For example, "3" and "12" give "GR0312.TIF".
  setText(p.imageFileId, GraphImageFileName(getText(p.graphNoId), getText(p.repetitionNoId), GraphImageKind::Tif));
}

void CGraphOneDlg::OnButtonJpgName() {
  const GraphOneDlgProfile& p = profile_;
  setText(p.imageFileId, GraphImageFileName(getText(p.graphNoId), getText(p.repetitionNoId), GraphImageKind::Jpg));
}

void CGraphOneDlg::onOK() {
  // Runs before DoDataExchange(true), so the member takes the orientation text as it is after the
  // combo's cut.
  OnKillFocusCodeCharCombo(*this, profile_.orientationId);
  DoDataExchange(true);
  endDialog(plat::IDOK);
}

bool CGraphOneDlg::preTranslateKey(const plat::KeyEvent& key) {
  // Only a plain Return is handled. With Ctrl or Alt, or any other key, false lets the dialog
  // process it normally.
  if (key.key != plat::vk::Return || key.ctrl || key.alt) return false;
  // Setting 1 makes Return move to the next entry field. Setting 2 swallows the key. Any other
  // value passes it on, so the dialog handles Return as usual.
  if (CurrentRun().g_nEnterKeyAction == 1) {
    setFocus(nextEntryField(focusId()));
    return true;
  }
  return CurrentRun().g_nEnterKeyAction == 2;
}

bool RunGraphOneDialog(const GraphOneDlgProfile& profile, const GraphTitleTable& titles, GraphEntry& slot) {
  CGraphOneDlg dlg(profile, titles);
  dlg.SetEntry(slot);
  if (dlg.doModal() != plat::IDOK) return false;
  const GraphEntry entry = dlg.GetEntry();
  // An OK with all five values unchanged leaves the slot untouched and reports no change.
  if (entry == slot) return false;  // OKed as it was: only looked at
  slot = entry;
  return true;
}

}  // namespace vemtra
