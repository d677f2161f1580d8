/*
 * Builds a sketch picture name by printing a number text's integer value, zero-padded to two
 * digits, between a prefix and ".TIF". Only a non-blank text that fails the number test gets a
 * message.
 */
#include "framework/text/sketch_name.h"

#include <cstdio>

#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/ui/messages.h"

namespace vemtra {

bool IsSketchNumber(std::string_view numberText) { return StartsLikeNumber(numberText) && IntPartFits(numberText); }

std::string SketchFileName(std::string_view numberText, std::string_view prefix) {
  if (!IsSketchNumber(numberText)) return {};
  char digits[32];
  // "3" gives "03.TIF" and "123" gives "123.TIF".
  std::snprintf(digits, sizeof digits, "%02d.TIF", TextToInt(numberText));
  return std::string(prefix) + digits;
}

bool IsBadSketchNumber(std::string_view numberText) { return !IsBlankText(numberText) && !IsSketchNumber(numberText); }

std::string ProposeSketchFileName(std::string_view numberText, std::string_view prefix) {
  if (IsBadSketchNumber(numberText)) plat::messageBox(4011);
  return SketchFileName(numberText, prefix);
}

}  // namespace vemtra
