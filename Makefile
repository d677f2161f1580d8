# The two commands of a new machine: `make run P=<program id>` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# WERROR=ON treats compiler warnings as errors (CI sets it). Left unset, a
# build folder keeps the setting it was configured with (OFF at first), so
# `make run` or `make screenshots` after `make test WERROR=ON` rebuilds
# nothing.
CONFIGURE = -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DVEMTRA_WERROR=$(WERROR))

# CMake's own makes run below this one: without this each of them would say
# "Entering directory"/"Leaving directory" around its work.
MAKEFLAGS += --no-print-directory

.PHONY: deps build test test-sanitize run screenshots bench clean

deps:
	@bash scripts/install-deps.sh

# Everything, with CMake's progress (scripts/build-target.sh; the log is
# $(BUILD)/build.log, shown when the build fails).
build: deps
	@bash scripts/build-target.sh "$(BUILD)" all "$(JOBS)" $(CONFIGURE)

# Every test; what passed is not listed (scripts/run-tests.sh).
test: build
	@bash scripts/run-tests.sh "$(BUILD)" "$(JOBS)"

# Every test again, built into $(SANITIZE_BUILD) with AddressSanitizer and
# UndefinedBehaviorSanitizer; any finding fails the test that made it.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: deps
	@$(SANITIZE_ENV) bash scripts/build-target.sh "$(SANITIZE_BUILD)" all "$(JOBS)" $(CONFIGURE) -DVEMTRA_SANITIZE=ON
	@$(SANITIZE_ENV) bash scripts/run-tests.sh "$(SANITIZE_BUILD)" "$(JOBS)"

# Builds only the program's executable (scripts/make-run.sh), with CMake's
# progress; its build log is $(BUILD)/build.log, shown when the build fails.
# Without P, or with an id the suite does not have, it lists the ids.
run:
	@bash scripts/make-run.sh "$(BUILD)" "$(JOBS)" "$(P)" $(CONFIGURE)

# One picture per built program's main window (and each dialog its push
# buttons and menu open) under $(BUILD)/screenshots, on Qt's offscreen
# platform and a fresh demo drive map (the help copies go there too, not
# into the user's cache); one line per program. P=<id> limits
# it to one program, V=1 names each picture and message box.
screenshots: deps
	@bash scripts/build-target.sh "$(BUILD)" vemtra-screenshots "$(JOBS)" $(CONFIGURE)
	@rm -rf $(BUILD)/screenshot-drives
	@bash scripts/run-program.sh --prepare $(BUILD)/screenshot-drives
	@QT_QPA_PLATFORM=offscreen VEMTRA_DRIVES="$(abspath $(BUILD))/screenshot-drives" \
	  XDG_CACHE_HOME="$(abspath $(BUILD))/screenshot-drives/cache" \
	  $(BUILD)/bin/vemtra-screenshots $(if $(V),--verbose) $(BUILD)/screenshots $(P)

# Start to first paint, reload and OK of the largest quiet fixture sheet, and peak
# memory of every built program against two yardsticks (a window holding one
# Japanese label and one line edit; an empty window), on Qt's offscreen
# platform (a measurement, not a test; docs/BENCHMARKS.md). RUNS and REPS set
# the repetitions, P=<id ...> limits it to some programs.
RUNS ?= 11
REPS ?= 21
bench: build
	@rm -rf $(BUILD)/bench-drives
	@bash scripts/run-program.sh --prepare $(BUILD)/bench-drives
	@QT_QPA_PLATFORM=offscreen $(BUILD)/bin/vemtra-bench --drives "$(abspath $(BUILD))/bench-drives" \
	  --runs $(RUNS) --reps $(REPS) $(P)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
