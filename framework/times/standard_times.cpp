/*
 * Holds the standard elapsed-time tables that the reading dialogs list and picks the next standard
 * time after a given elapsed time. StandardTimes returns one of four fixed tables, and
 * FillStandardTimeList copies it into a list box. FindNextStandardTime scans entries from the top
 * by their numeric value. GetNextStandardTime runs that scan on the list box's own items and moves
 * its selection to the entry found.
 */
#include "framework/times/standard_times.h"

#include "framework/times/number_text.h"
#include "platform/ui/window.h"

namespace vemtra {

namespace {

const std::vector<std::string> kConsolidation = {
    "0",          "0.05 (3s)",   "0.1  (6s)", "0.15 (9s)", "0.25 (15s)", "0.3  (18s)", "0.5  (30s)",
    "0.7  (42s)", "1",           "1.5  (1m30s)", "2",      "3",          "5",          "7",
    "10",         "15",          "20",        "30",        "40",         "60   (1h)",  "90   (1.5h)",
    "120  (2h)",  "180  (3h)",   "360  (6h)", "720  (12h)", "1440 (24h)",
};

const std::vector<std::string> kDirectShear = {
    "0",  "0.1  (6s)", "0.2  (12s)", "0.3  (18s)", "0.5  (30s)", "0.7  (42s)", "1",          "1.5  (1m30s)",
    "2",  "3",         "5",          "7",          "10",         "15",         "20",         "30",
    "40", "60   (1h)", "90   (1.5h)", "120  (2h)", "180  (3h)",  "360  (6h)",  "720  (12h)", "1440 (24h)",
};

const std::vector<std::string> kTriaxial = {
    "0",          "0.1  (6s)",   "0.15 (9s)", "0.25 (15s)", "0.3  (18s)", "0.5  (30s)", "0.75 (45s)",
    "1",          "1.5  (1m30s)", "2",        "3",          "5",          "7",          "10",
    "15",         "20",          "30",        "40",         "60   (1h)",  "90   (1.5h)", "120  (2h)",
    "180  (3h)",  "360  (6h)",   "720  (12h)", "1440 (24h)",
};

const std::vector<std::string> kSedimentation = {"1", "2", "5", "15", "30", "60", "240", "1440"};

}  // namespace

const std::vector<std::string>& StandardTimes(StandardTimeTable table) {
  switch (table) {
    case StandardTimeTable::DirectShear: return kDirectShear;
    case StandardTimeTable::Triaxial: return kTriaxial;
    case StandardTimeTable::Sedimentation: return kSedimentation;
    // Consolidation leaves the switch, so it and any other value fall through to the fullest
    // table.
    case StandardTimeTable::Consolidation: break;
  }
  return kConsolidation;
}

std::string StandardTimeMinutes(std::string_view entry) {
  const size_t blank = entry.find(' ');
  return std::string(blank == std::string_view::npos ? entry : entry.substr(0, blank));
}

NextStandardTime FindNextStandardTime(std::string_view elapsed, const std::vector<std::string>& entries) {
  const double x = TextToReal(elapsed);
  for (size_t i = 0; i < entries.size(); ++i) {
    // An empty item ends the scan, and the entries after it are never compared.
    if (entries[i].empty()) break;  // the end of a list
    // TextToReal stops at the blank, so "0.25 (15s)" reads 0.25. Example: elapsed "0.2" against
    // the consolidation table passes 0, 0.05, 0.1 and 0.15 and returns {"0.25", 4}. The test is
    // strict, so an elapsed "1" gives "1.5", not "1".
    if (TextToReal(entries[i]) > x) return {StandardTimeMinutes(entries[i]), static_cast<int>(i)};
  }
  return {};
}

std::string GetNextStandardTime(plat::Window& window, int listId, std::string_view elapsed) {
  const plat::Control* list = window.find(listId);
  if (!list) return {};
  // The selection is cleared first, so when no entry is greater (elapsed 1440 or more) nothing
  // stays selected and "" is returned.
  window.setCurSel(listId, -1);
  const NextStandardTime next = FindNextStandardTime(elapsed, list->items);
  if (next.index >= 0) window.setCurSel(listId, next.index);
  return next.minutes;
}

void FillStandardTimeList(plat::Window& window, int listId, StandardTimeTable table) {
  // Emptying the list first keeps a second fill from adding the entries twice.
  window.resetContent(listId);
  for (const auto& entry : StandardTimes(table)) window.addString(listId, entry);
}

}  // namespace vemtra
