// Tab's stops and Enter's next entry field in a window of the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/window.h"
#include "support/test_support.h"

namespace {

using plat::ControlKind;
namespace st = plat::style;

// Fields with a radio group, a check box, a button, a read-only edit and a
// list between them.
struct Form : plat::Window {
  Form() {
    createControls({
        {ControlKind::Edit, 1002, "", 0, 0, 80, 21},
        {ControlKind::RadioButton, 1100, "甲", 0, 30, 60, 20, st::Group},
        {ControlKind::RadioButton, 1101, "乙", 70, 30, 60, 20},
        {ControlKind::RadioButton, 1102, "丙", 140, 30, 60, 20},
        {ControlKind::Edit, 1003, "", 0, 60, 80, 21},
        {ControlKind::CheckBox, 1010, "自動計算", 0, 90, 90, 20},
        {ControlKind::Button, 1020, "計算", 100, 90, 60, 25},
        {ControlKind::Edit, 1004, "", 0, 120, 80, 21, st::ReadOnly},
        {ControlKind::Edit, 1005, "", 0, 150, 80, 21},
        {ControlKind::Combo, 1006, "", 0, 180, 80, 100, st::DropDownList},
        {ControlKind::ListBox, 1030, "", 0, 210, 80, 60},
        {ControlKind::Button, plat::IDOK, "OK", 0, 280, 76, 25, st::DefaultButton},
    });
  }
  // The stops a key reaches from `from`, `count` times over.
  std::vector<int> walk(int from, const plat::KeyEvent& key, int count) {
    setFocus(from);
    std::vector<int> seen;
    for (int i = 0; i < count; ++i) {
      pressKey(key);
      seen.push_back(focusId());
    }
    return seen;
  }
};

const plat::KeyEvent kTab = plat::KeyEvent::virtualKey(plat::vk::Tab);
const plat::KeyEvent kShiftTab = plat::KeyEvent::virtualKey(plat::vk::Tab, true);

}  // namespace

// A radio group is one stop of Tab, its checked button (else its first one
// that can take the focus), whichever way Tab goes and from whichever
// button of the group it leaves.
TEST(WindowTabStops, ARadioGroupIsOneStopAtItsCheckedButton) {
  testing_support::TempDrives drives;
  struct Case {
    int checked;   // 0: none
    int disabled;  // a button of the group disabled, 0: none
    int from;
    bool backwards;
    std::vector<int> stops;
  } cases[] = {
      {1101, 0, 1002, false, {1101, 1003, 1010, 1020, 1004}},
      {1101, 0, 1005, true, {1004, 1020, 1010, 1003, 1101, 1002, plat::IDOK}},
      {0, 0, 1002, false, {1100, 1003}},
      {0, 1100, 1002, false, {1101, 1003}},
      {1102, 1102, 1003, true, {1100, 1002}},
      {1101, 0, 1100, false, {1003}},  // a click put the focus on another button of the group
      {1101, 0, 1102, true, {1002}},
  };
  for (const Case& c : cases) {
    Form f;
    if (c.checked) f.setCheck(c.checked, 1);
    if (c.disabled) f.enable(c.disabled, false);
    const std::vector<int> seen = f.walk(c.from, c.backwards ? kShiftTab : kTab, static_cast<int>(c.stops.size()));
    EXPECT_EQ(seen, c.stops) << "checked " << c.checked << ", disabled " << c.disabled << ", from " << c.from;
  }
  // With every button of the group off, Tab passes it.
  Form off;
  for (int id : {1100, 1101, 1102}) off.enable(id, false);
  EXPECT_EQ(off.walk(1002, kTab, 1), std::vector<int>{1003});
}

// Enter's next field is the next entry field in tab order: an edit that is
// not read-only or a combo, enabled and shown; radio buttons, check boxes,
// buttons, read-only edits and lists are passed, and after the last field
// comes the first.
TEST(WindowTabStops, TheNextEntryFieldPassesWhatTakesNoValue) {
  testing_support::TempDrives drives;
  Form f;
  f.setCheck(1101, 1);
  struct Case {
    int from, next;
  } cases[] = {
      // (after the last field, the first one)
      {1002, 1003}, {1003, 1005}, {1005, 1006}, {1006, 1002},
      {1101, 1003}, {1010, 1005}, {plat::IDOK, 1002}, {0, 1002},
  };
  for (const Case& c : cases) EXPECT_EQ(f.nextEntryField(c.from), c.next) << "from " << c.from;
  f.enable(1003, false);
  f.show(1005, false);
  EXPECT_EQ(f.nextEntryField(1002), 1006);
  f.enable(1006, false);
  f.enable(1002, false);
  EXPECT_EQ(f.nextEntryField(1101), 1101);  // no field at all: the focus stays
}
