#pragma once
// CTrxunView: the form view of Trxun. The sample's header data, one row
// per specimen in a row-records grid (8 x 36), the loading stages of each
// specimen through the consolidation-stage dialog, the strength constants,
// the graph section and a comment.
#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CTrxunView : public CDataSheetView {
public:
  CTrxunView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }

  // Own handlers.
  void OnKillFocusSpecimenNo();
  void OnSetFocusSketchNo();
  void OnButtonSketchDown();
  void OnButtonStages();
  void OnButtonGraphInfo();

  // Whether the entry fields hold a specimen that was neither added nor
  // overwritten: with a row selected, fields that differ from it; with
  // none, any field typed in (the kept combos 1014 and 1015 aside).
  bool EntryPending();

protected:
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;
  std::string PendingEntryWord() const override { return "圧密過程"; }
  bool QueryCancel() override;

private:
  void BindHandlers();
  void ProposeSketchName();

  CListGrid grid_;
  ScratchSection graphs_;  // the graph section between start-up and OK
};

}  // namespace vemtra
