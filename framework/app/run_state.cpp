#include "framework/app/run_state.h"

#include <vector>

namespace vemtra {

namespace {
std::vector<std::function<void()>>& resets() {
  static std::vector<std::function<void()>> r;
  return r;
}
}  // namespace

void registerRunStateReset(std::function<void()> reset) { resets().push_back(std::move(reset)); }

void resetRunState() {
  for (auto& r : resets()) r();
}

}  // namespace vemtra
