#include "programs/lab-mechanical/Cyliq/waveform_dlg.h"

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/shared/edit_matrix.h"

namespace vemtra::cyliq {

namespace {

constexpr int kColumns = 5;

// Row by row: code, double amplitude, Pc/Pe, σd, Nc.
const EditMatrix& Table() {
  static const EditMatrix table(CWaveformDlg::kRows, kColumns,
                                {1002, 1003, 1006, 1005, 1007,  //
                                 1008, 1009, 1000, 1001, 1004,  //
                                 1010, 1011, 1012, 1013, 1014,  //
                                 1015, 1016, 1017, 1021, 1022,  //
                                 1023, 1024, 1025, 1026, 1027});
  return table;
}

const char* const kChoices[] = {"1,DA≦1%", "2,DA=1%", "3,DA=2%", "4,DA=5%", "5,その他", " , "};

}  // namespace

CWaveformDlg::CWaveformDlg() : CTypedFieldsDialog(131) {
  for (int r = 1; r <= kRows; ++r)
    bind(kCombos[r - 1], plat::Notify::KillFocus, [this, r] { OnKillFocusCombo(r); });
}

void CWaveformDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Cyliq > 波形記録 軸ひずみデータ";
  plat::Layout out;
  const int comboX = 12, comboW = 110, x0 = comboX + comboW + 10, w = 88, step = 100;
  const char* headings[kColumns] = {"コード", "軸ひずみ", "荷重の比 Pc/Pe", "軸差応力 σd", "載荷回数 Nc"};
  out.push_back({ControlKind::Static, -1, "選択", comboX, 12, comboW, 17});
  for (int c = 0; c < kColumns; ++c) out.push_back({ControlKind::Static, -1, headings[c], x0 + c * step, 12, step - 4, 17});
  int y = 34;
  for (int r = 1; r <= kRows; ++r) {
    out.push_back({ControlKind::Combo, kCombos[r - 1], "", comboX, y, comboW, 160});
    for (int c = 1; c <= kColumns; ++c) out.push_back({ControlKind::Edit, Table().id(r, c), "", x0 + (c - 1) * step, y, w, 21});
    y += 28;
  }
  out.push_back({ControlKind::Edit, kText, "", comboX, y, 10, 10, st::Hidden});
  const int width = x0 + kColumns * step + 8;
  y += 12;
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, y, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, y, 76, 25});
  rect = {0, 0, width, y + 25 + 14};
  createControls(out);
}

bool CWaveformDlg::onInitDialog() {
  setTextSilently(kText, m_strText);
  Table().Unpack(*this, m_strText);
  // Records beyond the five rows: OK writes the five.
  if (const int records = static_cast<int>(ReadingGroups(m_strText, kColumns).size()); records > kRows)
    ReportRecordsNotShown(records, kRows);
  for (int r = 1; r <= kRows; ++r) {
    const int combo = kCombos[r - 1];
    for (const char* item : kChoices)
      if (addString(combo, item) < 0) {
        plat::messageBox(4001);
        break;
      }
    const std::string code = getText(Table().id(r, 1));
    if (!code.empty()) setTextSilently(combo, code + "," + getText(Table().id(r, 2)));
    splitAt_[r - 1] = find(combo)->personEdits;
  }
  NoteFieldsFilled();
  return true;
}

// "code,double amplitude": both go into the row, the amplitude as it stands
// after the first comma; without one (or with nothing after it) both are
// emptied.
void CWaveformDlg::OnKillFocusCombo(int row) {
  const int edits = find(kCombos[row - 1])->personEdits;
  if (edits == splitAt_[row - 1]) return;
  splitAt_[row - 1] = edits;
  const std::string text = getText(kCombos[row - 1]);
  const size_t comma = text.find(',');
  std::string code = comma == std::string::npos ? text : text.substr(0, comma);
  std::string amplitude = comma == std::string::npos ? std::string() : text.substr(comma + 1);
  if (amplitude.empty()) code.clear();
  setText(Table().id(row, 1), code);
  setText(Table().id(row, 2), amplitude);
}

void CWaveformDlg::onOK() {
  // Nothing typed or picked, every record shown: the records go back as
  // they came, byte for byte (an empty text stays empty, not five empty
  // records). Records beyond the rows are dropped, as the start-up said.
  const bool allShown = ReadingGroups(m_strText, kColumns).size() <= static_cast<size_t>(kRows);
  if (!FieldsTyped() && allShown) {
    endDialog(plat::IDOK);
    return;
  }
  m_strText = Table().Pack(*this, CommaPacking::EachFollowed);
  setTextSilently(kText, m_strText);
  endDialog(plat::IDOK);
}

}  // namespace vemtra::cyliq
