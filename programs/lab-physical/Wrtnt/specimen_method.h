#pragma once
// The two methods whose specimens Wrtnt lists in a dialog each: the suction
// and pressure methods (dialog 132, measurement dialog 142) and the
// centrifuge method (dialog 133, measurement dialog 143). One dialog class
// serves both methods of each level; a method is only these tables.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/grid/grid_profile.h"

namespace vemtra::wrtnt {

// The specimen grid: 8 rows of 8 fields, field 8 the measurement list.
constexpr int kSpecimenRows = 8;
constexpr int kSpecimenFields = 8;
constexpr int kListField = 8;
// A specimen keeps up to 8 measurement stages; its measurement dialog
// shows 6 of them.
constexpr int kStagesKept = 8;
constexpr int kStagesShown = 6;

// Specimen dialog controls.
constexpr int kSpecimenNo = 1005;
constexpr int kMeasurementButton = 1000;
constexpr int kMeasurementList = 1081;
constexpr int kSpecimenSummary = 1107;

// A caption beside an entry field of a dialog's form.
struct EntryCaption {
  int controlId;
  std::string group;  // the frame it stands in ("【最終段階終了後】")
  std::string text;   // "容器質量 m1"
};

// One item of a measurement stage: its entry field and its label.
struct MeasurementItem {
  int controlId;
  std::string label;
};

struct SpecimenMethod {
  // ---- the specimen dialog ----
  int resourceId = 132;
  std::string caption;
  std::vector<GridColumnDef> columns;  // fields 1 to 8
  std::vector<EntryCaption> captions;  // fields 1 to 7, in form order
  // ---- its section ----
  std::string specimenElement;     // "吸引法加圧法_供試体"
  std::string stageElement;        // "吸引法加圧法_測定"
  std::string afterStagesElement;  // where the specimen's own fields go on
  // The specimen block; the control of template field k is the grid field
  // it is written from and read into.
  DataSheetTemplateTable specimenTable;
  int stagesAfter = 0;  // the stage blocks follow this template of the block
  // One stage block; its field k is value k of the stage.
  DataSheetTemplateTable stageTable;
  // ---- the measurement dialog ----
  int measurementResourceId = 142;
  std::string measurementCaption;
  std::vector<MeasurementItem> items;  // value 1 (the stage number) to N
  // Frames of the measurement dialog's form: {first item, last item, caption}.
  struct ItemGroup {
    int first;
    int last;
    std::string caption;
  };
  std::vector<ItemGroup> itemGroups;

  int stageValues() const { return static_cast<int>(items.size()); }
};

const SpecimenMethod& SuctionMethod();
const SpecimenMethod& CentrifugeMethod();

}  // namespace vemtra::wrtnt
