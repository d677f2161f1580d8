#include "programs/lab-mechanical/Dbshr/dbshr_view.h"

#include <string>

#include "framework/datasheet/template_places.h"
#include "programs/lab-mechanical/Dbshr/dbshr_tables.h"
#include "programs/lab-mechanical/Dbshr/specimen_dlg.h"

namespace vemtra {

using namespace dbshr;

namespace {

// The trailer and the comment collect a repeated element's values in one
// control.
const SpecimenSectionSpec& spec() {
  static const SpecimenSectionSpec s = [] {
    SpecimenSectionSpec p;
    p.layout = FormLayout;
    p.comboItems = {
        {kSampleState, {"1  塊状", "2  非塊状", ""}},
        {kLoadCellPlace, {"1  反力板側", "2  加圧板側", ""}},
        {kLoadingPlace, {"1  上面", "2  下面", ""}},
        {kMovableBox, {"1  上箱  ", "2  下箱", ""}},
        {kGapSetting, {"ねじ", "すき間設定用ねじ", ""}},
    };
    p.codeNumberCombos = {kSampleState, kLoadCellPlace, kLoadingPlace, kMovableBox};
    p.comboLists = {kSoilName, {}, {{kLoadingType, "\\DicDbshrS.txt"}}};
    p.sections = SpecimenSectionFiles("強度定数");
    // The specimens start only inside the header: a "<供試体>" line before
    // "<試験情報>" or after the strength constants stays out of the section.
    SectionBounds& specimens = p.sections[kSpecimenSection].bounds;
    specimens.startsAfter = {"試験情報"};
    specimens.startsUntil = {"強度定数", "/試験情報"};
    p.reader = {{HeaderTable, {"試験情報"}}, {TrailerTable, {"強度定数", "/試験情報"}, true}};
    // The graphs stand between "</強度定数>" and "</試験情報>".
    p.writer = {TablePiece(HeaderTable), SectionPiece(kSpecimenSection),
                TablePiece(TrailerTable, 0, TemplateIndex(TrailerTable(), CloseTag("強度定数"))),
                SectionPiece(kGraphSection), TablePiece(TrailerTable, TemplateIndex(TrailerTable(), CloseTag("試験情報")))};
    p.okId = kOk;
    p.cancelId = kCancel;
    p.specimenButton = kSpecimenButton;
    p.specimenSummary = kSpecimenSummary;
    p.graphButton = kGraphButton;
    p.graphSummary = kGraphSummary;
    p.graphProfile = GraphProfile;
    p.graphTitles = GraphTitles;
    p.specimenDialog = [] { return std::make_unique<CDbshrSpecimenDlg>(); };
    return p;
  }();
  return s;
}

}  // namespace

CDbshrView::CDbshrView() : CSpecimenSectionView(spec()) {}

}  // namespace vemtra
