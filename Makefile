# SPDX-FileCopyrightText: 2026 The tableau-periodique authors
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The whole cycle in a few words: `make run`, `make test`, `make bench`, `make package`.
# Each target first installs the missing system packages (scripts/packages.txt).

.PHONY: deps build run test test-asan monkey bench package screenshot lint clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset default
	cmake --build --preset default

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ]; then \
	  echo "No display found: start the program under a virtual one with 'xvfb-run -a make run'."; \
	  exit 1; \
	fi
	./build/default/tableau-periodique

test: build
	ctest --preset default

# Every test again, built with AddressSanitizer and UndefinedBehaviorSanitizer, leaks included.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

# Random input over every window of the program. MONKEY_EVENTS (20000) and MONKEY_SEED (a new
# one each run, printed first) from the command line or the environment; MONKEY_PRESET=asan
# runs it in the sanitizer build. (`make test` runs it too, always with the same seed.)
MONKEY_PRESET ?= default
MONKEY_SEED ?= $(shell od -An -N4 -tu4 /dev/urandom | tr -d ' ')
monkey: deps
	cmake --preset $(MONKEY_PRESET)
	cmake --build --preset $(MONKEY_PRESET) --target monkey
	MONKEY_SEED=$(MONKEY_SEED) ctest --preset $(MONKEY_PRESET) --tests-regex '^monkey$$' --verbose

bench: deps
	cmake --preset release
	cmake --build --preset release
	@scripts/run-benchmarks.sh build/release

# The Debian package, from a Release build: build/package/tableau-periodique_<version>_<arch>.deb.
package: deps
	cmake --preset package
	cmake --build --preset package --target package

# The picture of the main window that the README and the AppStream metadata show, taken of the
# real program under a virtual display.
screenshot: build
	scripts/screenshot.sh build/default/tableau-periodique docs/screenshot.png

# Style checks, failing on any finding: clang-format (check only), clang-tidy over src/ through
# the build's compile_commands.json, reuse lint (scripts/lint.sh).
lint: build
	scripts/lint.sh build/default

clean:
	rm -rf build
