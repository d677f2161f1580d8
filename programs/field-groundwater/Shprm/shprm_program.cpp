// Shprm: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Shprm/shprm_tables.h"
#include "programs/field-groundwater/Shprm/shprm_view.h"

// The key ids include the three kind radios 1029, 1034 and 1035. The scratch file is the same
// "\\B0001.tmp" as kGraphScratchFile, the file the view's graph dialog uses.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Shprm 単孔を利用した透水試験 Vemtra2017",
    .helpDialog = 134, .keyDialog = 136, .graphDialog = 132,
    .helpMenuText = "ヘルプ＆操作(&H)",
    .help = {.caption = "Shprm > 操作＆ヘルプ", .listCombo = 1036, .openButton = 1008},
    .keyIds = vemtra::KeyIds(1029, 1034, 1035, 1011, 1012, 1033, 1036), .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

VEMTRA_REGISTER_PROGRAM(Shprm, kProgramFacts, vemtra::shprm::Strings(),
                        [] { return std::make_unique<vemtra::CShprmView>(); });

// The sheet the program writes, one record of each group (its graph
// entries with DTD_version "03").
VEMTRA_REGISTER_SHEET_LAYOUT(Shprm, [] {
  using namespace vemtra::shprm;
  // Lists all three kinds' whole templates, followed by the graph entry lines with DTD_version
  // "03", the version the view's graph dialog also sets.
  return vemtra::LayoutLines({KindOf(0).sheet.templates(), KindOf(1).sheet.templates(), KindOf(2).sheet.templates(),
                              vemtra::TemplatesOf(vemtra::GraphEntryLines("03"))});
});
