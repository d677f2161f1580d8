#include "framework/grid/cursor_display.h"

#include "framework/app/run_state.h"

namespace vemtra {

namespace {
// The platform's show / hide calls: each moves the counter by one.
int showCursorOnce() { return ++CurrentRun().g_nCursorCount; }
int hideCursorOnce() { return --CurrentRun().g_nCursorCount; }

}  // namespace

void SetCursorVisible(int show) {
  if (show) {
    for (int i = 0; i < 98; ++i) {
      int n = showCursorOnce();
      if (n > 0) hideCursorOnce();  // never above 0
      if (CurrentRun().g_nCursorCount >= 0) break;
    }
  } else {
    for (int i = 0; i < 89; ++i)
      if (hideCursorOnce() < 0) break;
  }
}

int CursorDisplayCount() { return CurrentRun().g_nCursorCount; }
bool CursorShown() { return CurrentRun().g_nCursorCount >= 0; }

}  // namespace vemtra
