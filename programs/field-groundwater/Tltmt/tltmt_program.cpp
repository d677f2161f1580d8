// Tltmt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Tltmt/tltmt_tables.h"
#include "programs/field-groundwater/Tltmt/tltmt_view.h"

// The ids here are dialog resources and their controls. graphDialog 130 is the resource
// GraphDialog in the tables also sets.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Tltmt 水管式地盤傾斜計を用いた地表面の傾斜変動量測定 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86, .position = 20,
    .helpDialog = 131, .keyDialog = 134, .graphDialog = 130,
    .help = {.caption = "Tltmt > 操作案内", .listCombo = 1064, .openButton = 1000, .trimmed = true},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Each creation default-constructs a CTltmtView, which takes its whole setup from the tables.
VEMTRA_REGISTER_PROGRAM(Tltmt, kProgramFacts, vemtra::tltmt::Strings(),
                        [] { return std::make_unique<vemtra::CTltmtView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Tltmt, [] {
  using namespace vemtra::tltmt;
  // The body table, then the graph table, one record of each, followed by the graph entry's
  // templates.
  return vemtra::LayoutLines({vemtra::LayoutLines({&BodyTable(), &GraphTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
