#pragma once
// Keys as the programs see them: virtual-key codes and modifier state.
#include <string>

namespace plat {

namespace vk {
constexpr int Back = 0x08;
constexpr int Tab = 0x09;
constexpr int Return = 0x0D;
constexpr int Shift = 0x10;
constexpr int Control = 0x11;
constexpr int Escape = 0x1B;
constexpr int Prior = 0x21;
constexpr int Next = 0x22;
constexpr int End = 0x23;
constexpr int Home = 0x24;
constexpr int Left = 0x25;
constexpr int Up = 0x26;
constexpr int Right = 0x27;
constexpr int Down = 0x28;
constexpr int Insert = 0x2D;
constexpr int Delete = 0x2E;
constexpr int F1 = 0x70;
constexpr int F6 = 0x75;
constexpr int Process = 0xE5;  // an input method is converting: never ours
}  // namespace vk

struct KeyEvent {
  int key = 0;         // virtual-key code; 0 for a typed character
  std::string chars;   // the typed character(s), UTF-8, when key == 0
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  int targetId = 0;    // control that had the focus
  // The window's focusMoves() when the key came, before the pre-translate
  // hook saw it (-1: not noted): a hook that moved the focus for the key
  // ended the entry of the control it came to.
  int focusMoves = -1;
  // messageBoxesShown() when the key came (-1: not noted): a hook that
  // showed a message for the key (an entry it ended refused) let the key go.
  int messagesShown = -1;

  static KeyEvent virtualKey(int code, bool shift = false) {
    KeyEvent k;
    k.key = code;
    k.shift = shift;
    return k;
  }
  static KeyEvent character(const std::string& c) {
    KeyEvent k;
    k.chars = c;
    return k;
  }
};

}  // namespace plat
