/*
 * Edits the test holes of a density sheet section, kept in a scratch file, in a grid of eight
 * columns, one hole per column, with optional general and averages tables around them. A
 * DensityDialogProfile supplies the items, tables, ids and layout. GridProfileOf turns it into the
 * grid's profile, and create() lays out the fields, the grid and the buttons. onInitDialog builds
 * the table index maps, fills the soil names, reads the scratch file through ReadSection and notes
 * the section with shown_. onOK ends any cell editing, then rewrites the scratch file through
 * SectionWriter and WriteSection. It then hands the short summary back in m_strSummary by way of
 * the summary carrier control.
 */
#include "programs/field-sounding/shared/density_measurement_dlg.h"

#include <algorithm>
#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/grid_layout.h"
#include "framework/view/table_form_view.h"
#include "platform/files/file_io.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

constexpr int kHoles = 8;
constexpr int kMovePrev = 1104;
constexpr int kMoveNext = 1105;
// The summary takes up to 7 hole values in a dialog without a general table, and up to 4 general
// values in one with it.
constexpr int kDialogSummaryValues = 7;
constexpr int kGeneralSummaryValues = 4;

constexpr int kMargin = 8;
constexpr int kRowHeight = 24;
constexpr int kEditHeight = 21;
constexpr int kEditWidth = 60;
int labelWidth(const std::string& text) { return FormTextWidth(text) + 6; }

// A labelled field at (x, y); returns the x after it.
int placeField(plat::Layout& out, const DensityField& f, int x, int y, int editWidth) {
  // A field without a label gets no static, and x advances only past the edit.
  if (!f.label.empty()) {
    out.push_back({plat::ControlKind::Static, -1, f.label, x, y + 3, labelWidth(f.label), 17});
    x += labelWidth(f.label);
  }
  // A combo is made 160 high so that its dropped list has room, while other kinds are one edit
  // line high.
  const int h = f.kind == plat::ControlKind::Combo ? 160 : kEditHeight;
  out.push_back({f.kind, f.id, "", x, y, editWidth, h, f.flags});
  return x + editWidth + 12;
}

}  // namespace

// The range is inclusive: (3, 5) gives {3, 4, 5}, and a first value above last gives an empty
// list.
std::vector<int> DensityItemRange(int first, int last) {
  std::vector<int> items;
  for (int k = first; k <= last; ++k) items.push_back(k);
  return items;
}

HoleLine HoleLiteral(const std::string& line) { return HoleLine(line); }

HoleLine HoleItem(const std::string& element, int control, const std::string& entryLabel,
                  const std::string& gridLabel) {
  return HoleLine(ValueTemplate(element), control, entryLabel, gridLabel);
}

// Every line, literal ones included, becomes a sheet line with its template, control and entry
// label.
DataSheetTemplateTable HoleTableOf(const std::vector<HoleLine>& lines) {
  std::vector<SheetLine> sheet;
  for (const auto& l : lines) sheet.push_back({l.templ, l.control, l.entryLabel});
  return DataSheetTemplateTable(sheet);
}

// Only lines with a positive control become items. Their grid labels are pushed in step, so
// items[k] and gridLabels[k] stay paired for GridProfileOf.
void SetHoleItems(DensityDialogProfile& profile, const std::vector<HoleLine>& lines) {
  profile.items.clear();
  profile.gridLabels.clear();
  for (const auto& l : lines) {
    if (l.control <= 0) continue;
    profile.items.push_back(DensityField(l.control, l.entryLabel, l.kind, 0, l.items));
    profile.gridLabels.push_back(l.gridLabel);
  }
}

const plat::StringTable& DensityMeasurementStrings() {
  // Built once on first call. Moving right asks 1014 and moving left asks 1015, as GridProfileOf
  // sets them.
  static const plat::StringTable strings = {
      {1013, "この列のデータをすべて消します.　\n （空白で上書きします.）"},
      {1014, "列全体を入れ替えて 右に移動します.　"},
      {1015, "列全体を入れ替えて 左に移動します.　"},
      {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
      {4018, "列を指定してください. （列をクリック）　"},
  };
  return strings;
}

GridProfile CDensityMeasurementDlg::GridProfileOf(const DensityDialogProfile& d) {
  GridProfile p;
  p.shape = GridShape::ColumnRecords;
  p.records = kHoles;
  p.fields = static_cast<int>(d.items.size());
  for (int k = 1; k <= p.fields; ++k)
    p.columns.push_back({k == p.fields ? 2 : 1, d.items[k - 1].id, 1, d.gridLabels[k - 1]});
  for (int c = 1; c <= kHoles; ++c) {
    char heading[16];
    // " %2d" pads to two digits, so hole 1 reads "  1". Holes after narrowHeadings read " (5)" and
    // so on.
    std::snprintf(heading, sizeof heading, c <= d.narrowHeadings ? " %2d" : " (%d)", c);
    p.recordHeadings.push_back(heading);
  }
  p.recordWidth = 60;
  p.labelHeading = "項目";
  p.labelWidth = d.labelListWidth - 2;
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = "試験孔No.";
  // Only the Standard check gives the key field a rule. The Notice check works through the
  // validate hook set in the constructor instead.
  if (d.check == HoleNumberCheck::Standard) p.keyRules = {{1, true, false, 0, 999}};
  p.keyRangeMessage = 4012;
  p.addButton = d.addButton;
  p.overwriteButton = d.overwriteButton;
  p.deleteButton = d.deleteButton;
  p.movePrevButton = kMovePrev;
  p.moveNextButton = kMoveNext;
  p.deleteQuestion = 1013;
  p.movePrevQuestion = 1015;
  p.moveNextQuestion = 1014;
  p.noColumnMessage = 4018;
  p.addToggleField = d.addGuardField;
  p.keepOnClear = d.keepOnClear;
  return p;
}

CDensityMeasurementDlg::CDensityMeasurementDlg(const DensityDialogProfile& profile)
    : plat::Dialog(131), profile_(profile), gridProfile_(GridProfileOf(profile)), grid_(*this, gridProfile_) {
  using plat::Notify;
  // Only the Notice check installs ValidateHoleRecord as the grid's validation.
  if (profile_.check == HoleNumberCheck::Notice)
    grid_.hooks.validate = [this](int count, int report) { return ValidateHoleRecord(count, report); };
  // The grid syncs every entry field when it is left; these fields do more,
  // or nothing at all.
  for (const auto& rule : profile_.scrollRules)
    bind(rule.controlId, Notify::KillFocus, [this, id = rule.controlId] { OnKillFocusField(id); });
  for (int id : profile_.quietFields) bind(id, Notify::KillFocus, [] {});
}

// ---- layout -----------------------------------------------------------------

void CDensityMeasurementDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  const DensityDialogProfile& d = profile_;
  caption = d.caption;
  plat::Layout out;

  // The sample number (Sndrp) and the measurement's general fields.
  int y = kMargin;
  // The top row is laid out only when the sample field or general fields exist; otherwise the grid
  // starts at the margin.
  if (d.carrierShowsSample || !d.generalFields.empty()) {
    int x = kMargin;
    if (d.carrierShowsSample)
      x = placeField(out, DensityField(d.summaryCarrier, "試料番号", ControlKind::Edit, st::ReadOnly), x, y, 120);
    for (const auto& f : d.generalFields)
      x = placeField(out, f, x, y, f.kind == ControlKind::Combo ? 180 : 80);
    y += kRowHeight + 8;
  }

  // The entry columns beside the grid.
  const int listLeft = kMargin + d.labelListWidth;
  // The entry columns start 16 units right of the grid.
  int x = listLeft + d.listWidth + 16;
  int entryBottom = y;
  for (const auto& column : d.entryColumns) {
    int lw = 0;
    // Each column's label width is its widest label, so its edits line up. The item numbers in a
    // column are 1-based indexes into d.items.
    for (int k : column.items) lw = std::max(lw, labelWidth(d.items[k - 1].label));
    int cy = y;
    if (!column.heading.empty()) {
      out.push_back({ControlKind::Static, -1, column.heading, x, cy + 3, labelWidth(column.heading), 17});
      cy += kRowHeight;
    }
    for (int k : column.items) {
      const DensityField& f = d.items[k - 1];
      out.push_back({ControlKind::Static, -1, f.label, x, cy + 3, lw, 17});
      const int h = f.kind == ControlKind::Combo ? 160 : kEditHeight;
      out.push_back({f.kind, f.id, "", x + lw, cy, kEditWidth, h, f.flags});
      cy += kRowHeight;
    }
    entryBottom = std::max(entryBottom, cy);
    // The next column starts after this column's labels, its 60-wide edits and a gap of 14.
    x += lw + kEditWidth + 14;
  }
  const int width = x - 14 + kMargin + 4;

  // The label list, the grid, its hidden editor and the frame of its area.
  // As many whole rows as the entry columns are high (ten at least), and
  // the horizontal scroll bar under them when the holes need one.
  const int rows = std::min(gridProfile_.fields, std::max(10, (entryBottom - y - 4 - 24) / 17));
  const int listHeight = layout_parts::columnGridHeight(gridProfile_, d.listWidth, rows);
  out.push_back({ControlKind::GroupBox, gridProfile_.frameId, "", kMargin - 2, y - 2, d.labelListWidth + d.listWidth + 4,
                 listHeight + 4, st::Hidden});
  out.push_back({ControlKind::ListView, gridProfile_.labelListId, "", kMargin, y, d.labelListWidth, listHeight});
  out.push_back({ControlKind::ListView, gridProfile_.listId, "", listLeft, y, d.listWidth, listHeight});
  out.push_back({ControlKind::Edit, gridProfile_.editorId, "", listLeft, y, 60, 17, st::Hidden});
  // Whatever follows starts below the taller of the entry columns and the grid.
  y = std::max(entryBottom, y + listHeight) + 8;

  // Sndrp's averages.
  if (!d.averageFields.empty()) {
    int ax = kMargin;
    for (const auto& f : d.averageFields) ax = placeField(out, f, ax, y, 70);
    y += kRowHeight + 8;
  }

  // The buttons, the summary carrier and the notes.
  int bx = kMargin;
  // Each button moves bx on by its width plus 8.
  auto button = [&](int id, const std::string& text, int w, unsigned flags = 0) {
    out.push_back({ControlKind::Button, id, text, bx, y, w, 25, flags});
    bx += w + 8;
  };
  button(d.addButton, d.addText, 64);
  button(d.overwriteButton, "上書き", 64);
  button(d.deleteButton, "列削除", 64);
  button(kMovePrev, "←", 36);
  button(kMoveNext, "→", 36);
  int nx = bx + 16;
  for (const auto& note : d.notes) {
    out.push_back({ControlKind::Static, -1, note, nx, y + 4, labelWidth(note), 17});
    nx += labelWidth(note) + 4;
  }
  // The dialog is wide enough for the entry columns or for the row of notes, plus two 84-wide
  // slots. OK and Cancel are then placed at its right edge.
  const int right = std::max(width, nx + 2 * 84 + 8);
  bx = right - kMargin - 2 * 84 + 4;
  button(plat::IDOK, "OK", 76, st::DefaultButton);
  button(plat::IDCANCEL, "ｷｬﾝｾﾙ", 76);
  // Without a visible sample field the carrier still exists, hidden, so the summary can pass
  // through it.
  if (!d.carrierShowsSample)
    out.push_back({ControlKind::Edit, d.summaryCarrier, "", kMargin, y, 60, kEditHeight, st::Hidden});
  rect = {0, 0, right, y + 25 + 12};
  createControls(out);
  // Combo items can be added only once the controls exist.
  for (const auto& f : d.items)
    for (const auto& item : f.items) addString(f.id, item);
}

// ---- start-up ------------------------------------------------------------------

bool CDensityMeasurementDlg::onInitDialog() {
  // The carrier shows what the caller passed in.
  setTextSilently(profile_.summaryCarrier, m_strSummary);
  // The index maps are built before ReadSection and SectionWriter use the tables.
  profile_.holeTable->BuildIndexMap();
  if (profile_.generalTable) profile_.generalTable->BuildIndexMap();
  if (profile_.averageTable) profile_.averageTable->BuildIndexMap();
  // The soil names first, so that the name read from the section finds its
  // item in the list.
  if (profile_.soilCombo > 0) FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, profile_.soilCombo);
  ReadSection();
  std::string summary;
  // The section as it would be written now is noted with the scratch file's path, before any edit.
  // WriteSection later writes through shown_ with the same path; the summary built here is
  // discarded.
  shown_.Note(SectionWriter(summary), SectionPath());
  return true;
}

void CDensityMeasurementDlg::setSoilName(const std::string& name) {
  // A drop-down list shows only its items: a name the list lacks is added,
  // so that it is kept and written back.
  if (!name.empty() && findStringExact(profile_.soilCombo, name) < 0) addString(profile_.soilCombo, name);
  setText(profile_.soilCombo, name);
}

void CDensityMeasurementDlg::ReadSection() {
  const DensityDialogProfile& d = profile_;
  const DataSheetTemplateTable& holes = *d.holeTable;
  const int items = static_cast<int>(d.items.size());
  // Slot 0 is unused so that field k is index k.
  std::vector<std::string> staged(items + 1);
  GridRecords records;

  ElementNameReader reader;
  const int holeState = reader.AddState(holes, [&](int field, const std::string& value, bool) {
    // Fields beyond the item count and fields whose control is not positive are not staged.
    if (field <= items && holes.controlOfField(field) >= 1) staged[field] = value;
  });
  reader.AddSectionLine("測定", holeState, 0);
  if (d.generalTable) {
    FieldSink controls = ControlSink(*this, *d.generalTable);
    const int general = reader.AddState(*d.generalTable, [this, controls](int field, const std::string& value, bool a) {
      // The soil field goes through setSoilName, so a name missing from the list is kept. Every
      // other general field goes to its control.
      if (profile_.generalTable->controlOfField(field) == profile_.soilCombo) setSoilName(value);
      else controls(field, value, a);
    });
    // The search starts at the block's own opening line.
    reader.AddSectionLine("一般情報", general, TemplateIndex(*d.generalTable, OpenTag("一般情報")));
  }
  if (d.averageTable) reader.AddSectionLine("平均値", reader.AddState(*d.averageTable, ControlSink(*this, *d.averageTable)), 0);

  // A hole's closing line hands on what it holds (wherever it stands); the
  // lines after it are passed over until a section line. Reading ends at
  // the averages of a dialog without them and after the general block.
  reader.AddLineAction("/測定", [&] {
    records.push_back(staged);
    // The slots are emptied so that the next hole starts blank.
    staged.assign(items + 1, std::string());
  });
  reader.AddSectionLine("/測定", 0);
  if (!d.averageTable) reader.AddLineAction("平均値", [&reader] { reader.StopReading(); });
  if (d.generalTable) reader.AddLineAction("/測定情報", [&reader] { reader.StopReading(); });
  reader.ReadFile(CurrentRun().g_strWorkFolder + d.scratchFile);
  // Blocks beyond the eighth are told, not dropped silently.
  grid_.StartUp(records);
}

// ---- record editing ---------------------------------------------------------------

int CDensityMeasurementDlg::ValidateHoleRecord(int count, int report) {
  // A record is refused (0) when none of its first count fields holds text or its No. is empty;
  // 903 is told only when report is positive. A No. outside -999 to 9999 is only warned about with
  // 4012: "12345" shows 4012 and is still accepted.
  const auto& staged = grid_.state().staged;
  bool any = false;
  for (int k = 1; k <= count && k < static_cast<int>(staged.size()); ++k) any = any || !staged[k].empty();
  if (!any || staged[1].empty()) {
    if (report > 0) plat::messageBox(903);
    return 0;
  }
  const int number = TextToInt(staged[1]);
  if ((number < -999 || number > 9999) && report > 0) plat::messageBox(4012);
  return 1;
}

void CDensityMeasurementDlg::scrollGridBy(int rows) {
  plat::Control& list = grid_.list();
  // Scrolls by rows times the row height, using at least 1 per row. The backend is then told of
  // the change, and the label list is realigned so its rows match the grid's.
  list.scrollBy(0, rows * std::max(1, list.geometry.rowHeight));
  backend().controlChanged(*this, list);
  grid_.AlignLabelList();
}

void CDensityMeasurementDlg::OnKillFocusField(int controlId) {
  grid_.OnKillFocusField(controlId);
  // A rule of 0 rows scrolls back by the top index, which reaches the top. Otherwise the grid
  // scrolls down by the rule's rows only while its top index is below that count: with 6 rows and
  // top 2 it moves 6 rows down, to 8. Else the label list is only realigned.
  for (const auto& rule : profile_.scrollRules) {
    if (rule.controlId != controlId) continue;
    const int top = grid_.list().geometry.topIndex;
    if (rule.rows == 0) scrollGridBy(-top);
    else if (top < rule.rows) scrollGridBy(rule.rows);
    else grid_.AlignLabelList();
  }
}

// ---- OK and Cancel -----------------------------------------------------------------

std::string CDensityMeasurementDlg::SectionPath() const { return CurrentRun().g_strWorkFolder + profile_.scratchFile; }

// Writes the general table, then one holes table for each column from 1 to the last used column,
// then the averages table. Each summary value is followed by "," for general fields or a space for
// hole values, and empty values are skipped.
DataSheetWriter CDensityMeasurementDlg::SectionWriter(std::string& summary) const {
  const DensityDialogProfile& d = profile_;
  DataSheetWriter writer;
  summary.clear();
  int taken = 0;
  if (d.generalTable) {
    writer.AddTable(*d.generalTable, ControlValues(*this, *d.generalTable));
    for (int k = 1; k <= d.generalTable->fieldCount() && taken < kGeneralSummaryValues; ++k) {
      const std::string text = getText(d.generalTable->controlOfField(k));
      if (text.empty()) continue;
      summary += text + ",";
      ++taken;
    }
  }
  const int last = grid_.GetLastUsedColumn();
  const DataSheetTemplateTable& holes = *d.holeTable;
  for (int c = 1; c <= last; ++c) {
    writer.AddTable(holes, [this, c](int field) { return grid_.Field(c, field); });
    if (d.generalTable) continue;  // the earlier form sums up the general fields only
    for (int i = 0; i <= holes.lastIndex() && taken < kDialogSummaryValues; ++i) {
      const int k = holes.fieldIndex(i);
      // Index 0 marks a literal line, which holds no value.
      if (k == 0) continue;
      const std::string text = grid_.Field(c, k);
      if (text.empty()) continue;
      summary += text + " ";
      ++taken;
    }
  }
  if (d.averageTable) writer.AddTable(*d.averageTable, ControlValues(*this, *d.averageTable));
  return writer;
}

bool CDensityMeasurementDlg::WriteSection() {
  std::string summary;
  // The carrier gets the new summary only after the section was written.
  if (!shown_.Write(SectionWriter(summary), SectionPath())) return false;
  setTextSilently(profile_.summaryCarrier, summary);
  return true;
}

void CDensityMeasurementDlg::onOK() {
  if (!grid_.OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteSection()) return;  // told; the dialog stays open with its holes
  // The caller receives whatever the carrier holds at this point.
  m_strSummary = getText(profile_.summaryCarrier);
  endDialog(plat::IDOK);
}

void CDensityMeasurementDlg::onCancel() {
  // The grid decides whether Cancel may close the dialog.
  if (grid_.OnCancel()) endDialog(plat::IDCANCEL);
}

}  // namespace vemtra
