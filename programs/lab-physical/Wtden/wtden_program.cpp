// Wtden: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Wtden/wtden_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Wtden 土の湿潤密度試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.84,
    .helpDialog = 130, .keyDialog = 137,
    .version = "Wtden Version12 R000",
    .help = {.caption = "Wtden > 操作＆ヘルプ", .openButton = 1044},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Wtden, kProgramFacts, vemtra::wtden::Strings(), [] { return vemtra::wtden::NewView(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Wtden, [] { return vemtra::LayoutLines({&vemtra::wtden::SheetTemplates()}); });
