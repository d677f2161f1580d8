#pragma once
// Grdtn: the data sheet of the particle size distribution test of soils.
// The sheet is three sections, each edited in its own dialog and kept in its
// own scratch file while the program runs, then the comment and the root
// close. Here: the form, the sections, the trailer, the remembered values
// and the string table.
#include <vector>

#include "framework/datasheet/scratch_section.h"
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"

namespace vemtra::grdtn {

// Form 101 controls.
constexpr int kSieveButton = 1077;    // sieve analysis (dialog 134)
constexpr int kPassingButton = 1000;  // fraction passing 2 mm (dialog 135)
constexpr int kCurveButton = 1001;    // grain-size accumulation curve (dialog 136)
constexpr int kSieveSummary = 1002;
constexpr int kPassingSummary = 1003;
constexpr int kCurveSummary = 1004;
constexpr int kComment = 1095;
constexpr int kOk = 1062;
constexpr int kCancel = 1063;

// The sections in sheet order: sieve analysis ("\A0001.tmp", from
// "<試験情報>"), fraction passing 2 mm ("\A0002.tmp"), grain-size curve
// ("\A0003.tmp", up to "</試験情報>").
enum Section : size_t { kSieveSection = 0, kPassingSection = 1, kCurveSection = 2 };
std::vector<SectionFileSpec> SectionSpecs();

// The comment and the root close, after the sections.
DataSheetTemplateTable& TrailerTable();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::grdtn
