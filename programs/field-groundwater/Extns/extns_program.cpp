// Extns: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Extns/extns_tables.h"
#include "programs/field-groundwater/shared/monitoring_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "伸縮計を用いた地表面移動量測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90,
    .helpDialog = 131, .keyDialog = 139, .graphDialog = 130,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Extns > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1061, .trimmed = true},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Monitoring,
};

VEMTRA_REGISTER_PROGRAM(Extns, kProgramFacts, vemtra::groundwater::MonitoringStrings(),
                        [] { return std::make_unique<vemtra::groundwater::CMonitoringView>(vemtra::extns::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Extns, [] {
  const vemtra::groundwater::MonitoringSpec& spec = vemtra::extns::Spec();
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.header, spec.row, spec.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// A measurement of a date already there is added all the same (with a
// notice): two alike in a row may be the writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Extns, {{"測定", 0}});
