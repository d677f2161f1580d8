// Xarms: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Xarms/xarms_tables.h"
#include "programs/field-groundwater/shared/monitoring_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "クロスアーム式沈下計を用いた盛土内鉛直変位測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90,
    .helpDialog = 131, .keyDialog = 138, .graphDialog = 130,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Xarms > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1061, .trimmed = true},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Monitoring,
};

VEMTRA_REGISTER_PROGRAM(Xarms, kProgramFacts, vemtra::groundwater::MonitoringStrings(),
                        [] { return std::make_unique<vemtra::groundwater::CMonitoringView>(vemtra::xarms::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Xarms, [] {
  const vemtra::groundwater::MonitoringSpec& spec = vemtra::xarms::Spec();
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.header, spec.row, spec.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// A measurement of a date already there is added all the same (with a
// notice): two alike in a row may be the writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Xarms, {{"測定", 0}});
