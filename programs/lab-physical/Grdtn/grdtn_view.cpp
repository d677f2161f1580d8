#include "programs/lab-physical/Grdtn/grdtn_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/xml_text.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"
#include "programs/lab-physical/Grdtn/grading_curve_dlg.h"
#include "programs/lab-physical/Grdtn/grdtn_tables.h"
#include "programs/lab-physical/Grdtn/passing_fraction_dlg.h"
#include "programs/lab-physical/Grdtn/sieve_analysis_dlg.h"

namespace vemtra {

using namespace grdtn;

CGrdtnView::CGrdtnView() : sections_(SectionSpecs()) {}

int CGrdtnView::OkButtonId() const { return kOk; }
int CGrdtnView::CancelButtonId() const { return kCancel; }

void CGrdtnView::CreateForm() {
  createControls(FormLayout());
  bind(kSieveButton, plat::Notify::Click, [this] { OnButtonSieve(); });
  bind(kPassingButton, plat::Notify::Click, [this] { OnButtonPassing(); });
  bind(kCurveButton, plat::Notify::Click, [this] { OnButtonCurve(); });
  bind(kComment, plat::Notify::KillFocus, [this] { OnKillFocusComment(); });
}

void CGrdtnView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  g_nAutoCopy = std::atoi(field.c_str());
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  g_nAutoCalc = std::atoi(field.c_str());
}

void CGrdtnView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", g_nAutoCopy, g_nAutoCalc, 0);
  CurrentRun().g_strSettingsText = text;
}

void CGrdtnView::BuildTemplateMaps() { TrailerTable().BuildIndexMap(); }

// The start-up has deleted the scratch files of an earlier run: a section
// the sheet lacks has no file.
void CGrdtnView::OnLoadDataSheet() {
  // The lines outside the sections: each comment line is searched from
  // the top of the trailer, so the last one holds.
  const DataSheetTemplateTable& trailer = TrailerTable();
  ElementNameReader reader;
  const int state = reader.AddState(trailer, ControlSink(*this, trailer));
  reader.SetState(state, 0, Recognition::NotCounted);
  for (const char* name : {"コメント", "コメント/"})
    reader.AddLineAction(name, [&reader, state] { reader.SetState(state, -1); });
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, reader);
  setText(kSieveSummary, sections_.Summary(kSieveSection));
  setText(kPassingSummary, sections_.Summary(kPassingSection));
  setText(kCurveSummary, sections_.Summary(kCurveSection));
}

bool CGrdtnView::WriteDataSheet() {
  DataSheetWriter writer;
  sections_.AddAllTo(writer);
  writer.AddTable(TrailerTable(), ControlValues(*this, TrailerTable()));
  return WriteSheet(writer);
}

void CGrdtnView::OnButtonSieve() {
  ScratchSection& section = sections_[kSieveSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  CSieveAnalysisDlg dlg(section.Path());
  dlg.m_strSampleNo = getText(1089);
  dlg.m_nAutoCopy = g_nAutoCopy;
  if (dlg.doModal() != plat::IDOK) return;
  g_nAutoCopy = dlg.m_nAutoCopy;
  SaveCheckStates();
  // The dialog's summary of its section; none where it was only looked at
  // on a sheet without it.
  if (section.Present()) setText(kSieveSummary, dlg.m_strSampleNo);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

void CGrdtnView::OnButtonPassing() {
  ScratchSection& section = sections_[kPassingSection];
  section.StoreAgain();
  CPassingFractionDlg dlg(section.Path());
  dlg.m_strSampleNo = getText(1089);
  dlg.m_nAutoCopy = g_nAutoCopy;
  dlg.m_nAutoCalc = g_nAutoCalc;
  if (dlg.doModal() != plat::IDOK) return;
  g_nAutoCopy = dlg.m_nAutoCopy;
  g_nAutoCalc = dlg.m_nAutoCalc;
  SaveCheckStates();
  // The dialog's summary of its section; none where it was only looked at
  // on a sheet without it.
  if (section.Present()) setText(kPassingSummary, dlg.m_strSampleNo);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

void CGrdtnView::OnButtonCurve() {
  ScratchSection& section = sections_[kCurveSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  CGradingCurveDlg dlg(section.Path(), programInfo());
  dlg.m_strSampleNo = getText(1089);
  if (dlg.doModal() != plat::IDOK) return;
  // The dialog's summary of its section; none where it was only looked at
  // on a sheet without it.
  if (section.Present()) setText(kCurveSummary, dlg.m_strSampleNo);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

// The check states of the section dialogs are remembered at once.
void CGrdtnView::SaveCheckStates() {
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

void CGrdtnView::OnKillFocusComment() {
  // Leaving for OK or Cancel: OK refuses the value itself, Cancel drops it.
  const int to = focusId();
  if (to == kOk || to == kCancel) return;
  const DataSheetTemplateTable& t = TrailerTable();
  const int index = t.templatesOfControl(kComment).front();
  if (size_t excess = ExcessLineBytes(t, index, getText(kComment))) {
    ReportOverlongValue(kComment, DataSheetTemplateTable::ElementName(t.templateAt(index)), excess);
    setFocus(kComment);
  }
}

}  // namespace vemtra
