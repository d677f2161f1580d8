#pragma once
// Qt key presses as the programs see them (virtual-key codes, typed
// characters), and which keys an edit, a list or a button handles itself.
#include <optional>

#include "platform/ui/control.h"
#include "platform/ui/keys.h"

class QKeyEvent;

namespace plat {

// The key a Qt key press stands for; nullopt for keys the programs never see
// (a modifier alone, keys without a virtual-key code of ours).
std::optional<KeyEvent> toKeyEvent(const QKeyEvent& e);

// What a clipboard or undo key asks of an edit.
enum class EditCommand { None, Cut, Copy, Paste, Undo, SelectAll };
EditCommand editCommandOf(const KeyEvent& key);

// True when the control's own widget does the key's work (typing, moving
// the caret, the clipboard keys in an edit; space on a button; arrows in a
// multi-line edit). Every other key goes the way of the dialog manager:
// the window's handling in the model (Tab, Enter, Esc, list keys ...).
bool widgetHandlesKey(const Control* focused, const KeyEvent& key);

}  // namespace plat
