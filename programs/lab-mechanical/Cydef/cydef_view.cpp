/*
 * Builds Cydef's form view by handing its base section view one description: the form layout, the
 * sample combos, where the specimen and graph sections sit in the main table, the dialog's control
 * ids and a factory for the specimen dialog. spec() builds that description on its first call and
 * returns the same object afterwards, so every view shares it.
 */
#include "programs/lab-mechanical/Cydef/cydef_view.h"

#include "framework/datasheet/template_places.h"
#include "programs/lab-mechanical/Cydef/cydef_tables.h"
#include "programs/lab-mechanical/Cydef/specimen_dlg.h"

namespace vemtra {

using namespace cydef;

namespace {

const SpecimenSectionSpec& spec() {
  static const SpecimenSectionSpec s = [] {
    SpecimenSectionSpec p;
    p.layout = FormLayout;
    p.comboItems = {{kConsolidation, {"1 等方", "2 異方"}}};
    p.codeNumberCombos = {kConsolidation};
    p.comboLists = {
        kSoilName,
        {{kSampleState, "試料の状態"}, {kPreparation, "供試体の作成方法"}, {kSaturation, "飽和方法"}},
        {},
    };
    // The specimens run up to the graph section's opening line.
    p.sections = SpecimenSectionFiles("/試験情報", TenByteSummary());
    p.reader = {{MainTable, {"試験情報", "/試験情報"}}};
    // afterSections splits the main table's templates at the closing "試料情報" tag. The writer puts
    // the specimen and graph sections between the piece that ends there and the piece that starts
    // one line after it.
    const int afterSections = TemplateIndex(MainTable(), CloseTag("試料情報"));
    p.writer = {TablePiece(MainTable, 0, afterSections), SectionPiece(kSpecimenSection),
                SectionPiece(kGraphSection), TablePiece(MainTable, afterSections + 1)};
    p.okId = kOk;
    p.cancelId = kCancel;
    p.specimenButton = kSpecimenButton;
    p.specimenSummary = kSpecimenSummary;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    p.graphProfile = GraphProfile;
    p.graphTitles = GraphTitles;
    p.specimenDialog = [] { return std::make_unique<cydef::CSpecimenDlg>(); };
    return p;
  }();
  return s;
}

}  // namespace

CCydefView::CCydefView() : CSpecimenSectionView(spec()) {}

}  // namespace vemtra
