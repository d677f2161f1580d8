#pragma once
// Gwlvl's small rules: the minus sign of a water level, the groundwater
// level from the water level, the ground elevation and the riser height, and
// a reading's date-time key.
#include <string>
#include <string_view>

namespace vemtra::gwlvl {

// A non-empty text holding neither "+" nor "-" gets "-" in front; any other
// text comes back unchanged.
std::string PrefixMinusSign(std::string_view text);

// w + (r + g) formatted "%.2f" when the water level w, the riser height r
// and the ground elevation g each start like a number; else "".
std::string ComputeGroundwaterLevel(std::string_view riser, std::string_view ground, std::string_view water);

// A reading's key: the seconds of its date (year, month and day read
// quietly) and time (hour and minute, hour 24 and minute 60 carried), no
// time zone. A date whose year, month or day reads 0 or less gives the key
// of 1980-01-01 00:00.
long long ReadingKey(std::string_view date, std::string_view time);
long long InvalidDateKey();

}  // namespace vemtra::gwlvl
