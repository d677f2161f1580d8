# The two commands of a new machine: `make run P=<program id>` and `make test`.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc)
# WERROR=ON treats compiler warnings as errors (CI sets it). Left unset, a
# build folder keeps the setting it was configured with (OFF at first), so
# `make run` or `make screenshots` after `make test WERROR=ON` rebuilds
# nothing.
CONFIGURE = -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(WERROR),-DVEMTRA_WERROR=$(WERROR))

.PHONY: deps build test test-sanitize run screenshots bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) $(CONFIGURE) >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every test again, built into $(SANITIZE_BUILD) with AddressSanitizer and
# UndefinedBehaviorSanitizer; any finding fails the test that made it.
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) $(CONFIGURE) -DVEMTRA_SANITIZE=ON >/dev/null
	@$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Says its usage before anything is built; the build's output goes to
# $(BUILD)/build.log, shown only when the build fails.
run:
	@test -n "$(P)" || { echo "usage: make run P=<program id>   (e.g. make run P=Wsolc)"; exit 2; }
	@id=$$(bash scripts/run-program.sh --id "$(P)") || exit 2; \
	  $(MAKE) --no-print-directory deps || exit 1; \
	  mkdir -p $(BUILD); \
	  echo "Building into $(BUILD)/ (log: $(BUILD)/build.log) ..."; \
	  if ! $(MAKE) --no-print-directory build >$(BUILD)/build.log 2>&1; then \
	    cat $(BUILD)/build.log; echo "The build failed; its log is $(BUILD)/build.log."; exit 1; \
	  fi; \
	  bash scripts/run-program.sh "$(BUILD)" "$$id"

# One picture per built program's main window (and each dialog its push
# buttons and menu open) under $(BUILD)/screenshots, on Qt's offscreen
# platform and a fresh demo drive map. P=<id> limits it to one program.
screenshots: build
	@rm -rf $(BUILD)/screenshot-drives
	@bash scripts/run-program.sh --prepare $(BUILD)/screenshot-drives
	@QT_QPA_PLATFORM=offscreen VEMTRA_DRIVES="$(abspath $(BUILD))/screenshot-drives" \
	  $(BUILD)/bin/vemtra-screenshots $(BUILD)/screenshots $(P)

# Start to first paint, reload and OK of the largest fixture sheet, and peak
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
