#pragma once
// Igols: the data sheet of the ignition loss test of soils. Its form, its
// one template table, its mean, its string table and the ignition loss.
#include <string>
#include <vector>

#include "framework/view/table_form_view.h"
#include "platform/ui/resource.h"

namespace vemtra::igols {

constexpr int kSampleCount = 3;

// The controls of one sample (one column of the form).
struct SampleControls {
  int containerNo;
  int ma;      // container and sample before ignition
  int mb;      // final mass after ignition
  int mc;      // container
  int li;      // ignition loss of the sheet
  int computedLi;  // read-only
  int copyLi;      // "←": li := computedLi
};
extern const SampleControls kSamples[kSampleCount];

// Form 101 controls.
constexpr int kComputeLi = 1031;      // "Li 計算"
constexpr int kComputeMean = 1039;    // "平均値 計算"
constexpr int kComputedMean = 1038;   // read-only
constexpr int kCopyMean = 1040;       // "←": 1029 := 1038
constexpr int kMeanLi = 1029;
constexpr int kIgnitionTime = 1030;
constexpr int kComment = 1095;

// Li = (ma - mb) x 100 / (ma - mc), "%g"; empty when an input does not start
// like a number or ma and mc lie within 0.001 of each other.
std::string IgnitionLoss(const std::string& ma, const std::string& mb, const std::string& mc);

DataSheetTemplateTable& SheetTable();
plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::igols
