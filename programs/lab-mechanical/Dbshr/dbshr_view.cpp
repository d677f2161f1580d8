#include "programs/lab-mechanical/Dbshr/dbshr_view.h"

#include <cstdio>
#include <cstdlib>

#include "framework/app/program_registry.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/settings/settings_store.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "programs/lab-mechanical/Dbshr/dbshr_tables.h"
#include "programs/lab-mechanical/Dbshr/specimen_dlg.h"

namespace vemtra {

using namespace dbshr;

namespace {

const ComboLists& comboLists() {
  static const ComboLists lists = {kSoilName, {}, {{kLoadingType, "\\DicDbshrS.txt"}}};
  return lists;
}

std::vector<SectionFileSpec> sectionSpecs() {
  SectionBounds specimens{"供試体", "強度定数"};
  specimens.endLineIncluded = false;
  SectionBounds graphs{"グラフ DTD_version", "/試験情報"};
  graphs.startNameContained = true;
  graphs.endLineIncluded = false;
  return {
      {"\\B0000.tmp", specimens},
      {"\\B0001.tmp", graphs},
  };
}

// The element name of a sheet line: the text between "<" and ">".
std::string LineName(const std::string& line) { return GetTextBetween(WithoutLineEnd(line), "<", ">"); }

}  // namespace

CDbshrView::CDbshrView() : sections_(sectionSpecs()) {}

int CDbshrView::OkButtonId() const { return kOk; }
int CDbshrView::CancelButtonId() const { return kCancel; }

void CDbshrView::CreateForm() {
  createControls(FormLayout());
  for (const char* item : {"1  塊状", "2  非塊状", ""}) addString(kSampleState, item);
  for (const char* item : {"1  反力板側", "2  加圧板側", ""}) addString(kLoadCellPlace, item);
  for (const char* item : {"1  上面", "2  下面", ""}) addString(kLoadingPlace, item);
  for (const char* item : {"1  上箱  ", "2  下箱", ""}) addString(kMovableBox, item);
  for (const char* item : {"ねじ", "すき間設定用ねじ", ""}) addString(kGapSetting, item);
  for (int id : {kSampleState, kLoadCellPlace, kLoadingPlace, kMovableBox}) BindCodeNumberCombo(*this, id);
  bind(kSpecimenButton, plat::Notify::Click, [this] { OnButtonSpecimens(); });
  bind(kGraphButton, plat::Notify::Click, [this] { OnButtonGraphInfo(); });
}

// ---- start-up --------------------------------------------------------------------

void CDbshrView::OnSettingsLoaded() {
  int* const values[] = {&m_nAutoCopy, &m_nAutoCalc, &m_nShearSortKey};
  for (int i = 0; i < 3; ++i) {
    std::string field;
    GetCommaField(field, CurrentRun().g_strSettingsText, i + 1);
    *values[i] = std::atoi(field.c_str());
  }
  m_bChanged = 0;
}

void CDbshrView::UpdateSettingsText() {
  char text[48];
  std::snprintf(text, sizeof text, "%d,%d,%d", m_nAutoCopy, m_nAutoCalc, m_nShearSortKey);
  CurrentRun().g_strSettingsText = text;
}

void CDbshrView::BuildTemplateMaps() {
  HeaderTable().BuildIndexMap();
  TrailerTable().BuildIndexMap();
}

// The start-up has deleted the scratch files of an earlier run: a section
// the sheet lacks has no file. The trailer and the comment collect a
// repeated element's values in one control.
void CDbshrView::OnLoadDataSheet() {
  ElementNameReader reader;
  const int header = reader.AddState(HeaderTable(), ControlSink(*this, HeaderTable()));
  const int trailer = reader.AddState(TrailerTable(), ControlSink(*this, TrailerTable()), true);
  reader.AddSectionLine("試験情報", header);
  reader.AddSectionLine("強度定数", trailer);
  reader.AddSectionLine("/試験情報", trailer);

  // The specimens start only inside the header: a "<供試体>" line before
  // "<試験情報>" or after the strength constants stays out of the section.
  enum class Place { Before, Header, Specimens, After } place = Place::Before;
  sections_.BeginSplit();
  if (const auto lines = plat::readBinaryLines(CurrentRun().g_strDataSheetPath, kMaxSheetLineBytes)) {
    for (const std::string& line : *lines) {
      const std::string name = LineName(line);
      if (name == "試験情報") place = Place::Header;
      else if (name == "強度定数" || name == "/試験情報") place = Place::After;
      else if (name == "供試体" && place == Place::Header) place = Place::Specimens;
      const bool strayStart = name == "供試体" && place != Place::Specimens;
      if (strayStart || !sections_.FeedLine(line)) reader.FeedLine(line);
    }
  }
  sections_.EndSplit();
  setText(kSpecimenSummary, sections_.Summary(kSpecimenSection));
  setText(kGraphSummary, sections_.Summary(kGraphSection));
  FillComboLists(*this, comboLists());
}

// ---- OK --------------------------------------------------------------------------------

bool CDbshrView::WriteDataSheet() {
  const DataSheetTemplateTable& h = HeaderTable();
  const DataSheetTemplateTable& t = TrailerTable();
  DataSheetWriter w;
  w.AddTemplates(h, 0, h.lastIndex(), ControlValues(*this, h));
  sections_.AddTo(w, kSpecimenSection);
  const FieldValues values = ControlValues(*this, t);
  w.AddTemplates(t, 0, kTrailerBeforeGraphs, values);
  sections_.AddTo(w, kGraphSection);
  w.AddTemplates(t, kTrailerAfterGraphs, t.lastIndex(), values);
  return WriteSheet(w);
}

bool CDbshrView::SaveProgramLists() { return SaveComboLists(*this, comboLists()); }

// ---- the dialogs -----------------------------------------------------------------------

void CDbshrView::OnButtonSpecimens() {
  ScratchSection& section = sections_[kSpecimenSection];
  // The dialog works on the scratch file: a section still held here goes
  // there first.
  section.StoreAgain();
  CDbshrSpecimenDlg dlg;
  dlg.m_strSampleNo = getText(1089);
  dlg.m_strAutoCopy = std::to_string(m_nAutoCopy);
  dlg.m_strAutoCalc = std::to_string(m_nAutoCalc);
  dlg.m_strShearSortKey = std::to_string(m_nShearSortKey);
  if (dlg.doModal() != plat::IDOK) return;
  section.FileRewritten();
  setText(kSpecimenSummary, dlg.m_strSampleNo);
  m_bChanged = 1;
  m_nAutoCopy = std::atoi(dlg.m_strAutoCopy.c_str());
  m_nAutoCalc = std::atoi(dlg.m_strAutoCalc.c_str());
  m_nShearSortKey = std::atoi(dlg.m_strShearSortKey.c_str());
  UpdateSettingsText();
  if (!SaveSettings(CurrentRun().g_strSettingsPath, SettingsKey())) ReportFileNotWritten(CurrentRun().g_strSettingsPath);
}

void CDbshrView::OnButtonGraphInfo() {
  if (RunGraphInfoDialog(*this, sections_[kGraphSection], kGraphSummary, GraphProfile(), GraphTitles())) m_bChanged = 1;
}

}  // namespace vemtra

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Dbshr 土の圧密_定体積_定圧_一面せん断試験 / Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 144, .graphDialog = 133, .keySettingsCommand = 57669,
    .help = {.caption = "操作＆ヘルプ", .listCombo = 1023, .trimmed = true},
    .keyCaption = "設定  入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Dbshr, kProgramFacts, vemtra::dbshr::Strings(), [] { return std::make_unique<vemtra::CDbshrView>(); });
