/*
 * Edits one measuring point in a dialog. On opening it reads the point's scratch file into the
 * point fields and the 12 by 6 penetration matrix, then notes the section as shown. On OK it
 * rebuilds the section from the controls and writes the file only when it differs from what was
 * shown. It then returns a short summary for the form. The copy and mean buttons hand the matrix
 * to the shared penetration helpers.
 */
#include "programs/lab-mechanical/Cbrfd/measurement_dlg.h"

#include <algorithm>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_file_lines.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/folders/folders.h"
#include "framework/grid/list_grid.h"
#include "framework/keys/enter_key.h"
#include "framework/settings/settings_store.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Cbrfd/point_section.h"
#include "programs/lab-mechanical/shared/penetration_readings.h"

namespace vemtra {

namespace {

// The summary takes no further text once more than this many bytes have been taken.
constexpr size_t kSummaryBytes = 12;

using plat::ControlKind;
namespace st = plat::style;

}  // namespace

// The cell ids are listed row by row, six to a line, for 12 rows. They do not run in order (1079
// opens row 5, 1080 sits in row 12), so a cell's place comes from this list alone.
const EditMatrix& CMeasurementDlg::Table() {
  static const EditMatrix table(kPenetrationRows, kPenetrationColumns,
                                {1002, 1003, 1005, 1006, 1007, 1010,  //
                                 1011, 1012, 1013, 1014, 1015, 1000,  //
                                 1001, 1004, 1008, 1009, 1016, 1017,  //
                                 1018, 1019, 1022, 1023, 1024, 1025,  //
                                 1079, 1027, 1028, 1029, 1030, 1031,  //
                                 1032, 1033, 1034, 1035, 1036, 1037,  //
                                 1038, 1039, 1040, 1041, 1042, 1043,  //
                                 1044, 1045, 1046, 1047, 1048, 1049,  //
                                 1050, 1051, 1052, 1053, 1054, 1055,  //
                                 1056, 1057, 1058, 1059, 1060, 1061,  //
                                 1062, 1063, 1069, 1070, 1071, 1072,  //
                                 1073, 1074, 1075, 1080, 1076, 1077});
  return table;
}

// The six row fields carry control id 0 because their values come from the matrix cells, not from
// a bound control.
DataSheetTemplateTable& CMeasurementDlg::SectionTable() {
  static DataSheetTemplateTable table({
      Open("測定"),
      Field("測点No", kPointName),
      Open("貫入試験"),  // one row
      Field("読み1", 0),
      Field("読み2", 0),
      Field("貫入量読みの平均値", 0),
      Field("荷重計の読み", 0),
      Field("貫入試験_荷重強さ", 0),
      Field("貫入試験_荷重", 0),
      Close("貫入試験"),
      Field("貫入量2.5mmにおけるCBR", kCbr25),
      Field("貫入量5.0mmにおけるCBR", kCbr50),
      Field("CBR", kCbr),
      Field("試験箇所の含水比", kWaterContent),
      Close("測定"),
  });
  return table;
}

// Any number other than 2, such as 3, gives the first point's file.
std::string CMeasurementDlg::ScratchFileName(int pointNo) { return pointNo == 2 ? "\\A0002.tmp" : "\\A0001.tmp"; }

void CMeasurementDlg::create() {
  caption = "Cbrfd > 測定";
  plat::Layout out;
  const int x = 16;
  out.push_back({ControlKind::Static, -1, "測定", x, 15, 40, 17});
  out.push_back({ControlKind::Edit, kPointNoBox, "", x + 40, 12, 30, 21, st::ReadOnly | st::NoTabStop});
  out.push_back({ControlKind::Static, -1, "測点No", x + 90, 15, 50, 17});
  out.push_back({ControlKind::Edit, kPointName, "", x + 142, 12, 120, 21});
  int y = AddPenetrationTable(out, Table(), x, 44, false);
  y += 6;
  out.push_back({ControlKind::Button, kCopyButton, "→　コピー", PenetrationColumnX(x, 1), y,
                 2 * kPenetrationCellWidth, 25});
  out.push_back({ControlKind::Button, kMeanButton, "計算", PenetrationColumnX(x, 3), y, kPenetrationCellWidth, 25});
  // The point's results on the right.
  const int rx = PenetrationColumnX(x, 7) + 16;
  int ry = 100;
  const std::pair<int, const char*> results[4] = {
      {kCbr25, "貫入量2.5mm"}, {kCbr50, "貫入量5.0mm"}, {kCbr, "CBR"}, {kWaterContent, "含水比"}};
  for (const auto& [id, text] : results) {
    out.push_back({ControlKind::Static, -1, text, rx, ry + 3, 90, 17});
    out.push_back({ControlKind::Edit, id, "", rx + 92, ry, 80, 21});
    ry += 30;
  }
  out.push_back({ControlKind::Edit, kSummary, "", rx, ry + 10, 8, 8, st::ReadOnly | st::NoTabStop});
  y += 40;
  const int right = rx + 180;
  out.push_back({ControlKind::Button, plat::IDOK, "OK", right - 180, y, 84, 26, st::DefaultButton});
  out.push_back({ControlKind::Button, plat::IDCANCEL, "ｷｬﾝｾﾙ", right - 88, y, 84, 26});
  rect = {0, 0, right + 12, y + 40};
  createControls(out);
  bind(kCopyButton, plat::Notify::Click, [this] { OnButtonCopyReadings(); });
  bind(kMeanButton, plat::Notify::Click, [this] { OnButtonComputeMeans(); });
}

// ---- opening ---------------------------------------------------------------------

// The point's values into the boxes; each row read fills all six cells of
// its row, a value whose line the row lacks as an empty cell. The rows the
// file does not hold keep the step texts.
void CMeasurementDlg::ReadSection(const std::string& path) {
  // A file that cannot be read leaves the step texts and empty fields.
  const SheetFileLines lines = ReadSheetLines(path);
  if (!lines) return;
  const CbrPointSection point = ReadCbrPointSection(*lines);
  const FieldSink toControl = ControlSink(*this, SectionTable());
  for (const auto& [k, value] : point.fields) toControl(k, value, false);
  const EditMatrix& table = Table();
  const int rows = static_cast<int>(point.rows.size());
  for (int r = 1; r <= std::min(rows, table.rows()); ++r)
    for (int c = 1; c <= table.columns(); ++c)
      setText(table.id(r, c), point.rows[static_cast<size_t>(r - 1)].values[static_cast<size_t>(c - 1)]);
  // Rows beyond the table's twelve: OK writes the twelve.
  if (rows > table.rows()) ReportRecordsNotShown(rows, table.rows());
}

bool CMeasurementDlg::onInitDialog() {
  // An invalid number is reported, but the dialog still opens, on the first point's file.
  if (m_nPointNo != 1 && m_nPointNo != 2) plat::messageBoxText("error");
  path_ = CurrentRun().g_strWorkFolder + ScratchFileName(m_nPointNo);
  // The step texts go in first so that any stored rows overwrite them.
  ShowPenetrationSteps(*this, Table());
  ReadSection(path_);
  setTextSilently(kPointNoBox, std::to_string(m_nPointNo));
  NoteFieldsFilled();
  // Noted after reading and filling, so a dialog OKed without edits compares equal and its file
  // stays untouched.
  shown_.Note(SectionWriter(), path_);
  return true;
}

// ---- buttons ----------------------------------------------------------------------

void CMeasurementDlg::OnButtonCopyReadings() { CopyFirstReadings(*this, Table()); }

void CMeasurementDlg::OnButtonComputeMeans() { ComputeReadingMeans(*this, Table()); }

bool CMeasurementDlg::preTranslateKey(const plat::KeyEvent& key) {
  return HandleFormEnterKey(*this, key, CurrentRun().g_nEnterKeyAction);
}

// ---- OK ------------------------------------------------------------------------------

std::string CMeasurementDlg::BuildSummary() const {
  // Bytes are counted in CP932, and the limit is checked before each text is taken, so the last
  // text may pass it. Example: "No.1" (4), "0.5" (3) and "10.25" (5) reach 12, which is not over
  // 12, so "1.0" is still taken (15) and the next stops it: "No.1,0.5,10.25,1.0,".
  std::string summary;
  size_t taken = 0;  // bytes of the texts taken, commas not counted
  std::vector<std::string> texts{getText(kPointName)};
  for (const std::string& v : Table().Values(*this)) texts.push_back(v);
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    if (taken > kSummaryBytes) break;
    summary += text + ",";
    taken += plat::encodeCp932(text).size();
  }
  return summary;
}

DataSheetWriter CMeasurementDlg::SectionWriter() const {
  const DataSheetTemplateTable& t = SectionTable();
  const EditMatrix& table = Table();
  const FieldValues controls = ControlValues(*this, t);
  CbrPointSection point;
  // Every field number from 1 is filled; the row fields among them are replaced by the matrix when
  // the section is written.
  for (int k = 1; k <= t.fieldCount(); ++k) point.fields[k] = controls(k);
  // All twelve rows are written, empty ones included, which keeps the rows' count fixed.
  for (int r = 1; r <= table.rows(); ++r) {
    CbrPenetrationRow& row = point.rows.emplace_back();
    for (int c = 1; c <= table.columns(); ++c) row.values[static_cast<size_t>(c - 1)] = getText(table.id(r, c));
  }
  DataSheetWriter writer;
  AddCbrPointSection(writer, point);
  return writer;
}

void CMeasurementDlg::onOK() {
  const DataSheetWriter writer = SectionWriter();
  // The point as the dialog showed it leaves its file as it was found.
  if (!shown_.Unchanged(writer, path_)) {
    // Only the first overlong value is reported, and nothing is written while one remains.
    if (!writer.overlongLines().empty()) {
      const auto& line = writer.overlongLines().front();
      ReportOverlongValue(line.ElementName(), line.excessBytes);
      return;
    }
    // A point file that cannot be written is told; the dialog stays open
    // with every value, so nothing is lost.
    if (!plat::writeFileBytesAtomic(path_, writer.bytes(), plat::Durability::Transient)) {
      plat::messageBox(4005);
      return;
    }
  }
  // The summary is rebuilt even when the file was left as it was, so the form always gets the
  // dialog's current values.
  const std::string summary = BuildSummary();
  setTextSilently(kSummary, summary);
  m_strSummary = summary;
  endDialog(plat::IDOK);
}

}  // namespace vemtra
