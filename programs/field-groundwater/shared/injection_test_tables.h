#pragma once
// What the water-injection tests of rock (Rkprm, Lgtst) share in their
// tables: the record block of a pressure step (five stages), the grid rules
// of their pressure records and the string table's texts.
#include <string>
#include <utility>
#include <vector>

#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"
#include "programs/field-groundwater/shared/record_columns.h"
#include "programs/field-groundwater/shared/record_form_layout.h"

namespace vemtra::groundwater {

inline constexpr const char* kInjectionKeyLabel = "注水圧力";

// The five stages of a record: the (stage number, flow) controls and the
// widths of their grid columns (headed by the stage's number and "流量").
struct InjectionStageColumns {
  std::vector<std::pair<int, int>> controls;
  int numberWidth = 30;
  int flowWidth = 50;
};

// The lines of one record: its opening line, the four heads before the
// stages, the five stages, the two flows after them and the closing line;
// field k is grid column k.
std::vector<ColumnLine> InjectionRecordLines(const std::vector<ColumnLine>& heads, const InjectionStageColumns& stages,
                                             const std::vector<ColumnLine>& flows);

// The pressure records' grid rules over `columns` (16): keyed by the
// pressure of column 1 (a number; below -100 the notice 4010, still
// taken), a repeated pressure noticed with 4018 and added, the overwrite of
// the current row (4015, 4003), the stage numbers of columns 5, 7, 9, 11
// and 13 as labels, cell defaults and the focus passing over them.
GridProfile InjectionGridProfile(int rows, std::vector<GridColumnDef> columns);

// The form's test-section group: 上端深度 and 下端深度 (GL.m), 長さ (m) and
// the geology combo.
FieldGroup TestSectionGroup(int geologyCombo);

// 4003, 4010, 4015, 4018 over the framework's and the list grid's texts.
plat::StringTable InjectionStrings();

}  // namespace vemtra::groundwater
