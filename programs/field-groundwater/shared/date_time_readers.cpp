/*
 * Reads date parts at fixed CP932 byte positions and time parts by splitting at the first colon.
 * The time readers share ReadTimePart, which gives no value for text that is no time.
 * GetTimeFieldValue turns that case into 0, with a message when asked, while IsBadTimeText only
 * tests for it.
 */
#include "programs/field-groundwater/shared/date_time_readers.h"

#include <optional>

#include "framework/text/text_helpers.h"
#include "framework/times/number_text.h"
#include "platform/text/cp932.h"
#include "platform/ui/messages.h"

namespace vemtra::groundwater {

std::string GetDatePartText(std::string_view text, int part) {
  if (text.empty() || part < 1 || part > 3) return {};
  // Positions count CP932 bytes, so "2017/04/05" gives "2017", "04" and "05"; a two-byte character
  // before them shifts every part.
  const std::string bytes = plat::encodeCp932(text);
  if (bytes.size() < 9) return " ";
  switch (part) {
    case 1: return plat::decodeCp932(bytes.substr(0, 4));
    case 2: return plat::decodeCp932(bytes.substr(5, 2));
    // In a 9-byte text, substr(8, 2) yields only the ninth byte.
    default: return plat::decodeCp932(bytes.substr(8, 2));
  }
}

int GetDatePartValue(std::string_view text, int part) { return DatePartValue(GetDatePartText(text, part), part); }

bool IsValidDateText(std::string_view text) {
  return GetDatePartValue(text, 1) > 0 && GetDatePartValue(text, 2) > 0 && GetDatePartValue(text, 3) > 0;
}

namespace {

// The part of a time that is not empty, or nothing where it is no time
// (message 4010).
std::optional<int> ReadTimePart(std::string_view text, int part) {
  static constexpr std::string_view kNumberStart = "1234567890.+-";
  auto startsLikeNumber = [](std::string_view s) { return !s.empty() && kNumberStart.find(s[0]) != std::string_view::npos; };
  // A time needs at least 2 bytes and must start with a digit, '.', '+' or '-'.
  if (plat::encodeCp932(text).size() < 2 || !startsLikeNumber(text)) return std::nullopt;
  if (part == 1) {
    std::string hour;
    // The hour is the text before the first colon, or the whole text when there is no colon, so
    // "07" gives 7.
    GetTextBeforeOrAll(hour, text, ":");
    const int value = TextToInt(hour);
    if (value >= 0 && value <= 24) return value;
    return std::nullopt;
  }
  if (part == 2) {
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view minute = text.substr(colon + 1);
    if (!startsLikeNumber(minute)) return std::nullopt;
    const int value = TextToInt(minute);
    // A negative minute is taken as 0, not as an error: "10:-5" gives 0.
    if (value < 0) return 0;
    if (value <= 60) return value;
    return std::nullopt;
  }
  // Any part other than 1 or 2 gives 0 for every text that passed the first check.
  return 0;
}

}  // namespace

int GetTimeFieldValue(std::string_view text, int part, int report) {
  if (text.empty()) {
    if (report == 1) plat::messageBox(4013);
    return 0;
  }
  const std::optional<int> value = ReadTimePart(text, part);
  if (!value && report == 1) plat::messageBox(4010, kTimeLabel);
  return value.value_or(0);
}

// An empty text never counts as bad here.
bool IsBadTimeText(std::string_view text, int part) { return !text.empty() && !ReadTimePart(text, part); }

}  // namespace vemtra::groundwater
