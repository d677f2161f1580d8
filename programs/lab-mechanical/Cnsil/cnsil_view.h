#pragma once
// CCnsilView: the form view of Cnsil. The sample and specimen information,
// the results and a comment in the form; one grid row per loading stage,
// each row owning the readings text of its stage (the row's item data),
// edited in the elapsed-time reading dialog.
#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCnsilView : public CDataSheetView {
public:
  CCnsilView();

  void CreateForm() override;

  CListGrid& grid() { return grid_; }

  // "データ" (1078): the readings of the stage in the entry fields.
  void OnButtonData();
  // "グラフ情報" (1080).
  void OnButtonGraphInfo();

  // The remembered flags of the readings dialog.
  int m_bAutoCopy = 0;
  int m_bAutoCalc = 0;

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void OnSettingsLoaded() override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  void UpdateSettingsText() override;
  std::string PendingEntryWord() const override { return "圧密量測定"; }

private:
  void ClearStageFields();
  // Readings in 1043 that the current stage row does not hold (the
  // readings dialog returned them before a stage was numbered): pending,
  // as an entry not added.
  bool ReadingsUnheld() const;
  void NoteReadingsPending() { m_nPendingEntry = ReadingsUnheld() ? 1 : 0; }

  CListGrid grid_;
  ScratchSection graphs_;  // the graph section between start-up and OK
};

}  // namespace vemtra
