#!/usr/bin/env bash
# Builds the optimised bench preset and runs the tween benchmark next to the tweeny library (header-only, installed
# here for the comparison only; ./test never needs it).
set -euo pipefail
cd "$(dirname "$0")/.."
# The bench preset configures every benchmark program and the host, so it needs their libraries too.
tools/ensure-packages cmake ninja-build g++ pkg-config libbenchmark-dev nlohmann-json3-dev libglm-dev libsqlite3-dev \
  libssl-dev libsdl2-dev libsdl2-ttf-dev zlib1g-dev fonts-dejavu-core libboost-dev libsigc++-3.0-dev libtweeny-dev
cmake --preset bench >/dev/null
cmake --build --preset bench --target bench_TweenBench
build/bench/bench/bench_TweenBench --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_report_aggregates_only=true "$@"
