#include "platform/desktop/open_document.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace plat {

namespace {

// How long xdg-open is given to say whether it opened the file.
constexpr int kOpenerWaitMs = 12000;

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Starts `program` with the one argument `file` and tells whether it got
// going: it exited with status 0 within `waitMs`, or it is still running
// then (an editor showing the file; an opener that waits for the
// application it ran). A helper process sits between us and the program,
// so a program that keeps running is never left for us to reap. Only
// async-signal-safe calls happen after fork.
bool launch(const std::string& program, const std::string& file, int waitMs) {
  std::string arg0 = program;
  std::string arg1 = file;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);

  const pid_t helper = ::fork();
  if (helper < 0) {
    if (devNull >= 0) ::close(devNull);
    return false;
  }
  if (helper == 0) {
    const pid_t child = ::fork();
    if (child < 0) ::_exit(1);
    if (child == 0) {
      ::setsid();
      if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
      ::execv(argv[0], argv);
      ::_exit(127);
    }
    const struct timespec step = {0, 50 * 1000 * 1000};
    for (int waited = 0; waited < waitMs; waited += 50) {
      int status = 0;
      const pid_t r = ::waitpid(child, &status, WNOHANG);
      if (r == child) ::_exit(WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1);
      if (r < 0 && errno != EINTR) ::_exit(1);
      ::nanosleep(&step, nullptr);
    }
    ::_exit(0);  // still running: it started
  }
  if (devNull >= 0) ::close(devNull);
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(helper, &status, 0);
  } while (r < 0 && errno == EINTR);
  return r == helper && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

const std::vector<std::string>& desktopTextEditors() {
  static const std::vector<std::string> editors = {"gedit", "mousepad", "kate", "xed", "pluma", "featherpad"};
  return editors;
}

std::string findExecutableOnPath(const std::string& name) {
  const char* env = std::getenv("PATH");
  if (!env || name.empty() || name.find('/') != std::string::npos) return {};
  const std::string path = env;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    const std::string dir = path.substr(start, end - start);
    if (!dir.empty() && dir[0] == '/') {
      const std::string candidate = dir + "/" + name;
      if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    start = end + 1;
  }
  return {};
}

bool openWithDesktop(const std::string& hostPath) {
  if (hostPath.empty()) return false;
  std::error_code ec;
  const std::string file = std::filesystem::absolute(hostPath, ec).lexically_normal().string();
  if (ec || !isRegularFile(file)) return false;

  // xdg-open ends as soon as it has handed the file on, and its status says
  // whether that worked: it fails after some seconds when the default
  // application for the file cannot start (an editor that needs a
  // terminal), so its status is awaited. Still running at the end of the
  // wait, it is waiting for the application it started.
  if (const std::string opener = findExecutableOnPath("xdg-open"); !opener.empty())
    if (launch(opener, file, kOpenerWaitMs)) return true;
  for (const std::string& editor : desktopTextEditors())
    if (const std::string program = findExecutableOnPath(editor); !program.empty())
      if (launch(program, file, 1000)) return true;
  return false;
}

}  // namespace plat
