#pragma once
// Lgtst: the data sheet of the Lugeon test. Its tables, grid, form and graph
// dialog as the data of the water-injection view
// (programs/field-groundwater/shared).
#include "programs/field-groundwater/shared/injection_test_view.h"

namespace vemtra::lgtst {

constexpr int kRows = 24;

const groundwater::InjectionTestProgram& Program();
const plat::StringTable& Strings();

}  // namespace vemtra::lgtst
