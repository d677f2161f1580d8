// Cbrlb: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cbrlb/cbr_set_section.h"
#include "programs/lab-mechanical/Cbrlb/cbrlb_tables.h"
#include "programs/lab-mechanical/Cbrlb/cbrlb_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cbrlb CBR試験 Vemtra2017",
    .helpDialog = 133, .keyDialog = 139, .graphDialog = 132,
    .help = {.caption = "Cbrlb > ヘルプ", .listCombo = 1028, .openButton = 1000},
    .keyCaption = "Cbrlb > 設定　入力キーに対する応答",
    .keyIds = vemtra::kKeyIds1026, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\A0000.tmp", true}, {"\\A0001.tmp", true}, {"\\A0002.tmp", true}, {"\\A0003.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Cbrlb, kProgramFacts, vemtra::cbrlb::Strings(),
                        [] { return std::make_unique<vemtra::CCbrlbView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cbrlb, [] {
  using namespace vemtra::cbrlb;
  return vemtra::LayoutLines({SheetTable().templates(), SetSectionTable().templates(),
                              vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// The averages' dry density is read, not written again.
VEMTRA_REGISTER_OPTIONAL_LINES(Cbrlb, {{"平均値", "乾燥密度"}});
