// Cmpct: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cmpct/cmpct_tables.h"
#include "programs/lab-mechanical/Cmpct/cmpct_view.h"

// The only scratch file is "\A0000.tmp", which cmpct_tables.h also names as the graph scratch
// file.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cmpct 突固めによる土の締固め試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86, .position = 20,
    .helpDialog = 130, .keyDialog = 134, .graphDialog = 131,
    .help = {.caption = "Cmpct > ヘルプ", .listCombo = 1066},
    .scratchFiles = {{"\\A0000.tmp", true}},
    .okForm = vemtra::OkForm::Grid,
};

// The string table passed here is cmpct::Strings(), which merges the framework and list-grid
// strings.
VEMTRA_REGISTER_PROGRAM(Cmpct, kProgramFacts, vemtra::cmpct::Strings(),
                        [] { return std::make_unique<vemtra::CCmpctView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cmpct, [] {
  using namespace vemtra::cmpct;
  // One record of each table: the head, a single measurement block, and the tail, which already
  // contains the graph entry lines.
  return vemtra::LayoutLines({&HeadTable(), &MeasurementTable(), &TailTable()});
});
