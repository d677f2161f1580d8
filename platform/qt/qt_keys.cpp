/*
 * Turns Qt key presses into the model's KeyEvent (a virtual-key code or typed characters, plus
 * Shift, Ctrl and Alt), names the clipboard and undo keys, and decides whether a focused control's
 * own widget does a key's work. toKeyEvent's result feeds the other two: editCommandOf reads its
 * key and modifiers, and widgetHandlesKey asks editCommandOf for edits and combos. A press that
 * yields nullopt never reaches the model.
 */
#include "platform/qt/qt_keys.h"

#include <QKeyEvent>

namespace plat {

// Modifiers are read before any case, so every result carries them. Named keys come first, then F
// keys, then printable text, then letters and digits. Backtab comes out as Tab with Shift set.
std::optional<KeyEvent> toKeyEvent(const QKeyEvent& e) {
  KeyEvent k;
  Qt::KeyboardModifiers mods = e.modifiers();
  k.shift = mods & Qt::ShiftModifier;
  k.ctrl = mods & Qt::ControlModifier;
  k.alt = mods & Qt::AltModifier;
  int q = e.key();
  switch (q) {
    case Qt::Key_Return:
    case Qt::Key_Enter: k.key = vk::Return; return k;
    case Qt::Key_Tab: k.key = vk::Tab; return k;
    case Qt::Key_Backtab: k.key = vk::Tab; k.shift = true; return k;
    case Qt::Key_Escape: k.key = vk::Escape; return k;
    case Qt::Key_Backspace: k.key = vk::Back; return k;
    case Qt::Key_Delete: k.key = vk::Delete; return k;
    case Qt::Key_Insert: k.key = vk::Insert; return k;
    case Qt::Key_Home: k.key = vk::Home; return k;
    case Qt::Key_End: k.key = vk::End; return k;
    case Qt::Key_Left: k.key = vk::Left; return k;
    case Qt::Key_Up: k.key = vk::Up; return k;
    case Qt::Key_Right: k.key = vk::Right; return k;
    case Qt::Key_Down: k.key = vk::Down; return k;
    case Qt::Key_PageUp: k.key = vk::Prior; return k;
    case Qt::Key_PageDown: k.key = vk::Next; return k;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
      return std::nullopt;
    default: break;
  }
  if (q >= Qt::Key_F1 && q <= Qt::Key_F24) {
    // The offset from Key_F1 is added to vk::F1: F5 gives vk::F1 + 4.
    k.key = vk::F1 + (q - Qt::Key_F1);
    return k;
  }
  // A printable character typed without Ctrl or Alt is a character; with
  // them, letters and digits are virtual keys (Ctrl+N, Ctrl+C ...).
  QString text = e.text();
  // Text starting below space or with DEL counts as not printable and falls through to the letter
  // and digit check.
  bool printable = !text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7F;
  if (printable && !k.ctrl && !k.alt) {
    // k.key stays 0 here, which is how editCommandOf and widgetHandlesKey tell typed characters
    // from keys.
    k.chars = text.toStdString();
    return k;
  }
  if ((q >= Qt::Key_A && q <= Qt::Key_Z) || (q >= Qt::Key_0 && q <= Qt::Key_9)) {
    k.key = q;  // Qt's codes of letters and digits are their ASCII codes, as the virtual keys are
    return k;
  }
  if (q == Qt::Key_Space) {
    k.key = ' ';
    return k;
  }
  // Punctuation pressed with Ctrl or Alt, and any other key, gives nothing.
  return std::nullopt;
}

// Modifiers must match exactly: Ctrl+Shift+C is no command, and typed characters (key 0) never
// are.
EditCommand editCommandOf(const KeyEvent& k) {
  if (k.key == 0) return EditCommand::None;
  bool ctrlOnly = k.ctrl && !k.shift && !k.alt;
  bool shiftOnly = k.shift && !k.ctrl && !k.alt;
  if (ctrlOnly && k.key == 'X') return EditCommand::Cut;
  if (ctrlOnly && k.key == 'C') return EditCommand::Copy;
  if (ctrlOnly && k.key == 'V') return EditCommand::Paste;
  if (ctrlOnly && k.key == 'Z') return EditCommand::Undo;
  if (ctrlOnly && k.key == 'A') return EditCommand::SelectAll;
  if (shiftOnly && k.key == vk::Delete) return EditCommand::Cut;
  if (ctrlOnly && k.key == vk::Insert) return EditCommand::Copy;
  if (shiftOnly && k.key == vk::Insert) return EditCommand::Paste;
  if (k.alt && !k.ctrl && !k.shift && k.key == vk::Back) return EditCommand::Undo;
  return EditCommand::None;
}

namespace {

// Keys that move the caret or delete beside it.
bool caretKey(int key) {
  return key == vk::Back || key == vk::Delete || key == vk::Left || key == vk::Right || key == vk::Home ||
         key == vk::End;
}

}  // namespace

// Arrows are absent from the list box's keys, so they go to the model. A drop-down list has no
// edit, so only typed characters stay with its widget.
bool widgetHandlesKey(const Control* c, const KeyEvent& k) {
  if (!c) return false;
  bool typed = k.key == 0 && !k.chars.empty();
  switch (c->kind) {
    case ControlKind::Edit:
      if (typed || (caretKey(k.key) && !k.alt) || editCommandOf(k) != EditCommand::None) return true;
      if (c->multiline) {
        if (k.key == vk::Up || k.key == vk::Down || k.key == vk::Prior || k.key == vk::Next) return true;
        if (k.key == vk::Return && c->wantReturn && !k.alt) return true;
      }
      return false;
    case ControlKind::Combo:
      if (k.key == vk::Down && k.alt) return true;  // opens the list
      if (k.key == vk::F1 + 3) return true;          // F4 opens it too
      if (c->comboStyle == ComboStyle::DropDownList) return typed;
      return typed || (caretKey(k.key) && !k.alt) || editCommandOf(k) != EditCommand::None;
    case ControlKind::ListBox:
      return typed || k.key == vk::Home || k.key == vk::End || k.key == vk::Prior || k.key == vk::Next;
    case ControlKind::RadioButton:
      // The arrows move within the group, as the dialog manager does it.
      if (!k.ctrl && !k.alt && (k.key == vk::Up || k.key == vk::Down || k.key == vk::Left || k.key == vk::Right))
        return true;
      return typed && k.chars == " ";
    case ControlKind::Button:
    case ControlKind::CheckBox:
      // Space reaches a button only as a typed character; with Ctrl or Alt it is a virtual key and
      // goes to the model.
      return typed && k.chars == " ";
    default:
      return false;
  }
}

}  // namespace plat
