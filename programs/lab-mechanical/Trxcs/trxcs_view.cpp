// Trxcs: the data sheet of the preparation of coarse-grained specimens for
// triaxial tests. The specimen-preparation form with the compaction and
// the classified sample; the grading classes travel as one comma text
// (dialog 132), written as one "<粒度階>" block a class. Specimens are
// written in grid order, or by their number when 1079 is ticked.
#include "programs/lab-mechanical/Trxcs/trxcs_view.h"

#include <algorithm>
#include <string>
#include <vector>

#include "framework/app/framework_strings.h"
#include "framework/datasheet/element_reader.h"
#include "framework/datasheet/sheet_writer.h"
#include "framework/dictionary/combo_lists.h"
#include "framework/readings/readings_text.h"
#include "framework/text/text_helpers.h"
#include "framework/view/typed_fields.h"
#include "programs/lab-mechanical/Trxcs/grading_class_dlg.h"
#include "programs/lab-mechanical/shared/specimen_order.h"
#include "programs/lab-mechanical/shared/specimen_prep_view.h"

namespace vemtra::trxcs {

namespace {

using plat::ControlKind;
namespace st = plat::style;

constexpr int kGradingList = 1019;
constexpr int kGradingButton = 1067;
constexpr int kSortCheck = 1079;
constexpr int kNumberButton = 1073;
constexpr int kMaxWrittenClasses = 9;
constexpr int kClassValues = 6;

// The specimen block, one line per grid item.
const std::vector<PrepLine>& Block() {
  static const std::vector<PrepLine> block = {
      Open("供試体"),
      {"供試体No", {1020, "No."}},
      Open("初期状態"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1021, "1"}},
      {"粒度階毎の質量", {1022, "m1"}},
      Close("分級した試料を用いた場合"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1023, "2"}},
      {"粒度階毎の質量", {1024, "m2"}},
      Close("分級した試料を用いた場合"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1025, "3"}},
      {"粒度階毎の質量", {1026, "m3"}},
      Close("分級した試料を用いた場合"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1027, "4"}},
      {"粒度階毎の質量", {1028, "m4"}},
      Close("分級した試料を用いた場合"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1029, "5"}},
      {"粒度階毎の質量", {1030, "m5"}},
      Close("分級した試料を用いた場合"),
      Open("分級した試料を用いた場合"),
      {"粒度階j", {1031, "6"}},
      {"粒度階毎の質量", {1032, "m6"}},
      Close("分級した試料を用いた場合"),
      {"初期状態_直径", {1033, "Di"}},
      {"初期状態_高さ", {1034, "Hi"}},
      {"初期状態_体積", {1035, "Vi"}},
      {"初期状態_質量", {1036, "mi"}},
      {"初期状態_含水比", {1037, "wi"}},
      {"初期状態_炉乾燥質量", {1038, "ms"}},
      {"初期状態_湿潤密度", {1039, "ρti"}},
      {"初期状態_乾燥密度", {1040, "ρdi"}},
      {"初期状態_間隙比", {1041, "ei"}},
      {"初期状態_飽和度", {1042, "Sri"}},
      {"初期状態_相対密度", {1043, "Dri"}},
      Close("初期状態"),
      Open("設置飽和過程"),
      {"軸変位量の測定方法", {1062, "軸変位量", true}},
      {"設置時の軸変位量", {1045, "設置"}},
      {"飽和過程の軸変位量", {1046, "飽和"}},
      {"軸変位量", {1047, "ΔHi"}},
      {"体積変化量の測定方法", {1063, "体積変化", true}},
      {"設置時の体積変化量", {1049, "設置"}},
      {"飽和過程の体積変化量", {1050, "飽和"}},
      {"体積変化量", {1051, "ΔVi"}},
      Close("設置飽和過程"),
      Open("圧密前"),
      {"圧密前_高さ", {1052, "H0"}},
      {"圧密前_直径", {1053, "D0"}},
      {"圧密前_体積", {1054, "V0"}},
      {"圧密前_乾燥密度", {1068, "ρd0"}},
      {"圧密前_間隙比", {1069, "e0"}},
      {"圧密前_相対密度", {1070, "Dr0"}},
      Close("圧密前"),
      Close("供試体"),
  };
  return block;
}

// The grid items (numbered from 1) of the six class numbers "<粒度階j>".
const std::vector<int>& ClassItems() {
  static const std::vector<int> items = [] {
    std::vector<int> found;
    int k = 0;
    for (const PrepLine& l : Block()) {
      if (l.item.entry == 0) continue;
      ++k;
      if (l.line.templ == ValueTemplate("粒度階j")) found.push_back(k);
    }
    return found;
  }();
  return items;
}

// The sheet and where its grading block lies.
struct Sheet {
  DataSheetTemplateTable table;
  int gradingOpen = 0;   // "<粒度階>"
  int gradingClose = 0;  // "</粒度階>"
  int firstClassField = 0;
};

const Sheet& SheetTable() {
  static const Sheet sheet = [] {
    std::vector<SheetLine> t;
    int values = 0;
    auto value = [&](const std::string& name, int control) {
      t.push_back(Field(name, control));
      values++;
    };
    t.push_back(Open("試験情報"));
    value("供試体を用いる試験の基準番号", 1002);
    value("供試体を用いる試験の名称", 1003);
    t.push_back(Open("試料情報"));
    value("試料の状態", 1057);
    value("供試体の作製方法", 1058);
    value("土質名称", 1004);
    value("土粒子の密度", 1008);
    value("試料の最大粒径", 1009);
    value("液性限界", 1010);
    value("塑性限界", 1011);
    value("最大乾燥密度", 1012);
    value("最小乾燥密度", 1013);
    t.push_back(Close("試料情報"));
    t.push_back(Open("締固め法"));
    value("締固め方法", 1055);
    value("締め固め機器の諸元", 1059);
    t.push_back(Close("締固め法"));
    t.push_back(Open("分級した試料"));
    value("試料調製方法", 1060);
    value("分級の方法", 1061);
    value("指定乾燥密度", 1018);
    Sheet s;
    s.gradingOpen = static_cast<int>(t.size());
    s.firstClassField = values + 1;
    t.push_back(Open("粒度階"));
    for (const char* name : {"粒度階の数", "最大粒径", "最小粒径", "粒度階_含水比", "指定構成百分率", "算定質量"})
      value(name, 0);
    s.gradingClose = static_cast<int>(t.size());
    t.push_back(Close("粒度階"));
    t.push_back(Close("分級した試料"));
    for (const SheetLine& line : PrepSheetLines(Block())) t.push_back(line);
    t.push_back(Close("試験情報"));
    value("コメント", 1107);
    t.push_back(Close("粗粒土の三軸試験の供試体作製設置データシート情報"));
    s.table = DataSheetTemplateTable(t);
    return s;
  }();
  return sheet;
}

const SpecimenPrepSpec& Spec() {
  static const SpecimenPrepSpec spec = [] {
    SpecimenPrepSpec s;
    s.items = PrepItems(Block());
    s.headerRows = {
        {{1057, ControlKind::Combo, "試料の状態", 150},
         {1058, ControlKind::Combo, "供試体の作成", 150},
         {1004, ControlKind::Combo, "土質名称", 180}},
        {{1055, ControlKind::Combo, "締固め方法", 140},
         {1059, ControlKind::Combo, "機器の諸元", 140},
         {1060, ControlKind::Combo, "試料調製方法", 104, st::DropDownList},
         {1061, ControlKind::Combo, "分級の方法", 104, st::DropDownList}},
        {{1008, ControlKind::Edit, "ρs", 60},
         {1009, ControlKind::Edit, "最大粒径", 60},
         {1010, ControlKind::Edit, "ωL", 60},
         {1011, ControlKind::Edit, "ωp", 60},
         {1012, ControlKind::Edit, "ρtmax", 60},
         {1013, ControlKind::Edit, "ρtmin", 60},
         {1018, ControlKind::Edit, "指定乾燥密度", 60}},
        {{kGradingButton, ControlKind::Button, "粒度階データ", 96},
         {kGradingList, ControlKind::Edit, "分級した試料", 360, st::ReadOnly | st::Preview},
         {kSortCheck, ControlKind::CheckBox, "保存時に供試体Noでソート", 190},
         {kNumberButton, ControlKind::Button, "j", 28}},
    };
    s.standard = {1056, 1072, "Trxcp", "Cyrsp"};
    s.lists.soilNameCombo = 1004;
    s.lists.dictionary = {
        {1057, "試料の状態"}, {1058, "供試体の作成方法"}, {1062, "軸変位測定方法"}, {1063, "体積測定方法"}};
    s.lists.histories = {{1055, "\\DicTrxcsH.txt"}, {1059, "\\DicTrxcsK.txt"}};
    s.table = &SheetTable().table;
    s.rowsShown = 8;  // as many as the window of 0.9 x 0.9 of the screen leaves room for
    GridProfile& g = s.grid = SpecimenPrepGrid(s.items);
    // Here the measurement-method combos are items like any other: a
    // double-click opens them and Enter stops at them.
    for (size_t k = 0; k < s.items.size(); ++k)
      if (s.items[k].combo) g.columns[k].editKind = 1;
    g.columnKeys = ColumnKeys::ScrollToTop;
    g.addButton = 1064;
    g.overwriteButton = 1065;
    g.deleteButton = 1066;
    g.movePrevButton = 1104;
    g.moveNextButton = 1105;
    // The key entry neither enables nor disables add; leaving it or m6
    // brings the grid back to its top row.
    g.addToggleField = 0;
    g.addToggleToTop = false;
    g.scrollRules = {{1020, 0}, {1032, 0}, {1042, 5}, {1046, 5}, {1052, 10}, {1070, 11}};
    // The writer leaves out a column without a specimen number; the class
    // numbers a click puts into an empty column are no data of their own.
    g.usedRecordKey = {{1}, false, ClassItems(), 906};
    s.commentId = 1107;
    return s;
  }();
  return spec;
}

class CTrxcsView : public CSpecimenPrepView {
public:
  CTrxcsView() : CSpecimenPrepView(Spec()) {
    grid().hooks.afterRecordStored = [this] { NumberClasses(); };
    grid().hooks.afterCopy = [this](int row, int) { OnRecordShown(row); };
  }

  void CreateForm() override {
    CSpecimenPrepView::CreateForm();
    bind(kGradingButton, plat::Notify::Click, [this] { OnButtonGradingData(); });
    bind(kNumberButton, plat::Notify::Click, [this] { NumberClasses(); });
    for (int id : {1060, 1061}) BindCodeNumberCombo(*this, id);
    for (const char* item : {"1  非乾燥法", "2  空気乾燥法", ""}) addString(1060, item);
    for (const char* item : {"1  複数の粒度階", "2  単一粒度階", ""}) addString(1061, item);
  }

  // The entry of class c (0 to 5).
  static int ClassEntry(size_t c) { return Spec().items.at(static_cast<size_t>(ClassItems().at(c) - 1)).entry; }

  // The six class entries := "1" to "6".
  void NumberClasses() {
    for (size_t c = 0; c < ClassItems().size(); ++c) setText(ClassEntry(c), std::to_string(c + 1));
  }

  void OnButtonGradingData() {
    CGradingClassDlg dlg;
    dlg.m_strList = getText(kGradingList);
    if (dlg.doModal() != plat::IDOK) return;
    if (TakeDialogText(*this, kGradingList, dlg.m_strList)) m_bChanged = 1;
  }

protected:
  // A column shown whole (or from its first row) with its class entries all
  // empty gets them numbered, in the entries and in its class rows.
  void OnRecordShown(int row) {
    if (row > 1) return;
    for (size_t c = 0; c < ClassItems().size(); ++c)
      if (!getText(ClassEntry(c)).empty()) return;
    NumberClasses();
    grid().UpdateSelectedFromFields();
    const int column = grid().state().currentColumn;
    if (column < 1) return;
    for (size_t c = 0; c < ClassItems().size(); ++c) grid().SetField(column, ClassItems()[c], std::to_string(c + 1));
  }

  // Each "<粒度階>" starts the search of the head's templates at the
  // class's first value again. A class is six values, each packed and
  // followed by "," (JoinCommaFields);
  // a block without any value line (the one an empty list is written as)
  // adds nothing, so that it goes back as it came. A class whose closing
  // line is missing is kept all the same.
  void AddReaderLines(ElementNameReader& reader, int head) override {
    reader.AddSectionLine("粒度階", head, SheetTable().gradingOpen);
    reader.AddLineAction("試験情報", [this] {
      list_.clear();
      listShown_ = false;
    });
    reader.AddLineAction("粒度階", [this] {
      values_.assign(kClassValues, std::string());
      classRead_ = false;
    });
    reader.AddBlock("粒度階", "/粒度階", [this] {
      if (classRead_)
        list_ += JoinCommaFields(values_);
    });
    reader.AddLineAction("供試体", [this] {
      if (listShown_) return;
      setText(kGradingList, list_);
      listShown_ = true;
    });
  }

  void OnHeadField(int field, const std::string& value) override {
    const int k = field - SheetTable().firstClassField;
    if (k < 0 || k >= kClassValues) return;
    values_[k] = value;
    classRead_ = true;
  }

  void OnSheetRead() override {
    // A sheet with grading blocks but no specimen still shows its classes.
    if (!listShown_ && !list_.empty()) setText(kGradingList, list_);
    if (GradingClassCount(getText(kGradingList)) > kMaxWrittenClasses)
      ReportRecordsNotShown(GradingClassCount(getText(kGradingList)), kMaxWrittenClasses);
  }

  void OnStartedUp() override {
    NumberClasses();
    SetButtonCheck(*this, 1, kSortCheck);
  }

  // The head up to "<指定乾燥密度>", a block for each class of the grading
  // list while one of its values is there (at most nine; one empty block
  // for an empty list), then "</分級した試料>".
  void WriteHead(DataSheetWriter& writer, const std::function<std::string(int)>& controls) override {
    const Sheet& s = SheetTable();
    writer.AddTemplates(s.table, 0, s.gradingOpen - 1, controls);
    const std::string list = getText(kGradingList);
    const int classes = std::min(GradingClassCount(list), kMaxWrittenClasses);
    if (classes == 0) {
      writer.AddLine(s.table.templateAt(s.gradingOpen));
      writer.AddLine(s.table.templateAt(s.gradingClose));
    }
    const std::vector<std::string> values = SplitCommaFields(list);
    for (int c = 0; c < classes; ++c)
      writer.AddTemplates(s.table, s.gradingOpen, s.gradingClose, [&](int field) {
        const size_t k = static_cast<size_t>(c * kClassValues + field - s.firstClassField);
        return k < values.size() ? values[k] : std::string();
      });
    writer.AddTemplates(s.table, s.gradingClose + 1, blockFirst() - 1, controls);
  }

  // The columns with a specimen number, in grid order or by their number.
  std::vector<int> WrittenColumns() override {
    return SpecimenColumnsToWrite(grid(), IsButtonChecked(*this, kSortCheck));
  }

private:
  std::string list_;
  std::vector<std::string> values_ = std::vector<std::string>(kClassValues);
  bool listShown_ = false;
  bool classRead_ = false;
};

}  // namespace

const plat::StringTable& Strings() {
  static const plat::StringTable strings = MergeStrings(
      {&FrameworkStrings(), &ListGridStrings(), &ColumnEntryGridStrings()},
      {
          {4002, "%1同じデータがあります. ｢上書き｣を選択して下さい\n[いいえ］はデータ追加強行. あとで どれか削除して下さい）"},
          {906, "保存できません、%1 列目に 供試体No. がありません.\n供試体No. を入力するか、その列を削除して下さい."},
      });
  return strings;
}

std::unique_ptr<CDataSheetView> NewView() { return std::make_unique<CTrxcsView>(); }

const DataSheetTemplateTable& SheetTemplates() { return SheetTable().table; }

}  // namespace vemtra::trxcs
