#pragma once
// CTrxunView: the form view of Trxun. The sample's header data, one row
// per specimen in a row-records grid (8 x 36), the loading stages of each
// specimen through the consolidation-stage dialog, the strength constants,
// the graph section and a comment. The specimen-column view with its own
// handlers for the specimen number, the sketch name, the stages and the
// entry left pending.
#include "programs/lab-mechanical/shared/specimen_column_view.h"

namespace vemtra {

class CTrxunView : public CSpecimenColumnView {
public:
  CTrxunView();

  void CreateForm() override;

  // Own handlers.
  void OnLeaveSpecimenNo();
  void OnButtonSketchDown();
  void OnButtonStages();

  // Whether the entry fields hold a specimen that was neither added nor
  // overwritten: with a row selected, fields that differ from it; with
  // none, any field typed in (the kept combos 1014 and 1015 aside).
  bool EntryPending();

protected:
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  std::string PendingEntryWord() const override { return "圧密過程"; }
  bool QueryCancel() override;

private:
  void BindHandlers();
};

}  // namespace vemtra
