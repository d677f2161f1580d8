// Torsh: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Torsh/torsh_tables.h"
#include "programs/lab-mechanical/Torsh/torsh_view.h"

// Two of these facts tie to GraphProfile: graphDialog 131 is the dialog id passed to
// MechanicalGraphInfoProfile, and the scratch file "\B0000.tmp" is the one set there as the
// dialog's scratch file.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Torsh 土の中空円筒供試体によるねじりせん断試験XML Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 137, .graphDialog = 131,
    .help = {.caption = "Torsh > ヘルプ", .listCombo = 1056, .openButton = 1001},
    .keyIds = vemtra::KeyIds(1052, 1053, 1096, 1083, 1084, 1085, 1086), .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\B0000.tmp", true}},
    .okForm = vemtra::OkForm::GridNoSettings,
};

// Registers Torsh with these facts and its merged string table; the factory builds a new
// CTorshView on each call.
VEMTRA_REGISTER_PROGRAM(Torsh, kProgramFacts, vemtra::torsh::Strings(),
                        [] { return std::make_unique<vemtra::CTorshView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Torsh, [] {
  using namespace vemtra::torsh;
  // The nesting follows the order WriteDataSheet writes in: the head, the specimen block, the
  // tail, then the graph entry lines' templates.
  return vemtra::LayoutLines({vemtra::LayoutLines({&HeadTable(), &SpecimenTable(), &TailTable()}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
