// Wtcnt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/lab-physical/Wtcnt/wtcnt_tables.h"
#include "programs/lab-physical/shared/sample_column_view.h"

// Key dialog 137 with the 1094 key ids and shown grid groups; OK uses the grid form that keeps the
// settings text.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Wtcnt 02 土の含水比試験XML Vemtra2017",
    .helpDialog = 130, .keyDialog = 137,
    .version = "Wtcnt Version6 R000",
    .help = {.caption = "Wtcnt > 操作＆ヘルプ", .openButton = 1000},
    .keyIds = vemtra::kKeyIds1094, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::GridKeepSettingsText,
};

// Each view is a CSampleColumnView built from the one static Spec() of Wtcnt.
VEMTRA_REGISTER_PROGRAM(Wtcnt, kProgramFacts, vemtra::wtcnt::Strings(),
                        [] { return std::make_unique<vemtra::CSampleColumnView>(vemtra::wtcnt::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Wtcnt, [] {
  // The sheet table comes from the same Spec() the view uses, followed by the graph entry
  // templates.
  return vemtra::LayoutLines({vemtra::LayoutLines({vemtra::wtcnt::Spec().table}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
