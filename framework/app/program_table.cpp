/*
 * Collects the registered programs' ProgramInfo records and derives each program's about-box line,
 * menu and document string from them, plus the one accelerator table that every program shares.
 */
#include "framework/app/program_table.h"

#include "framework/app/program_registry.h"
#include "platform/ui/keys.h"

namespace vemtra {

std::vector<ProgramInfo> allPrograms() {
  std::vector<ProgramInfo> all;
  // Each registered id gives a copy of its module's info, in the order registeredPrograms returns
  // them.
  for (const std::string& id : registeredPrograms()) all.push_back(findModule(id)->info);
  return all;
}

const ProgramInfo* findProgram(std::string_view id) {
  const ProgramModule* module = findModule(std::string(id));
  // Null when no module is registered under the id; otherwise the pointer refers to the module's
  // own info, not to a copy.
  return module ? &module->info : nullptr;
}

// With no version set, id "ab" gives "ab Version1 R000".
std::string ProgramInfo::versionLine() const { return version ? version : std::string(id) + " Version1 R000"; }

std::vector<plat::MenuItem> ProgramInfo::menu() const {
  return {
      {"ﾌｧｲﾙ(&F)", "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)", ID_APP_EXIT},
      {"設定(&S)", "キーの動作(&E)", keySettingsCommand},
      {"ﾍﾙﾌﾟ(&H)", "ﾊﾞｰｼﾞｮﾝ情報(&A)", ID_APP_ABOUT},
      {"ﾍﾙﾌﾟ(&H)", helpMenuText, helpCommand},
  };
}

std::string ProgramInfo::documentString() const {
  std::string i(id);
  // Id "ab" gives "ab\n\nab\n\n\nab.Document\nab Document".
  return i + "\n\n" + i + "\n\n\n" + i + ".Document\n" + i + " Document";
}

const std::vector<plat::Accelerator>& acceleratorTable() {
  using namespace plat;
  // Built on the first call only; every caller gets the same table, and one command may sit under
  // two key entries (57643 twice).
  static const std::vector<Accelerator> table = {
      {'N', true, false, false, 57600},       {'O', true, false, false, 57601},
      {'S', true, false, false, 57603},       {'Z', true, false, false, 57643},
      {'X', true, false, false, 57635},       {'C', true, false, false, 57634},
      {'V', true, false, false, 57637},       {vk::Back, false, false, true, 57643},
      {vk::Delete, false, true, false, 57635}, {vk::Insert, true, false, false, 57634},
      {vk::Insert, false, true, false, 57637}, {vk::F6, false, false, false, 57680},
      {vk::F6, false, true, false, 57681},
  };
  return table;
}

}  // namespace vemtra
