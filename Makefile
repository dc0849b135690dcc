# Aloft: one-command entry points. On a fresh Debian 12 machine `make play` or `make test` installs
# what is missing, configures, builds and runs. Build configurations live in CMakePresets.json.
#
#   make play ARGS="--mute"    build and run the game in a window
#   make test                  unit and scenario tests (default preset)
#   make test-asan             the same under AddressSanitizer + UBSan
#   make bench                 release build, run every benchmark (BENCH_ARGS go to each)
#   make fuzz                  build the libFuzzer targets (clang)
#   make soak                  1,000+ headless fights checked for crashes, NaNs and stalls
#   make balance               win rates of every hero pairing (build/balance: CSV, table, PNG)
#   make web                   the browser build in build/web (Emscripten; libraries cached)
#   make serve-web             serve build/web on the local network (PORT=8080)
#   make test-web              the browser build played in headless Chromium as a phone
#   make format | format-check | tidy | clean

SHELL := /bin/bash
.SHELLFLAGS := -eu -o pipefail -c
.DEFAULT_GOAL := help

JOBS ?= $(shell nproc 2>/dev/null || echo 4)
ARGS ?=
BENCH_ARGS ?=
DEPS := bash scripts/install-deps.sh
SOURCE_DIRS := $(wildcard src tests bench fuzz)
CXX_FILES = find $(SOURCE_DIRS) -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \)

# Configure and build one preset: $(call build_preset,NAME)
define build_preset
cmake --preset $(1)
cmake --build --preset $(1) -j$(JOBS)
endef

.PHONY: help play test test-asan bench fuzz soak balance web serve-web test-web format format-check tidy clean

help:
	@sed -n 's/^#   //p' $(firstword $(MAKEFILE_LIST))

play:
	$(DEPS) play
	$(call build_preset,default)
	@if [ -x build/default/aloft ]; then \
	  exec ./build/default/aloft $(ARGS); \
	else \
	  echo "The desktop game is not built; running a headless fight with the player bot (aloft-sim play)."; \
	  exec ./build/default/aloft-sim play $(ARGS); \
	fi

test:
	$(DEPS) test
	$(call build_preset,default)
	ctest --preset default -j$(JOBS)

test-asan:
	$(DEPS) test
	$(call build_preset,asan)
	ctest --preset asan -j$(JOBS)

bench:
	$(DEPS) test
	$(call build_preset,release)
	@found=0; \
	for bench in build/release/bench/*_bench; do \
	  [ -f "$$bench" ] && [ -x "$$bench" ] || continue; \
	  found=1; \
	  echo "== $$bench"; \
	  "$$bench" $(BENCH_ARGS); \
	done; \
	[ "$$found" = 1 ] || echo "No benchmarks are built yet (bench/*_bench.cpp)."

fuzz:
	$(DEPS) test
	$(call build_preset,fuzz)

soak:
	$(DEPS) test
	bash scripts/soak.sh $(ARGS)

balance:
	$(DEPS) test
	$(call build_preset,release)
	./build/release/aloft-sim balance --out build/balance $(ARGS)

web:
	bash scripts/build-web.sh

PORT ?= 8080
serve-web:
	@[ -f build/web/index.html ] || $(MAKE) web
	python3 scripts/serve-web.py --port $(PORT)

test-web: web
	$(DEPS) web
	cd tests/web && npm ci --no-audit --no-fund --loglevel=error
	node tests/web/page_test.mjs

format:
	$(DEPS) dev
	$(CXX_FILES) -print0 | xargs -0 -r clang-format -i

format-check:
	$(DEPS) dev
	$(CXX_FILES) -print0 | xargs -0 -r clang-format --dry-run -Werror

# Lints the engine and game sources against the default build's compile database.
tidy:
	$(DEPS) dev
	cmake --preset default
	find src -type f -name '*.cpp' -print0 | \
	  xargs -0 -r -n 8 -P $(JOBS) clang-tidy -p build/default --quiet

clean:
	rm -rf build
