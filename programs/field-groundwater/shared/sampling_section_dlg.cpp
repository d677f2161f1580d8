#include "programs/field-groundwater/shared/sampling_section_dlg.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

const char* const kGridBreak = "\\n";  // a line break in the grid and the file
const char* const kFieldBreak = "\r\n";

DataSheetTemplateTable rowTable(const SamplingSectionSpec& spec) {
  std::vector<SheetLine> lines = {Open(spec.rowElement)};
  for (const auto& c : spec.columns) lines.push_back(Field(c.element, c.controlId, c.heading));
  lines.push_back(Close(spec.rowElement));
  return DataSheetTemplateTable(lines);
}

}  // namespace

std::vector<std::string> SamplingSectionLines(const SamplingSectionSpec& spec) {
  std::vector<std::string> lines = rowTable(spec).templates();
  if (!spec.firstLine.empty()) lines.insert(lines.begin(), spec.firstLine);
  if (!spec.lastLine.empty()) lines.push_back(spec.lastLine);
  return lines;
}

CSamplingSectionDlg::CSamplingSectionDlg(const SamplingSectionSpec& spec)
    : plat::Dialog(spec.resourceId), spec_(spec), table_(rowTable(spec)) {
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  if (spec_.remarks) {
    // The remark's line breaks: CR LF in its field, "\n" in the grid.
    const int remarkField = static_cast<int>(spec_.columns.size());
    GridHooks& h = grid_->hooks;
    h.afterGetFieldTexts = [this, remarkField] {
      std::string& staged = grid_->state().staged[static_cast<size_t>(remarkField)];
      staged = ReplaceAll(staged, kFieldBreak, kGridBreak);
    };
    h.afterCopy = [this, remarkField](int row, int column) {
      if (column >= 1 && column != remarkField) return;
      setText(kRemark, ReplaceAll(grid_->Field(row, remarkField), kGridBreak, kFieldBreak));
    };
  }
  BindSelChangeFocusNext(*this, kCombo, kOverwrite);
}

CSamplingSectionDlg::~CSamplingSectionDlg() = default;

GridProfile CSamplingSectionDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = static_cast<int>(spec_.columns.size());
  // The reader adds a row per row block of the section, however many there are.
  g.keepExtraRecords = true;
  for (size_t i = 0; i < spec_.columns.size(); ++i) {
    const auto& c = spec_.columns[i];
    g.columns.push_back({i + 1 == spec_.columns.size() ? 2 : 1, c.controlId, c.width, c.heading});
  }
  g.keyKind = KeyKind::Real;
  g.keyField = 1;
  g.keyTolerance = 0.000001;
  // A first value outside -1 to 10000 is told (4010) and taken all the same.
  KeyRule depth;
  depth.field = 1;
  depth.number = true;
  depth.real = true;
  depth.min = -1;
  depth.max = 10000;
  depth.rangeIsNotice = true;
  g.keyRules = {depth};
  g.keyRangeMessage = 4010;
  g.keyLabel = spec_.keyLabel;
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = spec_.columns.front().controlId;
  g.addToggleField = spec_.columns.front().controlId;
  // The opening drops a row whose first value is not a number.
  g.usedRecordKey = {{1}, true, {}, 906};
  return g;
}

void CSamplingSectionDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = spec_.caption;
  constexpr int kMargin = 12;
  int x = kMargin;
  plat::Layout layout;
  // The entry fields, one per column, each under its heading.
  int fieldsBottom = 52;
  for (const auto& c : spec_.columns) {
    const bool remark = spec_.remarks && c.controlId == kRemark;
    const int w = remark ? 300 : std::max(c.width + 16, 90);
    layout.push_back({ControlKind::Static, -1, c.heading, x, 10, w, 17});
    if (c.controlId == kCombo) {
      layout.push_back({ControlKind::Combo, c.controlId, "", x, 28, w + 40, 200});
      x += 40;
    } else if (remark) {
      layout.push_back({ControlKind::Edit, c.controlId, "", x, 28, w, 62, st::Multiline | st::WantReturn});
      fieldsBottom = 94;
    } else {
      layout.push_back({ControlKind::Edit, c.controlId, "", x, 28, w, 21});
    }
    x += w + 8;
  }
  const int fieldsRight = x;
  if (spec_.remarks) {
    layout.push_back({ControlKind::CheckBox, kRemoveLineBreaks, "保存時に記事の", x, 28, 130, 20});
    layout.push_back({ControlKind::Static, -1, "改行\\nを取り去る", x + 18, 50, 112, 17});
    x += 138;
  }
  // The record buttons, then the grid.
  int y = fieldsBottom + 6;
  layout.push_back({ControlKind::Button, kAdd, "追 加", kMargin, y, 72, 24});
  layout.push_back({ControlKind::Button, kOverwrite, "上書き", kMargin + 80, y, 72, 24});
  layout.push_back({ControlKind::Button, kDelete, "行削除", kMargin + 160, y, 72, 24});
  y += 34;
  int listWidth = 24;
  for (const auto& c : spec_.columns) listWidth += c.width;
  const int listHeight = 320;
  layout_parts::rowGridFrameLast(layout, gridProfile_, kMargin, y, listWidth, listHeight, 60, 4, 6, 6);
  layout.push_back({ControlKind::Edit, kPreview, "", kMargin, y, 10, 10, st::Hidden | st::ReadOnly});
  const int width = std::max({x, fieldsRight, kMargin + listWidth + 8, 300}) + kMargin;
  y += listHeight + 12;
  layout.push_back({ControlKind::Button, plat::IDOK, "OK", width - 2 * 88 - kMargin - 8, y, 88, 26});
  layout.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88 - kMargin, y, 88, 26});
  rect = {0, 0, width, y + 26 + kMargin};
  createControls(layout);
  for (const std::string& item : spec_.comboItems) addString(kCombo, item);
}

// ---- opening -------------------------------------------------------------------------

GridRecords CSamplingSectionDlg::ReadSection() const {
  GridRecords rows;
  ElementNameReader reader;
  RecordBlock block;
  block.firstField = 1;
  block.lastField = table_.fieldCount();
  block.closeTemplate = table_.lastIndex();
  block.restartPosition = 0;
  // A row whose first field does not start like a number is not loaded;
  // one that holds any text is told (an empty row is what OK writes for
  // none).
  int dropped = 0;
  block.onRecord = [&rows, &dropped](const std::vector<std::string>& record) {
    if (StartsLikeNumber(record.front()))
      rows.push_back(record);
    else if (std::any_of(record.begin(), record.end(), [](const std::string& v) { return !v.empty(); }))
      ++dropped;
  };
  const int rowState = reader.AddRecordBlockState(table_, [](int, const std::string&, bool) {}, block);
  reader.AddSectionLine(spec_.rowElement, rowState, 0);
  reader.ReadFile(CurrentRun().g_strWorkFolder + spec_.fileName);
  if (dropped > 0) ReportRecordsWithoutNumberKey(dropped, spec_.keyLabel);
  return rows;
}

bool CSamplingSectionDlg::onInitDialog() {
  // Every row read, also beyond the grid's 100.
  const GridRecords rows = ReadSection();
  grid_->StartUp(rows);
  if (spec_.soilNames) FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, kCombo);
  if (spec_.remarks) {
    SetButtonCheck(*this, m_nRemoveLineBreaks ? 1 : 0, kRemoveLineBreaks);
    boxWhenOpened_ = m_nRemoveLineBreaks != 0;
    remarksRead_.clear();
    for (const auto& row : rows)
      if (!row.empty()) remarksRead_.insert(row.back());
  }
  std::string preview;
  shown_.Note(SectionWriter(preview), CurrentRun().g_strWorkFolder + spec_.fileName);
  return true;
}

// ---- OK and Cancel ---------------------------------------------------------------------

DataSheetWriter CSamplingSectionDlg::SectionWriter(std::string& preview) const {
  const int fields = table_.fieldCount();
  const int used = grid_->GetLastUsedRow();
  std::vector<Reading> rows;
  for (int r = 1; r <= used; ++r) {
    Reading row;
    for (int k = 1; k <= fields; ++k) row.push_back(grid_->Field(r, k));
    rows.push_back(std::move(row));
  }
  // By the first value; one that is no number (an empty row too) counts as
  // 0, equal values keep their grid order.
  RecordOrder byDepth;
  byDepth.unkeyed = UnkeyedReadings::SortAsZero;
  byDepth.blank = BlankRecords::Keyed;
  byDepth.ties = KeyTies::KeepOrder;

  DataSheetWriter writer;
  preview.clear();
  if (!spec_.firstLine.empty()) writer.AddLine(spec_.firstLine);
  if (rows.empty()) {
    writer.AddTable(table_, [](int) { return std::string(); });
  } else {
    for (size_t i : OrderRecordIndices(rows, byDepth)) {
      const Reading& row = rows[i];
      writer.AddTable(table_, [&](int k) {
        std::string text = row[static_cast<size_t>(k - 1)];
        if (spec_.remarks && k == fields && JoinsRemark(text)) text = ReplaceAll(text, kGridBreak, "");
        return text;
      });
      for (const std::string& cell : row)
        if (!cell.empty() && plat::cp932Length(preview) <= kPreviewBytes) preview += cell + ",";
    }
  }
  if (!spec_.lastLine.empty()) writer.AddLine(spec_.lastLine);
  return writer;
}

bool CSamplingSectionDlg::WriteSection() {
  if (spec_.remarks) m_nRemoveLineBreaks = IsButtonChecked(*this, kRemoveLineBreaks);
  std::string preview;
  if (!shown_.Write(SectionWriter(preview), CurrentRun().g_strWorkFolder + spec_.fileName)) return false;
  setText(kPreview, preview);
  return true;
}

bool CSamplingSectionDlg::JoinsRemark(const std::string& remark) const {
  if (!m_nRemoveLineBreaks) return false;
  // The box ticked now joins every remark; ticked when the dialog opened,
  // only one written now: a stored remark only looked at keeps its breaks.
  return !boxWhenOpened_ || remarksRead_.count(remark) == 0;
}

void CSamplingSectionDlg::onOK() {
  // A cell being edited (only the editing ends), or a row without its key (told).
  if (!grid_->OnOK()) return;
  if (!WriteSection()) return;
  m_strPreview = getText(kPreview);
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CSamplingSectionDlg::onCancel() {
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

bool CSamplingSectionDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

}  // namespace vemtra
