// Gwlvl: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_tables.h"
#include "programs/field-groundwater/Gwlvl/gwlvl_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "観測井による砂質_礫質地盤の地下水位測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 133, .graphDialog = 131,
    .help = {.caption = "Gwlvl > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000, .trimmed = true},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Gwlvl, kProgramFacts, vemtra::gwlvl::Strings(),
                        [] { return std::make_unique<vemtra::CGwlvlView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Gwlvl, [] {
  using namespace vemtra::gwlvl;
  return vemtra::LayoutLines({vemtra::LayoutLines({&HeaderTable(), &MeasurementTable(), &TrailerTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// The measurements are written in the order of their date and time.
VEMTRA_REGISTER_RECORD_KEYS(Gwlvl, {{"測定", "年月日"}, {"測定", "時刻"}});
