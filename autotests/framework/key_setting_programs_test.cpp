// The key-settings dialog of the programs whose radios differ from the
// framework's, as a person meets it: the command opens it with the loaded
// choices on the program's own radio ids, the groups it shows can be
// clicked and the choices come back when it is opened again; the groups it
// hides cannot be clicked, and the framework's ids are not there.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "framework/app/program_table.h"
#include "tools/scenario/scenario_runner.h"

using namespace vemtra;

namespace {

struct Dialog {
  const char* id;
  std::array<int, 3> a;  // "Windows標準", "次に移動", "確定のみ"
  std::array<int, 2> b;  // "→", "↓"
  std::array<int, 2> c;  // "次列に進む", "第1行に戻る"
  std::array<int, 2> d;  // "下行に進む", "第1列に戻る"
  bool gridGroups;       // the groups b, c and d are shown
};

constexpr std::array<int, 3> k1052{1052, 1053, 1096}, k1094{1094, 1095, 1096}, k1026{1026, 1027, 1031},
    k1059{1059, 1060, 1031}, k1029{1029, 1034, 1035};
constexpr std::array<int, 2> kB{1172, 1171};

const Dialog kDialogs[] = {
    {"Wtden", k1052, kB, {1033, 1034}, {1011, 1012}, true},
    {"Ptden", k1094, kB, {1033, 1034}, {1011, 1012}, true},
    {"Wtcnt", k1094, kB, {1033, 1034}, {1011, 1012}, true},
    {"Lqplm", k1094, kB, {1033, 1034}, {1011, 1012}, true},
    {"Cbrlb", k1026, kB, {1032, 1033}, {1034, 1012}, false},
    {"Cbrfd", k1026, kB, {1032, 1033}, {1034, 1012}, false},
    {"Ucmpr", k1026, kB, {1032, 1033}, {1034, 1012}, true},
    {"Lbprm", k1052, kB, {1033, 1034}, {1011, 1012}, true},
    {"Pltld", k1026, kB, {1032, 1033}, {1034, 1012}, false},
    {"Prsmt", k1026, kB, {1032, 1033}, {1034, 1012}, false},
    {"Wtrrp", k1052, kB, {1033, 1034}, {1011, 1012}, true},
    {"Sndrp", k1052, kB, {1033, 1034}, {1011, 1012}, true},
    {"Tpsnd", k1052, kB, {1033, 1034}, {1011, 1012}, true},
    {"Vnshr", k1059, kB, {1032, 1033}, {1034, 1012}, false},
    {"Shprm", k1029, kB, {1011, 1012}, {1033, 1036}, false},
    {"Slpsg", k1029, kB, {1033, 1036}, {1011, 1012}, false},
    {"Smpec", k1059, kB, {1032, 1033}, {1034, 1012}, false},
    {"Smpmt", k1059, kB, {1032, 1033}, {1034, 1012}, false},
    {"Smpss", k1029, kB, {1033, 1036}, {1011, 1012}, false},
    {"Smpgw", k1029, kB, {1033, 1036}, {1011, 1012}, false},
};

std::string n(int v) { return std::to_string(v); }

// The program started on an empty drive (missing word lists are answered),
// its key-settings dialog opened, then `steps`.
scenario::Result run(const Dialog& dlg, const std::string& steps) {
  std::string text = "program " + std::string(dlg.id) + "\n";
  for (int i = 0; i < 6; ++i) text += "answer ok\n";
  text += "start\nmenu " + n(findProgram(dlg.id)->keySettingsCommand) + "\n" + steps;
  return scenario::runScenario(text, ".");
}

// The radios checked: index ia of group a, ib of b, ic of c, id of d.
std::string checks(const Dialog& dlg, int ia, int ib, int ic, int id) {
  std::string s;
  for (int i = 0; i < 3; ++i) s += "expect-check " + n(dlg.a[i]) + " " + (i == ia ? "1" : "0") + "\n";
  const std::array<int, 2>* groups[] = {&dlg.b, &dlg.c, &dlg.d};
  const int chosen[] = {ib, ic, id};
  for (int g = 0; g < 3; ++g)
    for (int i = 0; i < 2; ++i)
      s += "expect-check " + n((*groups[g])[i]) + " " + (i == chosen[g] ? "1" : "0") + "\n";
  return s;
}

TEST(KeySettingPrograms, TheirOwnRadiosAndGroups) {
  for (const Dialog& dlg : kDialogs) {
    // Without a settings record: "次に移動", "↓", "次列に進む", "下行に進む".
    std::string steps = checks(dlg, 1, 1, 0, 0);
    steps += "click " + n(dlg.a[2]) + "\n";
    if (dlg.gridGroups) steps += "click " + n(dlg.b[0]) + "\nclick " + n(dlg.c[1]) + "\nclick " + n(dlg.d[1]) + "\n";
    steps += "dialog-ok\nmenu " + n(findProgram(dlg.id)->keySettingsCommand) + "\n";
    // "確定のみ" always; "→", "第1行に戻る", "第1列に戻る" where shown.
    steps += dlg.gridGroups ? checks(dlg, 2, 0, 1, 1) : checks(dlg, 2, 1, 0, 0);
    steps += "dialog-cancel\nexpect-open\n";
    const scenario::Result r = run(dlg, steps);
    EXPECT_TRUE(r.passed) << dlg.id << ": line " << r.line << ": " << r.message;

    // A hidden group cannot be clicked.
    if (!dlg.gridGroups) {
      const scenario::Result hidden = run(dlg, "click " + n(dlg.c[1]) + "\n");
      EXPECT_NE(hidden.message.find("control " + n(dlg.c[1]) + " is hidden"), std::string::npos)
          << dlg.id << ": " << hidden.message;
    }
    // The framework's first radio is not there.
    const scenario::Result framework = run(dlg, "expect-check 1080 0\n");
    EXPECT_NE(framework.message.find("no control 1080"), std::string::npos) << dlg.id << ": " << framework.message;
  }
}

}  // namespace
