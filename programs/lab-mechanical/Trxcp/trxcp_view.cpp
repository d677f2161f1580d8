/*
 * Configures the shared specimen-section view for Trxcp and adds a caption prefix for the specimen
 * dialogs. spec() builds the description once: the form layout, the combo lists, the reader, and a
 * writer that splices the specimen and graph scratch sections into the main table. OnLoadDataSheet
 * reads the prefix before the base class loads the sheet. CreateSpecimenDialog passes the prefix
 * to each new specimen dialog.
 */
#include "programs/lab-mechanical/Trxcp/trxcp_view.h"

#include "framework/app/run_state.h"
#include "framework/datasheet/template_places.h"
#include "framework/text/text_helpers.h"
#include "platform/files/file_io.h"
#include "platform/text/cp932.h"
#include "programs/lab-mechanical/Trxcp/specimen_dlg.h"
#include "programs/lab-mechanical/Trxcp/trxcp_tables.h"

namespace vemtra {

using namespace trxcp;

namespace {

const SpecimenSectionSpec& spec() {
  static const SpecimenSectionSpec s = [] {
    SpecimenSectionSpec p;
    p.layout = FormLayout;
    p.comboLists = {
        kSoilName,
        {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}},
        {},
    };
    p.sections = SpecimenSectionFiles("強度定数", TenByteSummary());
    p.reader = {{MainTable, {"試験情報", "強度定数", "/試験情報"}}};
    // The specimens follow "</試料情報>", the graphs "</強度定数>".
    const int afterSpecimens = TemplateIndex(MainTable(), CloseTag("試料情報"));
    const int afterGraphs = TemplateIndex(MainTable(), CloseTag("強度定数"));
    // The main table is cut after its two closing lines. Each cut index ends one table piece, the
    // next piece starts one past it, and a section is written between the two.
    p.writer = {TablePiece(MainTable, 0, afterSpecimens), SectionPiece(kSpecimenSection),
                TablePiece(MainTable, afterSpecimens + 1, afterGraphs), SectionPiece(kGraphSection),
                TablePiece(MainTable, afterGraphs + 1)};
    p.okId = kOk;
    p.cancelId = kCancel;
    p.specimenButton = kSpecimenButton;
    p.specimenSummary = kSpecimenSummary;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    // The auto-copy and auto-calculation states, written with a third "0".
    p.remembered = 2;
    p.graphProfile = GraphProfile;
    p.graphTitles = GraphTitles;
    return p;
  }();
  return s;
}

}  // namespace

CTrxcpView::CTrxcpView() : CSpecimenSectionView(spec()) {}

void CTrxcpView::ReadCaptionPrefix() {
  g_strCaptionPrefix.clear();
  auto lines = plat::readBinaryLines(CurrentRun().g_strSiteInfoPath, 799);
  // With no file, or with fewer than five lines, the prefix stays empty, because it was cleared
  // above.
  if (!lines || lines->size() < 5) return;
  // The first five bytes, as they stand.
  const std::string prefix = plat::decodeCp932(plat::encodeCp932(WithoutLineEnd((*lines)[4])).substr(0, 5));
  g_strCaptionPrefix = prefix;
}

std::unique_ptr<CSpecimenListDlg> CTrxcpView::CreateSpecimenDialog() const {
  return std::make_unique<CSpecimenDlg>(g_strCaptionPrefix);
}

void CTrxcpView::OnLoadDataSheet() {
  // The prefix is read again on every load, so a later load never keeps an earlier one.
  ReadCaptionPrefix();
  CSpecimenSectionView::OnLoadDataSheet();
}

}  // namespace vemtra
