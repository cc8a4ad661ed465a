# make run    build, write run/BREVOLT.MDB from the sample when absent, start the program in run/
# make test   build and run every test
# make bench  build and run every benchmark in build/bench/

BUILD := build
JOBS := $(shell nproc)

.PHONY: all deps build run test bench

all: build

deps:
	bash scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	mkdir -p run
	if [ ! -e run/BREVOLT.MDB ]; then $(BUILD)/pennantkeeper-sample run/BREVOLT.MDB; fi
	cd run && ../$(BUILD)/pennantkeeper

test: build
	QT_QPA_PLATFORM=offscreen ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS)

bench: build
	@status=0; \
	for program in $(BUILD)/bench/*; do \
	    if [ -f "$$program" ] && [ -x "$$program" ]; then \
	        "$$program" || status=1; \
	    fi; \
	done; \
	exit $$status
