/*
 * Sndrp's calibration dialog. create lays out a read-only summary field and one group box per
 * calibration group: five blocks of cells side by side, then an average cell. onInitDialog fills
 * the controls from the calibration file in the work folder, stopping at the end of its
 * calibration section, then numbers the blocks 1 to 5 and notes what it shows with shown_. OK
 * writes the section through shown_, puts the first four non-empty field values into the summary
 * field and m_strSummary, and closes. A failed write keeps the dialog open.
 */
#include "programs/field-sounding/Sndrp/calibration_dlg.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/keys/enter_key.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/table_form_view.h"
#include "platform/files/file_io.h"
#include "programs/field-sounding/Sndrp/sndrp_tables.h"

namespace vemtra {

using namespace sndrp;

namespace {
constexpr int kSampleNumberId = 1089;
// The summary holds at most this many values.
constexpr int kSummaryValues = 4;
}  // namespace

void CCalibrationDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Sndrp > 較正";
  plat::Layout out;
  // Margin, cell width, gap between cells and row height, in form units.
  const int m = 8, cell = 64, gap = 4, row = 24;
  out.push_back({ControlKind::Static, -1, "試料番号", m, m + 3, 56, 17});
  out.push_back({ControlKind::Edit, kSampleNumberId, "", m + 60, m, 150, 21, st::ReadOnly});
  int y = m + 32;
  // One label column for the three tables; the "No." row numbers the blocks.
  int lw = 0;
  // The widest label over all groups, plus 8, sets one label column, so the cells of every table
  // line up.
  for (const CalibrationGroup& g : CalibrationGroups()) {
    lw = std::max(lw, FormTextWidth(g.averageLabel) + 8);
    for (const auto& l : g.rowLabels) lw = std::max(lw, FormTextWidth(l) + 8);
  }
  // Padding of 8 on each side, the label column and five cells with their gaps: with lw 80 that is
  // 8+80+5*68+8 = 436.
  const int width = 8 + lw + 5 * (cell + gap) + 8;
  for (const CalibrationGroup& g : CalibrationGroups()) {
    // The extra row is the average row. The box is 20 for its caption, plus 24 per row, plus 6.
    const int rows = static_cast<int>(g.rowLabels.size()) + 1;  // rows, average
    out.push_back({ControlKind::GroupBox, -1, g.caption, m, y, width, 20 + rows * row + 6});
    const int top = y + 20;
    const int cellsX = m + 8 + lw;
    // Each row label shares its line with the cells of every block. Row 0 of a block is read-only
    // with no tab stop, because onInitDialog overwrites it with the block number.
    for (size_t r = 0; r < g.rowLabels.size(); ++r)
      out.push_back({ControlKind::Static, -1, g.rowLabels[r], m + 8, top + static_cast<int>(r) * row + 3, lw - 2, 17});
    // Down each block, as its lines run.
    for (int c = 0; c < 5; ++c)
      for (size_t r = 0; r < g.blocks[c].size(); ++r)
        out.push_back({ControlKind::Edit, g.blocks[c][r], "", cellsX + c * (cell + gap),
                       top + static_cast<int>(r) * row, cell, 21, r == 0 ? st::ReadOnly | st::NoTabStop : 0u});
    const int ay = top + static_cast<int>(g.rowLabels.size()) * row;
    out.push_back({ControlKind::Static, -1, g.averageLabel, m + 8, ay + 3, lw - 2, 17});
    out.push_back({ControlKind::Edit, g.average, "", cellsX, ay, cell, 21});
    // The next group starts 8 below this box's bottom edge.
    y += 20 + rows * row + 6 + 8;
  }
  // Both buttons are aligned to the right edge, Cancel last and OK 8 to its left.
  const int right = width + 2 * m;
  out.push_back({ControlKind::Button, plat::IDOK, "OK", right - m - 2 * 80 - 8, y, 80, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", right - m - 80, y, 80, 25});
  rect = {0, 0, right, y + 25 + 12};
  createControls(out);
}

bool CCalibrationDlg::onInitDialog() {
  setText(kSampleNumberId, m_strSummary);
  DataSheetTemplateTable& table = CalibrationTable();
  table.BuildIndexMap();
  ElementNameReader reader;
  // Each element read is written into its control through ControlSink.
  const int state = reader.AddState(table, ControlSink(*this, table));
  reader.AddSectionLine("試験情報", state, 0);
  reader.AddSectionLine("較正情報", state, 0);
  // Reading ends at the close of the calibration section, so nothing after it reaches the
  // controls.
  reader.AddLineAction("/較正情報", [&reader] { reader.StopReading(); });
  reader.ReadFile(CurrentRun().g_strWorkFolder + kCalibrationFile);
  // The blocks are numbered 1 to 5 whatever the file held.
  for (const CalibrationGroup& g : CalibrationGroups())
    for (int c = 0; c < 5; ++c) setText(g.blocks[c][0], std::to_string(c + 1));
  NoteFieldsFilled();
  // shown_ notes the values as shown after the renumbering, under the same path that WriteSection
  // later writes to.
  shown_.Note(SectionWriter(), CurrentRun().g_strWorkFolder + kCalibrationFile);
  return true;
}

// The writer is built anew on each call, so it carries the controls' current text.
DataSheetWriter CCalibrationDlg::SectionWriter() const {
  const DataSheetTemplateTable& table = CalibrationTable();
  DataSheetWriter writer;
  writer.AddTable(table, ControlValues(*this, table));
  return writer;
}

bool CCalibrationDlg::WriteSection() {
  const DataSheetTemplateTable& table = CalibrationTable();
  // On failure nothing else changes, and the summary field keeps its old text.
  if (!shown_.Write(SectionWriter(), CurrentRun().g_strWorkFolder + kCalibrationFile)) return false;
  std::string summary;
  int taken = 0;
  // Fields are numbered from 1. Empty ones are skipped and each kept value ends with a comma: "A",
  // "", "B" gives "A,B,".
  for (int k = 1; k <= table.fieldCount() && taken < kSummaryValues; ++k) {
    const std::string text = getText(table.controlOfField(k));
    if (text.empty()) continue;
    summary += text + ",";
    ++taken;
  }
  setText(kSampleNumberId, summary);
  return true;
}

void CCalibrationDlg::onOK() {
  if (!WriteSection()) return;  // told; the dialog stays open with its values
  // The summary is taken from the field that WriteSection has just set.
  m_strSummary = getText(kSampleNumberId);
  endDialog(plat::IDOK);
}

bool CCalibrationDlg::preTranslateKey(const plat::KeyEvent& key) {
  // The Enter key behaves as the run's setting says; the handler's result is returned.
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

}  // namespace vemtra
