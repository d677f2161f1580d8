#pragma once
// Resources as plain tables: a form or dialog is a list of control specs,
// a string table maps numbers to texts, a menu lists its items.
#include <map>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace plat {

// Style flags of a control spec.
namespace style {
constexpr unsigned ReadOnly = 1u << 0;
constexpr unsigned Multiline = 1u << 1;
constexpr unsigned WantReturn = 1u << 2;
constexpr unsigned DefaultButton = 1u << 3;
constexpr unsigned Group = 1u << 4;       // first of a radio group
constexpr unsigned ThreeState = 1u << 5;
constexpr unsigned DropDownList = 1u << 6;  // combo without edit part
constexpr unsigned Simple = 1u << 7;        // combo with list always shown
constexpr unsigned Hidden = 1u << 8;
constexpr unsigned Disabled = 1u << 9;
constexpr unsigned NoTabStop = 1u << 10;
constexpr unsigned Sorted = 1u << 11;      // combo or list box that keeps its items sorted
constexpr unsigned Centered = 1u << 12;    // static whose text is centred in its rectangle
constexpr unsigned Preview = 1u << 13;     // edit that previews a dialog's text (Control::preview)
}  // namespace style

struct ControlSpec {
  ControlKind kind;
  int id;                // -1 for labels and frames that nothing addresses
  std::string text;      // caption or initial text
  int x = 0, y = 0, w = 0, h = 0;  // pixels in the window's client area
  unsigned flags = 0;
  std::string widest{};  // an edit's or combo's widest text (Control::widestText)
};

using Layout = std::vector<ControlSpec>;

using StringTable = std::map<int, std::string>;

struct MenuItem {
  std::string popup;    // "ﾌｧｲﾙ(&F)"
  std::string text;     // "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)"
  int command;
};

struct Accelerator {
  int key;        // virtual-key code or character
  bool ctrl, shift, alt;
  int command;
};

}  // namespace plat
