#pragma once
// The pointer's display counter, as the grids hide and show the pointer
// while a cell is typed in: visible while the counter is 0 or more.
namespace vemtra {

// Show (1): the counter becomes the larger of its value and 0. Hide (0): it
// becomes -1 when it was 0 or more, else one lower (each loop bounded).
void SetCursorVisible(int show);
int CursorDisplayCount();
bool CursorShown();

}  // namespace vemtra
