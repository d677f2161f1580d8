#pragma once
// Prsmt: the calculations of the borehole load test (pressure, creep
// difference, the proposed next pressure), the device rule and the order in
// which the stages are written.
#include <string>
#include <vector>


namespace vemtra::prsmt {

// What the P calculation radios choose.
enum PressureMode { kPFromPc = 0, kPcFromP = 1, kNoPressure = 2 };
// What the creep calculation radios choose.
enum CreepMode { kCreep60 = 0, kCreep120 = 1, kNoCreep = 2 };

// kPFromPc: P = Pm - Pc; kPcFromP: Pc = Pm - P ("%g"); empty when the mode
// computes nothing or an input is not a number.
std::string ComputePressure(const std::string& pm, const std::string& pc, const std::string& p, int mode);
// The 60-s (or 120-s) reading less the 30-s reading ("%g"); empty when the
// mode computes nothing or a reading is not a number.
std::string ComputeCreepDifference(const std::string& r30, const std::string& r60, const std::string& r120,
                                   int mode);

// The Pm proposed after an add: 2 x new - previous, "%.1f", when above
// 0.001; else empty.
std::string NextPmAfterAdd(const std::string& previous, const std::string& added);

// The device rule: the derived-value fields a device code disables and
// the reading column it chooses.
enum class ReadingColumn { Vm, Hm, Keep };
struct DeviceRule {
  int code;
  std::vector<int> disabled;  // of the six derived-value fields
  ReadingColumn reading;
  bool noPressureCalculation;  // P calculation := "しない"
};
// The rule of a code (codes without a rule of their own: all enabled, Hm).
const DeviceRule& DeviceRuleOf(int code);
// The six derived-value fields (ΔV, ΔH, V, H, r, Δr).
const std::vector<int>& DerivedValueFields();

// The reading column of a stage read from a sheet, by the sheet's device
// code: 2 Vm; 9 Vm when the 15-s Vm value is a number, or when only Vm
// values hold text (vmHeld, hmHeld: any reading of the stage in each), so
// that a stage written in Vm reads back from Vm; others Hm.
bool StageReadsVm(int loadedDeviceCode, const std::string& vm15, bool vmHeld = false, bool hmHeld = false);

}  // namespace vemtra::prsmt
