// Trclg: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "programs/field-groundwater/Trclg/trclg_tables.h"
#include "programs/field-groundwater/Trclg/trclg_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trclg トレーサーによる地下水流動層検層 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 130, .keyDialog = 133,
    .help = {.caption = "Trclg > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000, .trimmed = true},
    .keyCaption = "入力キーに対する動作応答",
    .keyIds = vemtra::KeyIds(1022, 1023, 1035, 1033, 1036, 1011, 1012), .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0001.tmp", true}, {"\\B0002.tmp", true}},
};

VEMTRA_REGISTER_PROGRAM(Trclg, kProgramFacts, vemtra::trclg::Strings(),
                        [] { return std::make_unique<vemtra::CTrclgView>(); });
