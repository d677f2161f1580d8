# The two commands of a new machine: `make run P=<program id>` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build test run screenshots bench clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	@test -n "$(P)" || { echo "usage: make run P=<program id>"; exit 2; }
	@bash scripts/run-program.sh "$(BUILD)" "$(P)"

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
	rm -rf $(BUILD)
