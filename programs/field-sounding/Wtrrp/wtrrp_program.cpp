// Wtrrp: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Wtrrp/wtrrp_tables.h"
#include "programs/field-sounding/shared/density_form_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Wtrrp 水置換による土の密度試験 Vemtra2026",
    .helpDialog = 130, .keyDialog = 135,
    .help = {.caption = "Wtrrp > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1031, .trimmed = true},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// Each view gets a fresh DensityFormSpec, but its table and dialog pointers point to statics
// shared with the sheet layout below.
VEMTRA_REGISTER_PROGRAM(Wtrrp, kProgramFacts, vemtra::wtrrp::Strings(),
                        [] { return std::make_unique<vemtra::CDensityFormView>(vemtra::wtrrp::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Wtrrp, [] {
  const vemtra::DensityFormSpec spec = vemtra::wtrrp::Spec();
  // The hole table has to sit between the other two, because generalTable opens "試験情報" and
  // averageTable closes it.
  return vemtra::LayoutLines({spec.generalTable, spec.dialog->holeTable, spec.averageTable});
});
