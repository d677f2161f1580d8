/*
 * Measures programs for the bench: a spawned executable's first paint and peak memory, and an
 * in-process start-up and OK on the headless backend, plus the fixture sheets and drive maps those
 * runs use. layOut must come before a run on the same root: it places the sheet at
 * root/d/Brenhol/Vemtra<edition>/A<edition>/<id>.tmp, the path reloadAndOk reads back to report
 * the bytes written. A drive map left by an earlier run is mended against the template, not
 * rebuilt.
 */
#include "tools/bench/bench_runs.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/run_state.h"
#include "framework/view/data_sheet_view.h"
#include "platform/files/drive_map.h"
#include "platform/headless/headless_backend.h"
#include "platform/ui/messages.h"

// The parent's environment, copied into the child's with the bench's own variables replaced.
extern char** environ;

namespace bench {

double median(std::vector<double> v) {
  // No samples gives -1; an even count averages the middle two, so {3, 1, 4, 2} sorts to 1 2 3 4
  // and gives 2.5.
  if (v.empty()) return -1;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::vector<fs::path> fixtureSheets(const fs::path& autotests, const std::string& id) {
  std::vector<std::pair<uintmax_t, fs::path>> found;
  std::error_code ec;
  // With ec, a missing autotests folder leaves the list empty instead of throwing.
  for (const auto& group : fs::directory_iterator(autotests, ec)) {
    fs::path fixtures = group.path() / id / "fixtures";
    if (!fs::is_directory(fixtures)) continue;
    for (const auto& e : fs::recursive_directory_iterator(fixtures, ec))
      if (e.is_regular_file() && lower(e.path().filename().string()) == lower(id + ".tmp"))
        found.push_back({e.file_size(), e.path()});
  }
  // Ties in size fall back to path order, so equal-sized sheets always come out in the same order.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first > b.first : a.second < b.second;
  });
  std::vector<fs::path> sheets;
  for (auto& f : found) sheets.push_back(f.second);
  return sheets;
}

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

namespace {

bool sameBytes(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  // A size that cannot be read, such as a target not yet copied, counts as different, so the file
  // is copied.
  if (fs::file_size(a, ec) != fs::file_size(b, ec) || ec) return false;
  return readFile(a) == readFile(b);
}

// Brings a drive map laid out before back to the template: what the last run
// added is removed, what it changed is copied back, and `keep` is left for
// the caller to overwrite.
void restore(const fs::path& tmpl, const fs::path& root, const fs::path& keep) {
  // Paths are gathered first and removed afterwards, so the directory walk is not disturbed by its
  // own deletions.
  std::vector<fs::path> added;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.path() != keep && !fs::exists(tmpl / fs::relative(e.path(), root))) added.push_back(e.path());
  std::error_code ec;
  // Files inside an added folder were gathered too; ec lets their removal pass quietly once the
  // folder is gone.
  for (const auto& p : added) fs::remove_all(p, ec);
  for (const auto& e : fs::recursive_directory_iterator(tmpl)) {
    const fs::path to = root / fs::relative(e.path(), tmpl);
    if (e.is_directory())
      fs::create_directories(to);
    else if (!sameBytes(e.path(), to))
      fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing);
  }
}

}  // namespace

void layOut(const fs::path& tmpl, const fs::path& root, const std::string& id, int edition, const fs::path& sheet) {
  std::string ed = std::to_string(edition);
  // Edition 3 gives root/d/Brenhol/Vemtra3/A3.
  fs::path work = root / "d" / "Brenhol" / ("Vemtra" + ed) / ("A" + ed);
  // A drive map is mended in place rather than removed and copied whole:
  // right after thousands of files are deleted, ext4 passes over the
  // recently deleted inodes on every file it creates, and that would slow
  // the program's own writes by the bench's doing.
  if (fs::is_directory(root)) {
    // The sheet is kept out of the sweep because the copy below overwrites it anyway.
    restore(tmpl, root, work / (id + ".tmp"));
  } else {
    fs::create_directories(root);
    fs::copy(tmpl, root, fs::copy_options::recursive);
  }
  fs::create_directories(work);
  fs::copy_file(sheet, work / (id + ".tmp"), fs::copy_options::overwrite_existing);
  // What was just removed and copied reaches the disk before anything is
  // timed: a reload's own flush of its sheet must not wait behind the
  // write-back of the bench's set-up.
  if (const int fd = ::open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
    ::syncfs(fd);
    ::close(fd);
  }
}

namespace {

// reloadAndOk runs the program on the calling thread, so this clock counts only its work.
double threadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

long long monotonicNs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

}  // namespace

GuiRun runGui(const std::string& exe, const fs::path& drives, const char* arg) {
  GuiRun run;
  int out[2];
  if (pipe(out) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  // Both pipe ends are closed in the child after the dup2, so stdout holds the only write end
  // there.
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    std::string v = *e;
    // Inherited values are dropped so the child sees only the drive map and hook set below.
    if (v.rfind("VEMTRA_DRIVES=", 0) == 0 || v.rfind("VEMTRA_BENCH_", 0) == 0) continue;
    env.push_back(v);
  }
  if (!std::getenv("QT_QPA_PLATFORM")) env.push_back("QT_QPA_PLATFORM=offscreen");
  env.push_back("VEMTRA_DRIVES=" + drives.string());
  env.push_back("VEMTRA_BENCH_EXIT_ON_PAINT=1");
  std::vector<char*> envp;
  std::vector<char*> argv{const_cast<char*>(exe.c_str()), const_cast<char*>(arg), nullptr};

  // Taken last, just before the spawn, so the child's measurement starts as close to its launch as
  // possible.
  env.push_back("VEMTRA_BENCH_LAUNCH_NS=" + std::to_string(monotonicNs()));
  for (auto& v : env) envp.push_back(v.data());
  envp.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, read returns 0 once the child's stdout closes.
  close(out[1]);
  if (rc != 0) {
    close(out[0]);
    return run;
  }
  std::string text;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // Reads until end of file or the 15 s deadline; a poll timeout loops back to the deadline check,
  // which kills the child.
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
  // Reaps the child, killed or not; on Linux ru_maxrss is in kilobytes, hence the division.
  wait4(pid, &status, 0, &usage);
  run.peakMb = usage.ru_maxrss / 1024.0;
  // Finds "name value" in the output: "first-paint-ms 123.4" gives 123.4, a missing name -1.
  auto figure = [&](const std::string& name) {
    auto at = text.find(name + " ");
    return at == std::string::npos ? -1 : std::strtod(text.c_str() + at + name.size() + 1, nullptr);
  };
  run.paintMs = figure("first-paint-ms");
  run.cpuMs = figure("first-paint-cpu-ms");
  return run;
}

ReloadResult reloadAndOk(const vemtra::ProgramModule& module, const fs::path& root, int edition, bool ok) {
  ReloadResult r;
  // Reset before and after, so no run sees state left by the one before.
  vemtra::resetRunState();
  auto& map = plat::DriveMap::instance();
  map.setRoot(root.string());
  map.setCurrentDirectory("C:\\");
  plat::HeadlessBackend backend;
  backend.setScreenSize({1024, 768});
  plat::Backend::setCurrent(&backend);
  {
    auto began = std::chrono::steady_clock::now();
    const double cpuBegan = threadCpuMs();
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
    // Timed before CloseFrame, so closing a program still running is not counted.
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    r.cpuMs = threadCpuMs() - cpuBegan;
    if (app.running()) app.CloseFrame();
  }
  r.messages = static_cast<int>(backend.messages.size());
  std::string ed = std::to_string(edition);
  std::error_code ec;
  // When the sheet is missing, ec makes file_size return the largest uintmax_t rather than throw.
  r.written = fs::file_size(root / "d" / "Brenhol" / ("Vemtra" + ed) / ("A" + ed) / (module.id + ".tmp"), ec);
  // The backend is local, so it is unset before it goes out of scope.
  plat::Backend::setCurrent(nullptr);
  plat::installStringTable(nullptr, {});
  vemtra::resetRunState();
  return r;
}

}  // namespace bench
