/*
 * Gwlvl's value rules: a sign prefix for a typed water level, the two-decimal groundwater level
 * from three inputs, and a reading's date-time key in seconds, which the grid profile and the
 * sheet writer both use to identify and order readings.
 */
#include "programs/field-groundwater/Gwlvl/gwlvl_rules.h"

#include <cstdio>

#include "framework/text/text_helpers.h"
#include "framework/times/calendar.h"
#include "framework/times/number_text.h"
#include "programs/field-groundwater/shared/date_time_readers.h"

namespace vemtra::gwlvl {

using groundwater::GetDatePartValue;
using groundwater::GetTimeFieldValue;

std::string PrefixMinusSign(std::string_view text) {
  // The search covers the whole text, not just its front, so "12-" or "1e-3" also come back
  // unchanged.
  if (text.empty() || text.find_first_of("+-") != std::string_view::npos) return std::string(text);
  return "-" + std::string(text);
}

std::string ComputeGroundwaterLevel(std::string_view riser, std::string_view ground, std::string_view water) {
  if (!StartsLikeNumber(water) || !StartsLikeNumber(riser) || !StartsLikeNumber(ground)) return {};
  char buf[64];
  // Example: water "-1.25", riser "0.50", ground "10.00" gives -1.25 + 10.50, written "9.25".
  std::snprintf(buf, sizeof buf, "%.2f", TextToReal(water) + (TextToReal(riser) + TextToReal(ground)));
  return buf;
}

long long InvalidDateKey() { return CivilToSeconds({1980, 1, 1, 0, 0, 0}); }

long long ReadingKey(std::string_view date, std::string_view time) {
  const int year = GetDatePartValue(date, 1), month = GetDatePartValue(date, 2), day = GetDatePartValue(date, 3);
  // The date is checked before the time is read, so a bad date ignores whatever time was typed.
  if (year <= 0 || month <= 0 || day <= 0) return InvalidDateKey();
  return CivilToSeconds({year, month, day, GetTimeFieldValue(time, 1, 0), GetTimeFieldValue(time, 2, 0), 0});
}

}  // namespace vemtra::gwlvl
