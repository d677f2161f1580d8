/*
 * Runs one vane shear measurement. The constructor sets up the list grid, the computed rotation
 * reading and the bindings, and create places the controls. onInitDialog reads the measurement's
 * scratch file through ReadSection into grid rows and the type, then notes that section with
 * shown_. Readings are entered through the grid's add and overwrite, keyed by angle. On OK the
 * grid finishes first. WriteMeasurementSection then builds the section with SectionWriter,
 * readings ordered by angle, writes it through shown_ and keeps the summary. m_nMeasurementNo
 * picks the file, so it has to be set to 1–3 before the dialog opens.
 */
#include "programs/field-sounding/Vnshr/vane_measurement_dlg.h"

#include <cstdio>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/grid/computed_text.h"
#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// The length is checked before each append and counted in CP932 bytes, so the summary can end up
// longer. For example, at 15 bytes a cell "123.5" is still added, giving 21 bytes.
constexpr size_t kSummaryLimit = 16;  // appending stops once the summary is longer
// The reading block of the section, "<回転角荷重測定>" to its closing line.
constexpr const char* kReadingBlock = "回転角荷重測定";

// "%g" keeps six significant digits and drops trailing zeros: 2.50 gives "2.5", and 1234567 gives
// "1.23457e+06".
std::string formatG(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Only a state of 1 counts as checked; any other state reads as off.
bool checked(const plat::Window& w, int id) { return IsButtonChecked(w, id) == 1; }

}  // namespace

// Built once. Its fields come in order: the type, then the four reading fields, which match grid
// columns 1 to 4. SectionWriter's column mapping depends on that order.
DataSheetTemplateTable& CVaneMeasurementDlg::SectionTable() {
  // One reading: "<回転角荷重測定>" to its closing line.
  static DataSheetTemplateTable table({
      Open("測定"),
      Field("測定_測定の種類", kMeasureType),
      Open("回転角荷重測定"),
      Field("回転角度_読み", kRotationReading),
      Field("回転角", kAngle),
      Field("荷重_読み", kLoadReading),
      Field("荷重", kLoad),
      Close("回転角荷重測定"),
      Close("測定"),
  });
  return table;
}

std::string CVaneMeasurementDlg::ScratchFileName(int measurementNo) {
  // Only measurements 1 to 3 have a file. For example, 2 gives "\B0002.tmp", while 0 or 4 give "",
  // which callers treat as no file.
  if (measurementNo < 1 || measurementNo > 3) return {};
  return "\\B000" + std::to_string(measurementNo) + ".tmp";
}

CVaneMeasurementDlg::CVaneMeasurementDlg() : plat::Dialog(kResourceId) {
  // The profile is filled before the grid is made from it.
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  GridHooks& h = grid_->hooks;
  // With 回転読み on, the rotation reading of an angle from the first
  // reading's offset, in the entry and in every reading but the first.
  computed_.Declare(ComputedValue::OfRecords(*grid_, 1, {computed::Field(2), computed::Column(1), computed::Column(2)},
                                             [](const ComputedRecord& r) -> std::string {
                                               // Row 1 is the base of the offset, so it gets
                                               // nothing, and with no used row there is nothing to
                                               // compute. For example, with row 1 at reading 105
                                               // and angle 5, the angle 30 gives 105 - 5 + 30 =
                                               // 130.
                                               if (r.record() == 1 || r.LastRecord() < 1) return {};
                                               return ReadingOfAngle(r.Cell(1, 1), r.Cell(1, 2), r.Field(2));
                                             })
                        .While([this] { return checked(*this, kRotationReadingBox) != 0; })
                        .KeepsWhenEmpty());
  // Proposes the text for an empty cell; see GetNextAngleText.
  h.defaultCellText = [this](int row, int column) { return GetNextAngleText(row, column); };
  using plat::Notify;
  bind(kAdd, Notify::Click, [this] { OnButtonAdd(); });
  bind(kOverwrite, Notify::Click, [this] { OnButtonOverwrite(); });
  bind(kAngle, Notify::KillFocus, [this] { OnKillFocusAngle(); });
  bind(kMeasureType, Notify::KillFocus, [this] { OnKillFocusMeasureType(); });
}

CVaneMeasurementDlg::~CVaneMeasurementDlg() = default;

// 72 row records of 4 fields. The key is field 2, the angle, read as a real number and held to
// -100 … 10000, with message 4012 for values outside that range.
GridProfile CVaneMeasurementDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = 4;
  g.columns = {
      {1, kRotationReading, 64, "読み"},
      {1, kAngle, 64, "回転角"},
      {1, kLoadReading, 64, "読み"},
      {2, kLoad, 64, "荷重"},
  };
  g.keyKind = KeyKind::Real;
  g.keyField = 2;
  g.keyRules = {{2, true, true, -100, 10000}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "回転角度";
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kAngle;
  g.defaultTextFields = {2};
  g.syncFields = {kRotationReading, kLoadReading, kLoad};
  g.addToggleField = kRotationReading;
  // The reader drops a reading block that holds nothing but the load.
  g.usedRecordKey = {{2, 1, 3}, false, {}, 906};
  return g;
}

void CVaneMeasurementDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Vnshr > 測定記録";
  rect = {0, 0, 640, 470};
  const int x = 340;  // the entry column
  createControls({
      {ControlKind::Static, -1, "測定No.", 12, 14, 50, 18},
      {ControlKind::Edit, kMeasurementNo, "", 64, 12, 36, 21, st::ReadOnly | st::NoTabStop},
      {ControlKind::Static, -1, "測定の種類", 112, 14, 70, 18},
      {ControlKind::Combo, kMeasureType, "", 184, 12, 140, 120},
      {ControlKind::Edit, kTypeName, "", 184, 38, 140, 21, st::ReadOnly | st::NoTabStop},
      // The readings grid.
      {ControlKind::ListView, gridProfile_.listId, "", 12, 68, 296, 360},
      {ControlKind::Edit, gridProfile_.editorId, "", 12, 68, 60, 17, st::Hidden},
      {ControlKind::GroupBox, gridProfile_.frameId, "", 8, 62, 304, 370, st::Hidden},
      // The reading being entered.
      {ControlKind::Static, -1, "回転角読み", x, 72, 90, 18},
      {ControlKind::Edit, kRotationReading, "", x + 92, 70, 80, 21},
      {ControlKind::Static, -1, "回転角", x, 100, 90, 18},
      {ControlKind::Edit, kAngle, "", x + 92, 98, 80, 21},
      {ControlKind::Static, -1, "荷重読み", x, 128, 90, 18},
      {ControlKind::Edit, kLoadReading, "", x + 92, 126, 80, 21},
      {ControlKind::Static, -1, "荷重", x, 156, 90, 18},
      {ControlKind::Edit, kLoad, "", x + 92, 154, 80, 21},
      {ControlKind::Button, kAdd, "↑ 追加", x, 188, 70, 24},
      {ControlKind::Button, kOverwrite, "↑上書き", x + 76, 188, 70, 24},
      {ControlKind::Button, kDelete, "削除", x + 152, 188, 60, 24},
      {ControlKind::Static, -1, "保存順序", x, 232, 90, 18},
      {ControlKind::Static, -1, "回転角でソート", x + 92, 232, 120, 18},
      {ControlKind::Static, -1, "自動計算", x, 262, 90, 18},
      {ControlKind::Static, -1, "(2行目以後)", x, 280, 90, 18},
      {ControlKind::CheckBox, kAngleIncrementBox, "回転角+1増分", x + 92, 260, 130, 20},
      {ControlKind::CheckBox, kRotationReadingBox, "回転読み", x + 92, 284, 130, 20},
      {ControlKind::Edit, kSummary, "", x, 320, 10, 10, st::Hidden},
      {ControlKind::Button, plat::IDOK, "OK", 440, 428, 80, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", 528, 428, 80, 26},
  });
  // The fourth item is empty.
  for (const char* item : {"1 摩擦試験", "2 乱さない試験", "3 乱した試験", ""}) addString(kMeasureType, item);
}

// ---- opening: the scratch file ----------------------------------------------------------

void CVaneMeasurementDlg::ReadSection(std::vector<std::vector<std::string>>& rows, std::string& type) const {
  // With an invalid measurement number the file is not read, and rows and type stay as they were
  // passed in.
  const std::string name = ScratchFileName(m_nMeasurementNo);
  if (name.empty()) return;
  // Values are taken between "<測定>" or a reading's opening line and
  // "</測定>"; a reading's closing line hands it on wherever it stands.
  bool open = false;
  const DataSheetTemplateTable& t = SectionTable();
  const TemplateSpan span = BlockSpan(t, kReadingBlock);
  RecordBlock block;
  // The block's fields are those strictly inside the reading block's opening and closing lines:
  // the four reading fields.
  block.firstField = t.fieldIndex(span.first + 1);
  block.lastField = t.fieldIndex(span.last - 1);
  block.closeTemplate = span.last;
  block.leaveAfterBlock = true;
  // A block with only the load is no reading.
  block.onRecord = [&rows](const std::vector<std::string>& r) {
    // r holds the rotation reading, angle, load reading and load. A block in which only r[3] is
    // filled is dropped.
    if (!r[0].empty() || !r[1].empty() || !r[2].empty()) rows.push_back(r);
  };
  StateSearch search;
  // Values count only while a "<測定>" or reading opening line has been seen and no "</測定>" since.
  search.accepts = [&open](int) { return open; };
  ElementNameReader reader;
  const int measurement = reader.AddRecordBlockState(
      SectionTable(), [&type](int, const std::string& value, bool) { type = value; }, block, search);
  reader.AddLineAction("測定", [&rows, &open] {
    // Each "<測定>" discards the readings gathered so far, so only the last section in the file
    // supplies rows.
    rows.clear();
    open = true;
  });
  reader.AddLineAction("回転角荷重測定", [&open] { open = true; });
  reader.AddLineAction("/測定", [&open] { open = false; });
  for (const char* section : {"測定", "回転角荷重測定"}) reader.AddSectionLine(section, measurement);
  reader.ReadFile(CurrentRun().g_strWorkFolder + name);
}

bool CVaneMeasurementDlg::onInitDialog() {
  std::vector<std::vector<std::string>> rows;
  std::string type;
  // Fills rows and type; both stay empty when the file is missing or the number is invalid.
  ReadSection(rows, type);
  // Readings beyond the 72 rows are told, never dropped without a word.
  grid_->StartUp(rows);
  setTextSilently(kMeasurementNo, std::to_string(m_nMeasurementNo));
  setTextSilently(kMeasureType, type);
  setCheck(kAngleIncrementBox, m_nAngleIncrement ? 1 : 0);
  setCheck(kRotationReadingBox, m_nRotationReading ? 1 : 0);
  // The list takes focus only when the grid has a current row after start-up.
  if (grid_->state().currentRow >= 1) setFocus(grid_->profile().listId);
  // Started after the grid and both check boxes are set, so the first computation sees them.
  computed_.Start();
  std::string summary;
  // Notes the section as written from the state at start-up. Write later compares against it, so
  // an unchanged file is left as found. The summary built here is not used.
  shown_.Note(SectionWriter(summary), CurrentRun().g_strWorkFolder + ScratchFileName(m_nMeasurementNo));
  return true;
}

// ---- calculations -----------------------------------------------------------------------

std::string ReadingOfAngle(const std::string& firstReading, const std::string& firstAngle, const std::string& angle) {
  // The angle must be non-empty and start like a number. For example, first reading "12.5", first
  // angle "2" and angle "10" give 12.5 - 2 + 10 = "20.5".
  if (angle.empty() || !StartsLikeNumber(angle)) return {};
  return formatG(TextToReal(firstReading) - TextToReal(firstAngle) + TextToReal(angle));
}

std::string CVaneMeasurementDlg::ReadingFromAngle(const std::string& angle) const {
  // Uses row 1's reading and angle, and gives nothing while no row is used.
  if (grid_->GetLastUsedRow() < 1) return {};
  return ReadingOfAngle(grid_->Field(1, 1), grid_->Field(1, 2), angle);
}

std::string CVaneMeasurementDlg::GetNextAngleText(int row, int column) const {
  // Proposes only for the angle column, from row 2 on, and only with the increment box checked.
  // For example, an angle of "15" above gives "16", and "abc" above gives "".
  if (column != 2 || row < 2 || !checked(*this, kAngleIncrementBox)) return {};
  const std::string above = grid_->Field(row - 1, 2);
  if (!StartsLikeNumber(above)) return {};
  return formatG(TextToReal(above) + 1);
}

// ---- buttons and fields -------------------------------------------------------------------

void CVaneMeasurementDlg::OnButtonAdd() {
  GridState& s = grid_->state();
  // Reset so the test below sees only what this add cleared.
  s.fieldsCleared = 0;
  grid_->OnButtonAdd();
  if (s.fieldsCleared && checked(*this, kAngleIncrementBox)) {
    // The next angle: the one just added + 1.
    const std::string added = s.staged[2];
    if (StartsLikeNumber(added)) ProposeText(*this, kAngle, formatG(TextToReal(added) + 1));
  }
  // With 回転読み on, the reading is computed, so focus goes to the angle; otherwise it goes to the
  // rotation reading.
  setFocus(checked(*this, kRotationReadingBox) ? kAngle : kRotationReading);
}

void CVaneMeasurementDlg::OnButtonOverwrite() {
  // The box's state is captured before the overwrite and used for the focus afterwards.
  rotationAtStaging_ = checked(*this, kRotationReadingBox);
  grid_->OnButtonOverwrite();
  setFocus(rotationAtStaging_ ? kAngle : kRotationReading);
}

void CVaneMeasurementDlg::OnKillFocusAngle() {
  // A stored angle names its reading: that reading is shown, as a click
  // shows it, with the rotation reading it holds.
  if (grid_->ShowRecordOfTypedKey()) return;
  // When the typed angle shows no stored reading, a selected cell inside the grid (rows 1–72,
  // columns 1–4) takes the entry fields before the key field is left.
  const GridState& s = grid_->state();
  if (s.currentRow >= 1 && s.currentRow <= kRows && s.currentColumn >= 1 && s.currentColumn <= 4)
    grid_->UpdateSelectedFromFields();
  grid_->KeyFieldLeft();
}

void CVaneMeasurementDlg::OnKillFocusMeasureType() {
  const std::string text = getText(kMeasureType);
  // "2 乱さない試験": the name after the blank is shown, the code kept.
  if (text.size() > 2 && text[1] == ' ') {
    std::string name = text.substr(2);
    name.erase(0, name.find_first_not_of(' '));
    if (!name.empty()) setText(kTypeName, name);
  }
  KeepComboCodeNumber(*this, kMeasureType);
}

// ---- OK and Cancel --------------------------------------------------------------------------

DataSheetWriter CVaneMeasurementDlg::SectionWriter(std::string& summary) const {
  // The summary is rebuilt from empty on every call.
  summary.clear();
  const std::string type = getText(kMeasureType);
  const int n = grid_->GetLastUsedRow();
  const DataSheetTemplateTable& t = SectionTable();
  const int typeTemplate = TemplateNamed(t, "測定_測定の種類");
  const TemplateSpan span = BlockSpan(t, kReadingBlock);
  const int firstField = t.fieldIndex(span.first + 1);  // grid column 1
  DataSheetWriter writer;
  // Writes the templates up to the type's template, giving the type to its own field and "" to any
  // other.
  writer.AddTemplates(t, 0, typeTemplate, [&](int k) { return k == t.fieldIndex(typeTemplate) ? type : std::string(); });
  if (n == 0) {
    // With no used row, one empty reading block is still written so the section keeps its shape.
    writer.AddTemplates(t, span.first, span.last, [](int) { return std::string(); });
  } else {
    // Ascending angle (a cell that is not a number counts as its leading
    // number or 0); equal angles keep grid order; empty rows among the used
    // ones are written as empty blocks.
    std::vector<Reading> records;
    for (int r = 1; r <= n; ++r) records.push_back({grid_->Field(r, 1), grid_->Field(r, 2)});
    RecordOrder byAngle;
    RecordKey angle;
    angle.field = 2;
    angle.number = KeyNumber::Real;
    byAngle.keys = {angle};
    // An angle with no leading number sorts as 0. For example, "10", "abc", "-5" are written as
    // "-5", "abc", "10".
    byAngle.unkeyed = UnkeyedReadings::SortAsZero;
    byAngle.blank = BlankRecords::Keyed;
    for (size_t index : OrderRecordIndices(records, byAngle)) {
      const int row = static_cast<int>(index) + 1;
      // k - firstField + 1 maps a template field to its grid column, so the first reading field
      // comes from column 1.
      writer.AddTemplates(t, span.first, span.last, [&](int k) { return grid_->Field(row, k - firstField + 1); });
      for (int c = 1; c <= 4; ++c) {
        const std::string cell = grid_->Field(row, c);
        // Non-empty cells are added in sorted order, each followed by a comma, until the limit is
        // passed.
        if (!cell.empty() && plat::cp932Length(summary) <= kSummaryLimit) summary += cell + ",";
      }
    }
  }
  // The section closes with "</測定>", holding no value.
  const int sectionLast = TemplateIndex(t, CloseTag("測定"));
  writer.AddTemplates(t, sectionLast, sectionLast, [](int) { return std::string(); });
  return writer;
}

bool CVaneMeasurementDlg::WriteMeasurementSection() {
  // Keeps the type combo to its code first, so SectionWriter reads the code.
  KeepComboCodeNumber(*this, kMeasureType);
  std::string summary;
  const std::string path = CurrentRun().g_strWorkFolder + ScratchFileName(m_nMeasurementNo);
  // An invalid measurement number is reported with the folder path alone and nothing is written.
  if (ScratchFileName(m_nMeasurementNo).empty()) {
    ReportFileNotWritten(path);
    return false;
  }
  // On failure, false reaches onOK, which then leaves the dialog open.
  if (!shown_.Write(SectionWriter(summary), path)) return false;
  // The hidden kSummary edit holds the summary, and onOK reads it back from there.
  setText(kSummary, summary);
  m_strSummary = summary;
  return true;
}

void CVaneMeasurementDlg::onOK() {
  // A cell being edited (only the editing ends), or a row without its key (told).
  if (!grid_->OnOK()) return;
  // A scratch file that cannot be written is told; the dialog stays open.
  if (!WriteMeasurementSection()) return;
  m_strSummary = getText(kSummary);
  // The check states are stored as IsButtonChecked returns them, and they set the boxes again at
  // the next opening.
  m_nAngleIncrement = IsButtonChecked(*this, kAngleIncrementBox);
  m_nRotationReading = IsButtonChecked(*this, kRotationReadingBox);
  m_strMeasureType = getText(kMeasureType);
  // Marks the grid unchanged before the dialog closes.
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CVaneMeasurementDlg::onCancel() {
  // The grid decides whether the dialog may close.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

// Keys go to the grid first, and its answer is the dialog's.
bool CVaneMeasurementDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

}  // namespace vemtra
