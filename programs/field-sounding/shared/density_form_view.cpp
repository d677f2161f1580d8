#include "programs/field-sounding/shared/density_form_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/folders/folders.h"
#include "framework/view/blocks_beyond_table.h"

namespace vemtra {

namespace {

// From the first "<測定>" to "<平均値>", or to "</試験情報>" in a sheet without
// averages; the summary takes values while those taken total at most 12
// bytes.
SectionFileSpec holesSection(const std::string& fileName) {
  SectionFileSpec spec{fileName, {"測定", "平均値"}};
  spec.bounds.endLineIncluded = false;
  spec.bounds.fallbackEndNames = {"/試験情報"};
  spec.summary = {0, 12, ",", true};
  return spec;
}

}  // namespace

CDensityFormView::CDensityFormView(DensityFormSpec spec)
    : spec_(std::move(spec)), holes_({holesSection(spec_.dialog->scratchFile)}) {}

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
  // The holes go to their scratch file (reported and held for OK when it
  // cannot be written); the other lines fill the form.
  holes_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(spec_.summaryId, holes_.Summary(0));
  TellBlocksBeyondTables({spec_.generalTable, spec_.averageTable});

  // The soil names, after any first items of the program's own.
  for (const auto& item : spec_.soilFirstItems) addString(spec_.soilCombo, item);
  FillSoilNameCombo(*this, CurrentRun().g_strSoilMasterPath, spec_.soilCombo);
}

bool CDensityFormView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(*spec_.generalTable, ControlValues(*this, *spec_.generalTable));
  holes_.AddAllTo(writer);
  writer.AddTable(*spec_.averageTable, ControlValues(*this, *spec_.averageTable));
  return WriteSheet(writer);
}

void CDensityFormView::OnButtonMeasurementData() {
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  holes_[0].StoreAgain();
  CDensityMeasurementDlg dlg(*spec_.dialog);
  if (dlg.doModal() == plat::IDOK) {
    // The summary of the section the dialog left (none where it was only
    // looked at on a sheet without it).
    if (holes_[0].Present()) setText(spec_.summaryId, dlg.m_strSummary);
    if (holes_[0].FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
  }
}

}  // namespace vemtra
