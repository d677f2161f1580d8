// vemtra-bench: the start-up, reload and memory benchmark of every program
// built into it (not a test: it checks nothing, it measures).
//
//   vemtra-bench --drives TEMPLATE [--bin DIR] [--runs N] [--reps M] [ID ...]
//   vemtra-bench --drives TEMPLATE --sheets [ID ...]
//
// With --sheets it only names, one line a program ("<Id> <edition> <sheet>"),
// the sheet each program's start to first paint is timed on (for a count of its
// instructions under callgrind: tools/bench/callgrind-first-paint.sh).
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
//  - the processor time each of those processes had used by its first
//    paint (its own report; the median): less moved than the wall time by
//    what else the machine runs;
//  - peak memory: the largest resident set of those processes (wait4);
//  - reload and OK: in this process, on the headless backend, the program's
//    start-up reading the same sheet (the largest where none starts without
//    a message box: a damaged sheet, or one beyond a table's room, is
//    passed over) and its OK button writing it (a message box takes its
//    first button), M times (in rounds as well), each
//    on the drive map brought back to the template; the median, and the
//    median of the processor time those runs took (the wall time less the
//    waits on the disk, chiefly the flushes of the files written);
// Then the scale table: the programs of scale_sheets.h on that fixture
// sheet cut to a few numbers of records (written by the benchmark
// into its scratch folder), measured the same way in the same rounds, with
// the ratio of each start to first paint to the smallest sheet's run of the
// same round.
// Prints the tables, then the targets a program misses.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/program_registry.h"
#include "framework/app/program_table.h"
#include "tools/bench/bench_runs.h"
#include "tools/bench/scale_sheets.h"

namespace fs = std::filesystem;
using namespace bench;

namespace {

// The targets the programs are held to.
constexpr double kMaxPaintRatio = 1.5;  // to the text window
constexpr double kMaxReloadMs = 20;
constexpr double kMaxPeakMb = 35;
// The scale table's, for the largest sheet of a series: its start to first
// paint against the smallest sheet's, and its reload and OK.
constexpr double kMaxScaleGrowth = 1.2;
constexpr double kMaxScaleReloadMs = 5;

// One program on one sheet: a row of the program table, or (records > 0)
// of the scale table.
struct Subject {
  std::string id;
  const vemtra::ProgramModule* module = nullptr;
  int edition = 0;
  int records = 0;    // the scale table's: the records of its sheet
  fs::path sheet;     // reload and OK: guiSheet (else the largest fixture sheet), or the cut one
  fs::path guiSheet;  // start to first paint: the largest sheet that shows no message box
  fs::path root;      // its drive map
  std::vector<double> paint;  // ms, one a round (-1: no paint reported)
  std::vector<double> cpu, textRatios, bareRatios;
  double peakMb = 0;
  double reloadMs = -1, reloadCpuMs = -1;
  int messages = 0;
  bool closed = true;

  double paintMs() const {
    std::vector<double> v;
    std::copy_if(paint.begin(), paint.end(), std::back_inserter(v), [](double ms) { return ms >= 0; });
    return median(v);
  }
};

std::string fmt(const char* f, double v) {
  if (v < 0) return "n/a";
  char buf[64];
  std::snprintf(buf, sizeof buf, f, v);
  return buf;
}

// The subject's sheets: the largest the program starts on without a message box.
void pickGuiSheet(Subject& s, const fs::path& tmpl, const std::vector<fs::path>& sheets) {
  for (const auto& sheet : sheets) {
    layOut(tmpl, s.root, s.id, s.edition, sheet);
    if (reloadAndOk(*s.module, s.root, s.edition, false).messages == 0) {
      s.guiSheet = sheet;
      return;
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  fs::path bin = fs::canonical("/proc/self/exe").parent_path();
  fs::path autotests = VEMTRA_AUTOTESTS_DIR;
  fs::path tmpl;
  int runs = 11, reps = 21;
  bool sheetsOnly = false;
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
    else if (a == "--sheets") sheetsOnly = true;
    else ids.push_back(a);
  }
  if (tmpl.empty() || !fs::is_directory(tmpl)) {
    std::fprintf(stderr,
                 "usage: vemtra-bench --drives TEMPLATE [--bin DIR] [--runs N] [--reps M] [ID ...]\n"
                 "       vemtra-bench --drives TEMPLATE --sheets [ID ...]\n");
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
    std::vector<double> paint, cpu;
    double peak = 0;
  };
  Yardstick textWindow{"--text", {}, {}}, bareWindow{nullptr, {}, {}};
  std::string bare = (bin / "vemtra-bench-bare-window").string();
  auto runYardstick = [&](Yardstick& y) {
    GuiRun g = runGui(bare, tmpl, y.arg);
    if (g.paintMs >= 0) y.paint.push_back(g.paintMs);
    if (g.cpuMs >= 0) y.cpu.push_back(g.cpuMs);
    y.peak = std::max(y.peak, g.peakMb);
    return g.paintMs;
  };

  std::vector<Subject> subjects;
  for (const auto& id : ids) {
    const vemtra::ProgramModule* module = vemtra::findModule(id);
    const vemtra::ProgramInfo* info = vemtra::findProgram(id);
    std::vector<fs::path> sheets = fixtureSheets(autotests, id);
    if (!module || !info || sheets.empty()) {
      std::fprintf(stderr, "%s: %s\n", id.c_str(), !module ? "not built into the benchmark" : "no fixture sheet");
      continue;
    }
    Subject s;
    s.id = id;
    s.module = module;
    s.edition = info->edition;
    s.sheet = sheets.front();
    s.root = scratch / id;
    // A window started by a person waits on a message box before it is
    // painted: the start-up is timed on the largest sheet that shows none,
    // and so are the reload and OK (a damaged sheet measures its mend).
    pickGuiSheet(s, tmpl, sheets);
    if (!s.guiSheet.empty()) s.sheet = s.guiSheet;
    subjects.push_back(std::move(s));
  }
  if (sheetsOnly) {
    for (const Subject& s : subjects) std::printf("%s %d %s\n", s.id.c_str(), s.edition, s.guiSheet.c_str());
    std::error_code ec;
    fs::remove_all(scratch, ec);
    return 0;
  }
  const size_t programCount = subjects.size();
  for (const ScaleSeries& series : scaleSeries()) {
    auto of = std::find_if(subjects.begin(), subjects.begin() + static_cast<long>(programCount),
                           [&](const Subject& s) { return s.id == series.id; });
    if (of == subjects.begin() + static_cast<long>(programCount)) continue;
    const Subject program = *of;
    const std::string full = readFile(program.sheet);
    for (int count : series.counts) {
      std::optional<std::string> cut = cutToRecords(full, series.record, count);
      if (!cut) {
        std::fprintf(stderr, "%s: its largest sheet holds fewer than %d records\n", series.id.c_str(), count);
        continue;
      }
      Subject s = program;
      s.records = count;
      s.root = scratch / (series.id + "-" + std::to_string(count));
      s.sheet = scratch / "scale" / (series.id + "-" + std::to_string(count) + ".tmp");
      fs::create_directories(s.sheet.parent_path());
      std::ofstream(s.sheet, std::ios::binary) << *cut;
      s.guiSheet.clear();
      pickGuiSheet(s, tmpl, {s.sheet});
      subjects.push_back(std::move(s));
    }
  }

  // The start-ups are timed in rounds, every subject once a round, each run
  // after a run of each yardstick just before it; the ratios are taken run
  // by run. The machine's speed drifts by more than the differences
  // measured, and a slow stretch of it weighs more on a program than on the
  // bare window: in rounds, every program meets the same stretches. A first
  // round warms the caches and is not counted.
  for (int round = -1; round < runs; ++round) {
    if (round >= 0) std::fprintf(stderr, "round %d of %d\n", round + 1, runs);
    for (Subject& s : subjects) {
      if (s.guiSheet.empty()) continue;
      layOut(tmpl, s.root, s.id, s.edition, s.guiSheet);
      if (round < 0) {
        runGui(bare, tmpl, textWindow.arg);
        runGui(bare, tmpl, bareWindow.arg);
        runGui((bin / s.id).string(), s.root);
        continue;
      }
      double textMs = runYardstick(textWindow);
      double bareMs = runYardstick(bareWindow);
      GuiRun g = runGui((bin / s.id).string(), s.root);
      s.paint.push_back(g.paintMs);
      if (g.cpuMs >= 0) s.cpu.push_back(g.cpuMs);
      if (g.paintMs >= 0 && textMs > 0) s.textRatios.push_back(g.paintMs / textMs);
      if (g.paintMs >= 0 && bareMs > 0) s.bareRatios.push_back(g.paintMs / bareMs);
      s.peakMb = std::max(s.peakMb, g.peakMb);
    }
  }

  // The reloads go in rounds too.
  std::vector<std::vector<double>> reload(subjects.size()), reloadCpu(subjects.size());
  for (int i = 0; i < reps; ++i) {
    for (size_t k = 0; k < subjects.size(); ++k) {
      Subject& s = subjects[k];
      layOut(tmpl, s.root, s.id, s.edition, s.sheet);
      ReloadResult r = reloadAndOk(*s.module, s.root, s.edition);
      if (r.ms >= 0) reload[k].push_back(r.ms);
      if (r.cpuMs >= 0) reloadCpu[k].push_back(r.cpuMs);
      s.messages = std::max(s.messages, r.messages);
      s.closed = s.closed && r.closed && r.written > 0;
    }
  }
  for (size_t k = 0; k < subjects.size(); ++k) {
    subjects[k].reloadMs = median(reload[k]);
    subjects[k].reloadCpuMs = median(reloadCpu[k]);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  const double textMs = median(textWindow.paint), bareMs = median(bareWindow.paint);

  std::printf("cores: %ld; start-to-paint: median of %d runs (a yardstick: of all %zu of its runs; ratio: "
              "median of the ratios of each run to the yardstick's run beside it); "
              "reload+OK: median of %d repetitions; peak: largest resident set of the runs\n\n",
              sysconf(_SC_NPROCESSORS_ONLN), runs, textWindow.paint.size(), reps);
  std::printf("| program | start-to-paint ms (median of %d) | ratio to text window | ratio to empty window "
              "| processor ms to paint | reload+OK ms (median of %d) | its processor ms | peak MB |\n",
              runs, reps);
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|\n");
  std::printf("| text window (yardstick) | %s | 1.00 | %s | %s | - | - | %s |\n", fmt("%.1f", textMs).c_str(),
              fmt("%.2f", textMs > 0 && bareMs > 0 ? textMs / bareMs : -1).c_str(),
              fmt("%.1f", median(textWindow.cpu)).c_str(), fmt("%.1f", textWindow.peak).c_str());
  std::printf("| empty window | %s | - | 1.00 | %s | - | - | %s |\n", fmt("%.1f", bareMs).c_str(),
              fmt("%.1f", median(bareWindow.cpu)).c_str(), fmt("%.1f", bareWindow.peak).c_str());
  std::vector<std::string> misses, notes;
  auto describe = [&](const fs::path& p) {
    return fs::relative(p, autotests).string() + " (" + std::to_string(fs::file_size(p)) + " bytes)";
  };
  auto checkTargets = [&](const Subject& s, const std::string& name, double maxReloadMs) {
    const double ratio = median(s.textRatios);
    if (ratio < 0 || ratio > kMaxPaintRatio)
      misses.push_back(name + ": start to first paint " + fmt("%.2f", ratio) + " x the text window");
    if (s.reloadMs < 0 || s.reloadMs >= maxReloadMs) misses.push_back(name + ": reload and OK " + fmt("%.2f", s.reloadMs) + " ms");
    if (s.peakMb > kMaxPeakMb) misses.push_back(name + ": peak memory " + fmt("%.1f", s.peakMb) + " MB");
    if (!s.closed) misses.push_back(name + ": OK did not write the sheet and close");
  };
  for (size_t i = 0; i < programCount; ++i) {
    const Subject& s = subjects[i];
    std::printf("| %s | %s | %s | %s | %s | %s | %s | %s |\n", s.id.c_str(), fmt("%.1f", s.paintMs()).c_str(),
                fmt("%.2f", median(s.textRatios)).c_str(), fmt("%.2f", median(s.bareRatios)).c_str(),
                fmt("%.1f", median(s.cpu)).c_str(), fmt("%.2f", s.reloadMs).c_str(),
                fmt("%.2f", s.reloadCpuMs).c_str(), fmt("%.1f", s.peakMb).c_str());
    notes.push_back(s.id + ": reload+OK " + describe(s.sheet) +
                    (s.messages ? ", " + std::to_string(s.messages) + " message box(es) answered" : std::string()) +
                    "; start-to-paint " + (s.guiSheet.empty() ? std::string("n/a") : describe(s.guiSheet)));
    checkTargets(s, s.id, kMaxReloadMs);
  }

  if (subjects.size() > programCount) {
    std::printf("\nscale: each program's largest fixture sheet cut to its first records (ratio to the smallest "
                "sheet: median of the ratios of each run to that sheet's run of the same round)\n\n");
    std::printf("| program | records | start-to-paint ms (median of %d) | ratio to text window "
                "| ratio to the smallest sheet | processor ms to paint | reload+OK ms (median of %d) "
                "| its processor ms | peak MB |\n",
                runs, reps);
    std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (size_t i = programCount; i < subjects.size(); ++i) {
      const Subject& s = subjects[i];
      const Subject* smallest = &s;
      for (size_t j = programCount; j < i; ++j)
        if (subjects[j].id == s.id) {
          smallest = &subjects[j];
          break;
        }
      std::vector<double> growth;
      for (size_t r = 0; r < s.paint.size() && r < smallest->paint.size(); ++r)
        if (s.paint[r] >= 0 && smallest->paint[r] > 0) growth.push_back(s.paint[r] / smallest->paint[r]);
      std::printf("| %s | %d | %s | %s | %s | %s | %s | %s | %s |\n", s.id.c_str(), s.records,
                  fmt("%.1f", s.paintMs()).c_str(), fmt("%.2f", median(s.textRatios)).c_str(),
                  fmt("%.2f", median(growth)).c_str(), fmt("%.1f", median(s.cpu)).c_str(),
                  fmt("%.2f", s.reloadMs).c_str(), fmt("%.2f", s.reloadCpuMs).c_str(),
                  fmt("%.1f", s.peakMb).c_str());
      const std::string name = s.id + " with " + std::to_string(s.records) + " records";
      const bool largest = smallest != &s && (i + 1 == subjects.size() || subjects[i + 1].id != s.id);
      checkTargets(s, name, largest ? kMaxScaleReloadMs : kMaxReloadMs);
      if (largest && (median(growth) < 0 || median(growth) > kMaxScaleGrowth))
        misses.push_back(name + ": start to first paint " + fmt("%.2f", median(growth)) + " x its " +
                         std::to_string(smallest->records) + "-record figure");
    }
  }

  std::printf("\nsheets:\n");
  for (const auto& n : notes) std::printf("  %s\n", n.c_str());
  std::printf("\ntargets: start to first paint <= %.1f x the text window, reload and OK < %.0f ms, peak <= %.0f MB; "
              "scale, the largest sheet of each program: start to first paint <= %.1f x the smallest sheet's, "
              "reload and OK < %.0f ms\n",
              kMaxPaintRatio, kMaxReloadMs, kMaxPeakMb, kMaxScaleGrowth, kMaxScaleReloadMs);
  if (misses.empty()) std::printf("every program meets the targets\n");
  for (const auto& m : misses) std::printf("missed: %s\n", m.c_str());
  return 0;
}
