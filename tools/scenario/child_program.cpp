/*
 * Runs a program module in a forked child process on a headless backend of its own and brings its
 * outcome back to the parent as text over a pipe. In the child, RunInChild may first switch to
 * another user, then resets the run state, starts the app, runs the caller's callback, closes the
 * frame, writes a report to the pipe and leaves with _exit. In the parent, RunProgramInChild reads
 * the pipe to its end, reaps the child, and parses the report into a ChildProgramRun. The child's
 * exit status picks the outcome: kNoSuchUser, any other non-zero status (the raw report becomes
 * the error), or zero with a report to parse.
 */
#include "tools/scenario/child_program.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <sstream>

#include "framework/app/data_sheet_app.h"
#include "framework/app/program_registry.h"
#include "framework/app/run_state.h"

namespace vemtra {

namespace {

constexpr int kNoSuchUser = 77;  // exit status of a child that could not become the user

// write may take fewer bytes than asked, so the loop carries on from `done`. EINTR is retried,
// while zero or any other error stops quietly and leaves the report short.
void WriteAll(int fd, const std::string& text) {
  for (size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
}

// The child: "started 0|1", then per message box "NUMBER LENGTH" and its
// text. No destructor of the parent's copy runs; _exit ends it.
[[noreturn]] void RunInChild(const ProgramModule& module, std::optional<uid_t> asUser,
                             const std::function<void(CDataSheetApp&)>& then, int out) {
  // One number serves as both the group and the user id. The group is set first, because once the
  // user id has left root the right to change the group is normally gone.
  if (asUser && (::setgid(*asUser) != 0 || ::setuid(*asUser) != 0)) ::_exit(kNoSuchUser);
  std::string report;
  int code = 0;
  try {
    resetRunState();
    plat::HeadlessBackend backend;
    plat::Backend::setCurrent(&backend);
    CDataSheetApp app(module);
    const bool initialised = app.InitInstance();
    if (initialised && app.running() && then) then(app);
    // This is read after `then`, so a callback that ends the program reports "started 0".
    const bool started = initialised && app.running();
    if (app.running()) app.CloseFrame();
    report = "started " + std::string(started ? "1" : "0") + "\n";
    // Each text follows its byte length rather than a terminator, so texts holding newlines or
    // digits read back exactly.
    for (const auto& m : backend.messages)
      report += std::to_string(m.number) + " " + std::to_string(m.text.size()) + "\n" + m.text;
  } catch (const std::exception& e) {
    // The child exits with 1 here, so the parent reports this text as a failed process rather than
    // parsing it.
    report = std::string("exception: ") + e.what();
    code = 1;
  }
  WriteAll(out, report);
  ::_exit(code);
}

}  // namespace

ChildProgramRun RunProgramInChild(const ProgramModule& module, std::optional<uid_t> asUser,
                                  const std::function<void(CDataSheetApp&)>& then) {
  ChildProgramRun run;
  int fds[2];
  if (::pipe(fds) != 0) {
    run.error = "cannot make a pipe for the other program";
    return run;
  }
  // Output buffered in stdio is written once here, before the child gets a copy of the unwritten
  // buffers.
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    run.error = "cannot start a second process";
    return run;
  }
  if (pid == 0) {
    ::close(fds[0]);
    // RunInChild never returns, so the child never reaches the parent's code below.
    RunInChild(module, asUser, then, fds[1]);
  }
  ::close(fds[1]);
  std::string report;
  char buf[4096];
  // read returns 0 only once every write end is closed, which is why the parent closed its own
  // copy above. The pipe is drained before waiting, so a child with a long report never blocks on
  // a full pipe.
  for (;;) {
    const ssize_t n = ::read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    report.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // This check comes before the general one, because kNoSuchUser is itself a non-zero status.
  if (asUser && WIFEXITED(status) && WEXITSTATUS(status) == kNoSuchUser) {
    run.noSuchUser = true;
    return run;
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    run.error = "the other program's process failed: " + report;
    return run;
  }
  std::istringstream in(report);
  std::string word;
  int started = 0;
  if (!(in >> word >> started) || word != "started") {
    run.error = "the other program's process said nothing";
    return run;
  }
  run.started = started == 1;
  int number = 0;
  size_t length = 0;
  // The loop ends at the first place no number pair can be read, which includes the report's end.
  // For example, "started 1\n5 3\nabc" gives started true and one message, number 5, with text
  // "abc".
  while (in >> number >> length) {
    // This drops the newline after the length, so the read starts at the text's first byte.
    in.get();
    plat::MessageRecord m;
    m.number = number;
    m.text.assign(length, '\0');
    in.read(m.text.data(), static_cast<std::streamsize>(length));
    run.messages.push_back(m);
  }
  return run;
}

}  // namespace vemtra
