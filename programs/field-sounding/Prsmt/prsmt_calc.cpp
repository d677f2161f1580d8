/*
 * Turns grid cell texts into the derived texts of the borehole load test: a pressure difference, a
 * creep difference and the next proposed Pm. Each comes back empty when the chosen mode computes
 * nothing or an input fails StartsLikeNumber. The device rules are held in a table looked up by
 * code, next to the test of which column a read stage's readings come from. Numbers are parsed
 * with atof and printed through snprintf into a 64-byte buffer.
 */
#include "programs/field-sounding/Prsmt/prsmt_calc.h"

#include <cstdio>
#include <cstdlib>

#include "framework/text/text_helpers.h"
#include "programs/field-sounding/Prsmt/prsmt_tables.h"

namespace vemtra::prsmt {

namespace {

bool isNumber(const std::string& s) { return StartsLikeNumber(s); }
double number(const std::string& s) { return std::atof(s.c_str()); }

std::string formatted(const char* format, double value) {
  char out[64];
  std::snprintf(out, sizeof out, format, value);
  return out;
}

}  // namespace

std::string ComputePressure(const std::string& pm, const std::string& pc, const std::string& p, int mode) {
  // Example: kPFromPc with Pm "200" and Pc "15" gives "185"; kNoPressure falls through both tests
  // to the empty result.
  if (mode == kPFromPc && isNumber(pm) && isNumber(pc)) return formatted("%g", number(pm) - number(pc));
  if (mode == kPcFromP && isNumber(pm) && isNumber(p)) return formatted("%g", number(pm) - number(p));
  return {};
}

std::string ComputeCreepDifference(const std::string& r30, const std::string& r60, const std::string& r120,
                                   int mode) {
  if (mode == kCreep60 && isNumber(r30) && isNumber(r60)) return formatted("%g", number(r60) - number(r30));
  if (mode == kCreep120 && isNumber(r30) && isNumber(r120)) return formatted("%g", number(r120) - number(r30));
  return {};
}

std::string NextPmAfterAdd(const std::string& previous, const std::string& added) {
  // Neither text is checked here, so a non-number counts as 0 through atof. Previous "100" and
  // added "150" give "200.0"; previous "100" and added "50" give 0, not above 0.001, so the result
  // is empty.
  const double next = 2 * number(added) - number(previous);
  return next > 0.001 ? formatted("%.1f", next) : std::string();
}

const std::vector<int>& DerivedValueFields() {
  static const std::vector<int> fields = {kDeltaV, kDeltaH, kVolume, kDisplacement, kRadius, kDeltaR};
  return fields;
}

const DeviceRule& DeviceRuleOf(int code) {
  // Keyed by the codes 1, 2, 3 and 9; the list's 11, 12, 13 and 99 have no
  // rule of their own.
  static const std::vector<DeviceRule> rules = {
      {1, {kDeltaV, kVolume, kDeltaR}, ReadingColumn::Hm, false},
      {2, {kDeltaH, kDisplacement, kRadius, kDeltaR}, ReadingColumn::Vm, false},
      {3, {kDeltaV, kDeltaH, kVolume, kDisplacement, kRadius}, ReadingColumn::Hm, true},
      {9, {}, ReadingColumn::Keep, false},
  };
  // Returned by reference to a static, so a caller may keep the reference; any unmatched code
  // disables nothing, reads Hm and leaves the P calculation alone.
  static const DeviceRule other{0, {}, ReadingColumn::Hm, false};
  for (const DeviceRule& r : rules)
    if (r.code == code) return r;
  return other;
}

bool StageReadsVm(int loadedDeviceCode, const std::string& vm15, bool vmHeld, bool hmHeld) {
  if (loadedDeviceCode == 2) return true;
  // A stage with text in both columns reads Hm unless its 15-s Vm value is a number.
  if (loadedDeviceCode == 9) return isNumber(vm15) || (vmHeld && !hmHeld);
  return false;
}

}  // namespace vemtra::prsmt
