#!/usr/bin/env bash
# Builds pbrain-fivora for 64-bit Windows with Debian's mingw-w64 cross compiler and packs it as a
# tournament takes it: build-win/pbrain-fivora-<version>-win64.zip, the .exe and a short text,
# checked against 8 MB. FIVORA_WIN_BUILD_DIR chooses another build folder, FIVORA_CMAKE_ARGS adds
# to its configuration, FIVORA_JOBS caps the parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh win
dir=${FIVORA_WIN_BUILD_DIR:-build-win}
cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/MingwW64.cmake -DFIVORA_ENGINE_ONLY=ON \
    -DCMAKE_BUILD_TYPE=Release ${FIVORA_CMAKE_ARGS:-} >/dev/null
cmake --build "$dir" -j"${FIVORA_JOBS:-$(nproc)}" --target win_package
