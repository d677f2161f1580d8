// Cgprm: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Cgprm/cgprm_tables.h"
#include "programs/field-groundwater/Cgprm/cgprm_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "締め固めた地盤の透水試験 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 131, .keyDialog = 136, .graphDialog = 132,
    .help = {.caption = "Cgprm > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1027, .trimmed = true},
    .keyCaption = "入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Cgprm, kProgramFacts, vemtra::cgprm::Strings(),
                        [] { return std::make_unique<vemtra::CCgprmView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cgprm, [] {
  using namespace vemtra::cgprm;
  return vemtra::LayoutLines({vemtra::LayoutLines({&HeaderTable(), &RecordTable(), &TrailerTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// The test records are written in the order of their elapsed time.
VEMTRA_REGISTER_RECORD_KEYS(Cgprm, {{"試験記録", "経過時間"}});
