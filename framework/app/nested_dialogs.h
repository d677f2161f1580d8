#pragma once
// A dialog whose push buttons open further modal dialogs names them, so that
// the dialog tour (the screenshots and the layout test) opens those too.
#include <vector>

namespace vemtra {

class NestedDialogs {
public:
  virtual ~NestedDialogs() = default;
  // The push buttons that open a further dialog, in the order to open them.
  virtual std::vector<int> DialogButtons() const = 0;
};

}  // namespace vemtra
