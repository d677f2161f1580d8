// Rkprm: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Rkprm/rkprm_tables.h"
#include "programs/field-groundwater/shared/injection_test_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "注水による岩盤の透水試験 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90,
    .helpDialog = 130, .keyDialog = 136, .graphDialog = 131,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Rkprm > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1061, .trimmed = true},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
    .settingsKey = "Lgtst",
};

VEMTRA_REGISTER_PROGRAM(Rkprm, kProgramFacts, vemtra::rkprm::Strings(), [] {
  return std::make_unique<vemtra::groundwater::CInjectionTestView>(vemtra::rkprm::Program());
});

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Rkprm, [] {
  const vemtra::groundwater::InjectionTestProgram& program = vemtra::rkprm::Program();
  return vemtra::LayoutLines({vemtra::LayoutLines({&program.conditions(), &program.records(), &program.results()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// A record of a pressure already there is added all the same (with a
// notice: the rising and the falling step): two alike in a row may be the
// writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Rkprm, {{"試験記録", 0}});
