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

clean:
	rm -rf $(BUILD)
