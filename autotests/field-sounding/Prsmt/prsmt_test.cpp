/*
 * Tests Prsmt's pressure and creep arithmetic, the next pressure proposed after an added stage,
 * and the device rules. The device rules choose which fields are disabled, whether pressure is
 * calculated, and from which column a stage reads. Each calculation gives an empty text when an
 * input it needs is empty or non-numeric, or when the mode does not call for it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "programs/field-sounding/Prsmt/prsmt_calc.h"
#include "programs/field-sounding/Prsmt/prsmt_tables.h"

using namespace vemtra::prsmt;

// The mode picks the output. kPFromPc gives pm - pc (200 - 35 = 165, -5 - 2.5 = -7.5), and
// kPcFromP gives pm - p (200 - 180 = 20). Supplying the other input instead, or kNoPressure,
// yields nothing.
TEST(Prsmt, PressureAndCreepDifference) {
  struct Case {
    const char *pm, *pc, *p;
    int mode;
    const char* result;
  } cases[] = {
      {"200", "35", "", kPFromPc, "165"},  {"200", "", "180", kPcFromP, "20"},
      {"200", "", "1", kPFromPc, ""},      {"200", "35", "", kPcFromP, ""},
      {"200", "35", "180", kNoPressure, ""}, {"x", "35", "", kPFromPc, ""},
      {"-5", "2.5", "", kPFromPc, "-7.5"},
  };
  for (const Case& c : cases) EXPECT_EQ(ComputePressure(c.pm, c.pc, c.p, c.mode), c.result) << c.pm << " " << c.mode;
  // The 60 mode subtracts the first reading from the second (13.1 - 12.5 = 0.6); the 120 mode
  // subtracts it from the third (13.6 - 12.5 = 1.1).
  EXPECT_EQ(ComputeCreepDifference("12.5", "13.1", "13.6", kCreep60), "0.6");
  EXPECT_EQ(ComputeCreepDifference("12.5", "13.1", "13.6", kCreep120), "1.1");
  EXPECT_EQ(ComputeCreepDifference("12.5", "", "13.6", kCreep60), "");
  EXPECT_EQ(ComputeCreepDifference("12.5", "13.1", "13.6", kNoCreep), "");
}

TEST(Prsmt, NextPressureAfterAnAdd) {
  // The next Pm repeats the last step, 100 + (100 - 50) = 150.0; a falling pair gives nothing.
  EXPECT_EQ(NextPmAfterAdd("50", "100"), "150.0");
  EXPECT_EQ(NextPmAfterAdd("100", "50"), "");
  EXPECT_EQ(NextPmAfterAdd("10", "20.25"), "30.5");
  EXPECT_EQ(NextPmAfterAdd("", "0.001"), "0.0");
  // An empty first value reads as 0, so a step of 0.001 gives "0.0", while one of 0.0005 gives
  // nothing.
  EXPECT_EQ(NextPmAfterAdd("", "0.0005"), "");
}

// The rule is keyed by 1, 2, 3 and 9; the list's codes enable all six
// fields and read Hm.
TEST(Prsmt, DeviceRules) {
  auto disabled = [](int code) { return DeviceRuleOf(code).disabled; };
  EXPECT_EQ(disabled(1), (std::vector<int>{kDeltaV, kVolume, kDeltaR}));
  EXPECT_EQ(disabled(2), (std::vector<int>{kDeltaH, kDisplacement, kRadius, kDeltaR}));
  EXPECT_EQ(disabled(3), (std::vector<int>{kDeltaV, kDeltaH, kVolume, kDisplacement, kRadius}));
  EXPECT_TRUE(DeviceRuleOf(3).noPressureCalculation);
  EXPECT_EQ(DeviceRuleOf(2).reading, ReadingColumn::Vm);
  EXPECT_EQ(DeviceRuleOf(9).reading, ReadingColumn::Keep);
  // Codes without a rule of their own disable nothing and read Hm.
  for (int code : {0, 11, 12, 13, 99}) {
    EXPECT_TRUE(disabled(code).empty()) << code;
    EXPECT_EQ(DeviceRuleOf(code).reading, ReadingColumn::Hm) << code;
  }
  EXPECT_TRUE(StageReadsVm(2, ""));
  // Device 9 reads Vm from the two-argument form only when the second text is not empty.
  EXPECT_TRUE(StageReadsVm(9, "1.5"));
  EXPECT_FALSE(StageReadsVm(9, ""));
  // The device 9: a stage whose readings stand in Vm alone reads from Vm,
  // its 15-s reading empty or not.
  EXPECT_TRUE(StageReadsVm(9, "", true, false));
  EXPECT_FALSE(StageReadsVm(9, "", true, true));
  EXPECT_FALSE(StageReadsVm(9, "", false, true));
  EXPECT_FALSE(StageReadsVm(12, "", true, false));
  EXPECT_FALSE(StageReadsVm(12, "1.5"));
}
