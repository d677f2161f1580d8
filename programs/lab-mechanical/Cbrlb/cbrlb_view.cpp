/*
 * Runs the Cbrlb form. Loading splits the sheet so that the three specimen-set sections and the
 * graph section go to their scratch files, while the remaining lines fill the form's controls
 * through the template table. Writing interleaves template ranges with those sections in sheet
 * order. sections_ holds sets 1 to 3 at indexes 0 to 2 and the graph section at 3. The set and
 * graph dialogs edit those sections and refresh the read-only summaries. The three coded combos
 * are each tracked by a ComputedInputs, so a combo's text is cut to its code only after a person
 * changed it.
 */
#include "programs/lab-mechanical/Cbrlb/cbrlb_view.h"

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/view/blocks_beyond_table.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_dlg.h"
#include "programs/lab-mechanical/Cbrlb/cbrlb_tables.h"
#include "programs/lab-mechanical/shared/cbr_sheet.h"

namespace vemtra {

using namespace cbrlb;

namespace {

// Index of the graph section in sections_, after the three sets.
constexpr size_t kGraphSection = 3;
constexpr int kCodedCombos[3] = {kTestMethod, kSoaking, kPreparation};

const CbrSheetRules& SheetRules() {
  // The same rules feed the section specs built in the constructor and SplitCbrSheet in the
  // loader.
  static const CbrSheetRules rules{"CBR試験", {"試験情報", "修正CBR試験", "/試験情報"}, 3};
  return rules;
}

}  // namespace

CCbrlbView::CCbrlbView()
    : sections_(CbrSectionSpecs(SheetRules(), &CCbrSetDlg::ScratchFileName)),
      codedCombos_{ComputedInputs({kCodedCombos[0]}), ComputedInputs({kCodedCombos[1]}),
                   ComputedInputs({kCodedCombos[2]})} {}

int CCbrlbView::OkButtonId() const { return kOk; }
int CCbrlbView::CancelButtonId() const { return kCancel; }

void CCbrlbView::CreateForm() {
  createControls(FormLayout());
  // Each coded combo gets its two coded items and an empty one, so the choice can be cleared.
  for (const char* item : {"1  締め固めた土", "2  乱さない土", ""}) addString(kTestMethod, item);
  for (const char* item : {"1  水浸", "2  非水浸", ""}) addString(kSoaking, item);
  for (const char* item : {"1  非乾燥法", "2  乾燥法", ""}) addString(kPreparation, item);
  // The index i is captured by value, so each combo's kill-focus cuts only its own tracker.
  for (size_t i = 0; i < 3; ++i) bind(kCodedCombos[i], plat::Notify::KillFocus, [this, i] { CutCodedCombo(i); });
  // Button s opens set s + 1, because OnButtonCbrSet takes 1 to 3.
  for (int s = 0; s < 3; ++s) bind(kSetButtons[s], plat::Notify::Click, [this, s] { OnButtonCbrSet(s + 1); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraph(); });
}

void CCbrlbView::BuildTemplateMaps() { SheetTable().BuildIndexMap(); }

// The sets and the graph go into their scratch files; the other lines fill
// the form. The search position runs on across both "<修正CBR試験>" blocks,
// so that the first fills row 1 and the second row 2.
void CCbrlbView::OnLoadDataSheet() {
  m_bChanged = 0;
  ElementNameReader reader;
  const int form = reader.AddState(SheetTable(), ControlSink(*this, SheetTable()));
  reader.AddSectionLine("試験情報", form, 0);
  reader.AddSectionLine("/試験情報", form, 0);
  const CbrSheetRules& rules = SheetRules();
  SplitCbrSheet(sections_, CurrentRun().g_strDataSheetPath, rules, [&](const std::string& line) { reader.FeedLine(line); });
  for (size_t s = 0; s < 3; ++s) setText(kSetSummaries[s], sections_.Summary(s));
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  // Runs only after SplitCbrSheet has fed every line to the reader, so the trackers follow the
  // loaded texts.
  for (ComputedInputs& combo : codedCombos_) combo.Followed(*this);
  TellBlocksBeyondTables({&SheetTable()});
}

void CCbrlbView::CutCodedCombo(size_t i) {
  // Only a PersonChanged result cuts the text; a value loaded from the sheet is left whole.
  if (codedCombos_[i].Recompute(*this) == ComputedCause::PersonChanged) OnKillFocusCodeCharCombo(*this, kCodedCombos[i]);
}

bool CCbrlbView::WriteDataSheet() {
  // A code chosen but not yet left keeps only its code too.
  for (size_t i = 0; i < 3; ++i) CutCodedCombo(i);
  const DataSheetTemplateTable& t = SheetTable();
  const FieldValues values = ControlValues(*this, t);
  DataSheetWriter writer;
  // lastCondition is the first "</貫入条件>". lastModified is the second "</修正CBR試験>" (occurrence 1),
  // so the graph section follows both modified-CBR blocks.
  const int lastCondition = TemplateIndex(t, CloseTag("貫入条件"));
  const int lastModified = TemplateIndex(t, CloseTag("修正CBR試験"), 1);
  writer.AddTemplates(t, 0, lastCondition, values);
  for (size_t s = 0; s < 3; ++s) sections_.AddTo(writer, s);
  writer.AddTemplates(t, lastCondition + 1, lastModified, values);
  sections_.AddTo(writer, kGraphSection);
  writer.AddTemplates(t, lastModified + 1, t.lastIndex(), values);
  return WriteSheet(writer);
}

void CCbrlbView::OnButtonCbrSet(int n) {
  // n runs from 1 to 3 and maps to sections_ 0 to 2.
  ScratchSection& section = sections_[static_cast<size_t>(n - 1)];
  // Stored again before the dialog runs, so FileRewritten afterwards tells whether the dialog
  // changed the file.
  section.StoreAgain();
  CCbrSetDlg dlg;
  dlg.m_nSetNo = n;
  // On cancel, the summary and the changed flag stay as they were.
  if (dlg.doModal() != plat::IDOK) return;
  setText(kSetSummaries[n - 1], dlg.m_strSummary);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

void CCbrlbView::OnButtonGraph() {
  // The form counts as changed only when the dialog reports a change.
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphDialogProfile(), GraphTitles()))
    m_bChanged = 1;
}

}  // namespace vemtra
