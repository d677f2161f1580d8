#pragma once
// Each program's module registers itself here by id: its table row, its
// string table and the factory of its form view. One executable links one
// module; the scenario runner links them all.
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
};

void registerProgram(ProgramModule module);
const ProgramModule* findModule(const std::string& id);
std::vector<std::string> registeredPrograms();

// Registers a module at start-up: VEMTRA_REGISTER_PROGRAM(Wsolc, kStrings, [] { ... });
struct ProgramRegistrar {
  ProgramRegistrar(ProgramModule module) { registerProgram(std::move(module)); }
};

}  // namespace vemtra

#define VEMTRA_REGISTER_PROGRAM(ID, STRINGS, FACTORY) \
  static ::vemtra::ProgramRegistrar vemtra_registrar_##ID(::vemtra::ProgramModule{#ID, &(STRINGS), (FACTORY)})
