// Smpmt: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Smpmt/smpmt_tables.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

// Beyond the facts Smpgw sets, this program also names a key-settings command and its own help
// menu text.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Smpmt 力学試験のためのサンプリングの記録データシート Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 132, .keySettingsCommand = 57671,
    .helpMenuText = "ヘルプ＆操作案内(&H)",
    .help = {.caption = "Smpmt > 操作案内", .listCombo = 1045, .openButton = 1000},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// The generic sampling-record view runs from smpmt::Spec(), with no view of its own.
VEMTRA_REGISTER_PROGRAM(Smpmt, kProgramFacts, vemtra::smpmt::Strings(),
                        [] { return std::make_unique<vemtra::CSamplingRecordView>(vemtra::smpmt::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Smpmt, [] {
  const vemtra::SamplingRecordSpec spec = vemtra::smpmt::Spec();
  // As in Smpgw, the table with its trailer forms one group, and the graph entry templates form a
  // second.
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.form.table, spec.form.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
