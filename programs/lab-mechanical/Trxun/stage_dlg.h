#pragma once
// CConsolidationStageDlg: the loading stages of the consolidation of one
// specimen in a column-records grid, one column per stage (10) and one row
// per item (12). The stages come in and go back as one stage text, twelve
// fields per stage; on OK the stages are stored in ascending order of their
// stage number, and columns without a stage number are left out.
#include <string>
#include <vector>

#include "framework/grid/list_grid.h"
#include "framework/readings/readings_text.h"
#include "platform/ui/window.h"

namespace vemtra {

class CConsolidationStageDlg : public plat::Dialog {
public:
  CConsolidationStageDlg();

  std::string m_strSpecimenNo;  // shown in 1089
  std::string m_strStageText;   // in and out, through the hidden 1107

  CListGrid& grid() { return grid_; }

  // The stage text of the grid's used columns (what OK hands back).
  std::string BuildStageText() const;

  void OnKillFocusStageNo();
  void OnKillFocusSrt();

  // The stage text's layout: 12 fields, key field 1 read as an integer,
  // stages without a number left out.
  static const ReadingsLayout& StageLayout();

protected:
  void create() override;
  bool onInitDialog() override;
  void onOK() override;
  void onCancel() override;
  bool preTranslateKey(const plat::KeyEvent& key) override { return grid_.PreTranslateKey(key); }

private:
  // False (after telling the user) when a typed value of item `field`
  // cannot go into a stage text; a value the selected stage already holds
  // passes.
  bool CheckItemValue(int controlId, int field);
  bool valueAllowed(const std::string& text, int field) const;
  int validateStage(int count, int report);
  void OnKillFocusItem(int controlId, int field);
  void OnKillFocusEditor();
  void scrollGridBy(int rows);

  CListGrid grid_;
};

}  // namespace vemtra
