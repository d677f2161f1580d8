#pragma once
// Texts of the framework's own messages, for the programs that word them as
// the framework does. A program builds its string table from
// these and its own texts; its own text wins where a number is in both.
#include <initializer_list>

#include "platform/ui/resource.h"

namespace vemtra {

// Messages of the framework that every program shows in the same words.
inline constexpr int kWorkFolderHeldMessage = 4045;   // %1 the work folder, %2 the holder's sheet
inline constexpr int kUnreadableSheetMessage = 4046;  // %1 the data sheet
inline constexpr int kWorkFolderNotLockedMessage = 4047;  // %1 the work folder, %2 the reason
inline constexpr int kUnreadableFileMessage = 4048;  // %1 a file that is there but cannot be read
inline constexpr int kDamagedSheetMessage = 4049;  // %1 the data sheet, read only in part

// 130, 4001, 4006, 4011, 4012, 4013, 4032, and the five above.
const plat::StringTable& FrameworkStrings();
// The list grid's record messages 901 to 907, and 132 (an entry not added,
// asked by a form's OK).
const plat::StringTable& ListGridStrings();
// The column-entry grid of a form view: 1013 (column delete), 1014 and
// 1015 (column moves), 4000 (a duplicate key on add).
const plat::StringTable& ColumnEntryGridStrings();
// The bases merged in order, then the program's own texts over them.
plat::StringTable MergeStrings(std::initializer_list<const plat::StringTable*> bases, plat::StringTable own);

}  // namespace vemtra
