#pragma once
// Rkprm: the data sheet of the permeability test of rock by water
// injection. Its tables, grid, form and graph dialog as the data of the
// water-injection view (programs/field-groundwater/shared).
#include "programs/field-groundwater/shared/injection_test_view.h"

namespace vemtra::rkprm {

constexpr int kFlowMantissa = 1029;  // "測定注水流量", column 16
constexpr int kExponent = 1044;      // "E-n"
constexpr int kClearHeads = 1046;    // "クリア" under h1-h2
constexpr int kClearLoss = 1047;     // "クリア" under h3
constexpr int kRows = 40;

const groundwater::InjectionTestProgram& Program();
const plat::StringTable& Strings();

}  // namespace vemtra::rkprm
