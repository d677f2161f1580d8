// Shrnk: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Shrnk/shrnk_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Shrnk 土の収縮定数試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 131, .keyDialog = 132,
    .help = {.caption = "Shrnk > 操作案内", .openButton = 1000, .openHandled = false},
    .okForm = vemtra::OkForm::GridNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Shrnk, kProgramFacts, vemtra::shrnk::Strings(), [] { return vemtra::shrnk::NewView(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Shrnk, [] { return vemtra::LayoutLines({&vemtra::shrnk::SheetTemplates()}); });
