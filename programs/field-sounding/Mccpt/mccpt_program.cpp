// Mccpt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "programs/field-sounding/Mccpt/mccpt_tables.h"
#include "programs/field-sounding/shared/cone_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Mccpt 機械式コーン貫入試験データシート Vemtra2017",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 135, .graphDialog = 131,
    .help = {.caption = "Mccpt > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000, .trimmed = true},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Mccpt, kProgramFacts, vemtra::mccpt::Strings(),
                        [] { return std::make_unique<vemtra::CConeView>(vemtra::mccpt::Program()); });
