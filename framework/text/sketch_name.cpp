#include "framework/text/sketch_name.h"

#include <cstdio>
#include <cstdlib>

#include "framework/text/text_helpers.h"
#include "platform/ui/messages.h"

namespace vemtra {

std::string SketchFileName(std::string_view numberText, std::string_view prefix) {
  if (!StartsLikeNumber(numberText)) return {};
  const std::string number(numberText);
  char digits[32];
  std::snprintf(digits, sizeof digits, "%02d.TIF", std::atoi(number.c_str()));
  return std::string(prefix) + digits;
}

std::string ProposeSketchFileName(std::string_view numberText, std::string_view prefix) {
  if (!IsBlankText(numberText) && !StartsLikeNumber(numberText)) plat::messageBox(4011);
  return SketchFileName(numberText, prefix);
}

}  // namespace vemtra
