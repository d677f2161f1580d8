#pragma once
// CCyliqView: the form view of Cyliq. The sample and test conditions, one
// specimen a column of the form's grid (its double-amplitude records as one
// waveform text, edited in the waveform dialog), the apparatus and rubber
// sleeve, the graph section (kept in a scratch file between start-up and
// OK) and a comment.
#include <string>
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/grid/list_grid.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCyliqView : public CDataSheetView {
public:
  CCyliqView();

  void CreateForm() override;
  CListGrid& grid() { return grid_; }

  // Own handlers.
  void OnButtonWaveform();
  void OnButtonSketchName();
  void OnSetFocusSketchName();
  void OnKillFocusSpecimenNo();
  void OnButtonGraphInfo();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  bool CancelAsksWithoutRecords() const override { return true; }
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  // The reader's own look at each line outside the graph section.
  void OnSheetLine(const std::string& name);
  bool CellCurrent() const;

  CListGrid grid_;
  SectionFiles sections_;
  // The reader's state: the waveform text of the specimen being read and
  // the values of its record being read.
  std::string waveform_;
  std::vector<std::string> record_;
  bool inRecord_ = false;
  bool recordRead_ = false;  // a value line of the record was read
};

}  // namespace vemtra
