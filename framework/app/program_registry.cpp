/*
 * Keeps program modules in a name-keyed map held in a function-local static, so registrations made
 * by static initialisers find it built; a repeated id replaces the earlier module.
 */
#include "framework/app/program_registry.h"

#include <map>

namespace vemtra {

namespace {
std::map<std::string, ProgramModule>& registry() {
  static std::map<std::string, ProgramModule> r;
  return r;
}
}  // namespace

void registerProgram(ProgramModule module) { registry()[module.id] = std::move(module); }

const ProgramModule* findModule(const std::string& id) {
  auto it = registry().find(id);
  return it == registry().end() ? nullptr : &it->second;
}

std::vector<std::string> registeredPrograms() {
  std::vector<std::string> ids;
  // std::map yields the ids in sorted order.
  for (auto& [id, m] : registry()) ids.push_back(id);
  return ids;
}

}  // namespace vemtra
