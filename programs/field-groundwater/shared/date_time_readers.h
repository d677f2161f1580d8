#pragma once
// The quiet readers of the groundwater programs' dates and times: the parts
// of a "yyyy/mm/dd" (or "yyyy-mm-dd", "yyyy.mm.dd") date and of an "hh:mm"
// time, and the date-time they make together. They show no message unless
// asked to (the time reader's report flag).
#include <string>
#include <string_view>

namespace vemtra::groundwater {

// The first part (`part` 1, year: bytes 1 to 4), the second (2, month: bytes
// 6 and 7) or the third (3, day: bytes 9 and 10, only byte 9 in a 9-byte
// text) of a date text; the separators are not looked at. An empty text or
// another part gives ""; a text shorter than 9 bytes gives a single blank
// (which is no number).
std::string GetDatePartText(std::string_view text, int part);

// The value of a date part read by GetDatePartText: -1 when the part is
// empty, its integer when it starts like a number and lies in 1900 to 3000
// (year), 1 to 12 (month) or 1 to 31 (day), else 0.
int GetDatePartValue(std::string_view text, int part);

// Year, month and day values of a date text all above 0.
bool IsValidDateText(std::string_view text);

// The first part (`part` 1, hour, 0 to 24) or the second (2, minute, 0 to
// 60) of an "hh:mm" time; 0 for another part. An empty time gives 0
// (message 4013 with `report` 1); a time shorter than 2 bytes, not starting
// like a number, an hour out of range, a minute missing, not starting like a
// number or above 60, gives 0 (message 4010 "時刻 hh:mm" with `report` 1). A
// negative minute gives 0 quietly.
int GetTimeFieldValue(std::string_view text, int part, int report);

// A time that is not empty but whose part GetTimeFieldValue tells with 4010.
bool IsBadTimeText(std::string_view text, int part);

// The label of the time reader's message 4010.
inline constexpr const char* kTimeLabel = "時刻 hh:mm";

}  // namespace vemtra::groundwater
