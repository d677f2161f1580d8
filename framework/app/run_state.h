#pragma once
// Program-wide state that lives for one run of a program (the folders found
// at start-up, flags, tables read from files). A program runs once per
// process; the scenario runner and the tests run many programs in one
// process, so every piece that keeps such state registers how to reset it.
#include <functional>

namespace vemtra {

void registerRunStateReset(std::function<void()> reset);
// Back to the state of a freshly started process.
void resetRunState();

struct RunStateReset {
  explicit RunStateReset(std::function<void()> reset) { registerRunStateReset(std::move(reset)); }
};

}  // namespace vemtra
