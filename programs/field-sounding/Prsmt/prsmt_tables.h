#pragma once
// Prsmt: the data sheet of the borehole load tests (pressuremeter and
// borehole jack). The template table, the stage grid's profile, the two
// instrument export formats and how their tables map into the form, the
// form and the string table.
#include <string>
#include <vector>

#include "framework/datasheet/template_table.h"
#include "framework/export/export_file.h"
#include "framework/grid/grid_profile.h"
#include "platform/ui/resource.h"

namespace vemtra::prsmt {

// Form 101 controls.
constexpr int kDevice = 1020;         // 測定器名, coded combo
constexpr int kHoleDiameter = 1002;
constexpr int kWaterLevel = 1003;
constexpr int kGuardCell = 1005;
constexpr int kSoilName = 1028;
constexpr int kOther = 1004;
constexpr int kStandpipeLevel = 1030;  // filled by the "$$_LLKRAMO3" import only
constexpr int kPm = 1006;              // grid column 1 ... column 14: 1006 to 1019
constexpr int kPc = 1007;
constexpr int kP = 1008;
constexpr int kReading30 = 1010;
constexpr int kReading60 = 1011;
constexpr int kReading120 = 1012;
constexpr int kDeltaV = 1014;
constexpr int kDeltaH = 1015;
constexpr int kVolume = 1016;
constexpr int kDisplacement = 1017;
constexpr int kRadius = 1018;
constexpr int kDeltaR = 1019;
constexpr int kReading0 = 1001;        // column 15
constexpr int kAutoIncrement = 1023;
constexpr int kAdd = 1024;
constexpr int kOverwrite = 1045;
constexpr int kDelete = 1025;
constexpr int kPFromPcRadio = 1032, kPcFromPRadio = 1033, kNoPressureRadio = 1034;
constexpr int kCreep60Radio = 1026, kCreep120Radio = 1027, kNoCreepRadio = 1031;
constexpr int kRemarks = 1029;
constexpr int kComment = 1095;
constexpr int kOk = 1021;
constexpr int kCancel = 1022;

constexpr int kRows = 120;
constexpr int kColumns = 15;
constexpr int kPmColumn = 1, kPcColumn = 2, kPColumn = 3;
constexpr int kFirstReadingColumn = 4;  // 15 s; 30, 60, 120, 180 s follow
constexpr int kDeltaVColumn = 9, kDeltaHColumn = 10;
constexpr int kReading0Column = 15;
// The seconds of the reading columns 4 to 8.
constexpr const char* kReadingSeconds[5] = {"15", "30", "60", "120", "180"};

inline constexpr const char* kPmLabel = "圧力Pm";

// The sheet: the header, a stage block per grid row, the trailer.
DataSheetTemplateTable& SheetTable();
// Places in SheetTable(), found by their lines.
struct SheetPlaces {
  int headerLast;       // the line before "<測定>"
  int stageOpen;        // "<測定>"
  int stageValuesLast;  // "<変位>"
  int readingOpen;      // "<スタンドパイプ読み>"
  int readingClose;     // "</スタンドパイプ読み>"
  int vmLine, hmLine;   // its Vm and Hm lines
  int derivedFirst;     // "<ΔV>"
  int stageClose;       // "</測定>"
  int trailerFirst;     // the line after it
  // Field numbers of the value templates.
  int pmField, pField;  // Pm, Pc, P: columns 1 to 3
  int secondsField, vmField, hmField;
  int deltaVField;      // ΔV ... Δr: six fields (columns 9 to 14)
  int remarksField, commentField;
};
const SheetPlaces& Places();

const GridProfile& StageGrid();

// The instrument export formats: the markers, the tables, and how each
// format's tables go into the form.
const ExportFormat& ExportFileFormat();
struct ExportMapping {
  int negatedLine;             // Z line replaced by "%.2f" of its negative when a number
  std::vector<std::pair<int, int>> headerLines;  // control := Z(line)
  std::string device;          // the text of 1020
  std::string otherPrefix;     // 1004 := prefix + Z(otherLine) (otherLine 0: 1004 unchanged)
  int otherLine;
  int pField;                  // P := f(pField); Pc := "%g" of f1 - f(pField)
  // The fields of grid columns 4 to 14 (0: empty).
  int columnFields[11];
};
// Index 0: "$$_LLKRAMO3", 1: "$$_PRKRAMO3" (the order of the markers).
const ExportMapping& ExportMappingOf(int marker);
constexpr int kCreepLine = 44;  // the creep calculation: Z(44)

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::prsmt
