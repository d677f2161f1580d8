#include "programs/field-sounding/shared/density_form_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"

namespace vemtra {

namespace {
constexpr size_t kSummaryBytes = 12;
}

void HoleSummaryBuilder::AddLine(const std::string& line) {
  if (bytes_ > kSummaryBytes) return;
  const std::string value = DecodeXmlValue(GetTextBetween(line, ">", "<"));
  if (value.empty()) return;
  text_ += value + ",";
  bytes_ += plat::encodeCp932(value).size();
}

CDensityFormView::CDensityFormView(DensityFormSpec spec)
    : spec_(std::move(spec)), holes_(spec_.dialog->scratchFile) {}

void CDensityFormView::CreateForm() {
  createControls(spec_.layout);
  for (const auto& [id, items] : spec_.comboItems)
    for (const auto& item : items) addString(id, item);
  bind(spec_.measurementButton, plat::Notify::Click, [this] { OnButtonMeasurementData(); });
}

void CDensityFormView::BuildTemplateMaps() {
  spec_.generalTable->BuildIndexMap();
  spec_.averageTable->BuildIndexMap();
}

// The general table is read from "<試験情報>" on; the lines from the first
// "<測定>" go to the scratch file until "<平均値>" (or, in a sheet without
// averages, "</試験情報>"), which starts the averages table and the comment.
void CDensityFormView::OnLoadDataSheet() {
  holes_.Clear();
  ElementNameReader reader;
  const DataSheetTemplateTable& averages = *spec_.averageTable;
  const int general = reader.AddState(*spec_.generalTable, ControlSink(*this, *spec_.generalTable));
  FieldSink controls = ControlSink(*this, averages);
  const int trailer = reader.AddState(averages, [this, controls, &averages](int field, const std::string& v, bool) {
    // The comment is added to what the control holds.
    controls(field, v, averages.controlOfField(field) == spec_.commentId);
  });
  reader.AddSectionLine("試験情報", general, 0);
  reader.AddSectionLine("平均値", trailer, 0);
  reader.AddSectionLine("/試験情報", trailer, 0);

  HoleSummaryBuilder summary;
  std::string section;
  bool sawHoles = false, inHoles = false;
  if (const auto lines = plat::readBinaryLines(g_strDataSheetPath, kMaxSheetLineBytes)) {
    for (const std::string& line : *lines) {
      if (line == "\r\n") continue;
      const std::string name = GetTextBetween(line, "<", ">");
      if (inHoles && (name == "平均値" || name == "/試験情報")) {
        inHoles = false;
        reader.FeedLine(line);
        continue;
      }
      if (name == "測定") inHoles = sawHoles = true;
      if (inHoles) {
        section += line;
        summary.AddLine(line);
        continue;
      }
      // "</試験情報>" starts the trailer only where it ends the holes.
      if (name != "/試験情報") reader.FeedLine(line);
    }
  }
  if (sawHoles) holes_.StoreBytes(plat::encodeCp932(section));  // reported; held for OK when not written
  setText(spec_.summaryId, summary.text());

  // The soil names, after any first items of the program's own.
  for (const auto& item : spec_.soilFirstItems) addString(spec_.soilCombo, item);
  FillSoilNameCombo(*this, g_strSoilMasterPath, spec_.soilCombo);
}

bool CDensityFormView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(*spec_.generalTable, ControlValues(*this, *spec_.generalTable));
  holes_.AddTo(writer);
  writer.AddTable(*spec_.averageTable, ControlValues(*this, *spec_.averageTable));
  return WriteSheet(writer);
}

void CDensityFormView::OnButtonMeasurementData() {
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  holes_.StoreAgain();
  CDensityMeasurementDlg dlg(*spec_.dialog);
  if (dlg.doModal() == plat::IDOK) {
    holes_.FileRewritten();
    setText(spec_.summaryId, dlg.m_strSummary);
    m_bChanged = 1;
  }
}

}  // namespace vemtra
