// Trclg: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-groundwater/Trclg/tracer_record_dlg.h"
#include "programs/field-groundwater/Trclg/trclg_tables.h"
#include "programs/field-groundwater/Trclg/trclg_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Trclg トレーサーによる地下水流動層検層 Vemtra2026",
    .sizeRule = true, .widthShare = 0.90, .heightShare = 0.86,
    .helpDialog = 130, .keyDialog = 133,
    .help = {.caption = "Trclg > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000, .trimmed = true},
    .keyCaption = "入力キーに対する動作応答",
    .keyIds = vemtra::KeyIds(1022, 1023, 1035, 1033, 1036, 1011, 1012), .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0001.tmp", true}, {"\\B0002.tmp", true}},
};

VEMTRA_REGISTER_PROGRAM(Trclg, kProgramFacts, vemtra::trclg::Strings(),
                        [] { return std::make_unique<vemtra::CTrclgView>(); });

// The sheet the program writes, one record of each group.
VEMTRA_REGISTER_SHEET_LAYOUT(Trclg, [] {
  using namespace vemtra::trclg;
  std::vector<std::string> lines;
  for (int method : {0, 1}) {
    const TracerDialogSpec& records = method == 0 ? TemperatureRecordSpec() : ResistivityRecordSpec();
    lines = vemtra::LayoutLines({lines, ConditionsTable(method).templates(), MakeRecordTable(records).templates(),
                                 {vemtra::CloseTag(records.prefix), vemtra::CloseTag("試験情報")}});
  }
  return vemtra::LayoutLines({lines, TrailerTable().templates()});
});

// Records are added as typed, with no key: two alike in a row may be the
// writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Trclg, {{"温度測定_測定記録", 0}, {"電気抵抗測定_測定記録", 0}});
