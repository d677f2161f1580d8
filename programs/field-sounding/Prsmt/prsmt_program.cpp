// Prsmt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Prsmt/prsmt_tables.h"
#include "programs/field-sounding/Prsmt/prsmt_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Prsmt 02 03 孔内載荷試験 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 131, .keyDialog = 132,
    .help = {.caption = "Prsmt > 操作＆ヘルプ", .listCombo = 1020, .openButton = 1021},
    .keyIds = vemtra::kKeyIds1026, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

VEMTRA_REGISTER_PROGRAM(Prsmt, kProgramFacts, vemtra::prsmt::Strings(),
                        [] { return std::make_unique<vemtra::CPrsmtView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Prsmt, [] {
  return vemtra::LayoutLines({&vemtra::prsmt::SheetTable()});
});

// A reading without its seconds is put where the writer writes it by the
// reader: the seconds are the writer's own.
VEMTRA_REGISTER_OPTIONAL_LINES(Prsmt, {{"スタンドパイプ読み", "秒"}});
