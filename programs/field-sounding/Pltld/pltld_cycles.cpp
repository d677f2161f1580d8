/*
 * Turns the reading grid's texts into what the Pltld view and writer need: a cycle number from a
 * cycle text, a start time from a clock time and elapsed minutes, and the order and block bounds
 * in which readings are written. The functions share no state. ReadingWriteSteps compares the
 * rows' cycle numbers with TextToInt, so they should already be derived texts such as
 * GetCycleNumber returns.
 */
#include "programs/field-sounding/Pltld/pltld_cycles.h"

#include <cstdio>

#include "framework/readings/record_order.h"
#include "framework/text/text_helpers.h"
#include "framework/times/clock_time.h"
#include "framework/times/number_text.h"

namespace vemtra::pltld {

std::string GetCycleNumber(std::string_view cycleText) {
  // 999 stands when none of the three cases below matches.
  int number = 999;
  // "予備" is checked first, so it wins even over a text that starts like a number.
  if (cycleText.find("予備") != std::string_view::npos) {
    number = 0;
  } else if (StartsLikeNumber(cycleText)) {
    number = TextToInt(cycleText);
  } else if (size_t at = cycleText.find("第"); at != std::string_view::npos) {
    // Skips the bytes of "第" so that TextToInt reads what follows: "第3サイクル" gives 3.
    number = TextToInt(cycleText.substr(at + std::string_view("第").size()));
  }
  return std::to_string(number);
}

std::string ComputeStartTime(std::string_view time, std::string_view elapsed) {
  // Either text not starting like a number gives an empty result.
  if (!StartsLikeNumber(time) || !StartsLikeNumber(elapsed)) return {};
  std::string value(time);
  // Elapsed 0 keeps the time itself as the start, without any conversion.
  if (TextToInt(elapsed) != 0) {
    // Hours are not limited here: 25.30 is 1.30 of the next day.
    auto start = StartTimeFromReading(time, elapsed, HourRange::Unlimited);
    // A reading that cannot be converted gives an empty result.
    if (!start) return {};
    value = *start;
  }
  const double v = TextToReal(value);
  // Worked case: time "10.3", elapsed "0" gives v = 10.3, inside the range, printed as "10.30".
  if (v < 0 || v > 24) return {};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  return buf;
}

std::vector<ReadingStep> ReadingWriteSteps(const std::vector<ReadingRow>& rows, bool sort) {
  std::vector<ReadingRow> order = rows;
  if (sort) {
    // Ascending cycle number, then time; equal ones in grid order.
    std::vector<Reading> records;
    // Field 1 of each record is the cycle number and field 2 the time, which the two keys below
    // refer to.
    for (const ReadingRow& r : rows) records.push_back({r.cycleNumber, r.time});
    RecordOrder byCycleAndTime;
    RecordKey cycle, time;
    cycle.field = 1;
    cycle.number = KeyNumber::Integer;
    time.field = 2;
    time.number = KeyNumber::Real;
    byCycleAndTime.keys = {cycle, time};
    byCycleAndTime.blank = BlankRecords::Keyed;
    order.clear();
    // The ordered indices point into rows, so the rows are copied over in that order.
    for (size_t i : OrderRecordIndices(records, byCycleAndTime)) order.push_back(rows[i]);
  }
  std::vector<ReadingStep> steps;
  for (size_t i = 0; i < order.size(); ++i) {
    const int cycle = TextToInt(order[i].cycleNumber);
    ReadingStep s;
    s.row = order[i].row;
    // Worked case with cycle numbers 1, 1, 2: the first step opens, the second closes, and the
    // third both opens and closes. Unsorted, the numbers 1, 2, 1 make three blocks.
    s.opensBlock = i == 0 || TextToInt(order[i - 1].cycleNumber) != cycle;
    s.closesBlock = i + 1 == order.size() || TextToInt(order[i + 1].cycleNumber) != cycle;
    steps.push_back(s);
  }
  return steps;
}

}  // namespace vemtra::pltld
