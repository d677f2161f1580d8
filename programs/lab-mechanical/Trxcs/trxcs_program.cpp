// Trxcs: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Trxcs/trxcs_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trxcs 粗粒土の三軸試験の供試体作製・設置 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 131, .keyDialog = 133, .keySettingsCommand = 57671,
    .help = {.caption = "Trxcs > ヘルプ", .listCombo = 1056, .openButton = 1000, .trimmed = true},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Trxcs, kProgramFacts, vemtra::trxcs::Strings(), [] { return vemtra::trxcs::NewView(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Trxcs, [] { return vemtra::LayoutLines({&vemtra::trxcs::SheetTemplates()}); });

// A specimen's number keys its sections: its reader tells a specimen
// without one, which it cannot keep.
VEMTRA_REGISTER_OPTIONAL_LINES(Trxcs, {{"供試体", "供試体No"}});
