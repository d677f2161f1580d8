#include "programs/field-sounding/Prsmt/prsmt_view.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/export/export_file.h"
#include "framework/folders/folders.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"
#include "programs/field-sounding/Prsmt/prsmt_calc.h"
#include "programs/field-sounding/Prsmt/prsmt_tables.h"
#include "programs/field-sounding/shared/next_value.h"
#include "programs/field-sounding/shared/sounding_form.h"

namespace vemtra {

namespace {

using namespace prsmt;

bool isNumber(const std::string& s) { return StartsLikeNumber(s); }

std::string formatted(const char* format, double value) {
  char out[64];
  std::snprintf(out, sizeof out, format, value);
  return out;
}

// A choice of a radio group from the settings: 1 or 2, else 0.
int choice(int value) { return value == 1 || value == 2 ? value : 0; }

}  // namespace

CPrsmtView::CPrsmtView() : grid_(*this, StageGrid()) {
  SetFormGrid(&grid_);
  DeclareComputedValues();
  GridHooks& h = grid_.hooks;
  h.defaultCellText = [this](int row, int column) {
    // The next pressure from the two rows above, while auto-increment is on.
    if (column != kPmColumn || row < 3 || IsButtonChecked(*this, kAutoIncrement) == 0) return std::string();
    return ExtrapolateNextValue(grid_.Field(row - 2, kPmColumn), grid_.Field(row - 1, kPmColumn), 0.000001, "%.1f");
  };
}

int CPrsmtView::OkButtonId() const { return kOk; }
int CPrsmtView::CancelButtonId() const { return kCancel; }

void CPrsmtView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"11  JGS1531_指標値を求めるプレッシャメータ", "12  JGS3531_物性を評価するプレッシャメータ",
                           "13  JGS3532_ボアホールジャッキ", "99  その他"})
    addString(kDevice, item);
  using plat::Notify;
  bind(kDevice, Notify::KillFocus, [this] { OnKillFocusDevice(); });
  BindSelChangeFocusNext(*this, kDevice, kHoleDiameter);
  BindSelChangeFocusNext(*this, kSoilName, kOther);
  const int pressureRadios[] = {kPFromPcRadio, kPcFromPRadio, kNoPressureRadio};
  const int creepRadios[] = {kCreep60Radio, kCreep120Radio, kNoCreepRadio};
  for (int m = 0; m < 3; ++m) {
    bind(pressureRadios[m], Notify::Click, [this, m] { SetPressureMode(m); });
    bind(creepRadios[m], Notify::Click, [this, m] { SetCreepMode(m); });
  }
  bind(kAdd, Notify::Click, [this] { OnButtonAdd(); });
  bind(kPm, Notify::KillFocus, [this] {
    RowSync(kPm);
    if (pressureMode_ == kPcFromP) setFocus(kP);
  });
  bind(kPc, Notify::KillFocus, [this] { OnKillFocusPc(); });
  bind(kP, Notify::KillFocus, [this] { OnKillFocusP(); });
  bind(kReading60, Notify::KillFocus, [this] { OnKillFocusCreepReading(kCreep60); });
  bind(kReading120, Notify::KillFocus, [this] { OnKillFocusCreepReading(kCreep120); });
  for (int id : {1009, 1010, 1013, 1014, 1015, 1017, 1018, 1019})
    bind(id, Notify::KillFocus, [this, id] { RowSync(id); });
}

// ---- settings, modes -------------------------------------------------------------

void CPrsmtView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  autoIncrement_ = TextToInt(field) != 0 ? 1 : 0;
  SetButtonCheck(*this, autoIncrement_, kAutoIncrement);
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  SetPressureMode(choice(TextToInt(field)));
  GetCommaField(field, CurrentRun().g_strSettingsText, 3);
  SetCreepMode(choice(TextToInt(field)));
}

void CPrsmtView::UpdateSettingsText() {
  autoIncrement_ = IsButtonChecked(*this, kAutoIncrement);
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", autoIncrement_, pressureMode_, creepMode_);
  CurrentRun().g_strSettingsText = text;
}

void CPrsmtView::SetPressureMode(int mode) {
  pressureMode_ = mode;
  setCheck(kPFromPcRadio, mode == kPFromPc ? 1 : 0);
  setCheck(kPcFromPRadio, mode == kPcFromP ? 1 : 0);
  setCheck(kNoPressureRadio, mode == kNoPressure ? 1 : 0);
  // Pc is computed while "Pc=Pm-P": Enter passes over its column then.
  grid_.SetColumnEditKind(kPcColumn, mode == kPcFromP ? 0 : 1);
}

void CPrsmtView::SetCreepMode(int mode) {
  creepMode_ = mode;
  setCheck(kCreep60Radio, mode == kCreep60 ? 1 : 0);
  setCheck(kCreep120Radio, mode == kCreep120 ? 1 : 0);
  setCheck(kNoCreepRadio, mode == kNoCreep ? 1 : 0);
}

bool CPrsmtView::PreTranslateGridKey(const plat::KeyEvent& key) {
  grid_.SetColumnEditKind(kPcColumn, pressureMode_ == kPcFromP ? 0 : 1);
  return CDataSheetView::PreTranslateGridKey(key);
}

// ---- the device rule -----------------------------------------------------------------

void CPrsmtView::ApplyDeviceCode(int code) {
  const DeviceRule& rule = DeviceRuleOf(code);
  for (int id : DerivedValueFields()) {
    bool disabled = false;
    for (int off : rule.disabled) disabled = disabled || off == id;
    enable(id, !disabled);
  }
  if (rule.reading != ReadingColumn::Keep) readsVm_ = rule.reading == ReadingColumn::Vm;
  if (rule.noPressureCalculation) SetPressureMode(kNoPressure);
}

void CPrsmtView::OnKillFocusDevice() {
  const int code = KeepComboCodeNumber(*this, kDevice);
  deviceCode_ = code;
  // The code 9 keeps the reading column it finds (a sheet's, as read).
  const bool vm = readsVm_;
  ApplyDeviceCode(0);
  ApplyDeviceCode(code);
  if (DeviceRuleOf(code).reading == ReadingColumn::Keep) readsVm_ = vm;
}

// ---- entry fields --------------------------------------------------------------------

void CPrsmtView::RowSync(int controlId) {
  grid_.OnKillFocusField(controlId);
  const GridState& st = grid_.state();
  const bool current =
      st.currentRow >= 1 && st.currentRow <= kRows && st.currentColumn >= 1 && st.currentColumn <= kColumns;
  if (!current) enable(kAdd, true);
}

// P = Pm - Pc or Pc = Pm - P, and the 60-s or 120-s reading less the 30-s
// one in ΔV or ΔH (the reading column's), as the radios choose; a result
// that cannot be worked out leaves the value.
void CPrsmtView::DeclareComputedValues() {
  using computed::Field;
  const int r30 = kFirstReadingColumn + 1, r60 = kFirstReadingColumn + 2, r120 = kFirstReadingColumn + 3;
  auto pressure = [](int mode) {
    return [mode](const ComputedRecord& r) {
      return ComputePressure(r.Field(kPmColumn), r.Field(kPcColumn), r.Field(kPColumn), mode);
    };
  };
  computed_.Declare(ComputedValue::OfRecords(grid_, kPColumn, {Field(kPmColumn), Field(kPcColumn)}, pressure(kPFromPc))
                        .While([this] { return pressureMode_ == kPFromPc; })
                        .KeepsWhenEmpty());
  computed_.Declare(ComputedValue::OfRecords(grid_, kPcColumn, {Field(kPmColumn), Field(kPColumn)}, pressure(kPcFromP))
                        .While([this] { return pressureMode_ == kPcFromP; })
                        .KeepsWhenEmpty());
  for (const bool vm : {true, false}) {
    for (const int mode : {kCreep60, kCreep120}) {
      const int later = mode == kCreep60 ? r60 : r120;
      computed_.Declare(ComputedValue::OfRecords(grid_, vm ? kDeltaVColumn : kDeltaHColumn, {Field(r30), Field(later)},
                                                 [r30, later, mode](const ComputedRecord& r) {
                                                   const std::string r60text = mode == kCreep60 ? r.Field(later) : "";
                                                   const std::string r120text = mode == kCreep120 ? r.Field(later) : "";
                                                   return ComputeCreepDifference(r.Field(r30), r60text, r120text, mode);
                                                 })
                            .While([this, vm, mode] { return creepMode_ == mode && readsVm_ == vm; })
                            .KeepsWhenEmpty());
    }
  }
}

void CPrsmtView::OnKillFocusPc() {
  RowSync(kPc);
  if (pressureMode_ == kPFromPc) setFocus(1009);
}

void CPrsmtView::OnKillFocusP() {
  RowSync(kP);
  if (pressureMode_ == kPcFromP) setFocus(1009);
}

int CPrsmtView::CreepField() const { return readsVm_ ? kDeltaV : kDeltaH; }

void CPrsmtView::OnKillFocusCreepReading(int mode) {
  RowSync(mode == kCreep60 ? kReading60 : kReading120);
  if (creepMode_ == mode) setFocus(CreepField());
}

void CPrsmtView::OnButtonAdd() {
  GridState& st = grid_.state();
  st.editing = 0;
  if (grid_.AddRecord(1) == 1) {
    grid_.ClearFields();
    autoIncrement_ = IsButtonChecked(*this, kAutoIncrement);
    const int row = st.currentRow;
    if (autoIncrement_ && row >= 2)
      setText(kPm, NextPmAfterAdd(grid_.Field(row - 1, kPmColumn), grid_.Field(row, kPmColumn)));
  }
  grid_.ClearCurrentRow();
  setFocus(!autoIncrement_ ? kPm : pressureMode_ == kPcFromP ? kP : kPc);
}

// ---- start-up: export files and the reader ---------------------------------------------

bool CPrsmtView::ImportExportFile(const std::vector<std::string>& lines, GridRecords& records) {
  const auto file = ReadExportLines(lines, ExportFileFormat());
  if (!file) return false;
  const ExportTables& t = file->tables;
  const ExportMapping& m = ExportMappingOf(file->marker);
  auto line = [&t, &m](int k) {
    std::string z = t.Z(k);
    if (k == m.negatedLine && isNumber(z)) z = formatted("%.2f", -std::atof(z.c_str()));
    return z;
  };
  for (const auto& [id, k] : m.headerLines) setText(id, line(k));
  const int creep = TextToInt(t.Z(kCreepLine));
  SetCreepMode(creep < 0 ? 0 : choice(creep));
  setText(kDevice, m.device);
  if (m.otherLine > 0) setText(kOther, m.otherPrefix + t.Z(m.otherLine));
  for (int r = 1; r <= kRows && isNumber(t.A(r, 1)); ++r) {
    std::vector<std::string> row(kColumns + 1);
    const std::string pm = t.A(r, 1), p = t.A(r, m.pField);
    row[kPmColumn] = pm;
    row[kPcColumn] = formatted("%g", std::atof(pm.c_str()) - std::atof(p.c_str()));
    row[kPColumn] = p;
    for (int c = 0; c < 11; ++c)
      if (m.columnFields[c] > 0) row[kFirstReadingColumn + c] = t.A(r, m.columnFields[c]);
    records.push_back(row);
  }
  SetPressureMode(kPcFromP);
  ReportDroppedExportRows(t.droppedARows(), ExportFileFormat().aRows, 'A');
  return true;
}

void CPrsmtView::ReadSheet(const std::vector<std::string>& lines, GridRecords& records) {
  DataSheetTemplateTable& table = SheetTable();
  std::vector<std::string> stage(kColumns + 1);
  struct Slot {
    std::string seconds, vm, hm;
  };
  // The readings of 15, 30, 60, 120, 180 and 0 seconds.
  constexpr int kSlotSeconds[6] = {15, 30, 60, 120, 180, 0};
  Slot slots[6];
  int slot = -1;
  int values = 0;
  // The stage's readings so far; of the one being read, whether it gave its
  // seconds, and what it holds while it gave none. A reading without its
  // seconds takes the place the writer writes it in (unplaced, by its
  // place in the stage), so that its values stay its own.
  int stageReadings = 0;
  bool secondsRead = false;
  Slot pending;
  std::vector<std::pair<int, Slot>> unplaced;
  // Stages passed over for a Pm that is no number.
  int withoutPm = 0;
  // A stage's readings, and those that take no place of their own (a time
  // of none of the six, or of one taken already): OK writes the places.
  int readings = 0, placeless = 0;
  int mostReadings = 0, mostPlaceless = 0;

  const SheetPlaces& at = Places();
  auto controlSink = [this, &table, &values, &at](int k, const std::string& v, bool) {
    values++;
    const bool header = (k >= 1 && k < at.pmField) || k == at.remarksField || k == at.commentField;
    if (!header) return;
    setText(table.controlOfField(k), v);
    if (k == 1) loadedDeviceCode_ = TextToInt(v);
  };
  auto stageSink = [&stage, &values, &at](int k, const std::string& v, bool) {
    values++;
    if (k >= at.pmField && k <= at.pField) stage[k - at.pmField + kPmColumn] = v;
    else if (k >= at.deltaVField && k < at.deltaVField + 6) stage[k - at.deltaVField + kDeltaVColumn] = v;
  };
  auto readingSink = [&](int k, const std::string& v, bool) {
    values++;
    if (k == at.secondsField) {
      slot = -1;
      for (int s = 0; s < 6; ++s)
        if (TextToInt(v) == kSlotSeconds[s]) slot = s;
      ++readings;
      secondsRead = true;
      if (slot < 0 || !slots[slot].seconds.empty()) ++placeless;
    }
    if (!secondsRead) {
      if (k == at.vmField)
        pending.vm = v;
      else if (k == at.hmField)
        pending.hm = v;
    }
    if (slot < 0) return;
    if (k == at.secondsField) slots[slot].seconds = v;
    else if (k == at.vmField) slots[slot].vm = v;
    else if (k == at.hmField) slots[slot].hm = v;
  };
  ElementNameReader reader;
  const int header = reader.AddState(table, controlSink);
  const int stageState = reader.AddState(table, stageSink);
  const int reading = reader.AddState(table, readingSink);
  const int between = reader.AddState(table, [](int, const std::string&, bool) {});
  const int displacement = reader.AddState(table, stageSink);
  const int end = reader.AddState(table, controlSink);
  const int trailer = reader.AddState(table, controlSink);

  auto endStage = [&] {
    // The readings without their seconds, in the places the writer gives
    // them: the one reading of a stage of Pm 0 at 0 s, else the n-th at
    // the n-th of 15 to 180 s.
    const bool zeroStage = isNumber(stage[kPmColumn]) && std::fabs(std::atof(stage[kPmColumn].c_str())) < 0.00001;
    for (const auto& [place, reading] : unplaced) {
      const int s = zeroStage && stageReadings == 1 ? 5 : place < 5 ? place : -1;
      ++readings;
      if (s < 0 || !slots[s].seconds.empty()) {
        ++placeless;
        continue;
      }
      slots[s] = reading;
      slots[s].seconds = std::to_string(kSlotSeconds[s]);
    }
    if (values >= 1 && !isNumber(stage[kPmColumn])) ++withoutPm;
    if (values >= 1 && isNumber(stage[kPmColumn])) {
      std::vector<std::string> row = stage;
      bool vmHeld = false, hmHeld = false;
      for (const Slot& s : slots) {
        vmHeld = vmHeld || !s.vm.empty();
        hmHeld = hmHeld || !s.hm.empty();
      }
      const bool vm = StageReadsVm(loadedDeviceCode_, slots[0].vm, vmHeld, hmHeld);
      for (int s = 0; s < 5; ++s) row[kFirstReadingColumn + s] = vm ? slots[s].vm : slots[s].hm;
      if (std::fabs(std::atof(row[kPmColumn].c_str())) < 0.00001 && isNumber(slots[5].seconds))
        row[kReading0Column] = vm ? slots[5].vm : slots[5].hm;
      // The sheet's reading column is its first stage's.
      if (records.empty()) {
        readsVm_ = vm;
        readColumnFromSheet_ = true;
      }
      records.push_back(row);
    }
    stage.assign(kColumns + 1, std::string());
    for (Slot& s : slots) s = Slot{};
    slot = -1;
    stageReadings = 0;
    unplaced.clear();
    if (placeless > mostPlaceless) {
      mostPlaceless = placeless;
      mostReadings = readings;
    }
    readings = placeless = 0;
  };

  reader.AddSectionLine("試験情報", header);
  reader.AddLineAction("測定", [&values] { values = 0; });
  reader.AddSectionLine("測定", stageState);
  reader.AddLineAction("スタンドパイプ読み", [&] {
    ++stageReadings;
    slot = -1;
    secondsRead = false;
    pending = Slot{};
  });
  reader.AddSectionLine("スタンドパイプ読み", reading);
  reader.AddLineAction("/スタンドパイプ読み", [&] {
    if (!secondsRead) unplaced.emplace_back(stageReadings - 1, pending);
    secondsRead = true;
  });
  reader.AddSectionLine("/スタンドパイプ読み", between);
  // A stage whose closing line is missing is kept all the same.
  reader.AddBlock("測定", "/測定", endStage);
  reader.AddSectionLine("/測定", end);
  reader.AddSectionLine("/試験情報", trailer);
  // The displacements start with ΔV, or with ΔH after the readings.
  reader.AddElementAction("ΔV", [&reader, displacement] { reader.SetState(displacement); });
  reader.AddElementAction("ΔH", [&reader, between, displacement] {
    if (reader.state() == between) reader.SetState(displacement);
  });
  for (const std::string& line : lines) reader.FeedLine(line);
  reader.EndOfSheet();
  if (mostPlaceless > 0) ReportRecordsNotShown(mostReadings, mostReadings - mostPlaceless);
  if (withoutPm > 0) ReportRecordsWithoutNumberKey(withoutPm, StageGrid().keyLabel);
}

void CPrsmtView::OnLoadDataSheet() {
  loadedDeviceCode_ = 1;
  readColumnFromSheet_ = false;
  GridRecords records;
  if (const auto lines = ReadSheetLines(CurrentRun().g_strDataSheetPath); lines && !lines->empty()) {
    if (!ImportExportFile(*lines, records)) ReadSheet(*lines, records);
  }
  // Every stage of the sheet is loaded, more than 120 included.
  grid_.StartUp(records);
  OnKillFocusDevice();
  FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, kSoilName);
}

// ---- OK: the writer ------------------------------------------------------------------------

namespace {

// The stage of Pm 0 with a 0-s reading is written with that reading alone.
bool IsZeroStage(const std::string& pm, const std::string& zero) {
  return isNumber(zero) && std::fabs(std::atof(pm.c_str())) < 0.00001;
}

// A row's text of a 1-based column (empty past its end).
std::string CellOf(const Reading& r, int column) {
  return column - 1 < static_cast<int>(r.size()) ? r[column - 1] : std::string();
}

// The stage of Pm 0 that holds no reading at all is the zero-pressure stage
// whose 0-s reading is empty (as a sheet that lost that reading's value
// reads): it is written with that reading alone, empty, not with five
// readings it never had.
bool IsZeroStageWithoutReading(const Reading& r) {
  const std::string pm = CellOf(r, kPmColumn);
  if (!isNumber(pm) || std::fabs(std::atof(pm.c_str())) >= 0.00001 || !CellOf(r, kReading0Column).empty()) return false;
  for (int s = 0; s < 5; ++s)
    if (!CellOf(r, kFirstReadingColumn + s).empty()) return false;
  return true;
}

}  // namespace

bool CPrsmtView::CheckReadingsKept() {
  const std::vector<Reading> rows = grid_.UsedRows();
  for (size_t i = 0; i < rows.size(); ++i) {
    const Reading& r = rows[i];
    auto cell = [&r](int column) { return CellOf(r, column); };
    int column = 0;
    if (IsZeroStage(cell(kPmColumn), cell(kReading0Column))) {
      for (int s = 4; s >= 0; --s)
        if (!cell(kFirstReadingColumn + s).empty()) column = kFirstReadingColumn + s;
    } else if (!cell(kReading0Column).empty()) {
      column = kReading0Column;
    }
    if (column == 0) continue;
    const int row = static_cast<int>(i) + 1;
    plat::messageBox(908, std::to_string(row));
    grid_.ShowRecord(row);
    setFocus(StageGrid().column(column).controlId);
    return false;
  }
  return true;
}

bool CPrsmtView::WriteDataSheet() {
  if (!CheckReadingsKept()) return false;
  const DataSheetTemplateTable& table = SheetTable();
  const FieldValues controls = ControlValues(*this, table);
  const SheetPlaces& at = Places();
  DataSheetWriter writer;
  writer.AddTemplates(table, 0, at.headerLast, controls);
  const std::vector<Reading> rows = grid_.UsedRows();
  if (rows.empty()) {
    writer.AddTemplates(table, at.stageOpen, at.stageOpen, controls);
    writer.AddTemplates(table, at.stageClose, at.stageClose, controls);
  } else {
    // With the device 9, stages typed without a sheet's reading column are
    // of volumes when the first has ΔV but no ΔH; read stages keep theirs.
    // Any other device writes its own column (ApplyDeviceCode).
    const Reading& first = rows.front();
    if (deviceCode_ == 9 && !readColumnFromSheet_ && isNumber(first[kDeltaVColumn - 1]) &&
        !isNumber(first[kDeltaHColumn - 1]))
      readsVm_ = true;
  }
  const bool vm = readsVm_;
  // Stages in ascending Pm (an empty Pm reads 0 while its row is the first
  // left; equal values keep grid order). Every stage is written, and every
  // typed reading with it (CheckReadingsKept).
  for (size_t i : OrderRecordIndices(rows, sounding::WriterRowOrder(kPmColumn, BlankRecords::Keyed))) {
    const Reading& r = rows[i];
    auto cell = [&r](int column) { return CellOf(r, column); };
    const FieldValues stageValues = [&cell, &at](int k) {
      if (k >= at.pmField && k <= at.pField) return cell(k - at.pmField + kPmColumn);
      if (k >= at.deltaVField && k < at.deltaVField + 6) return cell(k - at.deltaVField + kDeltaVColumn);
      return std::string();
    };
    writer.AddTemplates(table, at.stageOpen, at.stageValuesLast, stageValues);
    auto reading = [&](const std::string& seconds, const std::string& value, bool onlyItsColumn) {
      const FieldValues values = [&](int k) {
        if (k == at.secondsField) return seconds;
        if (k == at.vmField) return vm ? value : std::string();
        if (k == at.hmField) return vm ? std::string() : value;
        return std::string();
      };
      const int other = vm ? at.hmLine : at.vmLine;
      writer.AddTemplates(table, at.readingOpen, at.readingClose, values,
                          [onlyItsColumn, other](int index) { return onlyItsColumn && index == other; });
    };
    const std::string zero = cell(kReading0Column);
    if (IsZeroStage(cell(kPmColumn), zero) || IsZeroStageWithoutReading(r)) {
      reading("0", zero, true);
    } else {
      for (int s = 0; s < 5; ++s) reading(kReadingSeconds[s], cell(kFirstReadingColumn + s), false);
    }
    writer.AddTemplates(table, at.derivedFirst, at.stageClose, stageValues);
  }
  writer.AddTemplates(table, at.trailerFirst, table.lastIndex(), controls);
  return WriteSheet(writer);
}

}  // namespace vemtra
