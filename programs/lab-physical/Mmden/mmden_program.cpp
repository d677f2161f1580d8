// Mmden: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Mmden/mmden_tables.h"
#include "programs/lab-physical/Mmden/mmden_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Mmden 砂の最小密度最大密度試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 130, .keyDialog = 131, .keySettingsCommand = 32772,
    .helpCommand = 32771,
    .helpMenuText = "ヘルプ＆操作案内(&H)",
    .help = {.caption = "Mmden > 操作案内", .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Mmden, kProgramFacts, vemtra::mmden::Strings(),
                        [] { return std::make_unique<vemtra::CMmdenView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Mmden, [] {
  using namespace vemtra::mmden;
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// Each determination's five trials are typed into their fields: two alike
// in a row may be the writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Mmden, {{"最小密度_サンプル", vemtra::mmden::kTrials},
                                         {"最大密度_サンプル", vemtra::mmden::kTrials}});
