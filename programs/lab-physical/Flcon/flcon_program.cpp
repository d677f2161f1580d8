// Flcon: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Flcon/flcon_tables.h"
#include "programs/lab-physical/Flcon/flcon_view.h"

// Flcon's facts: help dialog 130, key dialog 131 is not used here but 134 is, graph dialog 131,
// and the OkForm kind TableDrivenNoSettings.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Flcon フォールコーンを用いた土の液性限界試験 Vemtra2026",
    .helpDialog = 130, .keyDialog = 134, .graphDialog = 131,
    .help = {.caption = "Flcon > 操作案内", .listCombo = 1064, .openButton = 1000},
    .keyCaption = "設定　入力キーに対する]動作応答",
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers Flcon with its facts, the framework string table, and a factory that makes a new
// CFlconView on each call.
VEMTRA_REGISTER_PROGRAM(Flcon, kProgramFacts, vemtra::flcon::Strings(),
                        [] { return std::make_unique<vemtra::CFlconView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Flcon, [] {
  using namespace vemtra::flcon;
  // Nests the main and trailer tables as one group, then adds the shared graph entry lines as
  // templates.
  return vemtra::LayoutLines({vemtra::LayoutLines({&MainTable(), &TrailerTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
