#pragma once
// A mean of fields that follows them, by the rule of computed values
// (framework/grid/computed_text.h): once a person changed one of its inputs
// since it last followed them, the mean of the inputs that start like a
// number ("%g") replaces the output, an empty text when none does. A focus
// pass, the start-up and a program's own texts rewrite nothing, so a mean
// read from the sheet or typed over stays until an input is changed.
//
//   FollowedMean mean({1033, 1039, 1044}, 1045);
//   ... on leaving any of its inputs: mean.Follow(window);
#include <vector>

#include "framework/grid/computed_text.h"
#include "platform/ui/window.h"

namespace vemtra {

class FollowedMean {
public:
  FollowedMean(std::vector<int> inputs, int output);

  const std::vector<int>& inputs() const { return inputs_; }
  bool HasInput(int controlId) const;
  // The mean worked out anew when a person changed an input; true when the
  // output was rewritten.
  bool Follow(plat::Window& window);

private:
  std::vector<int> inputs_;
  int output_;
  ComputedInputs changed_;
};

}  // namespace vemtra
