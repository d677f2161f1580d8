// Smpgw: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Smpgw/smpgw_tables.h"
#include "programs/field-groundwater/shared/sampling_record_view.h"

// Unlike Smpec, this program lists no scratch files, and OK uses the table-driven form without
// settings.
static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2017,
    .title = "Smpgw 環境化学分析のためのサンプリングの記録_地下水 Vemtra2017",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 133,
    .help = {.caption = "Smpgw > 操作案内", .listCombo = 1050, .openButton = 1068},
    .keyCaption = "設定 入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1029, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .okForm = vemtra::OkForm::TableDrivenNoSettings,
};

// The generic sampling-record view runs from smpgw::Spec() alone.
VEMTRA_REGISTER_PROGRAM(Smpgw, kProgramFacts, vemtra::smpgw::Strings(),
                        [] { return std::make_unique<vemtra::CSamplingRecordView>(vemtra::smpgw::Spec()); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Smpgw, [] {
  const vemtra::SamplingRecordSpec spec = vemtra::smpgw::Spec();
  // The table and trailer as Spec gives them form one group, and the graph entry lines' templates
  // follow as a second group.
  return vemtra::LayoutLines({vemtra::LayoutLines({spec.form.table, spec.form.trailer}), vemtra::TemplatesOf(vemtra::GraphEntryLines())});
});
