#pragma once
// The penetration readings of the CBR tests: twelve fixed penetration steps,
// each with six values (読み1, 読み2, their mean, the load-gauge reading,
// the load intensity, the load), entered in a 12 x 6 table of edits. The
// laboratory test enters them in CPenetrationDlg (dialog 135, 読み1 showing
// the step table, read-only) and keeps them as one readings text per
// specimen; the field test's measurement dialog holds the same table with
// an editable 読み1. Both use the rules here.
#include <string>

#include "framework/view/typed_fields.h"
#include "platform/ui/resource.h"
#include "platform/ui/window.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"

namespace vemtra {

constexpr int kPenetrationRows = 12;
constexpr int kPenetrationColumns = 6;
// The penetration steps in millimetres, rows 1 to 12.
extern const char* const g_astrPenetrationSteps[kPenetrationRows];

// 読み1 of each row := the row's step.
void ShowPenetrationSteps(plat::Window& window, const EditMatrix& table);
// 読み2 of each row := its 読み1 (an empty 読み1 empties 読み2).
void CopyFirstReadings(plat::Window& window, const EditMatrix& table);
// 平均 of each row := the mean of its numeric readings ("%g"), empty when
// neither is numeric; then the focus goes to the load-gauge reading of row 1.
void ComputeReadingMeans(plat::Window& window, const EditMatrix& table);

// The table's labels and edits at (x, y): the column headings with their
// units, then 12 rows of six edits (column 1 read-only when asked).
// Returns the y below the table.
int AddPenetrationTable(plat::Layout& out, const EditMatrix& table, int x, int y, bool firstReadOnly);
// The left edge and width of column c (1-based) of a table laid out at x.
int PenetrationColumnX(int x, int column);
constexpr int kPenetrationCellWidth = 64;

// CPenetrationDlg: the readings of one specimen of the laboratory test.
//   CPenetrationDlg dlg;
//   dlg.m_strReadings = text;
//   if (dlg.doModal() == plat::IDOK) text = dlg.m_strReadings;
class CPenetrationDlg : public CTypedFieldsDialog {
public:
  static constexpr int kResourceId = 135;
  static constexpr int kCopyButton = 1000;
  static constexpr int kMeanButton = 1001;
  // Rows 1 to 10 use 1002 + 6(k-1) .. 1007 + 6(k-1); rows 11 and 12 their own.
  static const EditMatrix& Table();

  CPenetrationDlg() : CTypedFieldsDialog(kResourceId) {}

  // In: the specimen's readings text; out (after OK): the table's 72 values,
  // each followed by ","; the text as it came where the table was OKed as
  // it opened (the steps it proposes are no readings).
  std::string m_strReadings;

  void OnButtonCopyReadings();
  void OnButtonComputeMeans();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  GivenText given_;  // the readings as given, handed back unchanged
};

}  // namespace vemtra
