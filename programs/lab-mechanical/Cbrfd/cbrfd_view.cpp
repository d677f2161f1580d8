/*
 * Loads and writes the field CBR data sheet through a form. Loading splits the sheet into three
 * scratch sections (point 1, point 2, the graph) and feeds every other line to a reader that fills
 * the form from the head and result tables. Writing rebuilds the same order: head, both points,
 * the result table up to the second "</試験結果>", the graph, then the rest of the result table. The
 * point buttons open the measurement dialog, which rewrites its point's scratch file. The graph
 * button edits section 2, and either one marks the view changed only when something was rewritten.
 */
#include "programs/lab-mechanical/Cbrfd/cbrfd_view.h"

#include <algorithm>
#include <string_view>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_recognition.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/view/blocks_beyond_table.h"
#include "programs/lab-mechanical/Cbrfd/cbrfd_tables.h"
#include "programs/lab-mechanical/Cbrfd/measurement_dlg.h"
#include "programs/lab-mechanical/Cbrfd/point_section.h"
#include "programs/lab-mechanical/shared/cbr_sheet.h"

namespace vemtra {

using namespace cbrfd;

namespace {

// Index of the graph in sections_, after the two points at 0 and 1.
constexpr size_t kGraphSection = 2;

const CbrSheetRules& SheetRules() {
  static const CbrSheetRules rules{"測定", {"試験情報", "試験結果", "/試験情報"}, 2};
  return rules;
}

}  // namespace

// The sections take their file names from the dialog's ScratchFileName, so the view and the dialog
// use the same file for each point.
CCbrfdView::CCbrfdView() : sections_(CbrSectionSpecs(SheetRules(), &CMeasurementDlg::ScratchFileName)) {}

int CCbrfdView::OkButtonId() const { return kOk; }
int CCbrfdView::CancelButtonId() const { return kCancel; }

void CCbrfdView::CreateForm() {
  createControls(FormLayout());
  using plat::Notify;
  bind(kPointButtons[0], Notify::Click, [this] { OnButtonPoint(1); });
  bind(kPointButtons[1], Notify::Click, [this] { OnButtonPoint(2); });
  bind(kDown25, Notify::Click, [this] { setText(kPenetration1, "2.5"); });
  bind(kDown50, Notify::Click, [this] { setText(kPenetration2, "5.0"); });
  bind(kGraphButton, Notify::Click, [this] { OnButtonGraph(); });
}

void CCbrfdView::BuildTemplateMaps() {
  HeadTable().BuildIndexMap();
  ResultTable().BuildIndexMap();
}

// The points and the graph go into their scratch files; the head and the
// results fill the form. A second "<試験結果>" block goes on where the first
// ended.
void CCbrfdView::OnLoadDataSheet() {
  m_bChanged = 0;
  ElementNameReader reader;
  const int head = reader.AddState(HeadTable(), ControlSink(*this, HeadTable()));
  const int results = reader.AddState(ResultTable(), ControlSink(*this, ResultTable()));
  // "試験情報" starts the head table. After "/試験情報" the result table reads what follows, such as the
  // comment.
  reader.AddSectionLine("試験情報", head, 0);
  reader.AddSectionLine("/試験情報", results, 0);
  // The first "試験結果" switches to the result table at its start. A later one finds the state
  // already set and is only passed over, so matching goes on after the first block and its values
  // reach the second block's ids.
  reader.AddLineAction("試験結果", [&reader, results] {
    if (reader.state() != results) reader.SetState(results, 0);
    reader.PassOverLine();
  });
  SplitCbrSheet(sections_, CurrentRun().g_strDataSheetPath, SheetRules(),
                [&reader](const std::string& line) { reader.FeedLine(line); });
  for (size_t p = 0; p < 2; ++p) {
    // Mending comes before the summary so that the summary is taken from the section as it will be
    // written.
    MendPointRows(p);
    setText(kPointSummaries[p], sections_.Summary(p));
  }
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, WordLists());
  TellBlocksBeyondTables({&HeadTable(), &ResultTable()});
}

// A penetration row that lacks the line of one of its values is damage:
// the point is held as its dialog writes it, that value empty, so that OK
// writes the same whole point whether the dialog was opened or not.
void CCbrfdView::MendPointRows(size_t p) {
  if (!sections_.Met(p)) return;
  std::vector<std::string> lines;
  for (std::string_view text = sections_.Text(p); !text.empty();) {
    // The cut ends after the next '\n', or at the text's end when none is left: for "a\nb" the
    // cuts are "a\n" (2) and then "b" (min(npos, 0) + 1 = 1).
    const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
    lines.emplace_back(text.substr(0, end));
    text.remove_prefix(end);
  }
  const CbrPointSection point = ReadCbrPointSection(lines);
  // A point without damage keeps its bytes exactly as they were split off.
  if (!point.RowLacksLine()) return;
  NoteSheetDamage(SheetDamage::LineMissing);
  DataSheetWriter writer;
  AddCbrPointSection(writer, point);
  sections_[p].StoreBytes(writer.bytes());
}

bool CCbrfdView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(HeadTable(), ControlValues(*this, HeadTable()));
  sections_.AddTo(writer, 0);
  sections_.AddTo(writer, 1);
  const DataSheetTemplateTable& results = ResultTable();
  const FieldValues values = ControlValues(*this, results);
  // Finds the index of the second "</試験結果>", after which the graph section goes.
  const int lastResult = TemplateIndex(results, CloseTag("試験結果"), 1);
  writer.AddTemplates(results, 0, lastResult, values);
  sections_.AddTo(writer, kGraphSection);
  // The templates after it are "</試験情報>", the comment and the outer close.
  writer.AddTemplates(results, lastResult + 1, results.lastIndex(), values);
  return WriteSheet(writer);
}

bool CCbrfdView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

void CCbrfdView::OnButtonPoint(int n) {
  // n must be 1 or 2; it maps to section 0 or 1 and to the matching summary box.
  ScratchSection& section = sections_[static_cast<size_t>(n - 1)];
  section.StoreAgain();
  CMeasurementDlg dlg;
  dlg.m_nPointNo = n;
  if (dlg.doModal() != plat::IDOK) return;
  setText(kPointSummaries[n - 1], dlg.m_strSummary);
  if (section.FileRewritten()) m_bChanged = 1;  // else OKed as it was: nothing changed
}

void CCbrfdView::OnButtonGraph() {
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphDialogProfile(), GraphTitles()))
    m_bChanged = 1;
}

}  // namespace vemtra
