/*
 * Runs a modal dialog that edits the graph entries of a scratch-file section through a list grid,
 * beside a reference list of graph titles. The dialog reads the section when it opens and keeps
 * what it read. On OK it writes the section only when the grid's rows differ from that, and the
 * summary text then goes to the calling form. The grid handles keys, cell editing and the add,
 * overwrite and delete buttons. The dialog's own handlers fill the entry fields from the title
 * list or the image buttons and hand them to the grid.
 */
#include "framework/graph/graph_info_dlg.h"

#include <algorithm>
#include <array>

#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

GraphInfoDlgProfile FrameworkGraphInfoProfile() { return GraphInfoDlgProfile{}; }

CGraphInfoDlg::CGraphInfoDlg(GraphInfoDlgProfile profile, GraphTitleTable titles)
    : plat::Dialog(profile.resourceId), profile_(std::move(profile)), titles_(std::move(titles)) {
  // gridProfile_ must be set before grid_ is made, because the grid is built from it.
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  bind(profile_.tifId, plat::Notify::Click, [this] { OnButtonTifName(); });
  bind(profile_.jpgId, plat::Notify::Click, [this] { OnButtonJpgName(); });
  bind(profile_.titleListId, plat::Notify::Click, [this] { OnClickTitleList(); });
}

CGraphInfoDlg::~CGraphInfoDlg() = default;

GridProfile CGraphInfoDlg::gridProfile() const {
  const GraphInfoDlgProfile& p = profile_;
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = p.rows;
  g.fields = GraphEntry::kFieldCount;
  // Every entry of the section gets its row, also beyond the grid's rows;
  // the rows are then synced with the fields only while they fit.
  g.keepExtraRecords = true;
  g.fieldSyncUsedLimit = p.rows;
  g.columns = {
      {1, p.graphNoId, 72, "グラフ番号"},
      {1, p.repetitionNoId, 72, "繰返し番号"},
      {1, p.titleId, 200, "グラフタイトル"},
      {1, p.orientationId, 55, "向き"},
      {2, p.imageFileId, 108, "イメ-ジファイル名"},
  };
  g.keyKind = KeyKind::IntegerPair;
  // The key is the pair of fields 1 and 2, the graph number and repetition number columns.
  g.keyField = 1;
  g.keyField2 = 2;
  g.keyRules = {{1, true, false, 0, 9000}, {2, true, false, 0, 9999}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "番号n,m";
  g.addButton = p.addId;
  g.overwriteButton = p.overwriteId;
  g.deleteButton = p.deleteId;
  g.firstField = p.graphNoId;
  g.addToggleField = p.graphNoId;
  g.codeCharFields = {p.orientationId};
  return g;
}

std::string CGraphInfoDlg::ScratchPath() const { return CurrentRun().g_strWorkFolder + profile_.scratchFile; }

void CGraphInfoDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  const GraphInfoDlgProfile& p = profile_;
  caption = p.caption;
  // The reference list as wide as its columns (each as wide as the profile
  // says, or as its longest entry) and its vertical scroll bar: beside the
  // grid, or, where the dialog would then grow wider than the screen
  // allows, under the entry fields.
  const std::array<int, 3> columns = GraphTitleListWidths(titles_, p.titleListWidths);
  const int refWidth = columns[0] + columns[1] + columns[2] + 20;
  constexpr int kGridAreaWidth = 548;
  constexpr int kMaxWidth = 1000;
  // Example: title columns totalling 300 give refWidth 320, and 548 + 320 + 12 = 880 fits within
  // 1000. The list then sits at x 548 with height 388 − 8 − 32 = 348, and the dialog is 880 by
  // 430.
  const bool beside = kGridAreaWidth + refWidth + 12 <= kMaxWidth;
  const int width = beside ? kGridAreaWidth + refWidth + 12 : std::max(kGridAreaWidth, 12 + refWidth + 12);
  const int y = 322;
  int refLeft = kGridAreaWidth, refTop = 32, refHeight = 0, buttonsTop = 388;
  if (beside) {
    refHeight = buttonsTop - 8 - refTop;  // the titles down to OK and Cancel
  } else {
    // Columns totalling 500 give refWidth 520, and 1080 is too wide. The dialog keeps width 548
    // and the list moves to y 434 with one row per title, up to 6. With 6 rows its height is 126,
    // and OK and Cancel drop to 570.
    constexpr int kMaxRowsShown = 6;
    const int rows = std::clamp(static_cast<int>(ListedGraphTitles(titles_).size()), 1, kMaxRowsShown);
    refLeft = 12;
    refTop = y + 112;
    refHeight = 20 + rows * 17 + 4;
    buttonsTop = refTop + refHeight + 10;
  }
  // OK and Cancel are placed from the right edge, so they follow the width chosen above.
  rect = {0, 0, width, buttonsTop + 42};
  createControls({
      {ControlKind::Static, -1, "グラフ番号", 12, y + 2, 70, 18},
      {ControlKind::Edit, p.graphNoId, "", 84, y, 56, 21},
      {ControlKind::Static, -1, "n", 144, y + 2, 12, 18},
      {ControlKind::Static, -1, "繰返し番号", 164, y + 2, 70, 18},
      {ControlKind::Edit, p.repetitionNoId, "", 236, y, 56, 21},
      {ControlKind::Static, -1, "m", 296, y + 2, 12, 18},
      {ControlKind::Static, -1, "グラフタイトル", 12, y + 30, 72, 18},
      {ControlKind::Edit, p.titleId, "", 86, y + 28, 298, 21},
      {ControlKind::Static, -1, "向き", 396, y + 30, 30, 18},
      {ControlKind::Combo, p.orientationId, "", 428, y + 28, 110, 80},
      {ControlKind::Static, -1, "イメージファイル名 ", 12, y + 58, 110, 18},
      {ControlKind::Edit, p.imageFileId, "", 124, y + 56, 110, 21},
      {ControlKind::Static, -1, "GRnnmm.eee", 238, y + 58, 80, 18},
      {ControlKind::Button, p.tifId, "TIF", 320, y + 54, 44, 24},
      {ControlKind::Button, p.jpgId, "JPG", 368, y + 54, 44, 24},
      {ControlKind::Button, p.addId, "追加", 320, y, 60, 24},
      {ControlKind::Button, p.overwriteId, "上書き", 384, y, 60, 24},
      {ControlKind::Button, p.deleteId, "削除", 448, y, 60, 24},
      {ControlKind::ListView, gridProfile_.listId, "", 12, 12, 524, 300},
      {ControlKind::Edit, gridProfile_.editorId, "", 12, 12, 72, 17, st::Hidden},
      {ControlKind::GroupBox, gridProfile_.frameId, "", 8, 4, 532, 312, st::Hidden},
      {ControlKind::Static, -1, "基本情報", refLeft, refTop - 20, 120, 18},
      {ControlKind::ListView, p.titleListId, "", refLeft, refTop, refWidth, refHeight},
      {ControlKind::Button, plat::IDOK, "OK", width - 164, buttonsTop, 70, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 86, buttonsTop, 70, 26},
  });
}

bool CGraphInfoDlg::onInitDialog() {
  const GraphInfoDlgProfile& p = profile_;
  addString(p.orientationId, kOrientationLandscape);
  addString(p.orientationId, kOrientationPortrait);
  // The empty third item lets an empty orientation be chosen from the list.
  addString(p.orientationId, "");

  // read_ is kept for onOK, which writes only when the rows differ from it.
  read_ = ReadGraphSection(ScratchPath(), p.format);
  GridRecords records;
  for (const GraphEntry& e : read_) records.push_back({e.graphNo, e.repetitionNo, e.title, e.orientation, e.imageFile});
  grid_->StartUp(records);

  plat::Control& ref = item(p.titleListId);
  ref.fullRowSelect = true;
  FillGraphTitleList(ref, titles_, {"グラフ番号", "グラフタイトル", "向き"}, p.titleListWidths);
  // The list's row selection and contents were set on the control directly, so the backend is told
  // of the change.
  backend().controlChanged(*this, ref);
  return true;
}

std::vector<GraphEntry> CGraphInfoDlg::Rows() const {
  std::vector<GraphEntry> rows;
  // Takes only the rows up to the grid's last used row; GraphEntry field k comes from grid field
  // k.
  const int n = grid_->GetLastUsedRow();
  for (int r = 1; r <= n; ++r) {
    GraphEntry e;
    for (int k = 1; k <= GraphEntry::kFieldCount; ++k) e.setField(k, grid_->Field(r, k));
    rows.push_back(std::move(e));
  }
  return rows;
}

bool CGraphInfoDlg::WriteGraphSection() {
  const std::vector<GraphEntry> rows = Rows();
  // The unnumbered warning is shown at most once per dialog and only when the profile gives a
  // message. It never stops the write.
  if (profile_.unnumberedMessage != 0 && !unnumberedTold_) {
    for (const GraphEntry& e : rows) {
      if (!IsUnnumberedGraphEntry(e)) continue;
      plat::messageBox(profile_.unnumberedMessage);
      unnumberedTold_ = true;
      break;
    }
  }
  const std::string path = ScratchPath();
  const GraphSectionWriteResult result = vemtra::WriteGraphSection(path, rows, profile_.format);
  // On failure the dialog stays open, because onOK returns without ending it.
  if (!result.written) {
    ReportFileNotWritten(path);
    return false;
  }
  setTextSilently(profile_.summaryId, result.summary);
  return true;
}

void CGraphInfoDlg::onOK() {
  if (!grid_->OnOK()) return;  // a cell was being edited: only the editing ends
  // The rows as they were read: the file stays as it is, with any line of
  // it the rows do not show.
  rewritten_ = Rows() != read_;
  // Unchanged rows write nothing, but the summary control is still filled from the read entries in
  // the format's order, so m_strSummary is set either way.
  if (rewritten_) {
    if (!WriteGraphSection()) return;
  } else {
    setTextSilently(profile_.summaryId, GraphSummary(SortGraphEntries(read_, profile_.format)));
  }
  m_strSummary = getText(profile_.summaryId);
  endDialog(plat::IDOK);
}

void CGraphInfoDlg::onCancel() {
  // The dialog closes only when the grid's OnCancel returns true.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CGraphInfoDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

void CGraphInfoDlg::setImageName(GraphImageKind kind) {
  const GraphInfoDlgProfile& p = profile_;
  // The name is built from the graph and repetition number texts as they stand, then handed to the
  // grid as if the image field had lost focus.
  setText(p.imageFileId, GraphImageFileName(getText(p.graphNoId), getText(p.repetitionNoId), kind));
  grid_->OnKillFocusField(p.imageFileId);  // the selected row takes the name
}

void CGraphInfoDlg::OnButtonTifName() { setImageName(GraphImageKind::Tif); }

void CGraphInfoDlg::OnButtonJpgName() { setImageName(GraphImageKind::Jpg); }

void CGraphInfoDlg::OnClickTitleList() {
  const GraphInfoDlgProfile& p = profile_;
  const plat::Control& ref = item(p.titleListId);
  const int row = ref.selectedRow();
  // With no row selected, a click changes nothing.
  if (row < 0) return;
  setText(p.graphNoId, ref.cell(row, 0));
  setText(p.titleId, ref.cell(row, 1));
  setText(p.orientationId, ref.cell(row, 2));
  // What the pick put into the fields is what they show, not typing.
  grid_->NoteFieldsShown({p.graphNoId, p.titleId, p.orientationId});
  // Focus moves to the repetition number, the one key field that the title list does not supply.
  setFocus(p.repetitionNoId);
  // When a grid row is selected, that row takes the picked values at once.
  if (grid_->state().currentRow >= 1) grid_->UpdateSelectedFromFields();
}

namespace {

// The dialog's outcome: OK, and whether it rewrote the scratch file.
struct GraphDialogOutcome {
  bool ok = false;
  bool rewritten = false;
};

GraphDialogOutcome RunDialog(plat::Window& form, int summaryControlId, const GraphInfoDlgProfile& profile,
                             const GraphTitleTable& titles) {
  CGraphInfoDlg dlg(profile, titles);
  // When cancelled, the outcome is neither OK nor rewritten, and the form is left unchanged.
  if (dlg.doModal() != plat::IDOK) return {};
  // The form's summary control changes only when the dialog knows the summary.
  if (dlg.SummaryKnown()) form.setText(summaryControlId, dlg.m_strSummary);
  return {true, dlg.SectionRewritten()};
}

}  // namespace

bool RunGraphInfoDialog(plat::Window& form, int summaryControlId, const GraphInfoDlgProfile& profile,
                        const GraphTitleTable& titles) {
  return RunDialog(form, summaryControlId, profile, titles).rewritten;
}

bool RunGraphInfoDialog(plat::Window& form, ScratchSection& section, int summaryControlId,
                        const GraphInfoDlgProfile& profile, const GraphTitleTable& titles) {
  // StoreAgain runs before the dialog opens. The result is true only when the dialog rewrote the
  // section and section.FileRewritten() also returns true.
  section.StoreAgain();
  const GraphDialogOutcome outcome = RunDialog(form, summaryControlId, profile, titles);
  return outcome.rewritten && section.FileRewritten();
}

}  // namespace vemtra
