/*
 * A dialog for up to six grading classes of six values each, shown as one column of edits per
 * class. It takes and returns the classes as one comma-separated list in m_strList. onInitDialog
 * spreads the list over the edits class by class and numbers the classes when no field starts like
 * a number. It also notes the given list through given_. onOK packs the edits back in the same
 * order and lets given_ decide what goes back.
 */
#include "programs/lab-mechanical/Trxcs/grading_class_dlg.h"

#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/readings/readings_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"

namespace vemtra {

namespace {

constexpr int kClasses = 6;
constexpr int kValues = 6;
constexpr int kNumberButton = 1000;
constexpr int kListId = 1107;
// The edits class by class: j, largest and smallest grain size, wn, fn, mn.
constexpr int kEdits[kClasses][kValues] = {
    {1002, 1003, 1006, 1005, 1007, 1008}, {1009, 1010, 1011, 1012, 1013, 1014},
    {1015, 1016, 1017, 1018, 1019, 1020}, {1021, 1022, 1023, 1024, 1025, 1026},
    {1027, 1028, 1029, 1030, 1031, 1032}, {1033, 1034, 1035, 1036, 1037, 1038},
};
const char* const kRowLabels[kValues] = {"粒度階の数 j", "最大粒径", "最小粒径", "含水比 wn", "指定構成％ fn", "推定質量 mn"};

}  // namespace

// Rounds up to whole classes: 13 fields give (13 + 5) / 6 = 3 classes.
int GradingClassCount(const std::string& list) {
  return static_cast<int>((SplitCommaFields(list).size() + kValues - 1) / kValues);
}

void CGradingClassDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = "Trxcs > 粒度階";
  plat::Layout out;
  const int m = 10, labelW = 104, cell = 70, gap = 4, row = 26;
  for (int c = 0; c < kClasses; ++c)
    out.push_back({ControlKind::Static, -1, "粒度階 " + std::to_string(c + 1), m + labelW + c * (cell + gap), m + 3,
                   cell, 17});
  for (int v = 0; v < kValues; ++v) {
    const int y = m + 24 + v * row;
    out.push_back({ControlKind::Static, -1, kRowLabels[v], m, y + 3, labelW - 4, 17});
  }
  // Class by class, so that Tab runs down a class.
  for (int c = 0; c < kClasses; ++c)
    for (int v = 0; v < kValues; ++v)
      out.push_back({ControlKind::Edit, kEdits[c][v], "", m + labelW + c * (cell + gap), m + 24 + v * row, cell, 21});
  // With these sizes the width is 10 + 104 + 6 * 74 + 10 = 568, and the button row sits at y = 10
  // + 24 + 156 + 10 = 200. OK is then at 390, Cancel at 478, and the dialog is 237 high.
  const int width = m + labelW + kClasses * (cell + gap) + m;
  const int y = m + 24 + kValues * row + 10;
  out.push_back({ControlKind::Button, kNumberButton, "j =1～6", m, y, 80, 25});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - m - 2 * 80 - 8, y, 80, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - m - 80, y, 80, 25});
  // A hidden edit that receives the packed list on OK.
  out.push_back({ControlKind::Edit, kListId, "", m, y, 10, 21, st::Hidden});
  rect = {0, 0, width, y + 25 + 12};
  createControls(out);
  bind(kNumberButton, plat::Notify::Click, [this] { NumberClasses(); });
}

bool CGradingClassDlg::onInitDialog() {
  bool anyNumber = false;
  const std::vector<std::string> fields = SplitCommaFields(m_strList);
  // Field k goes to class k / 6 and value k % 6. Field 7 is class 1, value 1, the largest grain
  // size of the second class. Fields past the 36th are not shown.
  for (size_t k = 0; k < fields.size() && k < static_cast<size_t>(kClasses * kValues); ++k) {
    setText(kEdits[k / kValues][k % kValues], fields[k]);
    if (StartsLikeNumber(fields[k])) anyNumber = true;
  }
  // When no field looks numeric, as with an empty list, the classes are numbered 1 to 6.
  if (!anyNumber) NumberClasses();
  // Classes beyond the sixth have no column here: the OK of this dialog
  // would drop them.
  const int classes = GradingClassCount(m_strList);
  if (classes > kClasses) ReportRecordsNotShown(classes, kClasses);
  NoteFieldsFilled();
  // The third argument records whether every given class was shown.
  given_.Note(m_strList, PackedList(), classes <= kClasses);
  return true;
}

void CGradingClassDlg::NumberClasses() {
  for (int c = 0; c < kClasses; ++c) setText(kEdits[c][0], std::to_string(c + 1));
}

// Reads the edits class by class, in the same order onInitDialog filled them, so every field keeps
// its position in the list.
std::string CGradingClassDlg::PackedList() const {
  std::vector<std::string> values;
  for (const auto& cls : kEdits)
    for (int id : cls) values.push_back(getText(id));
  return JoinCommaFields(values);
}

void CGradingClassDlg::onOK() {
  // The classes as the dialog showed them (numbered where none were) go
  // back as they came.
  const std::string list = given_.HandBack(PackedList());
  setText(kListId, list);
  m_strList = list;
  endDialog(plat::IDOK);
}

bool CGradingClassDlg::preTranslateKey(const plat::KeyEvent& key) {
  // What Enter does follows the run's Enter key setting.
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

}  // namespace vemtra
