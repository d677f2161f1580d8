// Pltld: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Pltld/pltld_tables.h"
#include "programs/field-sounding/Pltld/pltld_view.h"

// Pltld's facts: the edition, the title, the window shares and position, the dialog ids, the help
// menu text and list, and the key ids. The scratch file is the same name the view uses for its
// graph section.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Pltld 平板載荷試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86, .position = 20,
    .helpDialog = 130, .keyDialog = 138, .graphDialog = 131,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Pltld > ヘルプ", .listCombo = 1064, .openButton = 1000},
    .keyIds = vemtra::kKeyIds1026, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", false}},
    .okForm = vemtra::OkForm::Grid,
};

// The factory returns a new CPltldView on each call.
VEMTRA_REGISTER_PROGRAM(Pltld, kProgramFacts, vemtra::pltld::Strings(),
                        [] { return std::make_unique<vemtra::CPltldView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Pltld, [] {
  using namespace vemtra::pltld;
  // Lines of the general, cycle and results tables in that order, followed by the templates of the
  // graph entry lines.
  return vemtra::LayoutLines({vemtra::LayoutLines({&GeneralTable(), &CycleTable(), &ResultsTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
