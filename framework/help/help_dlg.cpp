#include "framework/help/help_dlg.h"

#include <filesystem>
#include <vector>

#include "framework/app/program_table.h"
#include "framework/dictionary/text_lines.h"
#include "framework/folders/folders.h"
#include "platform/files/drive_map.h"
#include "platform/ui/backend.h"
#include "platform/ui/messages.h"

namespace vemtra {

namespace {

// dialog, caption, list combo, open button, trimmed lines, open handled
const std::vector<HelpDialogVariant>& variants() {
  static const std::vector<HelpDialogVariant> table = {
    {"Dbshr", 130, "操作＆ヘルプ", 1023, 1062, true, true},
    {"Grdtn", 133, "Grdtn > 操作＆ヘルプ", 1022, 1062, false, true},
    {"Wrtnt", 130, "Wrtnt > 操作案内", 1056, 1000, false, true},
    {"Cydef", 131, "Cydef > 操作案内", 1010, 1062, false, true},
    {"Trxcp", 134, "Trxcp > 操作＆ヘルプ", 1022, 1062, false, true},
    {"Smpec", 130, "Smpec(02) > 操作＆ヘルプ", 1026, 1034, false, true},
    {"Shprm", 134, "Shprm > 操作＆ヘルプ", 1036, 1008, false, true},
    {"Cbrlb", 133, "Cbrlb > ヘルプ", 1028, 1000, false, true},
    {"Cnsil", 130, "Cnsil > 操作＆ヘルプ", 1022, 1062, false, true},
    {"Trxun", 131, "Trxun > 操作＆ヘルプ", 1010, 1016, true, true},
    {"Gwlvl", 130, "Gwlvl > 操作＆ヘルプ", 1077, 1000, true, true},
    {"Cyliq", 130, "Cydef > ヘルプ", 1019, 1056, true, true},
    {"Trclg", 130, "Trclg > 操作＆ヘルプ", 1077, 1000, true, true},
    {"Pltld", 130, "Pltld > ヘルプ", 1064, 1000, false, true},
    {"Swsnd", 133, "Swsnd > 操作＆ヘルプ", 1002, 1000, false, true},
    {"Torsh", 130, "Torsh > ヘルプ", 1056, 1001, false, true},
    {"Ucmpr", 130, "Ucmpr > 操作＆ヘルプ", 1022, 1062, false, true},
    {"Cmpct", 130, "Cmpct > ヘルプ", 1066, 1062, false, true},
    {"Lgtst", 131, "Lgtst > ヘルプ", 1064, 1062, false, true},
    {"Slpsg", 131, "Slpsg > 操作＆ヘルプ", 1077, 1061, true, true},
    {"Rkprm", 130, "Rkprm > 操作＆ヘルプ", 1077, 1061, true, true},
    {"Vnshr", 130, "Vnshr > 操作＆ヘルプ", 1077, 1000, false, true},
    {"Cbrfd", 131, "Cbrfd > ヘルプ", 1028, 1062, false, true},
    {"Trxcs", 131, "Trxcs > ヘルプ", 1056, 1000, true, true},
    {"Pzmtr", 131, "Pzmtr > 操作＆ヘルプ", 1077, 1027, true, true},
    {"Stplt", 131, "Stplt > 操作＆ヘルプ", 1077, 1061, true, true},
    {"Xarms", 131, "Xarms > 操作＆ヘルプ", 1077, 1061, true, true},
    {"Extns", 131, "Extns > 操作＆ヘルプ", 1077, 1061, true, true},
    {"Dycon", 132, "Dycon > 操作案内", 1056, 1000, false, true},
    {"Sndrp", 132, "Sndrp > ヘルプ", 1064, 1062, false, true},
    {"Mccpt", 130, "Mccpt > 操作＆ヘルプ", 1077, 1000, true, true},
    {"Ptcon", 132, "Ptcon > 操作＆ヘルプ", 1077, 1000, true, true},
    {"Prsmt", 131, "Prsmt > 操作＆ヘルプ", 1020, 1021, false, true},
    {"Hcspc", 130, "Hcspc > 操作案内", 1056, 1000, false, true},
    {"Wtden", 130, "Wtden > 操作＆ヘルプ", 1022, 1044, false, true},
    {"Lqplm", 130, "Lqplm > 操作＆ヘルプ", 1022, 1000, false, true},
    {"Wtrrp", 130, "Wtrrp > 操作＆ヘルプ", 1077, 1031, true, true},
    {"Trxsp", 130, "Trxsp > 操作案内", 1010, 1062, false, true},
    {"Cgprm", 131, "Cgprm > 操作＆ヘルプ", 1077, 1027, true, true},
    {"Lbprm", 130, "Lbprm > ヘルプ", 1094, 1062, false, true},
    {"Cnscr", 132, "Cnscr > 操作案内", 1064, 1000, false, true},
    {"Crctr", 130, "Crctr > 操作＆ヘルプ", 1050, 1058, true, true},
    {"Rigau", 130, "Rigau > 操作＆ヘルプ", 1077, 1032, true, true},
    {"Tpsnd", 130, "Tpsnd > 操作＆ヘルプ", 1077, 1031, true, true},
    {"Shrnk", 131, "Shrnk > 操作案内", 1022, 1000, false, false},
    {"Wtcnt", 130, "Wtcnt > 操作＆ヘルプ", 1022, 1000, false, true},
    {"Ptden", 131, "Ptden > 操作＆ヘルプ", 1048, 1000, false, true},
    {"Smpss", 130, "Smpss > 操作案内", 1050, 1068, false, true},
    {"Mmden", 130, "Mmden > 操作案内", 1022, 1000, false, true},
    {"Flcon", 130, "Flcon > 操作案内", 1064, 1000, false, true},
    {"Tltmt", 131, "Tltmt > 操作案内", 1064, 1000, true, true},
    {"Phelc", 131, "ヘルプ", 1064, 1000, false, true},
    {"Gmcls", 134, "Gmcls > 操作＆ヘルプ", 1019, 1000, false, true},
    {"Wsolc", 130, "Wsolc > 操作＆ヘルプ", 1064, 1000, false, true},
    {"Smpmt", 130, "Smpmt > 操作案内", 1045, 1000, false, true},
    {"Smpgw", 130, "Smpgw > 操作案内", 1050, 1068, false, true},
    {"Fncnt", 130, "Fncnt > 操作案内", 1064, 1000, false, true},
    {"Igols", 130, "Igols > ヘルプ", 1064, 1000, false, true},
  };
  return table;
}

std::string trimRight(std::string s) {
  const size_t end = s.find_last_not_of(" \t\n\v\f\r");
  s.erase(end == std::string::npos ? 0 : end + 1);
  return s;
}

}  // namespace

const HelpDialogVariant* FindHelpVariant(std::string_view programId) {
  for (const HelpDialogVariant& v : variants())
    if (programId == v.id) return &v;
  return nullptr;
}

namespace {
HelpDialogVariant variantOf(const ProgramInfo& info) {
  if (const HelpDialogVariant* v = FindHelpVariant(std::string_view(info.id))) return *v;
  return {info.id, info.helpDialog, nullptr, 1022, 1062, false, true};
}
}  // namespace

CHelpDlg::CHelpDlg(const ProgramInfo& info)
    : plat::Dialog(variantOf(info).dialog), programId_(info.id), variant_(variantOf(info)) {}

std::string CHelpDlg::HelpFileName() const { return programId_ + "Help.txt"; }

std::string CHelpDlg::HelpFilePath() const { return g_strWorkFolder + "\\" + HelpFileName(); }

void CHelpDlg::create() {
  using plat::ControlKind;
  namespace style = plat::style;
  caption = variant_.caption ? std::string(variant_.caption) : programId_ + " > 操作＆ヘルプ";
  // A fixed-pitch font, so that help texts laid out with blanks line up.
  fontName = "ＭＳ ゴシック";
  fontPoints = 10;
  rect = {0, 0, 640, 460};
  createControls({
      {ControlKind::Combo, variant_.listCombo, "", 8, 8, 624, 404, style::Simple},
      {ControlKind::Button, variant_.openButton, "開いて印刷", 8, 424, 100, 26},
      {ControlKind::Button, plat::IDOK, "OK", 552, 424, 80, 26, style::DefaultButton},
  });
  if (variant_.openHandled) bind(variant_.openButton, plat::Notify::Click, [this] { OnButtonOpen(); });
}

bool CHelpDlg::onInitDialog() {
  const std::string path = HelpFilePath();
  const auto lines = ReadTextFileLines(path);
  if (!lines) {
    plat::messageBox(4006, path);
    return true;
  }
  for (const TextLine& line : *lines)
    for (std::string piece : SplitLineIntoPieces(line.text, kHelpLineBytes)) {
      if (variant_.trimmed) piece = trimRight(std::move(piece));
      if (addString(variant_.listCombo, piece) < 0) {
        plat::messageBox(4001);
        return true;
      }
    }
  return true;
}

void CHelpDlg::OnButtonOpen() {
  const auto host = plat::DriveMap::instance().toHost(HelpFilePath());
  bool started = false;
  if (host) {
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(*host, ec).lexically_normal().string();
    started = !ec && backend().openDocument(absolute);
  }
  if (!started) plat::messageBox(4032);
}

void ShowHelpDialog(const ProgramInfo& info) {
  CHelpDlg dialog(info);
  dialog.doModal();
}

}  // namespace vemtra
