#pragma once
// Each program's module registers itself here by id: its string table, the
// factory of its form view and its facts (program_table.h). One executable
// links one module; the scenario runner links them all.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/app/program_table.h"
#include "platform/ui/resource.h"

namespace vemtra {

class CDataSheetView;

struct ProgramModule {
  std::string id;
  const plat::StringTable* strings = nullptr;
  std::function<std::unique_ptr<CDataSheetView>()> createView;
  ProgramInfo info{};
};

void registerProgram(ProgramModule module);
const ProgramModule* findModule(const std::string& id);
std::vector<std::string> registeredPrograms();

// Registers a module at start-up:
//   static const vemtra::ProgramInfo kProgramFacts = {.edition = 2017, ...};
//   VEMTRA_REGISTER_PROGRAM(Wsolc, kProgramFacts, kStrings, [] { ... });
struct ProgramRegistrar {
  ProgramRegistrar(ProgramModule module) { registerProgram(std::move(module)); }
};

// The facts with the registered id.
inline ProgramInfo WithProgramId(ProgramInfo info, const char* id) {
  info.id = id;
  return info;
}

}  // namespace vemtra

#define VEMTRA_REGISTER_PROGRAM(ID, FACTS, STRINGS, FACTORY)                                         \
  static ::vemtra::ProgramRegistrar vemtra_registrar_##ID(                                          \
      ::vemtra::ProgramModule{#ID, &(STRINGS), (FACTORY), ::vemtra::WithProgramId((FACTS), #ID)})
