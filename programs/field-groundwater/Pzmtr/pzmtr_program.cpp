// Pzmtr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Pzmtr/pzmtr_tables.h"
#include "programs/field-groundwater/Pzmtr/pzmtr_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "ボーリング孔内に設置した電気式間隙水圧計による間隙水圧の測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 131, .keyDialog = 136, .graphDialog = 130,
    .help = {.caption = "Pzmtr > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1027, .trimmed = true},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::KeyIds(1037, 1038, 1039, 1033, 1036, 1011, 1012), .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Pzmtr, kProgramFacts, vemtra::pzmtr::Strings(),
                        [] { return std::make_unique<vemtra::CPzmtrView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Pzmtr, [] {
  using namespace vemtra::pzmtr;
  return vemtra::LayoutLines({vemtra::LayoutLines({&HeaderTable(), &MeasurementTable(), &TrailerTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});

// The measurements are written in the order of their elapsed time.
VEMTRA_REGISTER_RECORD_KEYS(Pzmtr, {{"測定", "経過時間"}});
