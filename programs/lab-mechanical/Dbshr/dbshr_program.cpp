// Dbshr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-mechanical/Dbshr/dbshr_tables.h"
#include "programs/lab-mechanical/Dbshr/dbshr_view.h"
#include "programs/lab-mechanical/Dbshr/specimen_tables.h"

// Both scratch files are listed here; GraphProfile in dbshr_tables.cpp names "\\B0001.tmp" as the
// graph dialog's scratch file, and graphDialog 133 is the dialog id that profile passes on, so
// these names and ids must change together.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Dbshr 土の圧密_定体積_定圧_一面せん断試験 / Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 144, .graphDialog = 133, .keySettingsCommand = 57669,
    .help = {.caption = "操作＆ヘルプ", .listCombo = 1023, .trimmed = true},
    .keyCaption = "設定  入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0000.tmp", true}, {"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers Dbshr with its string table and a factory that makes a new CDbshrView on each call.
VEMTRA_REGISTER_PROGRAM(Dbshr, kProgramFacts, vemtra::dbshr::Strings(),
                        [] { return std::make_unique<vemtra::CDbshrView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Dbshr, [] {
  using namespace vemtra::dbshr;
  // The parts follow the written sheet's order: the header templates, the specimen profile's
  // templates, the graph entry lines, then the trailer table.
  return vemtra::LayoutLines({HeaderTable().templates(), SpecimenProfile().templates,
                              vemtra::TemplatesOf(vemtra::GraphEntryLines()), vemtra::CollectedTwice(TrailerTable())});
});
