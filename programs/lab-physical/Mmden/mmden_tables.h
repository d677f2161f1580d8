#pragma once
// Mmden: the data sheet of the minimum and maximum density test of sands.
// Its form, its one template table (two blocks of it written once per
// trial) and its string table.
#include <vector>

#include "framework/view/table_form_view.h"
#include "platform/ui/resource.h"

namespace vemtra::mmden {

constexpr int kTrials = 5;

// The two determinations, each a block of three value templates written
// once per trial.
enum Density { kMinimum = 0, kMaximum = 1 };

struct DensityBlock {
  const char* blockName;   // "最小密度_サンプル"
  const char* sectionName; // "最小密度"
  int firstControl;        // trial 1's first control; trial k adds 3 (k - 1)
  int computedMean;        // read-only
  int typedMean;           // the sheet's mean
  int copyButton;          // "←"
};
extern const DensityBlock kBlocks[2];

// The control of value j (0 to 2) of trial k (1 to 5).
constexpr int TrialControl(const DensityBlock& b, int k, int j) { return b.firstControl + 3 * (k - 1) + j; }

// Form 101 controls.
constexpr int kMeans1 = 1045;  // "平均値計算" (both compute both means)
constexpr int kMeans2 = 1048;
constexpr int kComment = 1095;

DataSheetTemplateTable& SheetTable();
plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::mmden
