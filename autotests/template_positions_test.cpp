// The positions programs keep as constants (where one must stay a constant
// in their code) against the tables they point into: one row per constant,
// with the line it must find. A line put in front of one shows here.
#include <gtest/gtest.h>

#include <string>

#include "framework/datasheet/template_table.h"
#include "programs/lab-mechanical/Cnsil/cnsil_tables.h"
#include "programs/lab-mechanical/Cyliq/cyliq_tables.h"
#include "programs/lab-mechanical/Ucmpr/ucmpr_tables.h"

namespace vemtra {
namespace {

struct FieldPosition {
  const char* constant;
  DataSheetTemplateTable& (*table)();
  int field;          // the constant's value: a field of the table
  const char* line;   // the template of that field
};

// The value template of field k of a table; "" when there is none.
std::string TemplateOfField(const DataSheetTemplateTable& table, int k) {
  for (int i = 0; i <= table.lastIndex(); ++i)
    if (table.fieldIndex(i) == k) return table.templateAt(i);
  return {};
}

TEST(TemplatePositions, EveryConstantPositionFindsItsLine) {
  const FieldPosition rows[] = {
      // The readings column of the stage grid is the stage's readings line.
      {"Cnsil kReadingsField", cnsil::StageTable, cnsil::kReadingsField, "<圧密量測定>%s</圧密量測定>"},
      // The waveform item stands where the record's values begin.
      {"Cyliq kWaveformItem", cyliq::SpecimenTable, cyliq::kWaveformItem,
       "<軸ひずみの両振幅_コード>%s</軸ひずみの両振幅_コード>"},
      // The readings column stands where the step's values begin.
      {"Ucmpr kReadingsField", ucmpr::SpecimenTable, ucmpr::kReadingsField, "<圧縮量>%s</圧縮量>"},
  };
  for (const FieldPosition& row : rows) EXPECT_EQ(TemplateOfField(row.table(), row.field), row.line) << row.constant;
}

}  // namespace
}  // namespace vemtra
