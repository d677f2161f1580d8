/*
 * Loads a comma-separated records text into a 120-row grid keyed by time, fills in missing s and
 * ratio values, and writes the grid back as a readings text on OK. The constructor sets the kind,
 * builds the grid from its profile and declares the computed values. create() lays out the
 * controls. onInitDialog() then fills the grid and starts the computed values last. The free
 * functions LevelDifference and DifferenceRatio serve both the dialog's members and
 * ReadingsFollowingHo/Sp, which rewrite a records text outside the dialog when ho or Sp change.
 */
#include "programs/field-groundwater/Shprm/test_record_dlg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "framework/text/text_helpers.h"
#include "framework/view/grid_layout.h"
#include "platform/ui/messages.h"

namespace vemtra::shprm {

namespace {

// An Sp below this gives no ratio at all, so a zero or blank Sp never divides; for example, Sp "0"
// yields "".
constexpr double kMinStartDifference = 0.00001;

// Every s and ratio shown or stored goes through this, so all have three decimals: 1.23456 becomes
// "1.235".
std::string format3(double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.3f", v);
  return buffer;
}

// Text that is not a number reads as 0. Callers check StartsLikeNumber first, except for Sp, where
// a non-number falls below kMinStartDifference and so gives no ratio.
double number(const std::string& text) { return std::atof(text.c_str()); }

}  // namespace

// Four fields per reading, keyed by the real number in field 1 (the time); a reading without a key
// sorts as zero.
ReadingsLayout CTestRecordDlg::Layout() {
  ReadingsLayout layout;
  layout.fieldsPerGroup = 4;
  layout.keyField = 1;
  layout.keyNumber = KeyNumber::Real;
  layout.unkeyed = UnkeyedReadings::SortAsZero;
  return layout;
}

// Any kind other than 1 or 2 falls back to 0, which has three columns and no ratio or flow.
CTestRecordDlg::CTestRecordDlg(int kind) : plat::Dialog(kResourceId), kind_(kind == 1 || kind == 2 ? kind : 0) {
  // kind_ must be set before this, because the profile's columns depend on it, and the grid is
  // built from the profile.
  gridProfile_ = gridProfile();
  grid_ = std::make_unique<CListGrid>(*this, gridProfile_);
  // Empty s and ratio cells show the values worked out from their row.
  grid_->hooks.defaultCellText = [this](int row, int column) { return CalcDifferenceForCell(row, column); };
  // This runs after grid_ exists, because the declarations refer to *grid_.
  DeclareComputedValues();
  using plat::Notify;
  bind(kAppendExponent, Notify::Click, [this] { OnButtonAppendExponent(); });
  // The radios only set the rule; the computed values watch these two controls themselves.
  bind(kRuleSigned, Notify::Click, [this] { m_nDifferenceRule = 0; });
  bind(kRuleAbsolute, Notify::Click, [this] { m_nDifferenceRule = 1; });
}

CTestRecordDlg::~CTestRecordDlg() = default;

GridProfile CTestRecordDlg::gridProfile() const {
  GridProfile g;
  g.shape = GridShape::RowRecords;
  g.records = kRows;
  g.fields = columns();
  g.columns = {{1, kTime, 80, "時間 t"}, {1, kLevel, 80, "水位 h"}, {kind_ == 0 ? 2 : 1, kDifference, 80, "水位差 s"}};
  if (kind_ == 1) g.columns.push_back({2, kRatio, 86, "水位差比s/Sp"});
  if (kind_ == 2) g.columns.push_back({2, kFlow, 86, "流量Q"});
  // Readings are keyed by their time: from -9999.9 to 1000000; the same
  // time within 0.0001.
  g.keyKind = KeyKind::Real;
  g.keyField = 1;
  g.keyTolerance = 0.0001;
  g.keyRules = {{1, true, true, -9999.9, 1000000}};
  g.keyRangeMessage = 4012;
  g.keyLabel = "経過時間t";
  g.addButton = kAdd;
  g.overwriteButton = kOverwrite;
  g.deleteButton = kDelete;
  g.firstField = kTime;
  g.addToggleField = kTime;
  g.alsoClear = {kDifference, kRatio, kFlow};
  g.syncFields = {kTime, kLevel, kDifference, kind_ == 2 ? kFlow : kRatio};
  g.defaultTextFields = {3, 4};
  // The opening drops a reading whose time is not a number.
  g.usedRecordKey = {{1}, true, {}, 906};
  return g;
}

void CTestRecordDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Shprm > 試験記録";
  rect = {0, 0, 660, 500};
  const unsigned ro = st::ReadOnly | st::NoTabStop;
  const int x = 400, fx = x + 100;
  plat::Layout out = {
      {ControlKind::Static, -1, "平衡水位h。", 12, 14, 80, 18},
      {ControlKind::Edit, kEquilibriumLevelId, "", 94, 12, 70, 21, ro},
      {ControlKind::Static, -1, "開始水位差Sp", 176, 14, 90, 18},
      {ControlKind::Edit, kStartDifferenceId, "", 268, 12, 70, 21, ro},
      {ControlKind::Static, -1, "水位:GL.m", 12, 40, 90, 18},
      {ControlKind::Static, -1, "単位 時間:s", 110, 40, 100, 18},
  };
  // The readings.
  layout_parts::rowGridFrameLast(out, gridProfile_, 12, 62, 350, 390, 70, 4, 6);
  out.insert(out.end(), {
      // The level-difference rule.
      {ControlKind::GroupBox, -1, "", x, 12, 230, 50},
      {ControlKind::RadioButton, kRuleSigned, "s=ho-h", x + 12, 32, 90, 20, st::Group},
      {ControlKind::RadioButton, kRuleAbsolute, "s=|ho-h|", x + 110, 32, 100, 20},
      // The reading being entered.
      {ControlKind::Static, -1, "経過時間t", x, 80, 96, 18},
      {ControlKind::Edit, kTime, "", fx, 78, 90, 21},
      {ControlKind::Static, -1, "管内水位h", x, 108, 96, 18},
      {ControlKind::Edit, kLevel, "", fx, 106, 90, 21},
      {ControlKind::Static, -1, "水位差s", x, 136, 96, 18},
      {ControlKind::Edit, kDifference, "", fx, 134, 90, 21, ro},
      {ControlKind::Static, kRatioLabel, "水位差比s/Sp", x, 164, 96, 18},
      {ControlKind::Edit, kRatio, "", fx, 162, 90, 21, ro},
      {ControlKind::Static, kFlowLabel, "流量Q", x, 164, 96, 18},
      {ControlKind::Edit, kFlow, "", fx, 162, 90, 21},
      {ControlKind::Combo, kExponent, "", fx, 190, 60, 200, st::DropDownList},
      {ControlKind::Button, kAppendExponent, "↑", fx + 66, 189, 30, 23},
      {ControlKind::Button, kAdd, "追加", x, 228, 70, 24},
      {ControlKind::Button, kOverwrite, "上書き", x + 76, 228, 70, 24},
      {ControlKind::Button, kDelete, "行削除", x + 152, 228, 70, 24},
      {ControlKind::Edit, kRecordsText, "", x, 430, 10, 10, st::Hidden},
      {ControlKind::Edit, kKind, "", x + 20, 430, 10, 10, st::Hidden},
      {ControlKind::Button, plat::IDOK, "OK", 472, 460, 80, 26, st::DefaultButton},
      {ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", 560, 460, 80, 26},
  });
  createControls(out);
  // Pressing ↑ appends the chosen item's text to Q; for example, "3.2" with "E-4" becomes
  // "3.2E-4".
  for (const char* item : {"x1", "E-1", "E-2", "E-3", "E-4", "E-5", "E-6", "E-7", "E-8", ""}) addString(kExponent, item);
}

bool CTestRecordDlg::onInitDialog() {
  // The layout of the kind.
  const bool ratio = kind_ == 1, flow = kind_ == 2;
  for (int id : {kRatioLabel, kRatio}) show(id, ratio);
  for (int id : {kFlowLabel, kFlow, kExponent, kAppendExponent}) show(id, flow);
  setTextSilently(kEquilibriumLevelId, m_strEquilibriumLevel);
  setTextSilently(kStartDifferenceId, m_strStartDifference);
  setTextSilently(kKind, std::to_string(kind_));
  setTextSilently(kRecordsText, m_strRecords);

  // The readings: complete groups of four (kind 0's fourth value is not
  // used); s worked out where it is missing (ho - h, as the readings were
  // taken), the ratio from s where it is missing (the form keeps the others
  // following ho, Sp and the kind).
  const std::vector<std::string> fields = SplitCommaFields(m_strRecords);
  // Kind 0 takes three fields but still steps by four, so its fourth field is dropped. A trailing
  // reading with fewer fields is skipped: seven fields in kind 1 give one reading.
  const size_t complete = kind_ == 0 ? 3 : 4;
  GridRecords records;
  int badTimes = 0;
  for (size_t at = 0; at + complete <= fields.size(); at += 4) {
    std::vector<std::string> r(fields.begin() + static_cast<long>(at),
                               fields.begin() + static_cast<long>(at + complete));
    if (!StartsLikeNumber(r[2])) {
      // A missing s is worked out with the signed rule, ho - h, as the readings were taken.
      const std::string s = Difference(r[1], false);
      if (!s.empty()) r[2] = s;
    }
    if (kind_ == 1 && r[3].empty()) {
      const std::string ratioText = Ratio(r[2]);
      if (!ratioText.empty()) r[3] = ratioText;
    }
    // The time is checked after s is filled, so a row with a level but no time counts as bad. A
    // row with every field empty is skipped without being told.
    if (!StartsLikeNumber(r[0])) {
      const bool blank = std::all_of(r.begin(), r.end(), [](const std::string& v) { return v.empty(); });
      if (!blank) ++badTimes;
      continue;
    }
    records.push_back(std::move(r));
  }
  // Readings that cannot be shown are told now, not lost at OK unseen (the
  // grid tells those beyond its rows itself).
  if (badTimes > 0) ReportRecordsWithoutNumberKey(badTimes, "経過時間");
  grid_->StartUp(records);
  // What is typed from now on takes s = |ho - h|, whatever the form chose.
  m_nDifferenceRule = 1;
  setCheck(kRuleSigned, 0);
  setCheck(kRuleAbsolute, 1);
  GridState& s = grid_->state();
  s.currentColumn = 1;
  const int used = grid_->GetLastUsedRow();
  // The row after the last used one becomes current for the next entry, with the last used row
  // selected; a full grid leaves no current row.
  if (used < kRows) {
    s.currentRow = used + 1;
    plat::Control& l = grid_->list();
    l.selectRow(used, true);
    backend().controlChanged(*this, l);
  } else {
    s.currentRow = 0;
  }
  // Started only once the grid holds the readings and the rule is fixed.
  computed_.Start();
  return true;
}

// s of the level by the rule of the radios, and in kind 1 the ratio of s
// before it is rounded (of the s a reading holds, where it is not its
// level's), in the fields and in every reading.
void CTestRecordDlg::DeclareComputedValues() {
  using computed::Control;
  using computed::Field;
  // Column 3 (s) follows field 2 (the level) and both radios.
  computed_.Declare(ComputedValue::OfRecords(
      *grid_, 3, {Field(2), Control(kRuleSigned), Control(kRuleAbsolute)},
      [this](const ComputedRecord& r) { return Difference(r.Field(2), m_nDifferenceRule == 1); }));
  if (kind_ != 1) return;
  computed_.Declare(ComputedValue::OfRecords(
      *grid_, 4, {Field(2), Field(3), Control(kRuleSigned), Control(kRuleAbsolute)}, [this](const ComputedRecord& r) {
        const std::string s = r.Field(3);
        const std::optional<double> d = DifferenceOf(r.Field(2), m_nDifferenceRule == 1);
        // If the stored s is the rounded form of the freshly worked-out s, the ratio comes from
        // the unrounded value; otherwise it comes from the stored text. With ho 10, h 8.7996 and
        // Sp 0.001, s shows "1.200" and the ratio is "1200.400", not "1200.000".
        return d && format3(*d) == s ? RatioOf(*d) : Ratio(s);
      }));
}

std::optional<double> LevelDifference(const std::string& ho, const std::string& level, bool absolute) {
  // If either text is not a number, there is no value, and callers leave the field as it is.
  if (!StartsLikeNumber(level) || !StartsLikeNumber(ho)) return std::nullopt;
  const double s = number(ho) - number(level);
  return absolute ? std::fabs(s) : s;
}

std::string DifferenceRatio(double difference, const std::string& sp) {
  if (number(sp) < kMinStartDifference) return {};
  return format3(difference / number(sp));
}

std::string DifferenceRatio(const std::string& difference, const std::string& sp) {
  if (!StartsLikeNumber(difference)) return {};
  return DifferenceRatio(number(difference), sp);
}

namespace {

// The records text with each complete reading's s and ratio as `follow`
// leaves them; the text itself where no value changed.
std::string FollowedReadings(
    const std::string& records,
    const std::function<void(std::string& s, std::string& ratio, const std::string& h)>& follow) {
  std::vector<std::string> fields = SplitCommaFields(records);
  bool changed = false;
  // A trailing reading with fewer than four fields is left untouched.
  for (size_t at = 0; at + 4 <= fields.size(); at += 4) {
    std::string s = fields[at + 2], ratio = fields[at + 3];
    follow(s, ratio, fields[at + 1]);
    changed = changed || s != fields[at + 2] || ratio != fields[at + 3];
    fields[at + 2] = s;
    fields[at + 3] = ratio;
  }
  // An unchanged text is returned as it came, so its exact form is kept.
  return changed ? JoinCommaFields(fields) : records;
}

}  // namespace

std::string ReadingsFollowingHo(const std::string& records, const std::string& ho, const std::string& sp, int kind) {
  return FollowedReadings(records, [&](std::string& s, std::string& ratio, const std::string& h) {
    // Each reading's rule is read back from the sign of its stored s: a negative s keeps ho - h,
    // while a blank or positive s takes |ho - h|. For example, s "-0.500" with ho 10 and h 10.7
    // becomes "-0.700".
    const bool signedRule = StartsLikeNumber(s) && number(s) < 0;
    const std::optional<double> d = LevelDifference(ho, h, !signedRule);
    if (!d) return;
    s = format3(*d);
    if (kind != 1) return;
    if (const std::string r = DifferenceRatio(*d, sp); !r.empty()) ratio = r;
  });
}

std::string ReadingsFollowingSp(const std::string& records, const std::string& sp, int kind) {
  // Only kind 1 stores ratios; other kinds return the text unchanged.
  if (kind != 1) return records;
  return FollowedReadings(records, [&](std::string& s, std::string& ratio, const std::string&) {
    if (const std::string r = DifferenceRatio(s, sp); !r.empty()) ratio = r;
  });
}

std::optional<double> CTestRecordDlg::DifferenceOf(const std::string& level, bool absolute) const {
  return LevelDifference(m_strEquilibriumLevel, level, absolute);
}

std::string CTestRecordDlg::Difference(const std::string& level, bool absolute) const {
  const std::optional<double> s = DifferenceOf(level, absolute);
  return s ? format3(*s) : std::string();
}

std::string CTestRecordDlg::RatioOf(double difference) const {
  return DifferenceRatio(difference, m_strStartDifference);
}

std::string CTestRecordDlg::Ratio(const std::string& difference) const {
  return DifferenceRatio(difference, m_strStartDifference);
}

void CTestRecordDlg::OnButtonAppendExponent() {
  setText(kFlow, getText(kFlow) + getText(kExponent));
  const GridState& s = grid_->state();
  // The selected row takes the fields only when the current cell lies inside the grid.
  if (s.currentRow >= 1 && s.currentRow <= kRows && s.currentColumn >= 1 && s.currentColumn <= columns())
    grid_->UpdateSelectedFromFields();
}

std::string CTestRecordDlg::CalcDifferenceForCell(int row, int column) const {
  if (column == 3) return Difference(grid_->Field(row, 2), m_nDifferenceRule == 1);
  // The default ratio uses the row's own s cell, and only in kind 1 with a numeric Sp.
  if (column == 4 && kind_ == 1 && StartsLikeNumber(m_strStartDifference)) return Ratio(grid_->Field(row, 3));
  return {};
}

void CTestRecordDlg::onOK() {
  // A cell being edited (only the editing ends), or a row without its key (told).
  if (!grid_->OnOK()) return;
  std::vector<Reading> rows;
  const int n = grid_->GetLastUsedRow();
  for (int r = 1; r <= n; ++r) {
    std::vector<std::string> record = grid_->Record(r);
    // The reading takes the record from its second field on. resize pads kind 0's three values to
    // the four fields per reading that Layout expects.
    Reading reading(record.begin() + 1, record.end());
    reading.resize(4);
    rows.push_back(std::move(reading));
  }
  m_strRecords = StoreReadings(rows, Layout());
  setTextSilently(kRecordsText, m_strRecords);
  // The grid's change flag is cleared once its rows are stored.
  grid_->state().changed = 0;
  endDialog(plat::IDOK);
}

void CTestRecordDlg::onCancel() {
  // The dialog closes only if the grid allows it.
  if (grid_->OnCancel()) endDialog(plat::IDCANCEL);
}

// Every key reaches the grid first.
bool CTestRecordDlg::preTranslateKey(const plat::KeyEvent& key) { return grid_->PreTranslateKey(key); }

}  // namespace vemtra::shprm
