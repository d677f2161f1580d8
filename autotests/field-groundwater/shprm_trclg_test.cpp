#include <gtest/gtest.h>

#include "programs/field-groundwater/Shprm/shprm_export.h"
#include "programs/field-groundwater/Shprm/shprm_tables.h"
#include "programs/field-groundwater/Trclg/tracer_record_dlg.h"

using namespace vemtra;

// The exponent of an export file's 透水係数 gets three digits ("%03d" of
// its value): the sign takes one of them.
TEST(Shprm, FormatExponent3) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"1.2E-5", "1.2E-05"}, {"3.4E+7", "3.4E007"}, {"5E12", "5E012"},       {"2.5E-6", "2.5E-06"},
      {"0.0000025", "0.0000025"}, {"1.5e-5", "1.5e-5"}, {"abc", "abc"}, {"", ""}, {"E5", "E5"},
  };
  for (const auto& c : cases) EXPECT_EQ(shprm::FormatExponent3(c.in), c.out) << c.in;
}

// Each kind's template: its length, its fields (the record lines among
// them), and where the writer cuts it.
TEST(Shprm, KindTemplates) {
  const struct {
    int kind;
    int lines, fields, sketch, blockOpen, blockClose, kindClose;
  } cases[] = {
      {0, 38, 25, 20, 21, 25, 34},
      {1, 36, 23, 18, 19, 24, 32},
      {2, 34, 21, 20, 21, 26, 30},
  };
  for (const auto& c : cases) {
    const shprm::TestKind& k = shprm::KindOf(c.kind);
    EXPECT_EQ(k.sheet.lastIndex() + 1, c.lines) << c.kind;
    EXPECT_EQ(k.sheet.fieldCount(), c.fields) << c.kind;
    EXPECT_EQ(k.sketchLine, c.sketch) << c.kind;
    EXPECT_EQ(k.blockOpen, c.blockOpen) << c.kind;
    EXPECT_EQ(k.blockClose, c.blockClose) << c.kind;
    EXPECT_EQ(k.kindClose, c.kindClose) << c.kind;
    EXPECT_EQ(k.testClose, c.kindClose + 1) << c.kind;
  }
  EXPECT_EQ(&shprm::KindOf(7), &shprm::KindOf(0));
}

// The block map of the tracer records: field, control, block row, column.
TEST(Trclg, BlockMap) {
  trclg::CTracerRecordDlg dlg(trclg::TemperatureRecordSpec());
  const struct {
    int field, control, row, column;
  } cases[] = {
      {1, 1002, 1, 1},  {4, 1005, 1, 4},  {5, 1006, 1, 5},  {6, 1007, 2, 5},  {7, 1001, 3, 5},
      {8, 1008, 1, 6},  {23, 1030, 1, 11}, {24, 1028, 2, 11}, {41, 1046, 1, 17}, {43, 1048, 3, 17},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(dlg.ControlOfField(c.field), c.control) << c.field;
    EXPECT_EQ(dlg.BlockRowOfField(c.field), c.row) << c.field;
    EXPECT_EQ(dlg.ColumnOfField(c.field), c.column) << c.field;
  }
  EXPECT_EQ(trclg::CTracerRecordDlg::GetBlockStartRow(5), 4);
  EXPECT_EQ(trclg::CTracerRecordDlg::GetBlockStartRow(3), 1);
  EXPECT_EQ(trclg::CTracerRecordDlg::GetBlockStartRow(0), 0);
}
