#pragma once
// Dbshr's two reading dialogs on the group's elapsed-time reading dialog: the
// consolidation readings (135: clock time, elapsed time, reading, ΔHt) and
// the shear readings (136: eight values, keyed and sorted by the elapsed
// time or the shear displacement). Neither has a date; clock times are
// stored as shown, "hh.mm".
#include "programs/lab-mechanical/shared/time_reading_dlg.h"

namespace vemtra::dbshr {

constexpr int kReadingRows = 52;
constexpr int kReadingAutoCalc = 1058;
constexpr int kSortByElapsed = 1059;
constexpr int kSortByDisplacement = 1060;
constexpr int kSortKeyName = 1061;

TimeReadingDlgProfile ConsolidationReadingProfile();
TimeReadingDlgProfile ShearReadingProfile();

}  // namespace vemtra::dbshr
