#pragma once
// The measurements of vemtra-bench: a program's executable started to its
// main window's first paint (and its peak memory), and its start-up reading
// a sheet and its OK writing it, in the benchmark's own process on the
// headless backend. Fixture sheets and the drive maps the runs work on.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vemtra {
struct ProgramModule;
}

namespace bench {

namespace fs = std::filesystem;

double median(std::vector<double> v);

// Every "<Id>.tmp" file below autotests/*/<Id>/fixtures, biggest first.
std::vector<fs::path> fixtureSheets(const fs::path& autotests, const std::string& id);

// The whole file, as bytes (empty when it cannot be read).
std::string readFile(const fs::path& p);

// The drive map template at `root` (copied, or a copy laid out before
// brought back to it), with the sheet in the program's work folder.
void layOut(const fs::path& tmpl, const fs::path& root, const std::string& id, int edition, const fs::path& sheet);

struct GuiRun {
  double paintMs = -1;  // -1: no paint reported
  double cpuMs = -1;    // the processor time the process had used by its first paint
  double peakMb = 0;
};

// Starts exe on the drive map with the measurement hook on and waits for its
// report (at most 15 s) and its end.
GuiRun runGui(const std::string& exe, const fs::path& drives, const char* arg = nullptr);

struct ReloadResult {
  double ms = -1;
  double cpuMs = -1;    // the processor time of those milliseconds: what waiting on the disk leaves out
  int messages = 0;     // message boxes shown during start-up and OK
  bool closed = false;  // OK ended the program
  std::uintmax_t written = 0;
};

// One start-up reading the sheet laid out at `root` and (with `ok`) OK
// writing it, on the headless backend; a message box takes its first
// button.
ReloadResult reloadAndOk(const vemtra::ProgramModule& module, const fs::path& root, int edition, bool ok = true);

}  // namespace bench
