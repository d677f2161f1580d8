/*
 * Holds the penetration steps and the table rules both CBR tests share: showing the steps in
 * column 1, copying 読み1 to 読み2, taking their means, and laying out the headed grid of edits.
 * CPenetrationDlg builds on them: it lays out the table with a read-only column 1, shows the
 * steps, loads the stored readings into columns 2 to 6, and packs all 72 values back at OK.
 */
#include "programs/lab-mechanical/shared/penetration_readings.h"

#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/readings/readings_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"

namespace vemtra {

const char* const g_astrPenetrationSteps[kPenetrationRows] = {"0",   "0.5", "1.0", "1.5", "2.0",  "2.5",
                                                              "3.0", "4.0", "5.0", "7.5", "10.0", "12.5"};

void ShowPenetrationSteps(plat::Window& window, const EditMatrix& table) {
  // Stops at whichever is smaller, the table's rows or the twelve steps.
  for (int r = 1; r <= table.rows() && r <= kPenetrationRows; ++r)
    window.setText(table.id(r, 1), g_astrPenetrationSteps[r - 1]);
}

void CopyFirstReadings(plat::Window& window, const EditMatrix& table) {
  for (int r = 1; r <= table.rows(); ++r) window.setText(table.id(r, 2), window.getText(table.id(r, 1)));
}

void ComputeReadingMeans(plat::Window& window, const EditMatrix& table) {
  for (int r = 1; r <= table.rows(); ++r)
    window.setText(table.id(r, 3), MeanOfNumbers({window.getText(table.id(r, 1)), window.getText(table.id(r, 2))}));
  // After the means the next entry is the load-gauge reading, so the focus moves there.
  window.setFocus(table.id(1, 4));
}

namespace {

using plat::ControlKind;
namespace st = plat::style;
constexpr int kRowHeight = 24;
constexpr int kGap = 4;

}  // namespace

// At x = 16, column 3 starts at 16 + 2 * (64 + 4) = 152.
int PenetrationColumnX(int x, int column) { return x + (column - 1) * (kPenetrationCellWidth + kGap); }

int AddPenetrationTable(plat::Layout& out, const EditMatrix& table, int x, int y, bool firstReadOnly) {
  const int w = kPenetrationCellWidth;
  auto head = [&](int column, const char* text, int dy) {
    out.push_back({ControlKind::Static, -1, text, PenetrationColumnX(x, column), y + dy, w, 17});
  };
  head(1, "貫入量", 0);
  head(1, "読み1", 18);
  head(2, "読み2", 18);
  head(3, "平均", 18);
  head(4, "荷重計", 0);
  head(4, "の読み", 18);
  head(5, "荷重強さ", 18);
  head(6, "荷重", 18);
  head(5, "MN/m²", 36);
  head(6, "kN", 36);
  // The headings use three lines at 0, 18 and 36, so the edits start 56 below.
  y += 56;
  for (int r = 1; r <= table.rows(); ++r) {
    for (int c = 1; c <= table.columns(); ++c) {
      // Only column 1 can be read-only, and then it is also skipped by Tab.
      const unsigned flags = c == 1 && firstReadOnly ? st::ReadOnly | st::NoTabStop : 0u;
      out.push_back({ControlKind::Edit, table.id(r, c), "", PenetrationColumnX(x, c), y, w, 21, flags});
    }
    y += kRowHeight;
  }
  return y;
}

// ---- CPenetrationDlg ------------------------------------------------------------

const EditMatrix& CPenetrationDlg::Table() {
  // Built once on first call: rows 1 to 10 take strided ids 1002 to 1061, and the twelve listed
  // ids fill rows 11 and 12, making the 72 the constructor requires.
  static const EditMatrix table = [] {
    std::vector<int> ids = EditMatrix::StridedIds(10, kPenetrationColumns, 1002, kPenetrationColumns);
    for (int id : {1062, 1063, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1079, 1076, 1077}) ids.push_back(id);
    return EditMatrix(kPenetrationRows, kPenetrationColumns, std::move(ids));
  }();
  return table;
}

void CPenetrationDlg::create() {
  caption = "Cbrlb > CBR > 貫入試験";
  const int x = 16;
  plat::Layout out;
  int y = AddPenetrationTable(out, Table(), x, 12, true);
  y += 6;
  // The copy button spans the widths of columns 1 and 2.
  out.push_back({ControlKind::Button, kCopyButton, "→　コピー", PenetrationColumnX(x, 1), y, 2 * kPenetrationCellWidth, 25});
  out.push_back({ControlKind::Button, kMeanButton, "計算", PenetrationColumnX(x, 3), y, kPenetrationCellWidth, 25});
  y += 40;
  // Column 7's left edge, 16 + 6 * 68 = 424, is the table's right edge; the buttons align to it.
  const int right = PenetrationColumnX(x, 7);
  out.push_back({ControlKind::Button, plat::IDOK, "OK", right - 180, y, 84, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", right - 88, y, 84, 26});
  rect = {0, 0, right + 12, y + 40};
  createControls(out);
  bind(kCopyButton, plat::Notify::Click, [this] { OnButtonCopyReadings(); });
  bind(kMeanButton, plat::Notify::Click, [this] { OnButtonComputeMeans(); });
}

bool CPenetrationDlg::onInitDialog() {
  const EditMatrix& t = Table();
  ShowPenetrationSteps(*this, t);
  // The stored 読み1 is not shown: the column always shows the steps.
  t.UnpackRows(*this, m_strReadings, 2);
  // Rows beyond the table's twelve: OK writes the twelve.
  const int rows = static_cast<int>(ReadingGroups(m_strReadings, kPenetrationColumns).size());
  if (rows > t.rows()) ReportRecordsNotShown(rows, t.rows());
  NoteFieldsFilled();
  // Notes the given text, the table as packed right now, and whether every stored row fit, for
  // HandBack at OK.
  given_.Note(m_strReadings, t.Pack(*this, CommaPacking::EachFollowed), rows <= t.rows());
  return true;
}

void CPenetrationDlg::onOK() {
  m_strReadings = given_.HandBack(Table().Pack(*this, CommaPacking::EachFollowed));
  endDialog(plat::IDOK);
}

bool CPenetrationDlg::preTranslateKey(const plat::KeyEvent& key) {
  // Enter is handled as the run's setting chooses.
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

void CPenetrationDlg::OnButtonCopyReadings() { CopyFirstReadings(*this, Table()); }

void CPenetrationDlg::OnButtonComputeMeans() { ComputeReadingMeans(*this, Table()); }

}  // namespace vemtra
