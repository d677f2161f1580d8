#include "programs/field-sounding/Sndrp/sndrp_view.h"

#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/field-sounding/Sndrp/calibration_dlg.h"
#include "programs/field-sounding/Sndrp/sndrp_tables.h"
#include "programs/field-sounding/shared/density_measurement_dlg.h"

namespace vemtra {

using namespace sndrp;

namespace {

constexpr int kSummaryValues = 4;

// One section being cut from the sheet: its lines and its summary, the
// first four non-empty values, each followed by ",".
struct SectionCut {
  std::string text;
  std::string summary;
  int values = 0;
  void add(const std::string& line) {
    text += line;
    if (values >= kSummaryValues) return;
    const std::string v = DecodeXmlValue(GetTextBetween(line, ">", "<"));
    if (v.empty()) return;
    summary += v + ",";
    ++values;
  }
};

}  // namespace

CSndrpView::CSndrpView() : calibration_(kCalibrationFile), measurement_(kMeasurementFile) {}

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
  calibration_.Clear();
  measurement_.Clear();
  ElementNameReader closing;
  FieldSink controls = ControlSink(*this, ClosingTable());
  closing.AddSectionLine("/試験情報",
                         closing.AddState(ClosingTable(), [controls](int field, const std::string& value, bool) {
                           controls(field, value, true);  // the comment is added to what it holds
                         }),
                         0);

  enum { None, Calibration, Measurement, Between, Closing } state = None;
  SectionCut cut;
  auto finish = [&] {
    if (state == Calibration) {
      calibration_.StoreBytes(plat::encodeCp932(cut.text));  // reported; held for OK when not written
      setText(kCalibrationSummary, cut.summary);
    } else if (state == Measurement) {
      measurement_.StoreBytes(plat::encodeCp932(cut.text));
      setText(kMeasurementSummary, cut.summary);
    }
    cut = SectionCut{};
  };
  if (const auto lines = plat::readBinaryLines(g_strDataSheetPath, kMaxSheetLineBytes)) {
    for (const std::string& line : *lines) {
      if (line == "\r\n") continue;
      const std::string name = GetTextBetween(line, "<", ">");
      if (name == "試験情報") {
        finish();
        state = Calibration;
      } else if (name == "測定情報") {
        finish();
        state = Measurement;
      } else if (name == "/試験情報") {
        finish();
        state = Closing;
      }
      if (state == Calibration || state == Measurement) {
        cut.add(line);
        if ((state == Calibration && name == "/較正情報") || (state == Measurement && name == "/測定情報")) {
          finish();
          state = Between;
        }
      } else if (state == Closing) {
        closing.FeedLine(line);
      }
    }
  }
  finish();  // a section the sheet did not end
}

bool CSndrpView::WriteDataSheet() {
  DataSheetWriter writer;
  // The opening line comes with the calibration section; without one the
  // sheet still opens with it.
  if (!calibration_.AddTo(writer)) writer.AddLine(OpenTag("試験情報"));
  measurement_.AddTo(writer);
  const DataSheetTemplateTable& closing = ClosingTable();
  writer.AddTable(closing, [this, &closing](int field) {
    // A comment of several lines is written as one line.
    return ReplaceAll(getText(closing.controlOfField(field)), "\r\n", "");
  });
  return WriteSheet(writer);
}

void CSndrpView::OnButtonCalibration() {
  calibration_.StoreAgain();
  CCalibrationDlg dlg;
  dlg.m_strSummary = getText(1089);
  if (dlg.doModal() == plat::IDOK) {
    calibration_.FileRewritten();
    setText(kCalibrationSummary, dlg.m_strSummary);
    m_bChanged = 1;
  }
}

void CSndrpView::OnButtonMeasurement() {
  measurement_.StoreAgain();
  CDensityMeasurementDlg dlg(MeasurementDialogProfile());
  dlg.m_strSummary = getText(1089);
  if (dlg.doModal() == plat::IDOK) {
    measurement_.FileRewritten();
    setText(kMeasurementSummary, dlg.m_strSummary);
    m_bChanged = 1;
  }
}

}  // namespace vemtra

VEMTRA_REGISTER_PROGRAM(Sndrp, vemtra::sndrp::Strings(), [] { return std::make_unique<vemtra::CSndrpView>(); });
