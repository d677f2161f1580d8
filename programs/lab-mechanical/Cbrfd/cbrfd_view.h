#pragma once
// CCbrfdView: the form view of Cbrfd (no grid). The general information,
// two buttons that open the measurement dialog for points 1 and 2 (each
// kept in its scratch file while the program runs), the results of the two
// points, the graph list and a comment.
#include <cstddef>

#include "framework/datasheet/scratch_section.h"
#include "framework/view/data_sheet_view.h"

namespace vemtra {

class CCbrfdView : public CDataSheetView {
public:
  CCbrfdView();

  void CreateForm() override;

  void OnButtonPoint(int n);  // 1 or 2
  void OnButtonGraph();

protected:
  int OkButtonId() const override;
  int CancelButtonId() const override;
  void BuildTemplateMaps() override;
  void OnLoadDataSheet() override;
  bool WriteDataSheet() override;
  bool SaveProgramLists() override;

private:
  // Point p (0 or 1) held whole where one of its rows lacks a line (told).
  void MendPointRows(size_t p);
  // Points 1 and 2, then the graph section.
  SectionFiles sections_;
};

}  // namespace vemtra
