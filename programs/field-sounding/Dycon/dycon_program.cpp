// Dycon: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Dycon/dycon_tables.h"
#include "programs/field-sounding/Dycon/dycon_view.h"

// Unlike Crctr, Dycon names a graph dialog (130). The view's graph button reads it through
// programInfo().graphDialog, and OK goes through the grid form.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Dycon 簡易動的コーン貫入試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.86,
    .helpDialog = 132, .keyDialog = 134, .graphDialog = 130,
    .help = {.caption = "Dycon > 操作案内", .listCombo = 1056, .openButton = 1000},
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::Grid,
};

// Each call of the factory makes a new CDyconView, whose constructor builds the grid and declares
// the computed penetration and Nd.
VEMTRA_REGISTER_PROGRAM(Dycon, kProgramFacts, vemtra::dycon::Strings(),
                        [] { return std::make_unique<vemtra::CDyconView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Dycon, [] {
  using namespace vemtra::dycon;
  // The first group is the sheet table alone, and the second is the graph entry's templates.
  return vemtra::LayoutLines({vemtra::LayoutLines({&SheetTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
