// Ptcon: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Ptcon/ptcon_tables.h"
#include "programs/field-sounding/shared/cone_view.h"

// Ptcon's facts: a graph dialog (130) beside the help and key dialogs, key ids of 1059 with the
// key grid groups hidden, and the grid form for OK.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Ptcon ポータブルコーン貫入試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.90, .position = 20,
    .helpDialog = 132, .keyDialog = 134, .graphDialog = 130,
    .help = {.caption = "Ptcon > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000, .trimmed = true},
    .keyCaption = "設定  入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

// Registers Ptcon with its merged strings and a factory that makes a new CConeView on the portable
// cone settings for each call.
VEMTRA_REGISTER_PROGRAM(Ptcon, kProgramFacts, vemtra::ptcon::Strings(),
                        [] { return std::make_unique<vemtra::CConeView>(vemtra::ptcon::Program()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Ptcon, [] {
  // The sheet layout is built by the cone family from the same Program() the view is given.
  return vemtra::cone::SheetLayoutLines(vemtra::ptcon::Program());
});
