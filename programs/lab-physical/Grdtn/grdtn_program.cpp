// Grdtn: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "programs/lab-physical/Grdtn/grdtn_tables.h"
#include "programs/lab-physical/Grdtn/grdtn_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Grdtn 土の粒度試験XML Vemtra2026",
    .helpDialog = 133, .keyDialog = 132, .graphDialog = 137,
    .help = {.caption = "Grdtn > 操作＆ヘルプ"},
    .scratchFiles = {{"\\A0001.tmp", true}, {"\\A0002.tmp", true}, {"\\A0003.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Grdtn, kProgramFacts, vemtra::grdtn::Strings(),
                        [] { return std::make_unique<vemtra::CGrdtnView>(); });
