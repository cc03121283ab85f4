# make run   builds the module and opens it through the stand-in host
# make test  installs what is missing, builds with the sanitizers and runs
#            every test
BUILD_DIR ?= build/run
TEST_DIR ?= build/test
PAGE ?= examples/page
JOBS ?= $(shell nproc)

.PHONY: run test deps build-run build-test format clean

deps:
	@scripts/install-deps

build-run: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVN_BUILD_TESTS=OFF >/dev/null
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build-run
	$(BUILD_DIR)/bin/vnhost --page $(PAGE)

build-test: deps
	@cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVN_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_DIR) -j $(JOBS)

test: build-test
	cd $(TEST_DIR) && ctest --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i

clean:
	rm -rf build
