#include "programs/lab-mechanical/Cmpct/cmpct_view.h"


#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "framework/view/blocks_beyond_table.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Cmpct/cmpct_tables.h"

namespace vemtra {

namespace {

using namespace cmpct;

// The elements of a section are taken in template order, up to its last
// template (never a value).
// The graph element's name, with its attribute on the line.
constexpr const char* kGraphMark = "グラフ DTD_version";

StateSearch beforeLast(const DataSheetTemplateTable& table) { return {table.lastIndex() - 1, {}}; }

const ComboLists& WordLists() {
  static const ComboLists lists{0, {{kTestMethod, kDictionarySection}}, {}};
  return lists;
}

}  // namespace

CCmpctView::CCmpctView() : grid_(*this, MeasurementGrid()), graphs_(kGraphScratchFile) {
  SetFormGrid(&grid_);
  grid_.hooks.addRecord = [this](int report) { return AddRecord(report); };
}

int CCmpctView::OkButtonId() const { return kOk; }
int CCmpctView::CancelButtonId() const { return kCancel; }

void CCmpctView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"1  乾燥法", "2  湿潤法", ""}) addString(kPreparation, item);
  for (const char* item : {"1  繰返し法", "2  非繰返し法", ""}) addString(kUse, item);
  BindCodeCharCombo(*this, kPreparation);
  BindCodeCharCombo(*this, kUse);
  bind(kSoilNameList, plat::Notify::SelChange, [this] { OnSelectSoilName(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up: the reader ---------------------------------------------------------

void CCmpctView::OnLoadDataSheet() {
  graphs_.Clear();
  GridRecords records;
  std::vector<std::string> staged(kColumns + 1);
  std::string summary, graphText;
  bool sawGraph = false;
  ElementNameReader reader;
  const DataSheetTemplateTable& head = HeadTable();
  const DataSheetTemplateTable& tail = TailTable();
  const int headState =
      reader.AddState(head, [this, &head](int k, const std::string& v, bool) { setText(head.controlOfField(k), v); },
                      beforeLast(head));
  const int measurement = reader.AddState(
      MeasurementTable(),
      [&staged](int k, const std::string& v, bool) {
        if (k <= kColumns && MeasurementGrid().column(k).editKind >= 1) staged[k] = v;
      },
      beforeLast(MeasurementTable()));
  const int tailState = reader.AddState(
      tail,
      [this, &tail](int k, const std::string& v, bool) {
        if (int id = tail.controlOfField(k); id > 0) setText(id, v);
      },
      beforeLast(tail));
  // The section lines switch the search (they do not count as recognised);
  // after a measurement nothing is searched. A line holding the graph
  // element, wherever on the line, starts the graph section: it and the
  // lines after it, up to the next section line, are kept aside (its line
  // counts as recognised).
  const int graph = reader.AddLineState([&graphText, &summary](const std::string& line) {
    graphText += line;
    AddToLoadedGraphSummary(summary, line);
  });
  auto startGraph = [&] {
    if (!sawGraph) summary.clear();
    sawGraph = true;
    reader.SetState(graph);
  };
  for (const auto& section : {std::pair{"試験情報", headState}, {"測定", measurement}, {"試験結果", tailState}})
    reader.AddLineAction(section.first, [&reader, state = section.second] {
      reader.SetState(state, 0, Recognition::NotCounted);
      reader.PassOverLine();
    });
  // A measurement whose closing line is missing is kept all the same.
  reader.AddBlock("測定", "/測定", [&] {
    records.push_back(staged);
    staged.assign(kColumns + 1, std::string());
    reader.SetState(0, 0, Recognition::NotCounted);
  });
  // A graph element on this line starts the graph section first.
  reader.AddLineAction("/試験結果", [&] {
    if (reader.line().find(kGraphMark) != std::string::npos) startGraph();
    reader.SetState(tailState, 0, Recognition::NotCounted);
    setText(kGraphSummary, summary);
    reader.PassOverLine();
  });
  reader.AddTextAction(kGraphMark, startGraph);
  reader.ReadFile(CurrentRun().g_strDataSheetPath);
  if (sawGraph) graphs_.StoreText(graphText);  // reported; held for OK when not written
  // The grid: the rows read (all of them, also beyond its 16), then empty
  // rows up to its 16.
  grid_.StartUp(records);
  TellBlocksBeyondTables({&HeadTable(), &MeasurementTable(), &TailTable()});
  FillSoilNameList();
  resetContent(kTestMethod);  // a second start-up (a new document) fills it again
  FillComboLists(*this, WordLists());
}

void CCmpctView::FillSoilNameList() {
  resetContent(kSoilNameList);
  const auto lines = ReadTextFileLines(CurrentRun().g_strSoilMasterPath);
  if (!lines) {
    plat::messageBox(4006, CurrentRun().g_strSoilMasterPath);
    return;
  }
  int count = 0;
  bool started = false;
  for (const TextLine& line : *lines) {
    const std::vector<std::string> pieces = SplitLineIntoPieces(line.text, cmpct::kSoilLineBytes);
    for (size_t p = 0; p < pieces.size(); ++p) {
      // A piece of fewer than 2 bytes, its line end counted, is passed over.
      const bool lineEnd = p + 1 == pieces.size() && line.hadLineEnd;
      if (plat::cp932Length(pieces[p]) + (lineEnd ? 1 : 0) < 2) continue;
      std::string name;
      GetCommaField(name, pieces[p], 1);
      if (!started && name.find("埋土") == std::string::npos) continue;
      started = true;
      if (count >= cmpct::kMaxSoilNames || addString(kSoilNameList, name) < 0) return;
      ++count;
    }
  }
}

void CCmpctView::OnSelectSoilName() {
  const int sel = getCurSel(kSoilNameList);
  const plat::Control& list = item(kSoilNameList);
  if (sel >= 0 && sel < static_cast<int>(list.items.size())) setText(kSoilName, list.items[sel]);
}

// ---- the grid's add ----------------------------------------------------------------

int CCmpctView::AddRecord(int report) {
  int added = 0;
  grid_.GetFieldTexts();
  if (grid_.ValidateFields(kColumns, report)) {
    const int n = grid_.GetLastUsedRow();
    if (n >= kRows) {
      if (report > 0) plat::messageBox(902);
    } else if (n < 0) {
      if (report > 0) plat::messageBox(901);
    } else {
      // The rows are compared in order while their number starts like a
      // number; the first one that does not ends the comparison.
      const std::vector<std::string>& staged = grid_.state().staged;
      const int key = TextToInt(staged[1]);
      bool duplicate = false;
      for (int r = 1; r <= n && !duplicate; ++r) {
        const std::string cell = grid_.Field(r, 1);
        if (!StartsLikeNumber(cell)) break;
        duplicate = TextToInt(cell) == key;
      }
      const bool refuse = duplicate && (report <= 0 || plat::messageBox(4002, kRecordKeyLabel,
                                                                        plat::MsgButtons::YesNo) == plat::IDYES);
      if (!refuse) {
        for (int k = 1; k <= kColumns; ++k) grid_.SetField(n + 1, k, staged[k]);
        plat::Control& list = grid_.list();
        const int perPage = list.rowsPerPage();
        if (n + 1 >= perPage) {
          const int down = n + 1 - perPage - list.geometry.topIndex;
          if (down > 0) list.scrollBy(0, down * std::max(1, list.geometry.rowHeight));
        }
        grid_.state().currentRow = n + 1;
        backend().controlChanged(*this, list);
        added = 1;
      }
    }
  }
  grid_.state().changed = 1;
  return added;
}

// ---- graphs ------------------------------------------------------------------------

void CCmpctView::OnButtonGraphInfo() {
  GraphInfoDlgProfile profile = FrameworkGraphInfoProfile();
  profile.resourceId = programInfo().graphDialog;
  profile.caption = GraphInfoDlgProfile::CaptionOf(programInfo().id);
  profile.scratchFile = kGraphScratchFile;
  if (RunGraphInfoDialog(*this, graphs_, kGraphSummary, profile, GraphTitles())) m_bChanged = 1;
}

// ---- OK: the writer ------------------------------------------------------------------

bool CCmpctView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(HeadTable(), ControlValues(*this, HeadTable()));
  // The measurements in ascending order of their numbers.
  const int n = grid_.GetLastUsedRow();
  std::vector<std::string> numbers;
  for (int r = 1; r <= n; ++r) numbers.push_back(grid_.Field(r, 1));
  for (int index : MeasurementWriteOrder(numbers)) {
    const int row = index + 1;
    writer.AddTable(MeasurementTable(), [this, row](int k) { return grid_.Field(row, k); });
  }
  const DataSheetTemplateTable& tail = TailTable();
  const FieldValues tailValues = ControlValues(*this, tail);
  const TemplateSpan graph = GraphEntrySpan(tail);
  writer.AddTemplates(tail, 0, graph.first - 1, tailValues);
  graphs_.AddTo(writer);
  writer.AddTemplates(tail, graph.last + 1, tail.lastIndex(), tailValues);
  return WriteSheet(writer);
}

bool CCmpctView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

}  // namespace vemtra
