#include "programs/lab-mechanical/Trxcp/trxcp_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Trxcp/specimen_dlg.h"
#include "programs/lab-mechanical/Trxcp/trxcp_tables.h"

namespace vemtra {

using namespace trxcp;

namespace {

const ComboLists& comboLists() {
  static const ComboLists lists = {
      kSoilName,
      {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}},
      {},
  };
  return lists;
}

std::vector<SectionFileSpec> sectionSpecs() {
  SectionSummaryRule summary;
  summary.maxValues = 0;
  summary.maxBytes = 10;
  SectionBounds specimens{"供試体", "強度定数"};
  specimens.endLineIncluded = false;
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  return {
      {"\\B0000.tmp", specimens, summary},
      {"\\B0001.tmp", graphs, summary},
  };
}

}  // namespace

CTrxcpView::CTrxcpView() : sections_(sectionSpecs()) {}

int CTrxcpView::OkButtonId() const { return kOk; }
int CTrxcpView::CancelButtonId() const { return kCancel; }

void CTrxcpView::CreateForm() {
  createControls(FormLayout());
  bind(kSpecimenButton, plat::Notify::Click, [this] { OnButtonSpecimens(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up --------------------------------------------------------------------

void CTrxcpView::OnSettingsLoaded() {
  std::string field;
  GetCommaField(field, CurrentRun().g_strSettingsText, 1);
  m_bAutoCopy = std::atoi(field.c_str());
  field.clear();
  GetCommaField(field, CurrentRun().g_strSettingsText, 2);
  m_bAutoCalc = std::atoi(field.c_str());
  m_bChanged = 0;
}

void CTrxcpView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_bAutoCopy, m_bAutoCalc, 0);
  CurrentRun().g_strSettingsText = text;
}

void CTrxcpView::BuildTemplateMaps() { MainTable().BuildIndexMap(); }

void CTrxcpView::ReadCaptionPrefix() {
  g_strCaptionPrefix.clear();
  auto lines = plat::readBinaryLines(CurrentRun().g_strSiteInfoPath, 799);
  if (!lines || lines->size() < 5) return;
  // The first five bytes, as they stand.
  const std::string prefix = plat::decodeCp932(plat::encodeCp932(WithoutLineEnd((*lines)[4])).substr(0, 5));
  g_strCaptionPrefix = prefix;
}

// The start-up has deleted the scratch files of an earlier run: a section
// the sheet lacks has no file.
void CTrxcpView::OnLoadDataSheet() {
  ReadCaptionPrefix();
  ElementNameReader reader;
  const int state = reader.AddState(MainTable(), ControlSink(*this, MainTable()));
  reader.AddSectionLine("試験情報", state);
  reader.AddSectionLine("強度定数", state);
  reader.AddSectionLine("/試験情報", state);
  sections_.SplitSheet(CurrentRun().g_strDataSheetPath, [&reader](const std::string& line) { reader.FeedLine(line); });
  setText(kSpecimenSummary, sections_.Summary(kSpecimenSection));
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, comboLists());
}

// ---- OK --------------------------------------------------------------------------------

bool CTrxcpView::WriteDataSheet() {
  const DataSheetTemplateTable& t = MainTable();
  const FieldValues values = ControlValues(*this, t);
  DataSheetWriter w;
  w.AddTemplates(t, 0, kAfterSpecimens, values);
  sections_.AddTo(w, kSpecimenSection);
  w.AddTemplates(t, kAfterSpecimens + 1, kAfterGraphs, values);
  sections_.AddTo(w, kGraphSection);
  w.AddTemplates(t, kAfterGraphs + 1, t.lastIndex(), values);
  return WriteSheet(w);
}

bool CTrxcpView::SaveProgramLists() { return SaveComboLists(*this, comboLists()); }

// ---- the dialogs -----------------------------------------------------------------------

void CTrxcpView::OnButtonSpecimens() {
  ScratchSection& section = sections_[kSpecimenSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  CSpecimenDlg dlg(g_strCaptionPrefix);
  dlg.m_strSampleNo = getText(1089);
  dlg.m_strAutoCopy = std::to_string(m_bAutoCopy);
  dlg.m_strAutoCalc = std::to_string(m_bAutoCalc);
  if (dlg.doModal() != plat::IDOK) return;
  section.FileRewritten();
  setText(kSpecimenSummary, dlg.m_strSampleNo);
  m_bChanged = 1;
  m_bAutoCopy = std::atoi(dlg.m_strAutoCopy.c_str());
  m_bAutoCalc = std::atoi(dlg.m_strAutoCalc.c_str());
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

void CTrxcpView::OnButtonGraphInfo() {
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphProfile(), GraphTitles())) m_bChanged = 1;
}

}  // namespace vemtra

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Trxcp 02-04 土の三軸圧縮試験[UU,CU,CUb,CD]XML / Vemtra2017",
    .helpDialog = 134, .keyDialog = 137, .graphDialog = 138,
    .version = "Trxcp Version6 .R000",
    .help = {.caption = "Trxcp > 操作＆ヘルプ"},
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Trxcp, kProgramFacts, vemtra::trxcp::Strings(), [] { return std::make_unique<vemtra::CTrxcpView>(); });
