#pragma once
// CConeView: the form view of the cone penetration programs (Mccpt, and
// Ptcon, which is the same program with the portable test's labels, element
// names and constants). The apparatus, one grid row per measuring depth
// (depth, rods, reading D, push force Qrd = K x D, cone resistance qc,
// remark), one graph of the single-graph dialog and a comment; the rows are
// written sorted by depth, the deepest remark and the weather go back into
// the dictionary.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/grid/computed_values.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"
#include "framework/view/form_builder.h"

namespace vemtra {

// What differs between the cone programs.
struct ConeProgram {
  // The header's fields (element, control, the label on the form).
  std::vector<SheetLine> header;
  // The six measurement fields (grid columns 1 to 6, headed by their
  // captions).
  std::vector<SheetLine> measurement;
  std::string rootElement;  // "機械式コーン貫入試験データシート情報"
  std::string keyLabel;     // %1 of 4002 and 907
  // Labels of the entry fields 1011 to 1015 and 1020.
  std::vector<EntryLabels> entryLabels;
  std::vector<std::string> machineItems; // items of the coded combo 1077
  // Mccpt: clicking 1022 and the start-up disable 1014 while Qrd is
  // computed; Ptcon leaves 1014 enabled.
  bool autoCalcDisablesQrd = true;
  GraphTitleTable graphTitles;
};

namespace cone {
constexpr int kMachine = 1077;
constexpr int kFactorK = 1005;
constexpr int kWeather = 1078;
constexpr int kDepth = 1011;
constexpr int kRods = 1012;
constexpr int kReading = 1013;
constexpr int kQrd = 1014;
constexpr int kQc = 1015;
constexpr int kRemark = 1020;
constexpr int kAutoStep = 1021;
constexpr int kAutoCalc = 1022;
constexpr int kAdd = 1024;
constexpr int kOverwrite = 1045;
constexpr int kDelete = 1025;
constexpr int kGraphButton = 1019;
constexpr int kGraphSummary = 1018;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1001;
constexpr int kRows = 82;
constexpr int kColumns = 6;

// "%g" of K x D when both texts start like numbers; else "".
std::string ComputeQrd(const std::string& k, const std::string& d);
// The lines of the sheet the view writes with one measurement: its
// header, measurement and trailer tables (the program's layout).
std::vector<std::string> SheetLayoutLines(const ConeProgram& program);
// 4002 of both cone programs.
inline constexpr const char* kDuplicateText =
    "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）";
}  // namespace cone

class CConeView : public CDataSheetView {
public:
  explicit CConeView(const ConeProgram& program);

  void CreateForm() override;

  void OnButtonAdd();
  void OnClickedAutoCalc();
  void OnButtonGraphOne();

  CListGrid& grid() { return grid_; }
  const DataSheetTemplateTable& headerTable() const { return header_; }
  const DataSheetTemplateTable& measurementTable() const { return measurement_; }
  const DataSheetTemplateTable& trailerTable() const { return trailer_; }

protected:
  int OkButtonId() const override { return cone::kOk; }
  int CancelButtonId() const override { return cone::kCancel; }
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  void UpdateSettingsText() override;

private:
  plat::Layout FormLayout() const;
  bool autoCalc() const;

  const ConeProgram& program_;
  GridProfile profile_;
  DataSheetTemplateTable header_, measurement_, trailer_;
  CListGrid grid_;
  ComputedValues computed_{*this};  // Qrd
  GraphEntry graph_;
};

}  // namespace vemtra
