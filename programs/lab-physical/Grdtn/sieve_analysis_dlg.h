#pragma once
// CSieveAnalysisDlg: dialog 134, the sieve-analysis section of Grdtn's sheet
// ("\A0001.tmp", from "<試験情報>" through "</ふるい分析>"): the water
// contents and masses of the whole sample and of the sample washed on the
// 2 mm sieve, the sieve analysis of the retained part on the sieves 75 mm
// to 2 mm (a list grid of 16 rows), the water contents and masses of the
// part passing 2 mm, and, through dialog 138, the sieve analysis of that
// part when no sedimentation analysis is made. Read from the scratch file
// when it opens, written back on OK.
#include <memory>
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace grdtn {
// Templates 0 ("<試験情報>") to 88 ("</ふるい分析>"), 64 fields.
DataSheetTemplateTable& SieveAnalysisTable();
}  // namespace grdtn

class CSieveAnalysisDlg : public plat::Dialog {
public:
  static constexpr int kRows = 16;
  static constexpr int kFields = 8;
  static constexpr int kSampleNo = 1089;
  static constexpr int kRowsText = 1095;
  static constexpr int kAutoCopy = 1062;
  static constexpr int kSieveList = 1076;
  static constexpr int kSieve = 1025;
  static constexpr int kContainer = 1026;
  static constexpr int kAdd = 1064;
  static constexpr int kOverwrite = 1065;
  static constexpr int kDelete = 1068;
  static constexpr int kDataInput = 1077;

  // `sectionPath`: the section's scratch file.
  explicit CSieveAnalysisDlg(std::string sectionPath);
  ~CSieveAnalysisDlg() override;

  // In: the sample number; out (after OK): the section's summary.
  std::string m_strSampleNo;
  // In and out: the state of "自動コピー".
  int m_nAutoCopy = 0;

  CListGrid& grid() { return *grid_; }

  void OnButtonAdd();
  void OnButtonDataInput();
  std::string GetDefaultCellText(int row, int field);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GridProfile gridProfile() const;
  // Loads the section; the number of grid rows read.
  int LoadSection();
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;
  // Writes the section (not when it is the one shown at the start); false
  // (reported) when it could not be written.
  bool WriteSection();

  std::string path_;
  ShownSection shown_;
  GridProfile gridProfile_;
  std::unique_ptr<CListGrid> grid_;
  bool rowsChanged_ = false;  // the rows dialog handed back other rows
  int lastAutoCopy_ = 0;  // the check state of 1062 at the last add
};

}  // namespace vemtra
