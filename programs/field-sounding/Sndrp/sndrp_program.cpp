// Sndrp: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Sndrp/sndrp_tables.h"
#include "programs/field-sounding/Sndrp/sndrp_view.h"

// The program's facts: dialog 132 for help and 133 for keys, combo 1064 listing the help topics,
// and two scratch files. "\\A0001.tmp" and "\\A0002.tmp" are the same names as kCalibrationFile
// and kMeasurementFile, the files the view splits its two sections into.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Sndrp 砂置換法による土の密度試験 Vemtra2017",
    .helpDialog = 132, .keyDialog = 133,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Sndrp > ヘルプ", .listCombo = 1064},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\A0001.tmp", true}, {"\\A0002.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Registers Sndrp with its facts, the merged string table and a factory that makes a new
// CSndrpView on each call.
VEMTRA_REGISTER_PROGRAM(Sndrp, kProgramFacts, vemtra::sndrp::Strings(),
                        [] { return std::make_unique<vemtra::CSndrpView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Sndrp, [] {
  using namespace vemtra::sndrp;
  const vemtra::DensityDialogProfile& measurement = MeasurementDialogProfile();
  // The tables are listed in the order the sheet holds them: the calibration section, the
  // measurement dialog's general, hole and average tables, then the closing table with "</試験情報>"
  // and the comment.
  return vemtra::LayoutLines({CalibrationTable().templates(), measurement.generalTable->templates(),
                              measurement.holeTable->templates(), measurement.averageTable->templates(),
                              ClosingTable().templates()});
});
