/*
 * Edits one specimen section: a row-records grid of specimens, loaded from a scratch sheet file,
 * with each row's measurement list edited in a nested CMeasurementDlg. onInitDialog reads and
 * parses the file, starts the grid and gives shown_ the section as it starts. On OK, any cell edit
 * ends first, then the section is written back through SectionWriter and shown_.Write, and its
 * summary is handed out in m_strSummary. The autoIncrement reference is passed on to each
 * measurement dialog, so its check carries over from one opening to the next.
 */
#include "programs/lab-physical/Wrtnt/specimen_dlg.h"

#include <algorithm>

#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Wrtnt/measurement_dlg.h"
#include "programs/lab-physical/Wrtnt/specimen_section.h"

namespace vemtra::wrtnt {

namespace {

constexpr int kAddId = 1071;
constexpr int kOverwriteId = 1072;
constexpr int kDeleteId = 1073;

// A caption's width in the dialog font: full-width characters about 13
// pixels, half-width ones 7.
int captionWidth(const std::string& text) {
  int w = 0;
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The byte count comes from the UTF-8 lead byte: below 0x80 one, below 0xE0 two, below 0xF0
    // three, else four. Every multi-byte character counts 13. For example, "供試体No" is 3×13 + 2×7 =
    // 53.
    const size_t len = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    w += len == 1 ? 7 : 13;
    i += len;
  }
  return w;
}

GridProfile specimenProfile(const SpecimenMethod& method) {
  GridProfile p;
  p.shape = GridShape::RowRecords;
  p.records = kSpecimenRows;
  p.fields = kSpecimenFields;
  p.columns = method.columns;
  // Any entry makes a record; the specimen number is its key, as text.
  p.keyKind = KeyKind::Text;
  p.keyField = 1;
  p.keyLabel = "供試体No";
  p.duplicateQuestion = 4002;
  p.addButton = kAddId;
  p.overwriteButton = kOverwriteId;
  p.deleteButton = kDeleteId;
  p.firstField = kSpecimenNo;
  p.dblClickNeedsEditKind = true;
  // Leaving the specimen number disables the add button while a row is current.
  p.addToggleField = kSpecimenNo;
  return p;
}

}  // namespace

CSpecimenDlg::CSpecimenDlg(const SpecimenMethod& method, std::string scratchPath, int& autoIncrement)
    : plat::Dialog(method.resourceId), method_(method), path_(std::move(scratchPath)), autoIncrement_(autoIncrement),
      grid_(*this, specimenProfile(method)) {
  bind(kMeasurementButton, plat::Notify::Click, [this] { OnButtonMeasurements(); });
}

void CSpecimenDlg::create() {
  using plat::ControlKind;
  namespace st = plat::style;
  caption = method_.caption;
  int listWidth = 22;
  for (const GridColumnDef& c : method_.columns) listWidth += c.width;
  // The list's height is a 22-pixel header, 17 per specimen row and 6 of margin.
  const int width = listWidth + 24, listHeight = 22 + kSpecimenRows * 17 + 6;
  const GridProfile& p = grid_.profile();
  plat::Layout out = {
      {ControlKind::GroupBox, p.frameId, "", 6, 6, width - 12, listHeight + 8, st::Hidden},
      {ControlKind::ListView, p.listId, "", 12, 10, listWidth, listHeight},
      {ControlKind::Edit, p.editorId, "", 12, 10, 50, 17, st::Hidden},
      {ControlKind::Edit, kSpecimenSummary, "", 12, 10, 40, 21, st::Hidden},
  };
  // The specimen's own fields: the number, then each frame's entries, the
  // caption above its entry, each as wide as its caption.
  int y = 10 + listHeight + 12;
  int x = 12;
  std::string group;
  int groupLeft = 0;
  // Draws the frame of the open group from its left edge to the current x. It does nothing before
  // the first group, and it runs again after the loop so that the last group gets its frame.
  auto closeGroup = [&] {
    if (!group.empty()) out.push_back({ControlKind::GroupBox, -1, group, groupLeft, y - 4, x - groupLeft + 2, 62});
  };
  for (const EntryCaption& c : method_.captions) {
    if (c.group != group) {
      closeGroup();
      group = c.group;
      // Each new group starts 10 pixels further right, and its frame begins 6 pixels left of its
      // first entry.
      x += 10;
      groupLeft = x - 6;
    }
    // A cell is at least 84 wide; a 53-pixel caption gives 63, so 84 is used.
    const int cell = std::max(84, captionWidth(c.text) + 10);
    out.push_back({ControlKind::Static, -1, c.text, x, y + 14, cell - 6, 17});
    out.push_back({ControlKind::Edit, c.controlId, "", x, y + 34, 72, 21});
    x += cell;
  }
  closeGroup();
  y += 70;
  out.push_back({ControlKind::GroupBox, -1, "【測定段階毎】", 8, y, width - 16, 52});
  out.push_back({ControlKind::Button, kMeasurementButton, "測定データ", 18, y + 18, 88, 25});
  out.push_back(
      {ControlKind::Edit, kMeasurementList, "", 112, y + 20, width - 112 - 18, 21, st::ReadOnly | st::Preview});
  y += 62;
  out.push_back({ControlKind::Button, kAddId, "追加↑", 12, y, 64, 25});
  out.push_back({ControlKind::Button, kOverwriteId, "上書き↑", 84, y, 72, 25});
  out.push_back({ControlKind::Button, kDeleteId, "削除", 164, y, 56, 25});
  out.push_back({ControlKind::Button, plat::IDOK, "OK", width - 172, y, 76, 25, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", width - 88, y, 76, 25});
  rect = {0, 0, width, y + 25 + 16};
  createControls(out);
}

bool CSpecimenDlg::onInitDialog() {
  // A missing file starts an empty grid.
  const SheetFileLines read = ReadSheetLines(path_);
  // With no file, an empty line list is parsed, which yields no rows.
  const SpecimenSectionRead section = ParseSpecimenSection(read ? *read : std::vector<std::string>(), method_);
  // Stages beyond the kStagesKept a specimen can hold are reported, not shown.
  if (section.mostStages > kStagesKept) ReportRecordsNotShown(section.mostStages, kStagesKept);
  GridRecords records(section.rows.begin(), section.rows.end());
  grid_.StartUp(records);
  std::string summary;
  // The summary built here is not used; only the writer and the path go to shown_.
  shown_.Note(SectionWriter(summary), path_);
  return true;
}

DataSheetWriter CSpecimenDlg::SectionWriter(std::string& summary) const {
  std::vector<std::vector<std::string>> rows;
  // Rows run from 1 to the last used row, so empty rows between used ones are passed on too, each
  // with all kSpecimenFields fields.
  for (int r = 1; r <= grid_.GetLastUsedRow(); ++r) {
    std::vector<std::string> row;
    for (int f = 1; f <= kSpecimenFields; ++f) row.push_back(grid_.Field(r, f));
    rows.push_back(std::move(row));
  }
  DataSheetWriter writer;
  summary = AddSpecimenSection(writer, rows, method_);
  return writer;
}

bool CSpecimenDlg::WriteSection() {
  std::string summary;
  // A section that cannot be written is reported; the dialog stays open.
  if (!shown_.Write(SectionWriter(summary), path_)) return false;
  // The summary goes into the hidden kSpecimenSummary edit, which onOK reads back.
  setTextSilently(kSpecimenSummary, summary);
  return true;
}

void CSpecimenDlg::onOK() {
  if (!grid_.OnOK()) return;  // a cell was being edited: only the editing ends
  if (!WriteSection()) return;
  m_strSummary = getText(kSpecimenSummary);
  endDialog(plat::IDOK);
}

void CSpecimenDlg::onCancel() {
  // Whether the grid lets the dialog close is taken first; the changed flag is cleared whatever
  // the answer.
  const bool close = grid_.OnCancel();
  grid_.state().changed = 0;  // a second Cancel closes without asking
  if (close) endDialog(plat::IDCANCEL);
}

void CSpecimenDlg::OnButtonMeasurements() {
  CMeasurementDlg dlg(method_, autoIncrement_);
  dlg.m_strSpecimenNo = getText(kSpecimenNo);
  dlg.m_strMeasurements = getText(kMeasurementList);
  // Cancel in the measurement dialog leaves the row's list as it was.
  if (dlg.doModal() != plat::IDOK) return;
  grid_.TakeDialogText(kMeasurementList, dlg.m_strMeasurements);
}

}  // namespace vemtra::wrtnt
