// Ptden: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Ptden/ptden_tables.h"
#include "programs/lab-physical/shared/sample_column_view.h"

// Ptden registers a grid form program: help offers list combo 1048, and the key settings use the
// 1094 key ids with the grid groups shown.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Ptden 土粒子の密度試験XML Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 131, .keyDialog = 141,
    .version = "Ptden Version6 R000",
    .help = {.caption = "Ptden > 操作＆ヘルプ", .listCombo = 1048, .openButton = 1000},
    .keyIds = vemtra::kKeyIds1094, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::GridKeepSettingsText,
};

// Every view is built from ptden::Spec(), which is built once, so all views share that spec.
VEMTRA_REGISTER_PROGRAM(Ptden, kProgramFacts, vemtra::ptden::Strings(),
                        [] { return std::make_unique<vemtra::CSampleColumnView>(vemtra::ptden::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Ptden, [] {
  // The sheet layout takes its table from the same Spec, so it matches the table the view writes.
  return vemtra::LayoutLines({vemtra::LayoutLines({vemtra::ptden::Spec().table}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
