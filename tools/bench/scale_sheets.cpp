#include "tools/bench/scale_sheets.h"

#include "platform/text/cp932.h"

namespace bench {

const std::vector<ScaleSeries>& scaleSeries() {
  static const std::vector<ScaleSeries> series = {
      {"Swsnd", "測定", {10, 200, 1350}},
      {"Pltld", "測定", {10, 100, 250}},
  };
  return series;
}

std::optional<std::string> cutToRecords(const std::string& sheet, const std::string& record, int count) {
  const std::string text = plat::decodeCp932(sheet);
  const std::string close = "</" + record + ">";
  // The end of each record's closing tag.
  std::vector<size_t> ends;
  for (size_t at = text.find(close); at != std::string::npos; at = text.find(close, at + close.size()))
    ends.push_back(at + close.size());
  if (count < 1 || static_cast<size_t>(count) > ends.size()) return std::nullopt;
  // The records of a sheet stand one after the other (a Pltld cycle's
  // opening and closing tags between them): what follows the last one
  // closes what the first `count` leave open.
  return plat::encodeCp932(text.substr(0, ends[count - 1]) + text.substr(ends.back()));
}

}  // namespace bench
