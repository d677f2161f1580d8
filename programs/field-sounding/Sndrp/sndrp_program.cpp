// Sndrp: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "programs/field-sounding/Sndrp/sndrp_tables.h"
#include "programs/field-sounding/Sndrp/sndrp_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Sndrp 砂置換法による土の密度試験 Vemtra2017",
    .helpDialog = 132, .keyDialog = 133,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Sndrp > ヘルプ", .listCombo = 1064},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\A0001.tmp", true}, {"\\A0002.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Sndrp, kProgramFacts, vemtra::sndrp::Strings(),
                        [] { return std::make_unique<vemtra::CSndrpView>(); });
