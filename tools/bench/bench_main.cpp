// vemtra-bench: the start-up, reload and memory benchmark of every program
// built into it (not a test: it checks nothing, it measures).
//
//   vemtra-bench --drives TEMPLATE [--bin DIR] [--runs N] [--reps M] [ID ...]
//
// For each program (the start-ups in rounds: every program once a round):
//  - its fixture sheets: the "<Id>.tmp" files below autotests/*/<Id>/fixtures,
//    each copied in turn into the program's work folder of a copy of the
//    drive map TEMPLATE (as `scripts/run-program.sh --prepare` lays it out);
//  - start to first paint: DIR/<Id> started N times, on the largest sheet
//    the program starts on without a message box, with
//    VEMTRA_BENCH_EXIT_ON_PAINT=1 (the Qt entry point's measurement hook
//    prints the milliseconds from launch to the main window's first paint
//    and quits), after a round that warms the caches; the median, and the
//    ratios to the two yardsticks started the same way just before each
//    run (the median of the runs' ratios): the text window
//    (DIR/vemtra-bench-bare-window --text: one Japanese label and one line
//    edit in the form font) and the empty window (the same without --text);
//  - peak memory: the largest resident set of those processes (wait4);
//  - reload and OK: in this process, on the headless backend, the program's
//    start-up reading its largest sheet and its OK button writing it (a
//    message box takes its first button), M times on a
//    fresh copy of the drive map each; the median.
// Prints one table, then the targets a program misses (start to first paint
// within 2 times the text window's).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "framework/app/run_state.h"
#include "framework/view/data_sheet_view.h"
#include "platform/files/drive_map.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/messages.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The targets the programs are held to.
constexpr double kMaxPaintRatio = 2.0;  // to the text window
constexpr double kMaxReloadMs = 20;
constexpr double kMaxPeakMb = 60;

double median(std::vector<double> v) {
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Every "<Id>.tmp" file below autotests/*/<Id>/fixtures, biggest first.
std::vector<fs::path> fixtureSheets(const fs::path& autotests, const std::string& id) {
  std::vector<std::pair<uintmax_t, fs::path>> found;
  std::error_code ec;
  for (const auto& group : fs::directory_iterator(autotests, ec)) {
    fs::path fixtures = group.path() / id / "fixtures";
    if (!fs::is_directory(fixtures)) continue;
    for (const auto& e : fs::recursive_directory_iterator(fixtures, ec))
      if (e.is_regular_file() && lower(e.path().filename().string()) == lower(id + ".tmp"))
        found.push_back({e.file_size(), e.path()});
  }
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<fs::path> sheets;
  for (auto& f : found) sheets.push_back(f.second);
  return sheets;
}

// A copy of the drive map template with the sheet in the program's work folder.
void layOut(const fs::path& tmpl, const fs::path& root, const std::string& id, int edition, const fs::path& sheet) {
  fs::remove_all(root);
  fs::create_directories(root);
  fs::copy(tmpl, root, fs::copy_options::recursive);
  std::string ed = std::to_string(edition);
  fs::path work = root / "d" / "Brenhol" / ("Vemtra" + ed) / ("A" + ed);
  fs::create_directories(work);
  fs::copy_file(sheet, work / (id + ".tmp"), fs::copy_options::overwrite_existing);
}

struct GuiRun {
  double paintMs = -1;  // -1: no paint reported
  double peakMb = 0;
};

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Starts exe on the drive map with the measurement hook on and waits for its
// report (at most 15 s) and its end.
GuiRun runGui(const std::string& exe, const fs::path& drives, const char* arg = nullptr) {
  GuiRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    if (v.rfind("VEMTRA_DRIVES=", 0) == 0 || v.rfind("VEMTRA_BENCH_", 0) == 0) continue;
    env.push_back(v);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("VEMTRA_DRIVES=" + drives.string());
  env.push_back("VEMTRA_BENCH_EXIT_ON_PAINT=1");
  std::vector<char*> envp;
  std::vector<char*> argv{const_cast<char*>(exe.c_str()), const_cast<char*>(arg), nullptr};

  env.push_back("VEMTRA_BENCH_LAUNCH_NS=" + std::to_string(monotonicNs()));
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return run;
  }
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  for (;;) {
    int left = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) {
      kill(pid, SIGKILL);
      break;
    }
    pollfd p{out[0], POLLIN, 0};
    if (poll(&p, 1, left) <= 0) continue;
    char buf[256];
    ssize_t n = read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<size_t>(n));
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  run.peakMb = usage.ru_maxrss / 1024.0;
  auto at = text.find("first-paint-ms ");
  if (at != std::string::npos) run.paintMs = std::strtod(text.c_str() + at + 15, nullptr);
  return run;
}

struct ReloadResult {
  double ms = -1;
  int messages = 0;     // message boxes shown during start-up and OK
  bool closed = false;  // OK ended the program
  uintmax_t written = 0;
};

// One start-up reading the sheet and (with `ok`) OK writing it, on the
// headless backend; a message box takes its first button.
ReloadResult reloadAndOk(const vemtra::ProgramModule& module, const fs::path& root, int edition, bool ok = true) {
  ReloadResult r;
  vemtra::resetRunState();
  auto& map = plat::DriveMap::instance();
  map.setRoot(root.string());
  map.setCurrentDirectory("C:\\");
  plat::HeadlessBackend backend;
  backend.setScreenSize({1024, 768});
  plat::Backend::setCurrent(&backend);
  {
    auto began = std::chrono::steady_clock::now();
    vemtra::CDataSheetApp app(module);
    if (app.InitInstance()) {
      vemtra::CDataSheetView* view = app.view();
      plat::Control* button = nullptr;
      if (view)
        for (const auto& c : view->controls())
          if (c->kind == plat::ControlKind::Button && c->text == "OK") button = c.get();
      if (button && ok) {
        view->setFocus(button->id);
        backend.setCursorPos(view->clientToScreen(button->rect.center()));
        view->notify(button->id, plat::Notify::Click);
      }
      r.closed = !app.running();
    }
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    if (app.running()) app.CloseFrame();
  }
  r.messages = static_cast<int>(backend.messages.size());
  std::string ed = std::to_string(edition);
  std::error_code ec;
  r.written = fs::file_size(root / "d" / "Brenhol" / ("Vemtra" + ed) / ("A" + ed) / (module.id + ".tmp"), ec);
  plat::Backend::setCurrent(nullptr);
  plat::installStringTable(nullptr, {});
  vemtra::resetRunState();
  return r;
}

struct Row {
  std::string id;
  fs::path sheet;     // the largest fixture sheet (reload and OK)
  fs::path guiSheet;  // the largest one the program starts on without a message box
  double paintMs = -1;
  double textRatio = -1;  // median of the runs' ratios to the text window's run beside each
  double bareRatio = -1;  // the same to the empty window's
  double peakMb = 0;
  double reloadMs = -1;
  int messages = 0;
  bool closed = true;
};

std::string fmt(const char* f, double v) {
  if (v < 0) return "n/a";
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

}  // namespace

int main(int argc, char** argv) {
  fs::path bin = fs::canonical("/proc/self/exe").parent_path();
  fs::path autotests = VEMTRA_AUTOTESTS_DIR;
  fs::path tmpl;
  int runs = 11, reps = 21;
  std::vector<std::string> ids;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "%s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--drives") tmpl = value();
    else if (a == "--bin") bin = value();
    else if (a == "--runs") runs = std::max(1, std::atoi(value().c_str()));
    else if (a == "--reps") reps = std::max(1, std::atoi(value().c_str()));
    else ids.push_back(a);
  }
  if (tmpl.empty() || !fs::is_directory(tmpl)) {
    std::fprintf(stderr, "usage: vemtra-bench --drives TEMPLATE [--bin DIR] [--runs N] [--reps M] [ID ...]\n");
    return 2;
  }
  if (ids.empty()) ids = vemtra::registeredPrograms();
  std::sort(ids.begin(), ids.end());

  char dirTmpl[] = "/tmp/vemtra-bench-XXXXXX";
  if (!mkdtemp(dirTmpl)) return 1;
  fs::path scratch = dirTmpl;

  // The yardsticks: started alternately with the programs' runs.
  struct Yardstick {
    const char* arg;
    std::vector<double> paint;
    double peak = 0;
  };
  Yardstick textWindow{"--text", {}}, bareWindow{nullptr, {}};
  std::string bare = (bin / "vemtra-bench-bare-window").string();
  auto runYardstick = [&](Yardstick& y) {
    GuiRun g = runGui(bare, tmpl, y.arg);
    if (g.paintMs >= 0) y.paint.push_back(g.paintMs);
    y.peak = std::max(y.peak, g.peakMb);
    return g.paintMs;
  };

  struct Program {
    Row row;
    const vemtra::ProgramModule* module = nullptr;
    int edition = 0;
    fs::path root;
    std::vector<double> paint, textRatios, bareRatios;
  };
  std::vector<Program> programs;
  for (const auto& id : ids) {
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    const vemtra::ProgramInfo* info = vemtra::findProgram(id);
    std::vector<fs::path> sheets = fixtureSheets(autotests, id);
    if (!module || !info || sheets.empty()) {
      std::fprintf(stderr, "%s: %s\n", id.c_str(), !module ? "not built into the benchmark" : "no fixture sheet");
      continue;
    }
    Program p;
    p.row.id = id;
    p.row.sheet = sheets.front();
    p.module = module;
    p.edition = info->edition;
    p.root = scratch / id;
    // A window started by a person waits on a message box before it is
    // painted: the start-up is timed on the largest sheet that shows none.
    for (const auto& s : sheets) {
      layOut(tmpl, p.root, id, p.edition, s);
      if (reloadAndOk(*module, p.root, p.edition, false).messages == 0) {
        p.row.guiSheet = s;
        break;
      }
    }
    programs.push_back(std::move(p));
  }

  // The start-ups are timed in rounds, every program once a round, each run
  // after a run of each yardstick just before it; the ratios are taken run
  // by run. The machine's speed drifts by more than the differences
  // measured, and a slow stretch of it weighs more on a program than on the
  // bare window: in rounds, every program meets the same stretches. A first
  // round warms the caches and is not counted.
  for (int round = -1; round < runs; ++round) {
    for (Program& p : programs) {
      if (p.row.guiSheet.empty()) continue;
      layOut(tmpl, p.root, p.row.id, p.edition, p.row.guiSheet);
      if (round < 0) {
        runGui(bare, tmpl, textWindow.arg);
        runGui(bare, tmpl, bareWindow.arg);
        runGui((bin / p.row.id).string(), p.root);
        continue;
      }
      double textMs = runYardstick(textWindow);
      double bareMs = runYardstick(bareWindow);
      GuiRun g = runGui((bin / p.row.id).string(), p.root);
      if (g.paintMs >= 0) p.paint.push_back(g.paintMs);
      if (g.paintMs >= 0 && textMs > 0) p.textRatios.push_back(g.paintMs / textMs);
      if (g.paintMs >= 0 && bareMs > 0) p.bareRatios.push_back(g.paintMs / bareMs);
      p.row.peakMb = std::max(p.row.peakMb, g.peakMb);
    }
  }

  std::vector<Row> rows;
  for (Program& p : programs) {
    p.row.paintMs = median(p.paint);
    p.row.textRatio = median(p.textRatios);
    p.row.bareRatio = median(p.bareRatios);
    std::vector<double> reload;
    for (int i = 0; i < reps; ++i) {
      layOut(tmpl, p.root, p.row.id, p.edition, p.row.sheet);
      ReloadResult r = reloadAndOk(*p.module, p.root, p.edition);
      if (r.ms >= 0) reload.push_back(r.ms);
      p.row.messages = std::max(p.row.messages, r.messages);
      p.row.closed = p.row.closed && r.closed && r.written > 0;
    }
    p.row.reloadMs = median(reload);
    rows.push_back(p.row);
    std::fprintf(stderr, "%s done\n", p.row.id.c_str());
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  const double textMs = median(textWindow.paint), bareMs = median(bareWindow.paint);

  std::printf("cores: %ld; start-to-paint: median of %d runs (a yardstick: of all %zu of its runs; ratio: "
              "median of the ratios of each run to the yardstick's run beside it); "
              "reload+OK: median of %d repetitions; peak: largest resident set of the runs\n\n",
              sysconf(_SC_NPROCESSORS_ONLN), runs, textWindow.paint.size(), reps);
  std::printf("| program | start-to-paint ms (median of %d) | ratio to text window | ratio to empty window "
              "| reload+OK ms (median of %d) | peak MB |\n",
              runs, reps);
  std::printf("|---|---:|---:|---:|---:|---:|\n");
  std::printf("| text window (yardstick) | %s | 1.00 | %s | - | %s |\n", fmt("%.1f", textMs).c_str(),
              fmt("%.2f", textMs > 0 && bareMs > 0 ? textMs / bareMs : -1).c_str(),
              fmt("%.1f", textWindow.peak).c_str());
  std::printf("| empty window | %s | - | 1.00 | - | %s |\n", fmt("%.1f", bareMs).c_str(),
              fmt("%.1f", bareWindow.peak).c_str());
  std::vector<std::string> misses, notes;
  auto describe = [&](const fs::path& p) {
    return fs::relative(p, autotests).string() + " (" + std::to_string(fs::file_size(p)) + " bytes)";
  };
  for (const auto& r : rows) {
    double ratio = r.textRatio;
    std::printf("| %s | %s | %s | %s | %s | %s |\n", r.id.c_str(), fmt("%.1f", r.paintMs).c_str(),
                fmt("%.2f", ratio).c_str(), fmt("%.2f", r.bareRatio).c_str(), fmt("%.2f", r.reloadMs).c_str(),
                fmt("%.1f", r.peakMb).c_str());
    notes.push_back(r.id + ": reload+OK " + describe(r.sheet) +
                    (r.messages ? ", " + std::to_string(r.messages) + " message box(es) answered" : std::string()) +
                    "; start-to-paint " + (r.guiSheet.empty() ? std::string("n/a") : describe(r.guiSheet)));
    if (ratio < 0 || ratio > kMaxPaintRatio) misses.push_back(r.id + ": start to first paint " + fmt("%.2f", ratio) + " x the text window");
    if (r.reloadMs < 0 || r.reloadMs >= kMaxReloadMs) misses.push_back(r.id + ": reload and OK " + fmt("%.2f", r.reloadMs) + " ms");
    if (r.peakMb >= kMaxPeakMb) misses.push_back(r.id + ": peak memory " + fmt("%.1f", r.peakMb) + " MB");
    if (!r.closed) misses.push_back(r.id + ": OK did not write the sheet and close");
  }
  std::printf("\nsheets:\n");
  for (const auto& n : notes) std::printf("  %s\n", n.c_str());
  std::printf("\ntargets: start to first paint <= %.1f x the text window, reload and OK < %.0f ms, peak < %.0f MB\n",
              kMaxPaintRatio, kMaxReloadMs, kMaxPeakMb);
  if (misses.empty()) std::printf("every program meets the targets\n");
  for (const auto& m : misses) std::printf("missed: %s\n", m.c_str());
  return 0;
}
