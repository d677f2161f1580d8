// Crctr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Crctr/crctr_tables.h"
#include "programs/field-sounding/shared/density_column_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Crctr コアカッターによる土の密度試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 130, .keyDialog = 135,
    .help = {.caption = "Crctr > 操作＆ヘルプ", .listCombo = 1050, .openButton = 1058, .trimmed = true},
    .keyIds = vemtra::kKeyIds1092, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .okForm = vemtra::OkForm::Monitoring,
};

// Registers Crctr with its facts and its merged strings. Each call of the factory builds a new
// density column view over the one shared Spec().
VEMTRA_REGISTER_PROGRAM(Crctr, kProgramFacts, vemtra::crctr::Strings(),
                        [] { return std::make_unique<vemtra::CDensityColumnView>(vemtra::crctr::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Crctr, [] {
  const vemtra::DensityColumnSpec& spec = vemtra::crctr::Spec();
  // The header, measurement and trailer tables of Spec() make one group, and the graph entry's
  // templates make a second group.
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.header, spec.measurement, spec.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
