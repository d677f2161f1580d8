// Rigau: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Rigau/rigau_tables.h"
#include "programs/field-sounding/shared/density_column_view.h"

// Rigau sets no graph dialog, shows the key grid groups for the ids of 1092, and uses the
// monitoring form for OK.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Rigau RI計器による土の密度試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 130, .keyDialog = 136,
    .help = {.caption = "Rigau > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1032, .trimmed = true},
    .keyIds = vemtra::kKeyIds1092, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::Monitoring,
};

// The factory builds each CDensityColumnView over Spec(), the one static spec made on its first
// call.
VEMTRA_REGISTER_PROGRAM(Rigau, kProgramFacts, vemtra::rigau::Strings(),
                        [] { return std::make_unique<vemtra::CDensityColumnView>(vemtra::rigau::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Rigau, [] {
  const vemtra::DensityColumnSpec& spec = vemtra::rigau::Spec();
  // The header, measurement and trailer tables are laid out in that order as one part, and the
  // templates of the graph entry lines follow as a second.
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.header, spec.measurement, spec.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
