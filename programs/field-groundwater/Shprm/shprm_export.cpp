#include "programs/field-groundwater/Shprm/shprm_export.h"

#include <cstdio>
#include <cstdlib>

#include "framework/export/export_file.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "programs/field-groundwater/Shprm/shprm_tables.h"

namespace vemtra::shprm {

namespace {

// Only 120 "A" rows are read; any more are counted in droppedRows.
constexpr int kRows = 120;

const ExportFormat& Format() {
  // Both markers in line 1: the later one (format 200) decides.
  static const ExportFormat format{{"$$_ZIRIVEZU304", "$$_ZIRIVEZU300"}, kRows, 6, 0, 0, 90};
  return format;
}

// None keeps the text as it is; Hundredth multiplies by 0.01; Exponent3 rewrites the exponent with
// three digits.
enum class Scale { None, Hundredth, Exponent3 };

struct HeaderField {
  int line;
  int control;
  Scale scale = Scale::None;
};

// Header lines to controls, in the order they are set.
const std::vector<HeaderField>& HeaderFields(int format) {
  static const std::vector<HeaderField> f204 = {
      {25, kUpperDepth}, {26, kLowerDepth}, {24, kLength}, {27, kEquilibriumLevel}, {28, kStartDifference},
      {18, kWeather},    {21, 1013},        {70, 1014},    {71, 1015},            {23, 1016},
      {22, 1000},        {20, 1001},        {66, 1009},    {67, 1017},            {68, 1018},
      {36, 1021},        {37, 1022},        {38, 1023},    {39, 1024},            {63, 1025},
      {42, 1026, Scale::Exponent3},
  };
  static const std::vector<HeaderField> f200 = {
      {25, kUpperDepth}, {26, kLowerDepth}, {24, kLength, Scale::Hundredth}, {27, kEquilibriumLevel},
      {23, 1016, Scale::Hundredth}, {22, 1000, Scale::Hundredth}, {36, 1021}, {37, 1022}, {38, 1023}, {39, 1024},
      {63, 1025}, {42, 1026},
  };
  // Any format other than 204 gets the format-200 mapping.
  return format == 204 ? f204 : f200;
}

// The words of header line 12 that give the test method, tested in order
// (a later hit overrides an earlier one).
struct MethodWord {
  int format;
  bool steadyOnly;
  const char* word;
  const char* code;
};
// Every entry is checked, so the last match wins. In format 200, a line holding both "回復" and "注水"
// gives "2". Entries marked steadyOnly count only for kind 2.
constexpr MethodWord kMethodWords[] = {
    {204, false, "汲", "1"},   {204, false, "投入", "2"}, {204, true, "揚水", "1"},
    {204, true, "注水", "2"}, {200, false, "回復", "1"}, {200, false, "注水", "2"},
};

std::string format(const char* f, double v) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, f, v);
  return buffer;
}

// atof gives 0 for a text that is not a number, so callers check StartsLikeNumber first.
double number(const std::string& text) { return std::atof(text.c_str()); }

// A value in hundredths of the form's unit: "%.4f" of a hundredth (86
// gives 0.8600); a text that is not a number stays as it is.
std::string Hundredth(const std::string& text, const char* f) {
  return StartsLikeNumber(text) ? format(f, number(text) * 0.01) : text;
}

}  // namespace

std::string FormatExponent3(std::string_view text) {
  if (!StartsLikeNumber(text)) return std::string(text);
  const size_t e = text.find('E');
  // An "E" in the first position has no mantissa, so the text is returned as it stands.
  if (e == std::string_view::npos || e == 0) return std::string(text);
  char exponent[32];
  // atoi of whatever follows the "E": "1.2E" has nothing after it and gives "1.2E000".
  std::snprintf(exponent, sizeof exponent, "%03d", std::atoi(std::string(text.substr(e + 1)).c_str()));
  return std::string(text.substr(0, e)) + "E" + exponent;
}

std::optional<ExportImport> ReadShprmExport(const std::vector<std::string>& lines) {
  const auto file = ReadExportLines(lines, Format());
  if (!file) return std::nullopt;
  const ExportTables& t = file->tables;
  ExportImport in;
  // Marker index 0 is "$$_ZIRIVEZU304" and gives format 204; otherwise the format is 200.
  in.format = file->marker == 0 ? 204 : 200;
  in.kind = in.format == 204 && std::atoi(t.Z(33).c_str()) == 4 ? 2 : 0;
  if (in.format == 204) {
    const std::string timing = t.Z(19);
    if (timing.find('0') != std::string::npos) in.levelTiming = "1";
    if (timing.find('1') != std::string::npos) in.levelTiming = "2";
  }
  for (const HeaderField& h : HeaderFields(in.format)) {
    std::string v = t.Z(h.line);
    if (h.scale == Scale::Hundredth) v = Hundredth(v, "%.4f");
    if (h.scale == Scale::Exponent3) v = FormatExponent3(v);
    in.fields.emplace_back(h.control, v);
  }
  // Rows are read from 1 and stop at the first row whose first value is not a number, so nothing
  // after a gap is read.
  for (int r = 1; r <= kRows && StartsLikeNumber(t.A(r, 1)); ++r) {
    std::vector<std::string> reading = {t.A(r, 1), t.A(r, 4), t.A(r, 5), in.kind == 2 ? t.A(r, 6) : ""};
    if (in.format == 200) {
      // Format 200 stores columns 4 and 5 in hundredths: "86" becomes "0.860".
      reading[1] = Hundredth(reading[1], "%.3f");
      reading[2] = Hundredth(reading[2], "%.3f");
    }
    // Each row adds four comma-ended fields, with an empty fourth for every kind but 2.
    for (const std::string& v : reading) in.records += PackCommaField(v) + ",";
  }
  const std::string words = t.Z(12);
  for (const MethodWord& w : kMethodWords)
    if (w.format == in.format && (!w.steadyOnly || in.kind == 2) && words.find(w.word) != std::string::npos)
      in.method = w.code;
  in.droppedRows = t.droppedARows();
  return in;
}

}  // namespace vemtra::shprm
