#include "programs/lab-mechanical/Cydef/cydef_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "programs/lab-mechanical/Cydef/cydef_tables.h"
#include "programs/lab-mechanical/Cydef/specimen_dlg.h"

namespace vemtra {

using namespace cydef;

namespace {

const ComboLists& comboLists() {
  static const ComboLists lists = {
      kSoilName,
      {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}, {kSaturation, "飽和方法"}},
      {},
  };
  return lists;
}

// The specimens run from the first "<供試体>" up to the graph section's
// opening line; the graphs up to "</試験情報>".
std::vector<SectionFileSpec> sectionSpecs() {
  SectionSummaryRule summary;
  summary.maxValues = 0;
  summary.maxBytes = 10;
  SectionBounds specimens{"供試体", "/試験情報"};
  specimens.endLineIncluded = false;
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  return {
      {"\\B0000.tmp", specimens, summary},
      {"\\B0001.tmp", graphs, summary},
  };
}

int commaFieldNumber(const std::string& text, int n) {
  std::string field;
  GetCommaField(field, text, n);
  return std::atoi(field.c_str());
}

}  // namespace

CCydefView::CCydefView() : sections_(sectionSpecs()) {}

int CCydefView::OkButtonId() const { return kOk; }
int CCydefView::CancelButtonId() const { return kCancel; }

void CCydefView::CreateForm() {
  createControls(FormLayout());
  addString(kConsolidation, "1 等方");
  addString(kConsolidation, "2 異方");
  BindCodeNumberCombo(*this, kConsolidation);
  bind(kSpecimenButton, plat::Notify::Click, [this] { OnButtonSpecimens(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up --------------------------------------------------------------------

void CCydefView::OnSettingsLoaded() {
  m_bClearTypes = commaFieldNumber(CurrentRun().g_strSettingsText, 1);
  m_bStageAutoIncrement = commaFieldNumber(CurrentRun().g_strSettingsText, 2);
  m_bCycleAutoIncrement = commaFieldNumber(CurrentRun().g_strSettingsText, 3);
  m_bChanged = 0;
}

void CCydefView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_bClearTypes, m_bStageAutoIncrement, m_bCycleAutoIncrement);
  CurrentRun().g_strSettingsText = text;
}

void CCydefView::BuildTemplateMaps() { MainTable().BuildIndexMap(); }

// The start-up has deleted the scratch files of an earlier run: a section
// the sheet lacks has no file.
void CCydefView::OnLoadDataSheet() {
  ElementNameReader reader;
  const int state = reader.AddState(MainTable(), ControlSink(*this, MainTable()));
  reader.AddSectionLine("試験情報", state);
  reader.AddSectionLine("/試験情報", state);
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, [&reader](const std::string& line) { reader.FeedLine(line); });
  setText(kSpecimenSummary, sections_.Summary(kSpecimenSection));
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, comboLists());
}

// ---- OK --------------------------------------------------------------------------------

bool CCydefView::WriteDataSheet() {
  const DataSheetTemplateTable& t = MainTable();
  const FieldValues values = ControlValues(*this, t);
  DataSheetWriter w;
  w.AddTemplates(t, 0, kAfterSections, values);
  sections_.AddTo(w, kSpecimenSection);
  sections_.AddTo(w, kGraphSection);
  w.AddTemplates(t, kAfterSections + 1, t.lastIndex(), values);
  return WriteSheet(w);
}

bool CCydefView::SaveProgramLists() { return SaveComboLists(*this, comboLists()); }

// ---- the dialogs -----------------------------------------------------------------------

void CCydefView::OnButtonSpecimens() {
  ScratchSection& section = sections_[kSpecimenSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  cydef::CSpecimenDlg dlg;
  dlg.m_strSampleNo = getText(1089);
  dlg.m_strClearTypes = std::to_string(m_bClearTypes);
  dlg.m_strStageAuto = std::to_string(m_bStageAutoIncrement);
  dlg.m_strCycleAuto = std::to_string(m_bCycleAutoIncrement);
  if (dlg.doModal() != plat::IDOK) return;
  section.FileRewritten();
  setText(kSpecimenSummary, dlg.m_strSampleNo);
  m_bChanged = 1;
  m_bClearTypes = std::atoi(dlg.m_strClearTypes.c_str());
  m_bStageAutoIncrement = std::atoi(dlg.m_strStageAuto.c_str());
  m_bCycleAutoIncrement = std::atoi(dlg.m_strCycleAuto.c_str());
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

void CCydefView::OnButtonGraphInfo() {
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphProfile(), GraphTitles())) m_bChanged = 1;
}

}  // namespace vemtra

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cydef_DTD　[～繰返し三軸繰返し] [～繰返しねじりせん断試験XML]　Vemtra2017",
    .helpDialog = 131, .keyDialog = 140, .graphDialog = 134,
    .version = "Cydef Version6 R000",
    .help = {.caption = "Cydef > 操作案内", .listCombo = 1010},
    .keyStageNote = true,
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Cydef, kProgramFacts, vemtra::cydef::Strings(), [] { return std::make_unique<vemtra::CCydefView>(); });
