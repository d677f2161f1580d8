// Lgtst: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Lgtst/lgtst_tables.h"
#include "programs/field-groundwater/shared/injection_test_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Lgtst ルジオン試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.84, .position = 20,
    .helpDialog = 131, .keyDialog = 140, .graphDialog = 130,
    .help = {.caption = "Lgtst > ヘルプ", .listCombo = 1064},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\A0000.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Lgtst, kProgramFacts, vemtra::lgtst::Strings(), [] {
  return std::make_unique<vemtra::groundwater::CInjectionTestView>(vemtra::lgtst::Program());
});

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Lgtst, [] {
  const vemtra::groundwater::InjectionTestProgram& program = vemtra::lgtst::Program();
  return vemtra::LayoutLines({vemtra::LayoutLines({&program.conditions(), &program.records(), &program.results()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// A record of a pressure already there is added all the same (with a
// notice: the rising and the falling step): two alike in a row may be the
// writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Lgtst, {{"試験記録", 0}});
