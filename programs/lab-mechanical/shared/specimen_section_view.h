#pragma once
// CSpecimenSectionView: the form view of the programs whose specimens (with
// their readings) and graphs are sections of the sheet kept in scratch files
// between start-up and OK and edited in their dialogs (Dbshr, Trxcp,
// Cydef). The form holds the sheet's own values; the specimen button runs
// the program's specimen list, the graph button the graph dialog. The
// specimen list's remembered states (its reading dialogs' check boxes and
// the like) are the program's settings text, "%d" each, comma-separated.
// Each program gives its tables as a SpecimenSectionSpec.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/graph/graph_info_dlg.h"
#include "framework/graph/graph_section.h"
#include "framework/view/data_sheet_view.h"
#include "programs/lab-mechanical/shared/specimen_list_dlg.h"

namespace vemtra {

using SheetTableOf = DataSheetTemplateTable& (*)();

// A state of the sheet's reader: the table it searches and the section
// lines that switch to it; an accumulating state collects a repeated
// element's values in one control.
struct SpecimenSheetState {
  SheetTableOf table = nullptr;
  std::vector<std::string> sectionLines;
  bool accumulating = false;
};

// One piece of the written sheet, in order: templates first..last of a
// table (last -1: to its last one), or the scratch section `section`.
struct SpecimenSheetPiece {
  SheetTableOf table = nullptr;
  int first = 0;
  int last = -1;
  int section = -1;
};
inline SpecimenSheetPiece TablePiece(SheetTableOf table, int first = 0, int last = -1) {
  return {table, first, last, -1};
}
inline SpecimenSheetPiece SectionPiece(size_t section) { return {nullptr, 0, -1, static_cast<int>(section)}; }

// The two sections: the specimens from the first "<供試体>" up to the line
// named `specimenEnd` (that line the program's) in "\B0000.tmp", the graphs
// from the graph element up to "</試験情報>" in "\B0001.tmp".
std::vector<SectionFileSpec> SpecimenSectionFiles(const std::string& specimenEnd,
                                                  const SectionSummaryRule& summary = {});
// The summary most of them show: the first values while at most ten bytes.
SectionSummaryRule TenByteSummary();

struct SpecimenSectionSpec {
  plat::Layout (*layout)() = nullptr;
  // Fixed combo items added at creation, and the coded combos among them
  // that keep their code number.
  std::vector<std::pair<int, std::vector<std::string>>> comboItems;
  std::vector<int> codeNumberCombos;
  ComboLists comboLists;
  // The specimen section (0) and the graph section (1).
  std::vector<SectionFileSpec> sections;
  std::vector<SpecimenSheetState> reader;
  std::vector<SpecimenSheetPiece> writer;
  int okId = 0, cancelId = 0;
  int specimenButton = 0, specimenSummary = 0;
  int graphButton = 0, graphSummary = 0;
  // The remembered states the settings text holds (read and passed to the
  // specimen list), and the fields it is written with (the rest "0").
  int remembered = 3;
  int settingsFields = 3;
  GraphInfoDlgProfile (*graphProfile)() = nullptr;
  const GraphTitleTable& (*graphTitles)() = nullptr;
  // The program's specimen list.
  std::function<std::unique_ptr<CSpecimenListDlg>()> specimenDialog;
};

class CSpecimenSectionView : public CDataSheetView {
public:
  explicit CSpecimenSectionView(const SpecimenSectionSpec& spec);

  void CreateForm() override;

  void OnButtonSpecimens();
  void OnButtonGraphInfo();

  SectionFiles& sections() { return sections_; }
  const std::vector<int>& remembered() const { return remembered_; }

protected:
  int OkButtonId() const override { return spec_.okId; }
  int CancelButtonId() const override { return spec_.cancelId; }
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

  // The specimen list dialog, as the spec makes it.
  virtual std::unique_ptr<CSpecimenListDlg> CreateSpecimenDialog() const { return spec_.specimenDialog(); }

private:
  const SpecimenSectionSpec& spec_;
  SectionFiles sections_;
  std::vector<int> remembered_;
};

}  // namespace vemtra
