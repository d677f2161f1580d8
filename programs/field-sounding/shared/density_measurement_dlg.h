#pragma once
// CDensityMeasurementDlg: the test holes of the in-situ density programs
// (Wtrrp, Tpsnd, Sndrp), dialog 131. One hole per grid column (8), one
// measured item per row, in a column-records CListGrid with its label list.
// The holes come from a scratch section file when the dialog opens and go
// back there on OK; a short summary goes back to the form view through the
// summary carrier (m_strSummary).
//
// The three programs differ only in data (DensityDialogProfile): the hole
// template table, the labels, the buttons, the fields whose leaving keeps
// the edited part of the hole in view, the record check, and, in Sndrp's
// earlier form, the measurement's general and average fields written
// around the hole blocks.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/list_grid.h"
#include "framework/view/shown_section.h"
#include "platform/ui/resource.h"
#include "platform/ui/window.h"

namespace vemtra {

// A labelled entry control of the dialog.
struct DensityField {
  DensityField(int id = 0, std::string label = {}, plat::ControlKind kind = plat::ControlKind::Edit,
               unsigned flags = 0, std::vector<std::string> items = {})
      : id(id), label(std::move(label)), kind(kind), flags(flags), items(std::move(items)) {}
  int id = 0;
  std::string label;
  plat::ControlKind kind = plat::ControlKind::Edit;
  unsigned flags = 0;
  std::vector<std::string> items;  // a combo's fixed items
};

// A column of entry controls in the dialog: the items (1-based) from top to
// bottom, under an optional heading.
struct DensityEntryColumn {
  std::string heading;
  std::vector<int> items;
};
// Items first..last.
std::vector<int> DensityItemRange(int first, int last);

// Leaving field `controlId` keeps part of the hole in view: rows 0 scrolls
// the grid back to its first row; rows n scrolls it down n rows while its
// top row index is below n.
struct DensityScrollRule {
  int controlId = 0;
  int rows = 0;
};

enum class HoleNumberCheck {
  Notice,    // hole number required; outside -999..9999 only a notice (4012)
  Standard,  // a number 0..999, else refused (903, 4012)
};

struct DensityDialogProfile {
  std::string caption;
  std::string scratchFile;                  // "\B0001.tmp" in the work folder
  DataSheetTemplateTable* holeTable = nullptr;  // "<測定>" .. "</測定>"
  std::vector<DensityField> items;          // item k: entry control and its label
  std::vector<std::string> gridLabels;      // item k's label in the label list
  int narrowHeadings = 4;                   // columns 1..n " %2d", the rest " (%d)"
  int addButton = 1049;
  int overwriteButton = 1050;
  int deleteButton = 1051;
  std::string addText = "追加";
  int summaryCarrier = 1046;                // the control bound to m_strSummary
  bool carrierShowsSample = false;          // Sndrp: the read-only sample number 1089
  int addGuardField = 0;
  std::vector<DensityScrollRule> scrollRules;
  std::vector<int> quietFields;             // leaving them does nothing
  std::vector<int> keepOnClear;             // clearing the entry fields leaves them (Tpsnd's test method)
  HoleNumberCheck check = HoleNumberCheck::Notice;
  std::vector<DensityEntryColumn> entryColumns;
  std::vector<std::string> notes;           // explanatory texts under the buttons
  int listWidth = 8 * 60 + 24;              // all eight holes in view, with the scroll bar
  int labelListWidth = 80;                  // the label list: its longest label whole

  // Sndrp's earlier form: the general table ("<測定情報>" .. "</一般情報>")
  // and the average table ("<平均値>" .. "</測定情報>") written around the
  // hole blocks, their fields and the soil-name combo filled from the list.
  DataSheetTemplateTable* generalTable = nullptr;
  DataSheetTemplateTable* averageTable = nullptr;
  std::vector<DensityField> generalFields;
  std::vector<DensityField> averageFields;
  int soilCombo = 0;
};

// One line of a program's hole template table: a literal line, or an item
// line with its entry control and labels.
struct HoleLine {
  HoleLine(std::string templ = {}, int control = 0, std::string entryLabel = {}, std::string gridLabel = {})
      : templ(std::move(templ)), control(control), entryLabel(std::move(entryLabel)), gridLabel(std::move(gridLabel)) {}
  std::string templ;
  int control = 0;
  std::string entryLabel;
  std::string gridLabel;
  plat::ControlKind kind = plat::ControlKind::Edit;
  std::vector<std::string> items;  // a combo's fixed items
};
HoleLine HoleLiteral(const std::string& line);  // "<測定>"
HoleLine HoleItem(const std::string& element, int control, const std::string& entryLabel,
                  const std::string& gridLabel);
// The hole template table and the profile's items and grid labels, from
// the program's lines.
DataSheetTemplateTable HoleTableOf(const std::vector<HoleLine>& lines);
void SetHoleItems(DensityDialogProfile& profile, const std::vector<HoleLine>& lines);

class CDensityMeasurementDlg : public plat::Dialog {
public:
  explicit CDensityMeasurementDlg(const DensityDialogProfile& profile);

  // In and out through the summary carrier: Sndrp passes the sample number
  // in; OK hands the summary back.
  std::string m_strSummary;

  CListGrid& grid() { return grid_; }
  const DensityDialogProfile& profile() const { return profile_; }

  // The record check (Wtrrp, Tpsnd): a hole number is required; a whole
  // number outside -999..9999 is only noticed (4012).
  int ValidateHoleRecord(int count, int report);
  void OnKillFocusField(int controlId);
  // Rewrites the scratch file (not when it holds what the dialog showed at
  // its start: the file stays as it was found) and puts the summary into
  // the carrier; false (after telling the user) when the file could not
  // be written.
  bool WriteSection();

  // The grid profile of a dialog profile.
  static GridProfile GridProfileOf(const DensityDialogProfile& profile);

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  void ReadSection();
  void setSoilName(const std::string& name);
  void scrollGridBy(int rows);
  std::string SectionPath() const;
  // The section as OK writes it, and its summary.
  DataSheetWriter SectionWriter(std::string& summary) const;

  const DensityDialogProfile& profile_;
  GridProfile gridProfile_;
  CListGrid grid_;
  ShownSection shown_;
};

// The messages of the dialog's record editing (4002, 4018, 1013, 1014, 1015).
const plat::StringTable& DensityMeasurementStrings();

}  // namespace vemtra
