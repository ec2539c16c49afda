#!/usr/bin/env bash
# Builds every fuzz target as a libFuzzer program (clang, ASan, UBSan) and fuzzes each for the
# given number of seconds (60 unless told), from its committed seeds. Exits non-zero on the first
# finding; the input that caused it is kept in the build folder's fuzz-findings/.
# Usage: tests/fuzz/run.sh [seconds [libFuzzer flags...]]   (e.g. 600 -fork=4)
set -euo pipefail
cd "$(dirname "$0")/../.."
bash tools/deps.sh fuzz
seconds=${1:-60}
shift $(($# > 0 ? 1 : 0))
dir=${FIVORA_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DFIVORA_FUZZ=ON -DFIVORA_BENCH=OFF >/dev/null
cmake --build "$dir" -j4 --target fivora_fuzzers
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/fuzz-findings"
for seeds in tests/fuzz/corpus/*/; do
    name=$(basename "$seeds")
    corpus="$dir/fuzz-corpus/$name" # grows here; the committed seeds stay as they are
    mkdir -p "$corpus"
    echo "== fuzzing $name for $seconds s"
    "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$dir/fuzz-findings/$name-" "$@" "$corpus" "$seeds"
done
