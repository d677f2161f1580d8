#pragma once
// CTimeReadingDlg: the timed readings of one loading stage (date, clock time,
// elapsed minutes, dial-gauge reading) in a row-records list grid, with the
// standard elapsed times in a list box to pick from. "自動コピー" proposes
// the next standard time after each reading, "自動計算" computes the clock
// times from the stage's start time.
//
// The caller hands the stage's readings in as one readings text
// (framework/readings/readings_text.h; clock times stored "hh:mm") and, after
// OK, takes them back sorted by elapsed time:
//
//   CTimeReadingDlg dlg(CnsilTimeReadingProfile());
//   dlg.m_strStage = ...; dlg.m_strDate = ...; dlg.m_strReadings = ...;
//   dlg.m_bAutoCopy = ...; dlg.m_bAutoCalc = ...;
//   if (dlg.doModal() == plat::IDOK) { use dlg.m_strReadings and the flags }
//
// The mechanical programs compile this source into their own module; what
// differs between them goes into TimeReadingDlgProfile.
#include <memory>
#include <string>
#include <vector>

#include "framework/grid/computed_values.h"
#include "framework/view/typed_fields.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/times/standard_times.h"
#include "platform/ui/window.h"

namespace vemtra {

// One field of a reading: its grid column and its entry field.
struct TimeReadingColumn {
  int controlId = 0;
  int width = 60;
  std::string heading;  // of the grid column
  std::string label;    // beside the entry field
  std::string hint;     // after the entry field ("mm"); may be empty
};

// The four fields of a dial-gauge reading: date, clock time, elapsed time,
// reading (controls 1002, 1003, 1005, 1006).
std::vector<TimeReadingColumn> DialGaugeReadingColumns();

// One choice of the field that keys and sorts the readings (a radio button
// of the dialog's sort-key group).
struct TimeReadingKey {
  int radioId = 0;
  int field = 3;       // 1-based
  std::string label;   // %1 of the grid's messages, and the sort-key name
};

struct TimeReadingDlgProfile {
  int resourceId = 131;
  std::string caption;  // "Cnsil > 圧密量測定"
  int rows = 50;
  StandardTimeTable standardTimes = StandardTimeTable::Consolidation;
  std::string keyLabel = "経過時間";
  // The fields of a reading: among them the date (dateId, when there is
  // one), the clock time (clockId) and the elapsed time (elapsedId); the
  // focus goes to the field after the elapsed time once a standard time is
  // chosen.
  std::vector<TimeReadingColumn> columns = DialGaugeReadingColumns();
  int autoCopyId = 1079;                // check box "自動コピー"
  std::string stageLabel = "載荷段階";  // beside the read-only 1089
  // Loading: a reading whose fields are all empty still becomes a row.
  bool blankReadingsAreRows = true;
  // Loading: the first reading's date goes into 1002 when it starts like a
  // number (else the caller's date is shown).
  bool dateFromFirstReading = false;

  // The controls of the date (0: the readings have none), the clock time
  // and the elapsed time, all among the columns; the "自動計算" box and the
  // date warning (0: none).
  int dateId = 1002;
  int clockId = 1003;
  int elapsedId = 1005;
  int autoCalcId = 1083;
  int warningId = 1085;
  // The key's lower limit (4012 below it).
  double keyMin = -2;
  // A choice of key fields by radio buttons (empty: the elapsed time,
  // keyLabel). The chosen key's label shows in keyNameId between
  // "保存時に" and "でソート".
  std::vector<TimeReadingKey> keyChoices;
  int keyNameId = 0;
  std::string keyGroupCaption;
  // The search for a reading of the same key passes over readings whose
  // key is not a number (else it ends at the first of them).
  bool keySearchPassesNonNumbers = false;
  // Storing: a reading without a key goes after the others (its key reads
  // as 9999.99), else its key reads as 0.
  bool emptyKeyLast = false;
  // Storing: clock times as "hh:mm"; false: as shown, "hh.mm" (a typed ":"
  // becomes ".").
  bool storeColonTimes = true;
  // Button captions and the notes of the dialog.
  std::string addCaption = "追加 →";
  std::string overwriteCaption = "上書き→";
  std::string deleteCaption = "行削除";
  std::string startTimeHint;          // beside the start time ("hh.mm")
  std::vector<std::string> helpLines;  // a note under the switches
};

// The incremental-loading consolidation program's dialog 131.
TimeReadingDlgProfile CnsilTimeReadingProfile();

// The shape of the dialog's readings text: date, clock time, elapsed time,
// the profile's further fields; sorted by the elapsed time as a real number.
// `keyChoice` picks the sort key among the profile's keyChoices.
ReadingsLayout TimeReadingsLayout(const TimeReadingDlgProfile& profile = CnsilTimeReadingProfile(),
                                  int keyChoice = 0);

// The field (1-based) of a control among the profile's columns; 0 when none.
int TimeReadingField(const TimeReadingDlgProfile& profile, int controlId);

class CTimeReadingDlg : public plat::Dialog {
public:
  // Controls.
  static constexpr int kDate = 1002;
  static constexpr int kClockTime = 1003;
  static constexpr int kElapsed = 1005;
  static constexpr int kReading = 1006;
  static constexpr int kTimeList = 1077;
  static constexpr int kStartTime = 1082;
  static constexpr int kAutoCalc = 1083;
  static constexpr int kAutoCopy = 1079;  // Cnsil's (the profile names it)
  static constexpr int kWarning = 1085;
  static constexpr int kStage = 1089;
  static constexpr int kReadingsText = 1095;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;

  explicit CTimeReadingDlg(TimeReadingDlgProfile profile = CnsilTimeReadingProfile());
  ~CTimeReadingDlg() override;

  // Exchanged with the caller (text of 1095, 1002, 1089; checks 1079, 1083).
  std::string m_strReadings;
  std::string m_strDate;
  std::string m_strStage;
  int m_bAutoCopy = 0;
  int m_bAutoCalc = 0;
  // The chosen key among the profile's keyChoices (their radios).
  int m_nSortKey = 0;

  CListGrid& grid() { return *grid_; }
  const TimeReadingDlgProfile& profile() const { return profile_; }

  // Handlers (bound by the dialog's message map).
  void OnSelChangeTimeList();
  void OnKillFocusStartTime();
  void OnClickedAutoCalc();
  void OnButtonAdd();
  void OnClickedSortKey(int choice);
  // The next standard time after an elapsed time (selected in the list).
  std::string GetNextStandardTime(const std::string& elapsed);
  // The clock time of the elapsed time in 1005 from the start time in 1082,
  // into 1003; the ClockTimeResult.
  int ComputeClockTime(bool report);
  void EnableStartTime(bool autoCalc);
  // The text proposed for an empty cell opened for in-place editing.
  std::string PrepareNextReading(int row, int field);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;
  // The pointer and clicks beside the controls reach the grid (they close
  // an open cell editor).

private:
  GridProfile gridProfile() const;
  void bindFieldHandlers();
  // The grid's readings as a readings text, in the order chosen.
  std::string PackedReadings() const;
  void OnKillFocusDate();
  void OnSetFocusElapsed();
  void OnKillFocusElapsed();
  void OnKillFocusEntry(int id);
  // False (after telling the user, the focus back on the field) when the
  // field's text holds a character a readings text cannot keep.
  bool CheckTypedValue(int id);
  // A value can go into a readings text, or the current reading holds it
  // already in that field (a sheet written by hand may hold a comma).
  bool autoCopy() const;
  bool autoCalc() const;
  // The field after the elapsed time (the focus after a standard time).
  int readingFieldId() const;
  // The key field's control (where an add proposes the next time).
  int keyFieldId() const;
  // The chosen key: its field, label and radio.
  TimeReadingKey currentKey() const;
  void applySortKey(int choice);

  TimeReadingDlgProfile profile_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  // The fields of the date (0: none), the clock time and the elapsed time.
  int dateField_ = 0;
  int clockField_ = 2;
  int elapsedField_ = 3;
  bool loading_ = false;
  // The entry field that last got the focus: a kill-focus is only handled
  // for the field that had it (a handler that moves the focus on must not
  // make the field it leaves behind report as if the user had left it).
  int focusOwner_ = 0;
  // The clock time of every reading follows its elapsed time (with
  // automatic calculation, from the start time shown).
  ComputedValues computed_{*this};
  GivenText given_;  // the readings as given, handed back unchanged
};

}  // namespace vemtra
