// Lbprm: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Lbprm/lbprm_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Lbprm 土の透水試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 133,
    .help = {.caption = "Lbprm > ヘルプ", .listCombo = 1094},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Lbprm, kProgramFacts, vemtra::lbprm::Strings(), [] { return vemtra::lbprm::NewView(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Lbprm, [] { return vemtra::LayoutLines({&vemtra::lbprm::SheetTemplates()}); });
