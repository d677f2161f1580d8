#pragma once
// Shprm: the data sheet of the permeability test using a single borehole.
// The three test kinds (straight-line gradient, curve matching, steady
// state) as data: each kind's whole sheet template, its sketch, its test
// methods, the fields it enables and the values of a reading. Also the
// graph titles, the form and the string table.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/graph/graph_section.h"
#include "platform/ui/resource.h"

namespace vemtra::shprm {

// Form controls.
constexpr int kRadioLinear = 1029;
constexpr int kRadioCurve = 1034;
constexpr int kRadioSteady = 1035;
constexpr int kSketchCode = 1002;
constexpr int kSketchName = 1004;
constexpr int kTestMethod = 1036;
constexpr int kUpperDepth = 1003;
constexpr int kLowerDepth = 1005;
constexpr int kLength = 1006;
constexpr int kLevelTiming = 1037;
constexpr int kEquilibriumLevel = 1010;
constexpr int kStartDifference = 1011;
constexpr int kSteadyFlow = 1009;
constexpr int kWeather = 1038;
constexpr int kRecordButton = 1028;
constexpr int kRecords = 1040;
constexpr int kGraphButton = 1039;
constexpr int kGraphSummary = 1041;
constexpr int kAbsoluteRule = 1042;  // hidden: kind 0 with method 2 chooses s = |ho - h|
constexpr int kComment = 1043;
constexpr int kOk = 1008;
constexpr int kCancel = 1027;

constexpr const char* kGraphScratchFile = "\\B0001.tmp";

// Where a field of a kind's template takes its value from: a control, or
// one value of a reading of the records text.
enum class ReadingValue { None = 0, Time = 1, Level = 2, Difference = 3, Fourth = 4 };

// One test kind.
struct TestKind {
  std::string name;        // "直線勾配法": the element prefix
  int radio = 0;
  std::string sketchCode;  // "01"
  std::string sketchName;  // "SH01.TIF"
  std::vector<std::string> methods;  // the items of 1036
  int valuesPerReading = 3;
  std::vector<int> enabled, disabled;

  DataSheetTemplateTable sheet;
  // What the reader searches: the form's fields (the sheet without its
  // record lines' values), and a reading's (the sheet up to the record
  // block's close, numbered as the sheet).
  DataSheetTemplateTable formFields, readingFields;
  std::vector<ReadingValue> readingOfField;  // slot k: field k (slot 0 unused)
  // Template indexes: the sketch line, the record block's opening and
  // closing lines, the kind's closing element, "</試験情報>".
  int sketchLine = 0, blockOpen = 0, blockClose = 0, kindClose = 0, testClose = 0;

  ReadingValue readingOf(int field) const;
};

// Kinds 0, 1, 2; any other value is kind 0.
const TestKind& KindOf(int kind);
int NormalKind(int kind);

const GraphTitleTable& GraphTitles();
plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::shprm
