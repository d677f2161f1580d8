// Gmcls: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Gmcls/gmcls_tables.h"
#include "programs/lab-physical/Gmcls/gmcls_view.h"

// The facts the registry receives for Gmcls. They give the window's share of the screen, the help
// dialog with its list combo and open button, and the key dialog.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Gmcls 地盤材料の工学的分類 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 134, .keyDialog = 131,
    .help = {.caption = "Gmcls > 操作＆ヘルプ", .listCombo = 1019, .openButton = 1000},
};

// Each call of the factory makes a fresh CGmclsView. The program shares the framework's string
// table through gmcls::Strings().
VEMTRA_REGISTER_PROGRAM(Gmcls, kProgramFacts, vemtra::gmcls::Strings(),
                        [] { return std::make_unique<vemtra::CGmclsView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Gmcls, [] {
  using namespace vemtra::gmcls;
  // The sheet table is wrapped in its own LayoutLines group and sits beside the templates of the
  // graph entry lines.
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
