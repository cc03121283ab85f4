# make run   builds the module and opens it through the stand-in host
# make test  installs what is missing, builds with the sanitizers and runs
#            every test
# make bench builds the benchmarks (Release) and runs them
BUILD_DIR ?= build/run
TEST_DIR ?= build/test
BENCH_DIR ?= build/bench
PAGE ?= examples/page
JOBS ?= $(shell nproc)

.PHONY: run test bench deps build-run build-test build-bench format clean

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

build-bench: deps
	@cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVN_BUILD_TESTS=OFF -DVN_BUILD_BENCHMARKS=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target vn_bench view3d_bench settings_file_bench simulator_input_bench model_check_bench region_editing_bench move_scale_bench undo_ring_bench pointer_drag_bench node_layer_grid_bench

bench: build-bench
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bin/vn_bench --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/settings_file_bench
	$(BENCH_DIR)/bin/simulator_input_bench
	$(BENCH_DIR)/bin/model_check_bench --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/region_editing_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/move_scale_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/undo_ring_bench --benchmark_report_aggregates_only=true
	QT_QPA_PLATFORM=offscreen $(BENCH_DIR)/bin/pointer_drag_bench --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/node_layer_grid_bench --benchmark_report_aggregates_only=true
	$(BENCH_DIR)/bin/view3d_bench

format:
	@git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format -i

clean:
	rm -rf build
