/*
 * Lays out the table-driven form and runs its view: the constructor turns each MeanRule into a
 * computed value, and CreateForm binds an entry-length check to each field and mean input.
 * OnLoadDataSheet feeds the sheet's lines through an ElementNameReader into the controls and
 * graph_, and WriteDataSheet writes the same tables back. The flag check box goes round through
 * the settings text, read in OnSettingsLoaded and written in UpdateSettingsText.
 */
#include "framework/view/table_form_view.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include "framework/datasheet/sheet_file_lines.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/view/blocks_beyond_table.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {

constexpr int kMargin = 8;
constexpr int kRowHeight = 24;
constexpr int kControlHeight = 21;
constexpr int kGap = 4;

}  // namespace

namespace {

int textWidth(const std::string& s) { return FormTextWidth(s); }

void addCell(plat::Layout& out, const FormCell& cell, int x, int y, int w) {
  // An id of 0 leaves the spot empty, yet callers still step past the cell's width, so the matrix
  // keeps its gap.
  if (cell.id == 0) return;
  int h = cell.kind == plat::ControlKind::Combo ? 160 : kControlHeight;
  out.push_back({cell.kind, cell.id, cell.text, x, y, w, h, cell.flags});
}

}  // namespace

std::string MeanOfNumberTexts(const plat::Window& window, const std::vector<int>& ids) {
  std::vector<std::string> texts;
  for (int id : ids) texts.push_back(window.getText(id));
  return MeanOfNumbers(texts);
}

CTableFormView::CTableFormView(TableFormSpec spec) : spec_(std::move(spec)) {
  for (const MeanRule& m : spec_.means) {
    ComputedValue mean = MeanOfFields(m.inputs, m.output);
    // A positive gate ties the mean to the check box, read each time the condition is asked; 0 or
    // less leaves it ungated.
    if (const int gate = m.gateCheckBox; gate > 0)
      mean.While([this, gate] { return IsButtonChecked(*this, gate) != 0; });
    computed_.Declare(std::move(mean));
  }
}

plat::Layout BuildTableForm(const TableFormLayout& form) {
  using plat::ControlKind;
  namespace st = plat::style;
  plat::Layout out;

  // The launcher's sample number and depths, then the header cells.
  int x = kMargin, y = kMargin;
  // With the margin 8: the number field sits at 66, the depth label at 228, '～' at 334, the second
  // depth at 352, and header cells start at 442.
  out.push_back({ControlKind::Static, -1, "試料番号", x, y + 3, 56, 17});
  out.push_back({ControlKind::Edit, 1089, "", x + 58, y, 150, kControlHeight, st::ReadOnly});
  x += 58 + 150 + 12;
  out.push_back({ControlKind::Static, -1, "深度", x, y + 3, 30, 17});
  out.push_back({ControlKind::Edit, 1090, "", x + 32, y, 70, kControlHeight, st::ReadOnly});
  x += 32 + 70 + 4;
  out.push_back({ControlKind::Static, -1, "～", x, y + 3, 16, 17});
  out.push_back({ControlKind::Edit, 1091, "", x + 18, y, 70, kControlHeight, st::ReadOnly});
  x += 18 + 70 + 20;
  for (const auto& cell : form.headerCells) {
    // Text width plus 24, never under 80: a text 40 wide gives 80, one 70 wide gives 94.
    int w = std::max(80, textWidth(cell.text) + 24);
    addCell(out, cell, x, y, w);
    x += w + 12;
  }
  y += kRowHeight + 8;

  // The groups, flowing left to right.
  x = kMargin;
  int rowBottom = y;
  for (const auto& g : form.groups) {
    int labelWidth = 0;
    for (const auto& l : g.rowLabels) labelWidth = std::max(labelWidth, textWidth(l) + 8);
    const bool heads = !g.columnHeads.empty();
    const int cols = static_cast<int>(g.columns.size());
    const int rows = static_cast<int>(g.rowLabels.size()) + (heads ? 1 : 0);
    // 8 on each side, the label column, and each cell plus a 4 gap: labels 60 wide and 3 columns
    // of 72 give 8+60+3*76+8 = 304.
    const int w = 8 + labelWidth + cols * (g.cellWidth + kGap) + 8;
    // 20 for the caption, 24 per row (a heading row included), 6 below: 4 labels with heads give
    // 146.
    const int h = 20 + rows * kRowHeight + 6;
    // Only a group that is not first in its band wraps, so one wider than the form stands alone at
    // the margin.
    if (x > kMargin && x + w > form.width - kMargin) {
      x = kMargin;
      y = rowBottom + kGap;
    }
    out.push_back({ControlKind::GroupBox, -1, g.caption, x, y, w, h});
    int top = y + 20;
    const int cellsX = x + 8 + labelWidth;
    if (heads)
      for (int c = 0; c < cols && c < static_cast<int>(g.columnHeads.size()); ++c)
        out.push_back({ControlKind::Static, -1, g.columnHeads[c], cellsX + c * (g.cellWidth + kGap), top + 3,
                       g.cellWidth, 17});
    if (heads) top += kRowHeight;
    for (size_t r = 0; r < g.rowLabels.size(); ++r)
      // The label may use the blank before its cells: the width estimate
      // is rough, and a clipped label is worse than a narrow gap.
      out.push_back({ControlKind::Static, -1, g.rowLabels[r], x + 8, top + static_cast<int>(r) * kRowHeight + 3,
                     labelWidth - 1, 17});
    auto cell = [&](int c, size_t r) {
      addCell(out, g.columns[c][r], cellsX + c * (g.cellWidth + kGap), top + static_cast<int>(r) * kRowHeight,
              g.cellWidth);
    };
    // Both branches put each cell at the same spot; only the push order differs, and that order is
    // the tab order.
    if (g.alongRows) {
      for (size_t r = 0; r < g.rowLabels.size(); ++r)
        for (int c = 0; c < cols; ++c)
          if (r < g.columns[c].size()) cell(c, r);
    } else {
      for (int c = 0; c < cols; ++c)
        for (size_t r = 0; r < g.columns[c].size(); ++r) cell(c, r);
    }
    x += w + kGap;
    rowBottom = std::max(rowBottom, y + h);
  }
  y = rowBottom + 8;

  // The comment and the buttons.
  if (form.commentId > 0) {
    const int lw = textWidth(form.commentLabel) + 8;
    out.push_back({ControlKind::Static, -1, form.commentLabel, kMargin, y + 3, lw, 17});
    out.push_back({ControlKind::Edit, form.commentId, "", kMargin + lw, y, form.width - 2 * kMargin - lw,
                   kControlHeight});
    y += kRowHeight + 8;
  }
  const int bw = 88;
  // Both buttons end at the right margin, OK 8 left of Cancel: a width of 880 puts OK at 688 and
  // Cancel at 784.
  out.push_back({ControlKind::Button, form.okId, "OK", form.width - kMargin - 2 * bw - 8, y, bw, 25,
                 st::DefaultButton});
  out.push_back({ControlKind::Button, form.cancelId, "ｷｬﾝｾﾙ", form.width - kMargin - bw, y, bw, 25});
  return out;
}

// ---- the view -----------------------------------------------------------------------

std::vector<DataSheetTemplateTable*> CTableFormView::tables() const {
  std::vector<DataSheetTemplateTable*> t = {spec_.table};
  if (spec_.trailer) t.push_back(spec_.trailer);
  return t;
}

int CTableFormView::graphFieldOf(int trailerField) const {
  // Controlless trailer fields map in order to graph fields from 1: j counts them up to this one,
  // so if fields 3 and 5 lack controls, field 5 gives 2. Past kFieldCount gives 0.
  if (!spec_.trailer || spec_.trailer->controlOfField(trailerField) > 0) return 0;
  int j = 0;
  for (int k = 1; k <= trailerField; ++k)
    if (spec_.trailer->controlOfField(k) <= 0) ++j;
  return j <= GraphEntry::kFieldCount ? j : 0;
}

void CTableFormView::CreateForm() {
  createControls(spec_.layout);
  // Every edit that fills a line of the sheet is checked when it is left.
  std::set<int> fields;
  // A set, so an id in both tables or also a mean input is bound once; ids not on the form are
  // skipped.
  for (const DataSheetTemplateTable* t : tables())
    for (int k = 1; k <= t->fieldCount(); ++k)
      if (int id = t->controlOfField(k); id > 0 && has(id)) fields.insert(id);
  for (const auto& m : spec_.means) fields.insert(m.inputs.begin(), m.inputs.end());
  for (int id : fields) bind(id, plat::Notify::KillFocus, [this, id] { OnEditKillFocus(id); });
  if (spec_.flagCheckBox > 0)
    bind(spec_.flagCheckBox, plat::Notify::Click, [this] { flag_ = IsButtonChecked(*this, spec_.flagCheckBox); });
  if (spec_.graph.button > 0) bind(spec_.graph.button, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

void CTableFormView::OnSettingsLoaded() {
  if (spec_.flagCheckBox <= 0) return;
  std::string first;
  // The flag is the first comma field; atoi gives 0 for an empty or non-numeric field, leaving the
  // box unchecked.
  GetCommaField(first, CurrentRun().g_strSettingsText, 1);
  flag_ = std::atoi(first.c_str());
  SetButtonCheck(*this, flag_ != 0 ? 1 : 0, spec_.flagCheckBox);
}

void CTableFormView::BuildTemplateMaps() {
  for (DataSheetTemplateTable* t : tables()) t->BuildIndexMap();
}

void CTableFormView::OnLoadDataSheet() {
  ElementNameReader reader;
  const int body = reader.AddState(*spec_.table, ControlSink(*this, *spec_.table));
  reader.AddSectionLine("試験情報", body, 0);
  // Without a trailer both the open and close lines start states over the body table from template
  // 0.
  if (!spec_.trailer) {
    const int trailer = reader.AddState(*spec_.table, ControlSink(*this, *spec_.table));
    reader.AddSectionLine("/試験情報", trailer, 0);
    reader.ReadFile(CurrentRun().g_strDataSheetPath);
    TellBlocksBeyondTables({spec_.table});
    OnSheetLoaded();
    return;
  }

  // The trailer: controls take their values, the graph entry its fields;
  // the display collects the graph values read, each followed by ",",
  // while it is at most 128 bytes long.
  constexpr size_t kDisplayBytes = 128;
  // Reset first, so fields missing from the sheet come out empty rather than left from an earlier
  // load.
  graph_ = GraphEntry{};
  std::string display;
  const DataSheetTemplateTable& t = *spec_.trailer;
  const FieldSink controls = ControlSink(*this, t);
  const int trailer = reader.AddState(t, [&](int field, const std::string& value, bool append) {
    const int g = graphFieldOf(field);
    if (g == 0) return controls(field, value, append);
    graph_.setField(g, value);
    // Tested before appending, so the display can pass 128 bytes by one value: at 120 bytes a
    // 20-byte value still goes in.
    if (plat::encodeCp932(display).size() <= kDisplayBytes) display += value + ",";
  });
  reader.AddSectionLineContaining(spec_.trailerStart, trailer, 0);
  int closeIndex = 0;
  // closeIndex ends at the last template equal to the 試験情報 close tag; with none it stays 0, the
  // table's start.
  for (int i = 0; i <= t.lastIndex(); ++i)
    if (t.templateAt(i) == CloseTag("試験情報")) closeIndex = i;
  reader.AddSectionLine("/試験情報", trailer, closeIndex);

  // Lines are fed one by one so each line naming trailerStart clears the display: only graph
  // values after the last such line show.
  if (auto lines = ReadSheetLines(CurrentRun().g_strDataSheetPath)) {
    for (const std::string& line : *lines) {
      if (GetTextBetween(line, "<", ">").find(spec_.trailerStart) != std::string::npos) display.clear();
      reader.FeedLine(line);
    }
  }
  if (spec_.graph.display > 0) setText(spec_.graph.display, display);
  TellBlocksBeyondTables({spec_.table, spec_.trailer});
  OnSheetLoaded();
}

bool CTableFormView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(*spec_.table, ControlValues(*this, *spec_.table), [this](int i) { return OmitTemplate(i); });
  if (spec_.trailer) {
    const FieldValues controls = ControlValues(*this, *spec_.trailer);
    // The trailer splits as the reader did: controlless fields from graph_, the rest from
    // controls; OmitTemplate applies only to the body.
    writer.AddTable(*spec_.trailer, [&](int field) {
      const int g = graphFieldOf(field);
      return g > 0 ? graph_.field(g) : controls(field);
    });
  }
  return WriteSheet(writer);
}

void CTableFormView::UpdateSettingsText() {
  if (spec_.flagCheckBox <= 0) return;
  char text[32];
  std::snprintf(text, sizeof text, spec_.flagFormat, flag_);
  CurrentRun().g_strSettingsText = text;
}

void CTableFormView::OnButtonGraphInfo() {
  if (!RunGraphOneDialog(spec_.graph.dialog, spec_.graph.titles, graph_)) return;
  if (spec_.graph.display > 0) setText(spec_.graph.display, GraphEntryCommaText(graph_));
  m_bChanged = 1;
}

bool CTableFormView::CheckEntryLength(int controlId, bool report) {
  const std::string value = getText(controlId);
  for (const DataSheetTemplateTable* t : tables()) {
    for (int i : t->templatesOfControl(controlId)) {
      if (size_t excess = ExcessLineBytes(*t, i, value)) {
        if (report) ReportOverlongValue(controlId, DataSheetTemplateTable::ElementName(t->templateAt(i)), excess);
        return false;
      }
    }
  }
  return true;
}

void CTableFormView::OnEditKillFocus(int controlId) {
  // Leaving for OK or Cancel: OK refuses the value itself, Cancel drops it.
  const int to = focusId();
  const bool toButton = to == spec_.okId || to == spec_.cancelId;
  // Heading for OK or Cancel the check is silent and the focus moves on; either way a failing
  // value never reaches OnFieldKillFocus.
  if (!CheckEntryLength(controlId, !toButton)) {
    if (!toButton) setFocus(controlId);
    return;
  }
  OnFieldKillFocus(controlId);
}

}  // namespace vemtra
