#include "programs/lab-mechanical/shared/specimen_column_view.h"

#include "framework/text/sketch_name.h"

namespace vemtra {

namespace {

// The graph section's summary is its first values, each followed by a
// blank, while it is at most five bytes long.
std::vector<SectionFileSpec> graphSection(const SpecimenColumnSpec& spec) {
  SectionSummaryRule summary;
  summary.maxValues = 0;
  summary.maxBytes = 5;
  summary.emptyValues = spec.graphSummaryEmptyValues;
  // Built, not assigned from a literal: GCC 12 warns falsely (-Wrestrict)
  // on that assignment in the sanitizer build.
  summary.separator = std::string(1, ' ');
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  return {{"\\B0000.tmp", graphs, summary}};
}

}  // namespace

CSpecimenColumnView::CSpecimenColumnView(const SpecimenColumnSpec& spec)
    : spec_(spec), grid_(*this, spec.grid()), sections_(graphSection(spec)) {
  SetFormGrid(&grid_);
  if (spec.sketchProposal > 0)
    computed_.Declare(
        ComputedValue::OfField(spec.sketchProposal, {computed::Control(spec.specimenNo)},
                               [no = spec.specimenNo](const ComputedRecord& r) { return SketchFileName(r.Text(no)); })
            .Preview());
}

void CSpecimenColumnView::CreateForm() {
  createControls(spec_.layout());
  for (const auto& [id, items] : spec_.comboItems)
    for (const std::string& item : items) addString(id, item);
  using plat::Notify;
  bind(spec_.specimenNo, Notify::KillFocus, [this] { OnKillFocusSpecimenNo(); });
  bind(spec_.graphButton, Notify::Click, [this] { OnButtonGraphInfo(); });
}

void CSpecimenColumnView::LoadSheet(ElementNameReader& reader) {
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(spec_.graphSummary, sections_.Summary(kGraphSection));
}

void CSpecimenColumnView::FinishLoad(const GridRecords& specimens) {
  grid_.StartUp(specimens);
  FillComboLists(*this, spec_.comboLists);
}

bool CSpecimenColumnView::SaveProgramLists() { return SaveComboLists(*this, spec_.comboLists); }

void CSpecimenColumnView::OnKillFocusSpecimenNo() {
  const std::string number = getText(spec_.specimenNo);
  ProposeSketchFileName(number);  // the name itself is the preview's
  // A number told (4011) goes into no specimen.
  if (IsBadSketchNumber(number)) grid_.RefuseFieldText(spec_.specimenNo);
  grid_.OnKillFocusField(spec_.specimenNo);
}

void CSpecimenColumnView::OnButtonGraphInfo() {
  if (RunGraphInfoDialog(*this, graphs(), spec_.graphSummary, spec_.graphProfile(), spec_.graphTitles()))
    m_bChanged = 1;
}

}  // namespace vemtra
