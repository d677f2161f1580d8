// Cydef: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cydef/cydef_tables.h"
#include "programs/lab-mechanical/Cydef/cydef_view.h"
#include "programs/lab-mechanical/Cydef/specimen_tables.h"

// The two scratch files match the specimen and graph sections declared in cydef_tables.h, in the
// same order. The graph dialog number 134 is the same one GraphProfile passes to the shared
// profile.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cydef_DTD　[～繰返し三軸繰返し] [～繰返しねじりせん断試験XML]　Vemtra2017",
    .helpDialog = 131, .keyDialog = 140, .graphDialog = 134,
    .version = "Cydef Version6 R000",
    .help = {.caption = "Cydef > 操作案内", .listCombo = 1010},
    .keyGridGroups = vemtra::KeyGridGroups::Shown, .keyStageNote = true,
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// The factory creates a new view each time it is called.
VEMTRA_REGISTER_PROGRAM(Cydef, kProgramFacts, vemtra::cydef::Strings(),
                        [] { return std::make_unique<vemtra::CCydefView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cydef, [] {
  using namespace vemtra::cydef;
  // The layout lists one record of each group in writing order: the main table's templates, the
  // specimen profile's templates, then the graph entry lines.
  return vemtra::LayoutLines({MainTable().templates(), SpecimenProfile().templates,
                              vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
