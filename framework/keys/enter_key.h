#pragma once
// What the Enter key does in a form, by the Enter-key flag a of the
// settings record: 0 the dialog manager's handling (Enter presses the
// default button), 1 the focus moves to the next entry field in tab order
// (plat::Window::nextEntryField: what follows takes the next value typed,
// so buttons, check boxes and radio buttons are passed), 2 the key is
// swallowed (the entry is only confirmed); a multi-line edit
// takes Enter as a new line under every setting. An input method's
// conversion key (vk::Process) is not Enter and always goes its own way.
#include "platform/ui/keys.h"

namespace plat {
class Window;
}

namespace vemtra {

enum EnterKeyAction { kEnterWindowsDefault = 0, kEnterNextField = 1, kEnterConfirmOnly = 2 };

// Applies flag a to a key pressed in `form`; true when the key was handled
// and must go no further.
bool HandleFormEnterKey(plat::Window& form, const plat::KeyEvent& key, int enterKeyAction);

}  // namespace vemtra
