#pragma once
// CCyliqView: the form view of Cyliq. The sample and test conditions, one
// specimen a column of the form's grid (its double-amplitude records as one
// waveform text, edited in the waveform dialog), the apparatus and rubber
// sleeve, the graph section (kept in a scratch file between start-up and
// OK) and a comment.
#include <string>
#include <vector>

#include "programs/lab-mechanical/shared/specimen_column_view.h"

namespace vemtra {

class CCyliqView : public CSpecimenColumnView {
public:
  CCyliqView();

  void CreateForm() override;

  // Own handlers.
  void OnButtonWaveform();
  void OnButtonSketchName();

protected:
  bool CancelAsksWithoutRecords() const override { return true; }
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;

private:
  // The reader's line actions that build the waveform text.
  void AddWaveformActions(class ElementNameReader& reader);
  bool CellCurrent() const;

  // The reader's state: the waveform text of the specimen being read and
  // the values of its record being read.
  std::string waveform_;
  std::vector<std::string> record_;
  bool inRecord_ = false;
  bool recordRead_ = false;  // a value line of the record was read
};

}  // namespace vemtra
