#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "framework/app/program_registry.h"
#include "framework/view/data_sheet_view.h"
#include "support/test_support.h"

namespace vemtra {

namespace {

// The label of `text` whose top left corner is nearest to `p`, or nullptr.
const plat::Control* labelNear(const plat::Window& form, plat::Point p, const std::string& text) {
  const plat::Control* best = nullptr;
  auto distance = [p](const plat::Control& c) { return std::abs(c.rect.left - p.x) + std::abs(c.rect.top - p.y); };
  for (const auto& c : form.controls())
    if (c->kind == plat::ControlKind::Static && c->text == text && (!best || distance(*c) < distance(*best)))
      best = c.get();
  return best;
}

}  // namespace

// The entry fields under the sounding grids: each has the caption its form
// gives it right above it (not an abbreviation in a row of labels over the
// grid), and its unit label right beside it.
TEST(SoundingEntryCaptions, EachFieldHasItsCaptionAboveAndItsUnitBeside) {
  struct Case {
    const char* program;
    int field;
    const char* caption;
    const char* unit;
  };
  const Case cases[] = {
      {"Swsnd", 1005, "荷重Wsw", "N"}, {"Swsnd", 1006, "半回転数Na", ""}, {"Swsnd", 1007, "貫入深さD", "m"},
      {"Swsnd", 1010, "貫入量", "cm"}, {"Swsnd", 1011, "Nsw", ""},       {"Swsnd", 1008, "記事", ""},
      {"Dycon", 1002, "打撃回数", ""}, {"Dycon", 1003, "貫入長さ", "㎜"}, {"Dycon", 1005, "貫入量", "㎜"},
      {"Dycon", 1006, "Nd", ""},       {"Mccpt", 1011, "測定深さ", ""},   {"Mccpt", 1013, "読み値", ""},
      {"Mccpt", 1014, "圧入力", ""},   {"Mccpt", 1015, "貫入抵抗", ""},   {"Ptcon", 1012, "ロッド本数", ""},
      {"Ptcon", 1014, "貫入力", ""},   {"Ptcon", 1015, "ｑｃ", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.program) + " " + std::to_string(c.field));
    testing_support::TempDrives drives;
    std::unique_ptr<CDataSheetView> view = findModule(c.program)->createView();
    view->CreateForm();
    const plat::Control* field = view->find(c.field);
    ASSERT_NE(field, nullptr);
    const plat::Control* caption = labelNear(*view, {field->rect.left, field->rect.top}, c.caption);
    ASSERT_NE(caption, nullptr) << "no label " << c.caption;
    EXPECT_EQ(caption->rect.left, field->rect.left);
    EXPECT_GE(field->rect.top - caption->rect.bottom, 0);
    EXPECT_LE(field->rect.top - caption->rect.bottom, 4);
    if (*c.unit) {
      const plat::Control* unit = labelNear(*view, {field->rect.right, field->rect.top}, c.unit);
      ASSERT_NE(unit, nullptr) << "no unit " << c.unit;
      EXPECT_GE(unit->rect.left - field->rect.right, 0);
      EXPECT_LE(unit->rect.left - field->rect.right, 4);
      EXPECT_LT(std::abs(unit->rect.top - field->rect.top), field->rect.height());
    }
  }
}

}  // namespace vemtra
