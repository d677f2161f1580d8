/*
 * Runs a sheet form whose specimen and graph sections are held in scratch section files while the
 * form edits the rest of the sheet. Loading builds a reader with one state per spec reader entry
 * and lets the section files split the sheet, passing the other lines to that reader; each
 * section's summary is then shown. OK writes the spec's pieces in order, each either a table's
 * template range filled from the controls or a whole scratch section. The remembered integers pass
 * between the settings text, this view and the specimen dialog, and the settings are saved again
 * after every OKed specimen dialog.
 */
#include "programs/lab-mechanical/shared/specimen_section_view.h"

#include <cstdlib>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra {

namespace {

// Indexes into the section list, in the order SpecimenSectionFiles returns them: specimens first,
// graphs second.
constexpr size_t kSpecimenSection = 0;
constexpr size_t kGraphSection = 1;

}  // namespace

// Both sections stop before their end line, so that line is not part of the section. The graph
// section starts at a line whose name only contains the start text, not one equal to it.
std::vector<SectionFileSpec> SpecimenSectionFiles(const std::string& specimenEnd, const SectionSummaryRule& summary) {
  SectionBounds specimens{"供試体", specimenEnd};
  specimens.endLineIncluded = false;
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  return {
      {"\\B0000.tmp", specimens, summary},
      {"\\B0001.tmp", graphs, summary},
  };
}

// The count limit is left at 0 and only the byte limit is set, giving the header's rule: the first
// values while the summary stays within ten bytes.
SectionSummaryRule TenByteSummary() {
  SectionSummaryRule summary;
  summary.maxValues = 0;
  summary.maxBytes = 10;
  return summary;
}

// remembered_ starts as spec.remembered zeros, so the vector has a fixed length that settings and
// the dialog only overwrite.
CSpecimenSectionView::CSpecimenSectionView(const SpecimenSectionSpec& spec)
    : spec_(spec), sections_(spec.sections), remembered_(spec.remembered, 0) {}

void CSpecimenSectionView::CreateForm() {
  createControls(spec_.layout());
  for (const auto& [id, items] : spec_.comboItems)
    for (const std::string& item : items) addString(id, item);
  for (int id : spec_.codeNumberCombos) BindCodeNumberCombo(*this, id);
  bind(spec_.specimenButton, plat::Notify::Click, [this] { OnButtonSpecimens(); });
  bind(spec_.graphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up --------------------------------------------------------------------

void CSpecimenSectionView::OnSettingsLoaded() {
  // Value i comes from comma field i+1 of the settings text, because the fields are counted from
  // 1. For example, "1,0,2" gives {1,0,2}. A field that atoi cannot read becomes 0.
  for (size_t i = 0; i < remembered_.size(); ++i) {
    std::string field;
    GetCommaField(field, CurrentRun().g_strSettingsText, static_cast<int>(i) + 1);
    remembered_[i] = std::atoi(field.c_str());
  }
  // Reading the settings clears the changed flag, so start-up itself does not count as an edit.
  m_bChanged = 0;
}

void CSpecimenSectionView::UpdateSettingsText() {
  std::string text;
  // Exactly settingsFields values are written. Positions past the remembered list are written as
  // 0: remembered {1,2} with 3 fields gives "1,2,0".
  for (int i = 0; i < spec_.settingsFields; ++i) {
    if (i > 0) text += ",";
    text += std::to_string(static_cast<size_t>(i) < remembered_.size() ? remembered_[i] : 0);
  }
  CurrentRun().g_strSettingsText = text;
}

void CSpecimenSectionView::BuildTemplateMaps() {
  // Builds the index map of every table a reader state searches.
  for (const SpecimenSheetState& s : spec_.reader) s.table().BuildIndexMap();
}

void CSpecimenSectionView::OnLoadDataSheet() {
  ElementNameReader reader;
  // Each spec reader entry becomes one reader state in spec order. Its section lines switch the
  // reader into that state.
  for (const SpecimenSheetState& s : spec_.reader) {
    const int state = reader.AddState(s.table(), ControlSink(*this, s.table()), s.accumulating);
    for (const std::string& line : s.sectionLines) reader.AddSectionLine(line, state);
  }
  // The sheet split into its scratch sections, the other lines to the
  // reader. The start-up has deleted the scratch files of an earlier run:
  // a section the sheet lacks has no file.
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(spec_.specimenSummary, sections_.Summary(kSpecimenSection));
  setText(spec_.graphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, spec_.comboLists);
}

// ---- OK --------------------------------------------------------------------------------

bool CSpecimenSectionView::WriteDataSheet() {
  DataSheetWriter w;
  // A piece with a section index of 0 or more appends that scratch section whole. Any other piece
  // writes templates first..last of its table, where a last of -1 stands for the table's
  // lastIndex().
  for (const SpecimenSheetPiece& piece : spec_.writer) {
    if (piece.section >= 0) {
      sections_.AddTo(w, static_cast<size_t>(piece.section));
      continue;
    }
    const DataSheetTemplateTable& t = piece.table();
    w.AddTemplates(t, piece.first, piece.last < 0 ? t.lastIndex() : piece.last, ControlValues(*this, t));
  }
  return WriteSheet(w);
}

bool CSpecimenSectionView::SaveProgramLists() { return SaveComboLists(*this, spec_.comboLists); }

// ---- the dialogs -----------------------------------------------------------------------

void CSpecimenSectionView::OnButtonSpecimens() {
  // A reference, so the rewrite check after the dialog looks at the same section the dialog
  // edited.
  ScratchSection& section = sections_[kSpecimenSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  const std::unique_ptr<CSpecimenListDlg> dlg = CreateSpecimenDialog();
  dlg->m_strSampleNo = getText(1089);
  // The dialog's list is rebuilt on each run as decimal strings of remembered_.
  dlg->m_remembered.clear();
  for (int v : remembered_) dlg->m_remembered.push_back(std::to_string(v));
  if (dlg->doModal() != plat::IDOK) return;
  setText(spec_.specimenSummary, dlg->m_strSampleNo);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
  // Only as many values as both lists hold are copied back. If the dialog returns fewer, the later
  // remembered values keep their old numbers. The settings are then written and saved at once, and
  // a failed save is only reported.
  for (size_t i = 0; i < remembered_.size() && i < dlg->m_remembered.size(); ++i)
    remembered_[i] = std::atoi(dlg->m_remembered[i].c_str());
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

void CSpecimenSectionView::OnButtonGraphInfo() {
  // The graph dialog works on the graph section's scratch file, and the form is marked changed
  // only when that dialog reports a change.
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], spec_.graphSummary, spec_.graphProfile(),
                         spec_.graphTitles()))
    m_bChanged = 1;
}

}  // namespace vemtra
