#pragma once
// CTracerRecordDlg: the measurement records of one tracer logging method,
// one record per measuring point (number, depth, the values before and just
// after the tracer went in, and timed readings of elapsed time, observed
// value and a third value), each shown as a block of three rows of a
// 100-row list grid. The two dialogs of Trclg ("温度測定" 131 and
// "電気抵抗測定" 132) are this class with their TracerDialogSpec. The
// dialog reads its scratch file when it opens and rewrites it on OK with
// the records in ascending order of their number.
//
//   CTracerRecordDlg dlg(TemperatureRecordSpec());
//   if (dlg.doModal() == plat::IDOK) { dlg.m_strSummary }
#include <memory>
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/record_order.h"
#include "framework/view/shown_section.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra::trclg {

struct TracerDialogSpec {
  int resourceId = 131;
  std::string caption;
  std::string scratchFile;  // in the work folder
  std::string prefix;       // element prefix "温度測定"
  std::string thirdName;    // "温度復元率" / "変化量"
  int readings = 13;
  std::vector<std::string> headings;  // columns 1 to 4
  std::vector<int> widths;            // columns 1 to 4
  int readingWidth = 44;
  int unitWidth = 34;
  std::vector<std::string> units;     // last column of block rows 1, 2, 3
  std::string thirdLabel;             // third row of the entry block
  std::string beforeLabel, afterLabel;
  std::vector<std::string> presets;   // elapsed times of "セット"

  int fields() const { return 4 + 3 * readings; }
  int dataColumns() const { return 4 + readings; }
};

// The templates of one record of the section.
DataSheetTemplateTable MakeRecordTable(const TracerDialogSpec& s);

const TracerDialogSpec& TemperatureRecordSpec();
const TracerDialogSpec& ResistivityRecordSpec();

class CTracerRecordDlg : public plat::Dialog {
public:
  static constexpr int kRows = 100;
  static constexpr int kBlockRows = 3;
  static constexpr int kAdd = 1049;
  static constexpr int kOverwrite = 1050;
  static constexpr int kDelete = 1051;
  static constexpr int kPresets = 1000;
  static constexpr int kSummary = 1095;
  static constexpr int kNumber = 1002;
  static constexpr double kKeyTolerance = 0.000001;
  static constexpr double kSyncTolerance = 0.0001;

  explicit CTracerRecordDlg(const TracerDialogSpec& spec);
  ~CTracerRecordDlg() override;

  // After OK: the first 7 values written, each followed by ",".
  std::string m_strSummary;

  CListGrid& grid() { return *grid_; }
  const TracerDialogSpec& spec() const { return spec_; }

  // The control of field f (1 to fields()), and its place in a block: row
  // 1 to 3 of the block, grid column (1-based).
  int ControlOfField(int f) const;
  int BlockRowOfField(int f) const;
  int ColumnOfField(int f) const;
  // The first row of the block that holds row r (0 for r of 0 or less).
  static int GetBlockStartRow(int row);
  // The record section's templates (one record).
  const DataSheetTemplateTable& RecordTable() const { return table_; }

  void CopyBlockToFields(int row);
  void ClearBlockFields();
  void SetPresetTimes();
  int ValidateBlock(int warn);
  int AddBlock(int warn);
  int OverwriteBlock(int row, int mode);
  int DeleteBlock();
  void UpdateBlockFromFields();
  // Fields whose number names a stored record other than the one they
  // show: that record made current and shown. Fields that showed no
  // record, or only the block their typing started, keep what was typed
  // (the others show the record; the started block is empty again);
  // fields that showed a stored record keep the number and what was typed
  // that their record does not hold. False when no record is named.
  bool ShowBlockOfStagedKey();
  // Whether the cell (1-based row and column) holds a value of the sheet:
  // a reading row's number, depth and first values hold none.
  static bool CellHasPlace(int row, int column);
  // Writes the scratch file (not when it holds what the dialog showed at
  // its start: the file stays as it was found) and the summary; false
  // (told, nothing written) when a record's number is not a number or the
  // file cannot be written.
  bool WriteRecordSection();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  void StageBlock();                 // the entry fields into staged_
  std::vector<std::string> BlockAt(int start) const;  // the cells of a block, field 1 first
  void WriteBlock(int start, const std::vector<std::string>& fields);
  bool BlockHasData(int start) const;
  // The block the typing started while it is still the entry's (0: none),
  // as the grid holds a record the typing started: the fields show it, and
  // it holds their number or nothing beyond its number and the preset
  // times. One the entry has left (another number typed) is let go here: a
  // record of its own, no longer current; the fields' texts are its own.
  int TypedBlockOfEntry();
  // The block the typing started, while still the entry's, back to its
  // cells before (empty): the add makes the entry's record once.
  void TakeBackTypedBlock();
  // A stored block the fields show (clicked, its number typed) takes what
  // is typed while they name it; once another number is typed, the typing
  // was the next record's: the block gets back its cells as they were
  // when it was shown, and is let go (no longer current or shown, 追加 on).
  void LetGoOfShownBlockLeft();
  // The cells of a block's rows (units included), and the same put back.
  std::vector<std::string> BlockCells(int start) const;
  void PutBlockCells(int start, const std::vector<std::string>& cells);
  void ReadSection(GridRecords& rows);
  // The records of the blocks that hold data, field 1 first.
  std::vector<Reading> Blocks() const;
  // The section of those records as OK writes it, its summary, and the
  // notice of numbers met twice (empty: none).
  DataSheetWriter SectionWriter(const std::vector<Reading>& blocks, std::string& summary, std::string& notice) const;

  TracerDialogSpec spec_;
  DataSheetTemplateTable table_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  std::vector<std::string> staged_;  // field f at f - 1
  std::vector<int> fieldIds_;        // the control of each field, field 1 first
  // The block (its first row) whose record the fields show, 0 none; the
  // block the field sync started writing a typed record into, 0 none, and
  // its rows' cells before that (units included).
  int shownBlock_ = 0;
  int typedBlock_ = 0;
  std::vector<std::string> typedBlockWas_;
  // The cells of the stored block shown as they were when it was shown
  // (empty: none shown).
  std::vector<std::string> shownBlockWas_;
  // The fields as they were last shown or emptied: what was typed since.
  TypedFields shownFields_;
  ShownSection shown_;
};

}  // namespace vemtra::trclg
