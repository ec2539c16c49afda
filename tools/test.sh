#!/usr/bin/env bash
# Sets up what is missing, builds everything and runs the whole test suite (headless).
# FIVORA_BUILD_DIR and FIVORA_CMAKE_ARGS choose another build (the sanitizer run uses them).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh test
dir=${FIVORA_BUILD_DIR:-build-tests}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${FIVORA_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "$dir" --output-on-failure -j"$(nproc)"
