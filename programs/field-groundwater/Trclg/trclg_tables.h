#pragma once
// Trclg: the data sheet of groundwater flow layer logging with a tracer.
// The conditions of each method (temperature, electric resistivity), the
// trailer, the form and the string table.
#include "framework/datasheet/template_table.h"
#include "platform/ui/resource.h"

namespace vemtra::trclg {

constexpr int kRadioTemperature = 1022;
constexpr int kRadioResistivity = 1023;
constexpr int kTemperatureButton = 1020;
constexpr int kResistivityButton = 1021;
constexpr int kTemperatureMark = 1027;
constexpr int kResistivityMark = 1028;
constexpr int kTemperatureSummary = 1029;
constexpr int kResistivitySummary = 1030;
constexpr int kWeather = 1077;
constexpr int kComment = 1095;
constexpr int kOk = 1000;
constexpr int kCancel = 1019;

// Fields of one method only.
constexpr int kTemperatureFields[] = {1009, 1010, 1011};
constexpr int kResistivityFields[] = {1024, 1025, 1026};

// The conditions of method 0 (temperature) or 1 (resistivity): templates 0
// to 19, 14 fields.
DataSheetTemplateTable& ConditionsTable(int method);
// "</試験情報>", the comment, the closing root tag.
DataSheetTemplateTable& TrailerTable();

plat::Layout FormLayout();
const plat::StringTable& Strings();

}  // namespace vemtra::trclg
