/*
 * Keeps the process-wide backend in one pointer, so current() throws until setCurrent gives one;
 * closing a window removes its first entry from the window stack.
 */
#include "platform/ui/backend.h"

#include <algorithm>
#include <stdexcept>

namespace plat {

namespace {
Backend* g_current = nullptr;
}

Backend& Backend::current() {
  if (!g_current) throw std::logic_error("no backend set");
  return *g_current;
}

void Backend::setCurrent(Backend* backend) { g_current = backend; }

void Backend::windowClosed(Window& window) {
  auto it = std::find(stack_.begin(), stack_.end(), &window);
  if (it != stack_.end()) stack_.erase(it);
}

}  // namespace plat
