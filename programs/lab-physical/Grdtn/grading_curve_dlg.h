#pragma once
// CGradingCurveDlg: dialog 136, the grain-size accumulation curve section of
// Grdtn's sheet ("\A0003.tmp"): the curve's points from the sieve analysis
// (13 rows of size and percentage) and the sedimentation analysis (9 rows),
// the fractions and characteristic sizes, the dispersing agent, and the one
// graph entry of the curve (through the single-graph dialog). The section is
// read from its scratch file when the dialog opens and written back on OK,
// which also ends the whole sheet's "<試験情報>" element.
#include <map>
#include <string>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "framework/view/shown_section.h"
#include "framework/view/typed_fields.h"
#include "platform/ui/window.h"

namespace vemtra {

struct ProgramInfo;

namespace grdtn {

constexpr int kSieveRows = 13;
constexpr int kSedimentRows = 9;
// (size, percentage) edits of the rows.
extern const int kSieveRowIds[kSieveRows][2];
extern const int kSedimentRowIds[kSedimentRows][2];
// Sizes proposed for the sieve rows of a new section.
extern const char* const kProposedSieveSizes[kSieveRows];

constexpr int kGraphButton = 1062;      // "グラフ情報"
constexpr int kMlButton = 1063;         // "ml"
constexpr int kAgentCombo = 1078;       // "分散剤名", dictionary section "分散剤"
constexpr int kConcentrationCombo = 1079;
constexpr int kAmountEdit = 1072;       // "添加量"
constexpr int kGraphDisplay = 1095;

// The section's templates 0 ("<粒径加積曲線>") to 44 ("</試験情報>"):
// fields 1, 2 the sieve row, 3, 4 the sedimentation row, 5 to 27 the
// controls of the fractions, sizes and agent, 28 to 32 the graph entry.
DataSheetTemplateTable& CurveTable();
const GraphTitleTable& GraphTitles();

}  // namespace grdtn

class CGradingCurveDlg : public CTypedFieldsDialog {
public:
  // `sectionPath`: the section's scratch file.
  CGradingCurveDlg(std::string sectionPath, const ProgramInfo& program);

  // In: the sample number; out (after OK): the section's summary.
  std::string m_strSampleNo;
  int m_bChanged = 0;

  const GraphEntry& graph() const { return graph_; }

  void OnButtonGraphInfo();
  void OnButtonMl();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override;

private:
  // Loads the section; false when no sieve row was read.
  bool LoadSection();
  void ShowGraph();
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;

  std::string path_;
  ShownSection shown_;
  // The texts of the edits whose leaving marks a change, as the dialog
  // opened.
  std::map<int, std::string> openedTexts_;
  const ProgramInfo& program_;
  GraphEntry graph_;
};

}  // namespace vemtra
