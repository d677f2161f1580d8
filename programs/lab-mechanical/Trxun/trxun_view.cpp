/*
 * Builds and runs Trxun's form view on top of the shared specimen-column view. formLayout places
 * every control in pixel rows from fixed offsets, and spec() hands the layout, the grid profile,
 * the combo contents and the graph settings to the base class. The view's overrides connect the
 * base's start-up and OK paths to ReadSheet and BuildSheet. Its own handlers cover the specimen
 * number, the sketch name, the stage dialog and the check for an entry not yet added or
 * overwritten; that check's result is stored in m_nPendingEntry before the base's OK or cancel
 * handling runs.
 */
#include "programs/lab-mechanical/Trxun/trxun_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/text/sketch_name.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Trxun/stage_dlg.h"
#include "programs/lab-mechanical/Trxun/trxun_sheet.h"
#include "programs/lab-mechanical/Trxun/trxun_tables.h"

namespace vemtra {

using namespace trxun;

namespace {

// Places labelled controls left to right along one row.
class Row {
public:
  // Keeps a running x: each call places its control at x and then moves x to the right, so the
  // order of the calls is the order on screen.
  Row(plat::Layout& out, int x, int y) : out_(out), x_(x), y_(y) {}

  // A caption, 2 pixels clear of the control after it.
  Row& label(const std::string& text) {
    // The caption's text width plus 6, placed 3 pixels below the row's top and 17 pixels high.
    const int w = FormTextWidth(text) + 6;
    out_.push_back({plat::ControlKind::Static, -1, text, x_, y_ + 3, w, 17});
    x_ += w + 2;
    return *this;
  }
  Row& control(plat::ControlKind kind, int id, int w, unsigned flags = 0, const std::string& text = {}) {
    // Combos are 160 high, buttons 23 high and one pixel higher, other controls 21 high; the next
    // control starts 8 pixels further right.
    const int h = kind == plat::ControlKind::Combo ? 160 : kind == plat::ControlKind::Button ? 23 : 21;
    out_.push_back({kind, id, text, x_, kind == plat::ControlKind::Button ? y_ - 1 : y_, w, h, flags});
    x_ += w + 8;
    return *this;
  }
  Row& edit(const std::string& text, int id, int w = 48, unsigned flags = 0) {
    return label(text).control(plat::ControlKind::Edit, id, w, flags);
  }
  Row& combo(const std::string& text, int id, int w, unsigned flags = 0) {
    return label(text).control(plat::ControlKind::Combo, id, w, flags);
  }
  Row& button(int id, const std::string& text, int w) { return control(plat::ControlKind::Button, id, w, 0, text); }
  Row& gap(int w) {
    x_ += w;
    return *this;
  }
  int x() const { return x_; }

private:
  plat::Layout& out_;
  int x_, y_;
};

constexpr int kFormWidth = 880;

// A frame round `rows` rows of labelled controls, 24 pixels apart, under
// its caption.
int frameHeight(int rows) { return 18 + rows * 24 + 4; }

void frame(plat::Layout& out, const std::string& caption, int x, int y, int w, int rows) {
  out.push_back({plat::ControlKind::GroupBox, -1, caption, x, y, w, frameHeight(rows)});
}

plat::Layout formLayout() {
  using plat::ControlKind;
  namespace st = plat::style;
  plat::Layout out;
  // 8-pixel margins leave an inner width of 864.
  const int m = 8, inner = kFormWidth - 2 * m;

  Row(out, m, 8)
      .edit("試料番号", 1089, 130, st::ReadOnly)
      .edit("深度", 1090, 60, st::ReadOnly)
      .edit("～", 1091, 60, st::ReadOnly)
      .gap(16)
      .combo("排水条件", kDrainage, 100, st::DropDownList);

  frame(out, "", m, 34, inner, 2);
  Row(out, m + 8, 52)
      .combo("試料の状態", kSampleState, 150)
      .combo("供試体の作成方法", kPreparation, 160)
      .combo("土質名称", kSoilName, 200);
  Row(out, m + 8, 76)
      .edit("ρs", 1004, 56)
      .edit("ωL", 1005, 56)
      .edit("ωp", 1006, 56)
      .edit("ρtmax", 1007, 56)
      .edit("ρtmin", 1008, 56);

  // The specimen grid, its hidden cell editor and the frame of its area.
  // All its rows show above its horizontal scroll bar; the rows under it
  // follow it, the frames 4 pixels apart.
  const int gridTop = 34 + frameHeight(2) + 4;
  // The grid starts at 34 + 70 + 4 = 108, below the two-row frame, and is tall enough for all
  // eight records at width 856.
  const int gridHeight = layout_parts::rowGridHeight(SpecimenGridProfile(), inner - 8, SpecimenGridProfile().records);
  layout_parts::rowGrid(out, SpecimenGridProfile(), m + 4, gridTop, inner - 8, gridHeight);
  // Every row below is stacked from the grid's bottom. A one-row frame is 18 + 24 + 4 = 46 high,
  // so before, after and ends each lie 50 below the one above, and stageRow lies 54 below ends.
  const int specimenRow = gridTop + gridHeight + 10;
  const int conditions = specimenRow + 26;
  const int before = conditions + frameHeight(1) + 4;
  const int after = before + frameHeight(1) + 4;
  const int ends = after + frameHeight(1) + 4;
  const int stageRow = ends + frameHeight(1) + 8;
  const int strength = stageRow + 28;
  const int graphRow = strength + frameHeight(2) + 8;

  // Entry fields of one specimen, in the order of the grid's columns.
  Row(out, m, specimenRow).edit("供試体No", kSpecimenNo, 50);
  frame(out, "", m, conditions, inner, 1);
  Row(out, m + 8, conditions + 18)
      .edit("σr", 1022)
      .edit("Ua", 1023)
      .edit("σrnet", 1024)
      .edit("進入圧", 1025)
      .combo("体積測定", kVolumeMethod, 100)
      .combo("フｨルター", kFilter, 100)
      .edit("ひずみ", 1028);
  frame(out, "試験前", m, before, inner, 1);
  Row(out, m + 8, before + 18)
      .edit("D0", 1029)
      .edit("H0", 1030)
      .edit("V0", 1031)
      .edit("m0", 1032)
      .edit("w0", 1033)
      .edit("e0", 1034)
      .edit("Sr0", 1035)
      .edit("S0", 1036);
  frame(out, "圧密後", m, after, inner, 1);
  Row(out, m + 8, after + 18)
      .edit("ΔVwc", 1037)
      .edit("Vc", 1038)
      .edit("Hc", 1039)
      .edit("Ac", 1040)
      .edit("wc", 1041)
      .edit("ec", 1042)
      .edit("Src", 1043);
  // The oven-dry frame is 415 wide; the frame beside it starts at 8 + 415 + 8 = 431 and is 864 -
  // 423 = 441 wide, so it ends at 872, the right margin.
  const int half = 415;
  frame(out, "炉乾燥", m, ends, half, 1);
  Row(out, m + 8, ends + 18)
      .edit("m", 1044, 50)
      .edit("上", 1045, 40)
      .edit("中", 1046, 40)
      .edit("下", 1047, 40)
      .edit("w", 1048, 40)
      .edit("ms", 1049, 40);
  frame(out, "主応力最大時", m + half + 8, ends, inner - half - 8, 1);
  Row(out, m + half + 16, ends + 18)
      .edit("(σa-σr)max", 1051, 40)
      .edit("εaf", 1064, 36)
      .edit("εvf", 1065, 36)
      .edit("Sr", 1066, 36)
      .edit("uwf", 1067, 36);
  Row(out, m, stageRow)
      .button(kStageButton, "圧密過程", 72)
      .control(ControlKind::Edit, kStageText, 330, st::ReadOnly | st::Preview)
      .gap(8)
      .edit("供試体スケッチ", kSketchProposal, 70, st::ReadOnly)
      .button(kSketchDown, "↓", 28)
      .control(ControlKind::Edit, kSketch, 100);
  // The grid's buttons share the specimen-number line, starting at x = 126.
  Row(out, 126, specimenRow - 1)
      .button(kAdd, "↑追加", 64)
      .button(kOverwrite, "↑上書き", 72)
      .button(kDelete, "削除", 52)
      .button(kMoveUp, "↑", 30)
      .button(kMoveDown, "↓", 30);

  frame(out, "", m, strength, inner, 2);
  Row(out, m + 8, strength + 18)
      .label("正規圧密")
      .edit("c", 1053)
      .edit("φ", 1054)
      .edit("tanφ", 1055)
      .gap(16)
      .label("過圧密")
      .edit("c", 1056)
      .edit("φ", 1057)
      .edit("tanφ", 1058);
  Row(out, m + 8, strength + 42)
      .label("正規圧密")
      .edit("c'", 1059)
      .edit("φ'", 1060)
      .gap(16)
      .label("過圧密")
      .edit("c'", 1061)
      .edit("φ'", 1062)
      .gap(16)
      .edit("サクション", 1063);

  Row(out, m, graphRow)
      .button(kGraphButton, "グラフ情報", 80)
      .control(ControlKind::Edit, kGraphSummary, 150, st::ReadOnly)
      .edit("コメント", kComment, 330)
      .control(ControlKind::Button, kOk, 72, st::DefaultButton, "OK")
      .button(kCancel, "ｷｬﾝｾﾙ", 72);
  return out;
}

GraphInfoDlgProfile graphProfile() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.caption = GraphInfoDlgProfile::CaptionOf("Trxun");
  // The graph dialog works on the current run's first scratch file.
  profile.scratchFile = CurrentRun().g_strScratchFileName0;
  return profile;
}

const SpecimenColumnSpec& spec() {
  static const SpecimenColumnSpec s = [] {
    SpecimenColumnSpec p;
    p.layout = formLayout;
    p.grid = SpecimenGridProfile;
    // Drainage has three fixed coded items, the last one empty.
    p.comboItems = {{kDrainage, {"1  排水", "2  非排水", ""}}};
    p.comboLists = {
        kSoilName,
        {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}, {kVolumeMethod, "体積測定方法"},
         {kFilter, "フィルター"}},
        {},
    };
    // OK and cancel first look for an entry left pending (own handlers).
    p.specimenNo = kSpecimenNo;
    p.sketchProposal = kSketchProposal;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    p.graphSummaryEmptyValues = true;
    p.graphProfile = graphProfile;
    p.graphTitles = GraphTitles;
    return p;
  }();
  return s;
}

}  // namespace

// spec() is built once, so every view gets the same settings.
CTrxunView::CTrxunView() : CSpecimenColumnView(spec()) {}

void CTrxunView::CreateForm() {
  // The handlers are bound only after the base has created the form's controls.
  CSpecimenColumnView::CreateForm();
  BindHandlers();
}

bool CTrxunView::QueryCancel() {
  // m_nPendingEntry is set to 1 or 0 from EntryPending before the base's QueryCancel runs.
  m_nPendingEntry = EntryPending() ? 1 : 0;
  return CDataSheetView::QueryCancel();
}

void CTrxunView::BindHandlers() {
  using plat::Notify;
  bind(kOk, Notify::Click, [this] {
    // The same flag is set at OK before the base's OK handling.
    m_nPendingEntry = EntryPending() ? 1 : 0;
    OnButtonOk();
  });
  bind(kCancel, Notify::Click, [this] { OnButtonCancel(); });
  // In place of the shared view's.
  bind(kSpecimenNo, Notify::KillFocus, [this] { OnLeaveSpecimenNo(); });
  bind(kSketchDown, Notify::Click, [this] { OnButtonSketchDown(); });
  bind(kStageButton, Notify::Click, [this] { OnButtonStages(); });
  BindCodeCharCombo(*this, kDrainage);
}

// ---- start-up -------------------------------------------------------------------

void CTrxunView::BuildTemplateMaps() {
  // All three tables that the reader and the writer use get their index maps here.
  HeaderTable().BuildIndexMap();
  SpecimenTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

void CTrxunView::OnLoadDataSheet() {
  // The grid is created before the records are loaded; ReadSheet meanwhile writes the header, the
  // trailer and the graph summary straight into the controls.
  grid_.CreateGrid();
  const GridRecords specimens = ReadSheet(*this, sections_, CurrentRun().g_strDataSheetPath);
  grid_.LoadRecords(specimens);
  grid_.FinishStartUp();
  // The combo lists are filled only after the sheet's values are in the controls.
  FillComboLists(*this, spec_.comboLists);
}

// ---- OK -----------------------------------------------------------------------------

bool CTrxunView::WriteDataSheet() { return WriteSheet(BuildSheet(*this, grid_, graphs())); }

bool CTrxunView::EntryPending() {
  const GridProfile& p = grid_.profile();
  const int row = grid_.state().currentRow;
  // The row shown holds the entry as the grid compares it: its key without
  // the blanks typed around it (" 2 " shows specimen 2).
  if (row >= 1 && row <= p.records) {
    // GetFieldTexts takes the controls' current texts first, so the comparison sees what was typed
    // since the row was shown.
    grid_.GetFieldTexts();
    return grid_.StagedDiffersFromRow(row);
  }
  for (int k = 1; k <= p.fields; ++k) {
    const int id = p.column(k).controlId;
    // With no row current, any column control that holds text counts, except volume method and
    // filter, which keep their values on clear and so would always count; a column without a
    // control id is passed over.
    if (id > 0 && id != kVolumeMethod && id != kFilter && !getText(id).empty()) return true;
  }
  return false;
}

// ---- own handlers ---------------------------------------------------------------------

void CTrxunView::OnLeaveSpecimenNo() {
  const std::string specimenNo = getText(kSpecimenNo);
  // A nonblank value that does not start like a number draws message 4011, but the handling goes
  // on.
  if (!IsBlankText(specimenNo) && !StartsLikeNumber(specimenNo)) plat::messageBox(4011);
  // A stored specimen number shows its specimen, with or without a row
  // current (the add button goes off).
  if (grid_.ShowRecordOfTypedKey()) return;
  // With a row selected the row takes the fields; 追加 is off while they
  // show a stored specimen.
  const int row = grid_.state().currentRow;
  // Only rows 1 to 8 count as selected.
  if (row >= 1 && row <= kSpecimenRows) grid_.UpdateSelectedFromFields();
  // The key-field handling and the add button's state run either way.
  grid_.KeyFieldLeft();
  grid_.UpdateAddButton();
}

void CTrxunView::OnButtonSketchDown() {
  // Runs the specimen-number handling first, as leaving that field would.
  OnLeaveSpecimenNo();
  // The proposal, for example "03.TIF" for specimen 3, becomes "SK03.TIF"; the kill-focus call
  // hands it to the grid like a typed value.
  setText(kSketch, "SK" + getText(kSketchProposal));
  grid_.OnKillFocusField(kSketch);
}

void CTrxunView::OnButtonStages() {
  CConsolidationStageDlg dlg;
  dlg.m_strSpecimenNo = getText(kSpecimenNo);
  // The dialog starts from the specimen's current stage text.
  dlg.m_strStageText = getText(kStageText);
  // Only OK hands the dialog's text back through the grid, so cancel leaves the stages as they
  // were.
  if (dlg.doModal() == plat::IDOK) grid_.TakeDialogText(kStageText, dlg.m_strStageText);
}

}  // namespace vemtra
