// Igols: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Igols/igols_tables.h"
#include "programs/lab-physical/Igols/igols_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Igols 土の強熱減量試験 Vemtra2026",
    .helpDialog = 130, .keyDialog = 131,
    .help = {.caption = "Igols > ヘルプ", .listCombo = 1064, .openButton = 1000},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Igols, kProgramFacts, vemtra::igols::Strings(),
                        [] { return std::make_unique<vemtra::CIgolsView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Igols, [] {
  using namespace vemtra::igols;
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
