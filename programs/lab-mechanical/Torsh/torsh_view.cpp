#include "programs/lab-mechanical/Torsh/torsh_view.h"

#include <string>
#include <vector>

#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/text/sketch_name.h"
#include "platform/ui/messages.h"
#include "programs/lab-mechanical/Torsh/torsh_tables.h"

namespace vemtra {

using namespace torsh;

namespace {

constexpr size_t kGraphSection = 0;

const ComboLists& WordLists() {
  static const ComboLists lists = {
      kSoilName,
      {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}},
      {},
  };
  return lists;
}

// The graph section, from its first "<グラフ DTD_version=..>" up to
// "</試験情報>"; its summary is the first values, each followed by a
// blank, while it is at most five bytes long.
std::vector<SectionFileSpec> SectionSpecs() {
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  SectionSummaryRule summary;
  summary.maxValues = 0;
  summary.maxBytes = 5;
  // Built, not assigned from a literal: GCC 12 warns falsely (-Wrestrict)
  // on that assignment in the sanitizer build.
  summary.separator = std::string(1, ' ');
  return {{"\\B0000.tmp", graphs, summary}};
}

}  // namespace

CTorshView::CTorshView() : grid_(*this, SpecimenGrid()), sections_(SectionSpecs()) { SetFormGrid(&grid_); }

int CTorshView::OkButtonId() const { return kOk; }
int CTorshView::CancelButtonId() const { return kCancel; }

void CTorshView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"1  CUb", "2  CD", ""}) addString(kStandard, item);
  BindCodeCharCombo(*this, kStandard);
  bind(kSketchProposal, plat::Notify::SetFocus, [this] { OnSetFocusSketchProposal(); });
  bind(kSpecimenNo, plat::Notify::KillFocus, [this] { OnKillFocusSpecimenNo(); });
  bind(kSketchDown, plat::Notify::Click, [this] { OnButtonSketchName(); });
  bind(kApparatusDown, plat::Notify::Click, [this] { OnButtonApparatusSketch(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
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
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, [&reader](const std::string& line) { reader.FeedLine(line); });
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  // Specimens beyond the eight columns are reported, never dropped silently.
  grid_.StartUp(specimens);
  FillComboLists(*this, WordLists());
}

// ---- the sketch names ---------------------------------------------------------------

void CTorshView::OnSetFocusSketchProposal() { setText(kSketchProposal, SketchFileName(getText(kSpecimenNo))); }

// The proposed name of the specimen number (4011 for one that does not
// start like a number), then what leaving an entry does in the grid.
void CTorshView::OnKillFocusSpecimenNo() {
  setText(kSketchProposal, ProposeSketchFileName(getText(kSpecimenNo)));
  grid_.OnKillFocusField(kSpecimenNo);
}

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

// ---- graphs ---------------------------------------------------------------------------

void CTorshView::OnButtonGraphInfo() {
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphProfile(), GraphTitles()))
    grid_.state().changed = 1;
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
  writer.AddTemplates(tail, 0, kTailGraphOpen - 1, values);
  sections_.AddTo(writer, kGraphSection);
  writer.AddTemplates(tail, kTailGraphClose + 1, tail.lastIndex(), values);
  return WriteSheet(writer);
}

bool CTorshView::SaveProgramLists() { return SaveComboLists(*this, WordLists()); }

}  // namespace vemtra

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Torsh 土の中空円筒供試体によるねじりせん断試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 137, .graphDialog = 131,
    .help = {.caption = "Torsh > ヘルプ", .listCombo = 1056, .openButton = 1001},
    .keyIds = vemtra::KeyIds(1052, 1053, 1096, 1083, 1084, 1085, 1086), .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Torsh, kProgramFacts, vemtra::torsh::Strings(), [] { return std::make_unique<vemtra::CTorshView>(); });
