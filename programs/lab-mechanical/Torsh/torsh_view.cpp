#include "programs/lab-mechanical/Torsh/torsh_view.h"

#include <string>
#include <vector>

#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_places.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/text/sketch_name.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Torsh/torsh_tables.h"

namespace vemtra {

using namespace torsh;

namespace {

const SpecimenColumnSpec& spec() {
  static const SpecimenColumnSpec s = [] {
    SpecimenColumnSpec p;
    p.layout = FormLayout;
    p.grid = SpecimenGrid;
    p.comboItems = {{kStandard, {"1  CUb", "2  CD", ""}}};
    p.comboLists = {
        kSoilName,
        {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}},
        {},
    };
    p.okId = kOk;
    p.cancelId = kCancel;
    p.specimenNo = kSpecimenNo;
    p.sketchProposal = kSketchProposal;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    p.graphProfile = GraphProfile;
    p.graphTitles = GraphTitles;
    return p;
  }();
  return s;
}

}  // namespace

CTorshView::CTorshView() : CSpecimenColumnView(spec()) {}

void CTorshView::CreateForm() {
  CSpecimenColumnView::CreateForm();
  BindCodeCharCombo(*this, kStandard);
  bind(kSketchDown, plat::Notify::Click, [this] { OnButtonSketchName(); });
  bind(kApparatusDown, plat::Notify::Click, [this] { OnButtonApparatusSketch(); });
}

// ---- start-up: the reader -----------------------------------------------------------

// States by the section lines: the head from "<試験情報>", a specimen from
// "<供試体>" (its items go into the next grid column at "</供試体>"; the
// lines after it are passed over), the tail from "<試験装置>" and again
// from "</試験情報>" (the comment). Each value replaces its control's text;
// an element met again after its template matched is passed over. The
// graph section goes whole into its scratch file.
void CTorshView::OnLoadDataSheet() {
  GridRecords specimens;
  ElementNameReader reader;
  const DataSheetTemplateTable& block = SpecimenTable();
  RecordBlock records;
  records.firstField = 1;
  records.lastField = kItems;
  records.closeTemplate = block.lastIndex();
  records.restartPosition = block.lastIndex();
  records.onRecord = [&specimens](const std::vector<std::string>& r) { specimens.push_back(r); };
  const int head = reader.AddState(HeadTable(), ControlSink(*this, HeadTable()));
  const int specimen = reader.AddRecordBlockState(block, [](int, const std::string&, bool) {}, records);
  const int tail = reader.AddState(TailTable(), ControlSink(*this, TailTable()));
  reader.AddSectionLine("試験情報", head);
  reader.AddSectionLine("供試体", specimen);
  reader.AddSectionLine("試験装置", tail);
  reader.AddSectionLine("/試験情報", tail);
  LoadSheet(reader);
  FinishLoad(specimens);
}

// ---- the sketch names ---------------------------------------------------------------

// "↓": "SK" and the proposed name into the specimen's sketch; without a
// proposed name the sketch keeps its text.
void CTorshView::OnButtonSketchName() {
  OnKillFocusSpecimenNo();
  const std::string proposed = getText(kSketchProposal);
  if (proposed.empty()) return;
  setText(kSpecimenSketch, "SK" + proposed);
  grid_.OnKillFocusField(kSpecimenSketch);
}

// "↓" of the apparatus: "SS" and "SR" names of its sketch number.
void CTorshView::OnButtonApparatusSketch() {
  const std::string name = ProposeSketchFileName(getText(kApparatusNo));
  if (name.empty()) return;
  setText(kApparatusSketch, "SS" + name);
  setText(kRibSketch, "SR" + name);
}

// ---- OK: the writer ---------------------------------------------------------------------

// The head, a block for each column up to the last used one that holds any
// text (in grid order, the number not looked at), the tail with the graph
// section in place of its graph element.
bool CTorshView::WriteDataSheet() {
  DataSheetWriter writer;
  writer.AddTable(HeadTable(), ControlValues(*this, HeadTable()));
  std::vector<int> written;
  for (int c = 1, last = grid_.GetLastUsedColumn(); c <= last; ++c)
    if (grid_.IsRecordUsed(c)) written.push_back(c);
  const DataSheetTemplateTable& block = SpecimenTable();
  writer.AddRecordBlocks(block, 0, block.lastIndex(), written, [this](int c, int k) { return grid_.Field(c, k); });
  const DataSheetTemplateTable& tail = TailTable();
  const FieldValues values = ControlValues(*this, tail);
  // The graph section takes the place of the tail's graph entry.
  const TemplateSpan graph = GraphEntrySpan(tail);
  writer.AddTemplates(tail, 0, graph.first - 1, values);
  sections_.AddTo(writer, kGraphSection);
  writer.AddTemplates(tail, graph.last + 1, tail.lastIndex(), values);
  return WriteSheet(writer);
}

}  // namespace vemtra
