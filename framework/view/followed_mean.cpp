/*
 * Builds a computed value whose output field becomes MeanOfNumbers of the input fields' texts; the
 * lambda holds its own copy of the ids.
 */
#include "framework/view/followed_mean.h"

#include <string>

#include "framework/text/text_helpers.h"

namespace vemtra {

ComputedValue MeanOfFields(const std::vector<int>& inputs, int output) {
  std::vector<ComputedInput> in;
  for (int id : inputs) in.push_back(computed::Control(id));
  return ComputedValue::OfField(output, std::move(in), [inputs](const ComputedRecord& r) {
    std::vector<std::string> texts;
    for (int id : inputs) texts.push_back(r.Text(id));
    return MeanOfNumbers(texts);
  });
}

}  // namespace vemtra
