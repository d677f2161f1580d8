// The programs' executables run as the launcher starts them: in a process
// of their own, here under a low file-size limit (ulimit -f). A write past
// the limit fails like any other failed write (the signal that comes with
// it would end the process); the program lives on and leaves no partial
// file behind. This test process ignores that signal itself, so the
// programs are started with it in its default state.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "support/test_support.h"

namespace fs = std::filesystem;

namespace {

using testing_support::readHostFile;
using testing_support::TempDrives;

const std::string kWork = "Brenhol/Vemtra2017/A2017/";

class ProgramProcess {
public:
  // Starts the executable of program `id` on the drives at `root`, its
  // files limited to `maxFileBytes` bytes.
  ProgramProcess(const std::string& id, const std::string& root, rlim_t maxFileBytes, bool exitOnPaint) {
    const std::string exe = std::string(VEMTRA_BIN_DIR) + "/" + id;
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string v = *e;
      if (v.rfind("VEMTRA_", 0) != 0 && v.rfind("QT_QPA_PLATFORM=", 0) != 0) env.push_back(v);
    }
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("VEMTRA_DRIVES=" + root);
    if (exitOnPaint) env.push_back("VEMTRA_BENCH_EXIT_ON_PAINT=1");
    std::vector<char*> envp, argv{const_cast<char*>(exe.c_str()), nullptr};
    for (auto& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    int out[2];
    if (::pipe(out) != 0) {
      ADD_FAILURE() << "no pipe";
      return;
    }
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      const rlimit limit{maxFileBytes, maxFileBytes};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      ::signal(SIGXFSZ, SIG_DFL);
      ::execve(exe.c_str(), argv.data(), envp.data());
      ::_exit(127);
    }
    ::close(out[1]);
    out_ = out[0];
  }
  ~ProgramProcess() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    if (out_ >= 0) ::close(out_);
  }

  // Waits up to `seconds` for the process to end; true when it has.
  bool WaitForEnd(double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (pid_ > 0 && !ended_) {
      int status = 0;
      const pid_t r = ::waitpid(pid_, &status, WNOHANG);
      if (r == pid_) {
        ended_ = true;
        status_ = status;
        break;
      }
      if (std::chrono::steady_clock::now() > until) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return ended_;
  }
  bool ended() const { return ended_; }
  // The signal that ended it (0: none).
  int signal() const { return ended_ && WIFSIGNALED(status_) ? WTERMSIG(status_) : 0; }
  // What it printed, once it has ended.
  std::string Output() const {
    std::string text;
    char buf[4096];
    for (ssize_t n; ended_ && (n = ::read(out_, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
  }

private:
  void Wait() {
    ::waitpid(pid_, &status_, 0);
    ended_ = true;
  }
  pid_t pid_ = -1;
  int out_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// Files whose names start with ".": the temporary files of atomic writes.
std::vector<std::string> HiddenFiles(const std::string& folder) {
  std::vector<std::string> hidden;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().filename().string().front() == '.') hidden.push_back(e.path().filename().string());
  return hidden;
}

TEST(ProgramProcess, AWritePastTheFileSizeLimitEndsNoProgram) {
  if (!fs::exists(std::string(VEMTRA_BIN_DIR) + "/Wsolc")) GTEST_SKIP() << "the executables are not built";
  // Wsolc: not even the run marker fits; the start-up goes on without it
  // and the window is shown (and, for this test, closed at its first
  // paint).
  {
    TempDrives drives;
    drives.copyDrive('C', "lab-physical/Wsolc/fixtures/loc/c");
    drives.copyDrive('D', "lab-physical/Wsolc/fixtures/full/d");
    const std::string sheet = readHostFile(drives.hostPath('D', kWork + "Wsolc.tmp"));
    ProgramProcess wsolc("Wsolc", drives.root(), 1, true);
    ASSERT_TRUE(wsolc.WaitForEnd(60));
    EXPECT_EQ(wsolc.signal(), 0);
    EXPECT_NE(wsolc.Output().find("first-paint-ms"), std::string::npos);
    EXPECT_EQ(readHostFile(drives.hostPath('D', kWork + "Wsolc.tmp")), sheet);
    EXPECT_TRUE(HiddenFiles(drives.hostPath('D', kWork)).empty());
  }
  // Cbrlb: the run marker fits, its scratch files do not: the start-up
  // says so and waits for the user.
  {
    TempDrives drives;
    drives.copyDrive('C', "lab-mechanical/Cbrlb/fixtures/loc/c");
    drives.copyDrive('D', "lab-mechanical/Cbrlb/fixtures/full/d");
    const std::string marker = drives.hostPath('D', kWork + "VeskRun.tmp");
    ProgramProcess cbrlb("Cbrlb", drives.root(), 64, false);
    for (int i = 0; i < 600 && !fs::exists(marker) && !cbrlb.ended(); ++i) cbrlb.WaitForEnd(0.1);
    // Its scratch files come right after the marker.
    cbrlb.WaitForEnd(2);
    EXPECT_FALSE(cbrlb.ended()) << "ended by signal " << cbrlb.signal();
    EXPECT_TRUE(fs::exists(marker));
    EXPECT_FALSE(fs::exists(drives.hostPath('D', kWork + "A0001.tmp")));
    EXPECT_TRUE(HiddenFiles(drives.hostPath('D', kWork)).empty());
  }
}

}  // namespace
