#pragma once
// Helpers for the unit tests: a temporary drive map with a headless backend,
// and fixture paths.
#include <string>
#include <vector>

#include "platform/headless/headless_backend.h"

namespace testing_support {

// The folder of the autotests sources (fixtures are below it).
std::string autotestsDir();

// The program ids of the source tree: the folders programs/<group>/<Id>/
// that hold a CMakeLists.txt, in name order.
std::vector<std::string> programFolderIds();

// A program's folder of scenarios and fixtures: autotests/<group>/<Id>;
// empty when there is none.
std::string programScenarioDir(const std::string& id);

// The opening of a scenario on the drives of one of the program's own
// scenarios (`scenarioFile`, in its folder): "program <Id>", that
// scenario's "drive" lines, "start" and "expect-no-message".
std::string scenarioOpening(const std::string& id, const std::string& scenarioFile);

// A scenario's string word: the text in double quotes.
std::string quoted(const std::string& text);

// A host file's bytes; empty when it cannot be read.
std::string readHostFile(const std::string& hostPath);

// The lines of a file's bytes, each with its line end.
std::vector<std::string> linesOf(const std::string& bytes);

// Where two sheets in code page 932 first differ, for a failure message in
// place of both sheets: "line 12: <aName> <its line> / <bName> <its line>"
// (decoded; "(end)" past the last line), or "(same lines)".
std::string firstDifference(const std::string& a, const std::string& b, const std::string& aName,
                            const std::string& bName);

// A fresh temporary drive map (C: with C:\Windows) and a headless backend,
// current for the lifetime of the object; run state is reset on both ends.
class TempDrives {
public:
  TempDrives();
  // The drive map in a folder below `parent` ("/dev/shm": in memory, where
  // the flushes of durable writes cost nothing).
  explicit TempDrives(const std::string& parent);
  ~TempDrives();
  TempDrives(const TempDrives&) = delete;
  TempDrives& operator=(const TempDrives&) = delete;

  const std::string& root() const { return root_; }
  // Host path of a file on a drive: hostPath('D', "Brenhol/x.txt").
  std::string hostPath(char drive, const std::string& relative) const;
  // Writes raw bytes to a host file below a drive, creating folders.
  void writeBytes(char drive, const std::string& relative, const std::string& bytes) const;
  // Copies a fixture folder (relative to autotests/) as drive X.
  void copyDrive(char drive, const std::string& fixture) const;

  plat::HeadlessBackend backend;

private:
  std::string root_;
};

// Sets TZ for the lifetime of the object and puts the old value back.
class ScopedTimeZone {
public:
  explicit ScopedTimeZone(const char* tz);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
  std::string old_;
  bool had_ = false;
};

}  // namespace testing_support
