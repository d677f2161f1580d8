// Tpsnd: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Tpsnd/tpsnd_tables.h"
#include "programs/field-sounding/shared/density_form_view.h"

// The program's facts. The form takes 90% of the screen's width and 86% of its height under the
// size rule. The one scratch file, "\B0001.tmp", is the same name that the density dialog's
// profile in tpsnd_tables.cpp writes its test holes to.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Tpsnd 突き砂による土の密度試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 130, .keyDialog = 134,
    .help = {.caption = "Tpsnd > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1031, .trimmed = true},
    .keyIds = vemtra::kKeyIds1052, .keyGridGroups = vemtra::KeyGridGroups::Shown,
    .scratchFiles = {{"\\B0001.tmp", true}},
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// The factory builds a new CDensityFormView from a fresh Spec() on each call. The string table is
// the merged one from Strings(), which is built once.
VEMTRA_REGISTER_PROGRAM(Tpsnd, kProgramFacts, vemtra::tpsnd::Strings(),
                        [] { return std::make_unique<vemtra::CDensityFormView>(vemtra::tpsnd::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Tpsnd, [] {
  // Spec() builds its form layout anew, but the table pointers it returns are function-local
  // statics, so they stay valid after spec goes away.
  const vemtra::DensityFormSpec spec = vemtra::tpsnd::Spec();
  // The order matters. generalTable opens "試験情報", the hole records follow, and averageTable closes
  // "試験情報" and the outer section, so averageTable has to come last.
  return vemtra::LayoutLines({spec.generalTable, spec.dialog->holeTable, spec.averageTable});
});
