// Vnshr: the program's facts and its registration.
#include "framework/app/program_registry.h"
#include "framework/datasheet/sheet_layout.h"
#include "programs/field-sounding/Vnshr/vane_measurement_dlg.h"
#include "programs/field-sounding/Vnshr/vnshr_tables.h"
#include "programs/field-sounding/Vnshr/vnshr_view.h"

static const vemtra::ProgramInfo kProgramFacts = {
    .edition = 2026,
    .title = "Vnshr 原位置ベーンせん断試験 Vemtra2026",
    .sizeRule = true, .widthShare = 0.86, .heightShare = 0.90, .position = 20,
    .helpDialog = 130, .keyDialog = 137, .graphDialog = 131,
    .help = {.caption = "Vnshr > 操作＆ヘルプ", .listCombo = 1077, .openButton = 1000},
    .keyCaption = "設定  入力キーに対する動作応答",
    .keyIds = vemtra::kKeyIds1059, .keyGridGroups = vemtra::KeyGridGroups::Hidden,
    .scratchFiles = {{"\\B0001.tmp", true}, {"\\B0002.tmp", true}, {"\\B0003.tmp", true}},
};

VEMTRA_REGISTER_PROGRAM(Vnshr, kProgramFacts, vemtra::vnshr::Strings(),
                        [] { return std::make_unique<vemtra::CVnshrView>(); });

// The sheet the program writes, one record of each group: the header, a
// measurement section (written by its dialog), the results and trailer.
VEMTRA_REGISTER_SHEET_LAYOUT(Vnshr, [] {
  using namespace vemtra::vnshr;
  return vemtra::LayoutLines({&HeaderTable(), &vemtra::CVaneMeasurementDlg::SectionTable(), &ResultsTable()});
});

// The three measurements are entered in dialogs of their own: two alike in
// a row may be the writer's.
VEMTRA_REGISTER_REPEATED_RECORDS(Vnshr, {{"測定", 3}});
