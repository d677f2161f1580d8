#include "programs/field-groundwater/Smpec/smpec_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/grid/list_grid.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "programs/field-groundwater/Smpec/smpec_tables.h"

namespace vemtra {

namespace {

std::vector<SectionFileSpec> sectionFiles() {
  // Each section runs from its first row to the next section, or to the
  // end of the test information, which stays with the form's lines. The
  // preview takes values while they come to at most 12 bytes.
  SectionSummaryRule preview;
  preview.maxValues = 0;
  preview.maxBytes = 12;
  preview.maxBytesOfValues = true;
  std::vector<SectionFileSpec> specs;
  const char* starts[] = {"試料採取記録", "孔壁保護", "サンプリング位置", "記事情報"};
  for (size_t i = 0; i < smpec::kSections; ++i) {
    SectionFileSpec s;
    s.fileName = smpec::Sections()[i].dialog.fileName;
    s.bounds.startName = starts[i];
    s.bounds.endName = "/試験情報";
    s.bounds.endLineIncluded = false;
    // The block's closing line belongs to the last section only; where
    // that is missing, the join writes the line again (below).
    if (i + 1 < smpec::kSections) s.bounds.fallbackEndNames = {"/試料採取記録"};
    s.summary = preview;
    specs.push_back(s);
  }
  // The block's opening and closing lines travel with the first and last
  // sections: where such a section is missing but others are there, the
  // join writes the line itself, so that the block stays balanced.
  specs.front().replacementLine = "<試料採取記録>";
  specs.front().replaceOnlyBesideOthers = true;
  specs.back().replacementLine = "</試料採取記録>";
  specs.back().replaceOnlyBesideOthers = true;
  return specs;
}

}  // namespace

CSmpecView::CSmpecView() : CSamplingRecordView(smpec::Spec()), sections_(sectionFiles()) {}

void CSmpecView::CreateForm() {
  CSamplingRecordView::CreateForm();
  for (size_t i = 0; i < smpec::kSections; ++i)
    bind(smpec::Sections()[i].button, plat::Notify::Click, [this, i] { OnButtonSection(i); });
  // A pick in these two combos moves on to the next field.
  for (int id : {1029, 1033}) BindSelChangeFocusNext(*this, id, nextTabStop(id));
}

void CSmpecView::OnSettingsLoaded() {
  std::string first;
  GetCommaField(first, CurrentRun().g_strSettingsText, 1);
  removeLineBreaks_ = std::atoi(first.c_str());
}

void CSmpecView::UpdateSettingsText() {
  char text[40];
  std::snprintf(text, sizeof text, "%d,%d,%d", removeLineBreaks_, 0, 0);
  CurrentRun().g_strSettingsText = text;
}

// ---- the section dialogs ------------------------------------------------------------

void CSmpecView::OnButtonSection(size_t i) {
  const smpec::Section& s = smpec::Sections()[i];
  // A section held because its file could not be written goes there first.
  if (!sections_[i].StoreAgain()) return;
  CSamplingSectionDlg dlg(s.dialog);
  dlg.m_nRemoveLineBreaks = removeLineBreaks_;
  if (dlg.doModal() != plat::IDOK) return;
  // The line-break box OKed with another state is a change the settings
  // record keeps at OK, whether or not a remark it joins was written.
  const bool boxChanged = s.dialog.remarks && dlg.m_nRemoveLineBreaks != removeLineBreaks_;
  if (s.dialog.remarks) removeLineBreaks_ = dlg.m_nRemoveLineBreaks;
  setText(s.preview, dlg.m_strPreview);
  // Else OKed as it was: nothing changed.
  if (sections_[i].FileRewritten() || boxChanged) m_bChanged = 1;
}

// ---- start-up ------------------------------------------------------------------------

void CSmpecView::OnLoadDataSheet() {
  // The header's elements in template order; after the test information
  // the comment lines collect in the comment.
  const DataSheetTemplateTable& header = smpec::HeaderTable();
  const DataSheetTemplateTable& trailer = smpec::TrailerTable();
  ElementNameReader reader;
  const int head = reader.AddState(header, ControlSink(*this, header));
  const int tail = reader.AddState(trailer, ControlSink(*this, trailer), true);
  reader.AddSectionLine("試験情報", head, 0);
  reader.AddSectionLine("/試験情報", tail, 0);
  // The sampling record goes into its section files; the other lines are
  // the form's.
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  for (size_t i = 0; i < smpec::kSections; ++i) setText(smpec::Sections()[i].preview, sections_.Summary(i));
  FillLists();
}

// ---- OK --------------------------------------------------------------------------------

bool CSmpecView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(smpec::HeaderTable(), ControlValues(*this, smpec::HeaderTable()));
  sections_.AddAllTo(writer);
  writer.AddTable(smpec::TrailerTable(), ControlValues(*this, smpec::TrailerTable()));
  return WriteSheet(writer);
}

}  // namespace vemtra
