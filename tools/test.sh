#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite (headless).
# FIVORA_BUILD_DIR and FIVORA_CMAKE_ARGS choose another build (CI's other builds use them),
# FIVORA_CTEST_ARGS narrows the run (e.g. "-R ^Sound"), FIVORA_JOBS caps the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh test
dir=${FIVORA_BUILD_DIR:-build-tests}
jobs=${FIVORA_JOBS:-$(nproc)}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${FIVORA_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j"$jobs"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$jobs" ${FIVORA_CTEST_ARGS:-}
