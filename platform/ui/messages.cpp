/*
 * Keeps the installed string table and caption in file-scope state; every message box goes through
 * show(), which counts it so that a step can tell it showed one.
 */
#include "platform/ui/messages.h"

namespace plat {

namespace {
const StringTable* g_table = nullptr;
std::string g_caption;
int g_shown = 0;

int show(const std::string& text, MsgButtons buttons, int number) {
  ++g_shown;
  return Backend::current().messageBox(g_caption, text, buttons, number);
}
}  // namespace

int messageBoxesShown() { return g_shown; }

void installStringTable(const StringTable* table, const std::string& caption) {
  g_table = table;
  g_caption = caption;
}

std::string loadString(int number) {
  if (!g_table) return {};
  auto it = g_table->find(number);
  return it == g_table->end() ? std::string() : it->second;
}

int messageBox(int number, const std::string& param, MsgButtons buttons) {
  return messageBoxWith(number, {param}, buttons);
}

// Replaces %1 to %9 from params in one pass. Inserted text is not scanned again, and a % with no
// matching parameter stays as it is: "%1 of %2" with {"a"} gives "a of %2".
int messageBoxWith(int number, const std::vector<std::string>& params, MsgButtons buttons) {
  const std::string pattern = loadString(number);
  std::string text;
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next >= '1' && next <= '9' && static_cast<size_t>(next - '1') < params.size()) {
      text += params[static_cast<size_t>(next - '1')];
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return show(text, buttons, number);
}

int messageBoxText(const std::string& text, MsgButtons buttons) {
  return show(text, buttons, 0);
}

}  // namespace plat
