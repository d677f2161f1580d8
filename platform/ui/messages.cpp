#include "platform/ui/messages.h"

namespace plat {

namespace {
const StringTable* g_table = nullptr;
std::string g_caption;
}  // namespace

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
  std::string text = loadString(number);
  for (size_t pos = 0; (pos = text.find("%1", pos)) != std::string::npos;) {
    text.replace(pos, 2, param);
    pos += param.size();
  }
  return Backend::current().messageBox(g_caption, text, buttons, number);
}

int messageBoxText(const std::string& text, MsgButtons buttons) {
  return Backend::current().messageBox(g_caption, text, buttons, 0);
}

}  // namespace plat
