#include "programs/lab-mechanical/Cnscr/cnscr_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-mechanical/Cnscr/cnscr_tables.h"

namespace vemtra {

namespace {

TableFormSpec cnscrSpec() {
  TableFormSpec spec;
  spec.table = &cnscr::HeaderTable();
  spec.layout = cnscr::FormLayout();
  spec.okId = cnscr::kOk;
  spec.cancelId = cnscr::kCancel;
  return spec;
}

}  // namespace

CCnscrView::CCnscrView() : CTableFormView(cnscrSpec()), graphs_({cnscr::GraphSection()}) {}

void CCnscrView::CreateForm() {
  CTableFormView::CreateForm();
  bind(cnscr::kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
  bind(cnscr::kComment, plat::Notify::KillFocus, [this] { OnKillFocusComment(); });
}

void CCnscrView::BuildTemplateMaps() {
  CTableFormView::BuildTemplateMaps();
  cnscr::TrailerTable().BuildIndexMap();
}

// The graph section goes into its scratch file; the reader takes the other
// lines: "試験情報" starts the header and "/試験情報" the trailer, where
// only the comment is looked for.
void CCnscrView::OnLoadDataSheet() {
  ElementNameReader reader;
  const int header = reader.AddState(cnscr::HeaderTable(), ControlSink(*this, cnscr::HeaderTable()));
  const int trailer = reader.AddState(cnscr::TrailerTable(), ControlSink(*this, cnscr::TrailerTable()));
  reader.AddSectionLine("試験情報", header, 0);
  reader.AddSectionLine("/試験情報", trailer, 0);
  // A scratch file not written is reported; the section is held for OK.
  if (!graphs_.SplitSheet(CurrentRun().g_strDataSheetPath, reader)) return;
  setText(cnscr::kGraphSummary, graphs_.Summary(0));
}

bool CCnscrView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(cnscr::HeaderTable(), ControlValues(*this, cnscr::HeaderTable()));
  graphs_.AddAllTo(writer);
  writer.AddTable(cnscr::TrailerTable(), ControlValues(*this, cnscr::TrailerTable()));
  return WriteSheet(writer);
}

void CCnscrView::OnButtonGraphInfo() {
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  graphs_[0].StoreAgain();
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = cnscr::kGraphScratchFile;
  if (!RunGraphInfoDialog(*this, cnscr::kGraphSummary, profile, cnscr::GraphTitles())) return;
  if (!graphs_[0].FileRewritten()) return;
  // The graph list the dialog wrote is a change of the sheet: every way out
  // asks before it is lost.
  m_bChanged = 1;
}

void CCnscrView::OnKillFocusComment() {
  // Leaving for OK or Cancel: OK refuses the value itself, Cancel drops it.
  const int to = focusId();
  if (to == cnscr::kOk || to == cnscr::kCancel) return;
  const DataSheetTemplateTable& t = cnscr::TrailerTable();
  const int index = t.templatesOfControl(cnscr::kComment).front();
  if (size_t excess = ExcessLineBytes(t, index, getText(cnscr::kComment))) {
    ReportOverlongValue(cnscr::kComment, DataSheetTemplateTable::ElementName(t.templateAt(index)), excess);
    setFocus(cnscr::kComment);
  }
}

}  // namespace vemtra
