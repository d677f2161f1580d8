// Cyliq: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Cyliq/cyliq_tables.h"
#include "programs/lab-mechanical/Cyliq/cyliq_view.h"

// Read by the registration below. The size rule uses width and height shares of 0.90 and 0.92, the
// shares FormLayout's row count is sized for.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Cyliq 土の繰返し非排水三軸試験 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.92, .position = 20,
    .helpDialog = 130, .keyDialog = 135, .graphDialog = 133, .keySettingsCommand = 57671,
    .help = {.caption = "Cydef > ヘルプ", .listCombo = 1019, .openButton = 1056, .trimmed = true},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\B0000.tmp", false}},
    .okForm = vemtra::OkForm::GridNoSettings,
    .settingsKey = "Trxcs",
};

// Registers Cyliq with these facts, its merged string table and a factory that makes a new
// CCyliqView on each call.
VEMTRA_REGISTER_PROGRAM(Cyliq, kProgramFacts, vemtra::cyliq::Strings(),
                        [] { return std::make_unique<vemtra::CCyliqView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Cyliq, [] {
  using namespace vemtra::cyliq;
  // The sheet layout lists one record of each group in write order: the head table, the specimen
  // block, the tail table through CollectedTwice, then the graph entry lines.
  return vemtra::LayoutLines({HeadTable().templates(), SpecimenTable().templates(),
                              vemtra::CollectedTwice(TailTable()), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
