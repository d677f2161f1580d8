#include "programs/field-sounding/Sndrp/sndrp_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/text/text_helpers.h"
#include "programs/field-sounding/Sndrp/calibration_dlg.h"
#include "programs/field-sounding/Sndrp/sndrp_tables.h"
#include "programs/field-sounding/shared/density_measurement_dlg.h"

namespace vemtra {

using namespace sndrp;

namespace {

// Each section with the summary of its first four non-empty values; the
// opening line comes with the calibration section, and the join writes it
// where the sheet had none.
std::vector<SectionFileSpec> sections() {
  return {
      {kCalibrationFile, {"試験情報", "/較正情報"}, {}, OpenTag("試験情報")},
      {kMeasurementFile, {"測定情報", "/測定情報"}},
  };
}

}  // namespace

CSndrpView::CSndrpView() : sections_(sections()) {}

int CSndrpView::OkButtonId() const { return kOk; }
int CSndrpView::CancelButtonId() const { return kCancel; }

void CSndrpView::CreateForm() {
  createControls(FormLayout());
  bind(kCalibrationButton, plat::Notify::Click, [this] { OnButtonCalibration(); });
  bind(kMeasurementButton, plat::Notify::Click, [this] { OnButtonMeasurement(); });
}

void CSndrpView::BuildTemplateMaps() { ClosingTable().BuildIndexMap(); }

// "<試験情報>" .. "</較正情報>" goes to the calibration file, "<測定情報>" ..
// "</測定情報>" to the measurement file; lines after a section's end line
// belong to neither. From "</試験情報>" on the comment is looked for.
void CSndrpView::OnLoadDataSheet() {
  ElementNameReader closing;
  FieldSink controls = ControlSink(*this, ClosingTable());
  closing.AddSectionLine("/試験情報",
                         closing.AddState(ClosingTable(), [controls](int field, const std::string& value, bool) {
                           controls(field, value, true);  // the comment is added to what it holds
                         }),
                         0);
  // Reported and held for OK where a file cannot be written.
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, closing);
  setText(kCalibrationSummary, sections_.Summary(0));
  setText(kMeasurementSummary, sections_.Summary(1));
}

bool CSndrpView::WriteDataSheet() {
  DataSheetWriter writer;
  sections_.AddAllTo(writer);
  const DataSheetTemplateTable& closing = ClosingTable();
  writer.AddTable(closing, [this, &closing](int field) {
    // A comment of several lines is written as one line.
    return ReplaceAll(getText(closing.controlOfField(field)), "\r\n", "");
  });
  return WriteSheet(writer);
}

void CSndrpView::OnButtonCalibration() {
  sections_[0].StoreAgain();
  CCalibrationDlg dlg;
  dlg.m_strSummary = getText(1089);
  if (dlg.doModal() == plat::IDOK) {
    // The summary of the section the dialog left (none where it was only
    // looked at on a sheet without it).
    if (sections_[0].Present()) setText(kCalibrationSummary, dlg.m_strSummary);
    if (sections_[0].FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
  }
}

void CSndrpView::OnButtonMeasurement() {
  sections_[1].StoreAgain();
  CDensityMeasurementDlg dlg(MeasurementDialogProfile());
  dlg.m_strSummary = getText(1089);
  if (dlg.doModal() == plat::IDOK) {
    if (sections_[1].Present()) setText(kMeasurementSummary, dlg.m_strSummary);
    if (sections_[1].FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
  }
}

}  // namespace vemtra
