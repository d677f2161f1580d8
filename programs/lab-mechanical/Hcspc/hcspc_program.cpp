// Hcspc: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Hcspc/hcspc_tables.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

// Gives the window's size shares and position, the help and key dialog ids and the OK form that
// the registry uses for Hcspc.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Hcspc 土のねじりせん断試験用中空円筒供試体の作製設置XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.88, .position = 20,
    .helpDialog = 130, .keyDialog = 132,
    .help = {.caption = "Hcspc > 操作案内", .listCombo = 1056, .openButton = 1000},
    .okForm = vemtra::OkForm::GridNoSettings,
};

// Each call of the factory makes a new view from the shared Spec(), together with the program's
// merged string table.
VEMTRA_REGISTER_PROGRAM(Hcspc, kProgramFacts, vemtra::hcspc::Strings(),
                        [] { return std::make_unique<vemtra::CSpecimenPrepView>(vemtra::hcspc::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Hcspc, [] {
  // The layout nests the spec's own sheet table, followed by the templates of the graph entry
  // lines.
  return vemtra::LayoutLines({vemtra::LayoutLines({vemtra::hcspc::Spec().table}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
