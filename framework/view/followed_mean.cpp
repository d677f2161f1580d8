#include "framework/view/followed_mean.h"

#include <algorithm>
#include <string>
#include <utility>

#include "framework/text/text_helpers.h"

namespace vemtra {

FollowedMean::FollowedMean(std::vector<int> inputs, int output)
    : inputs_(std::move(inputs)), output_(output), changed_(inputs_) {}

bool FollowedMean::HasInput(int controlId) const {
  return std::find(inputs_.begin(), inputs_.end(), controlId) != inputs_.end();
}

bool FollowedMean::Follow(plat::Window& window) {
  if (changed_.Recompute(window) != ComputedCause::PersonChanged) return false;
  std::vector<std::string> texts;
  for (int id : inputs_) texts.push_back(window.getText(id));
  return PutComputedText(window, output_, MeanOfNumbers(texts), ComputedCause::PersonChanged);
}

}  // namespace vemtra
