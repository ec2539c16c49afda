#!/usr/bin/env bash
# Builds Fivora (Release) and starts it several times under Xvfb; for each run it reports the time
# from process start to the first painted frame, and the peak resident memory of the run (start,
# first frame, a tap that starts a game, a tap on the board). Measured from outside: the program
# has no hook for it. The first frame is the first screenshot of the window that shows a picture
# rather than an empty window; a screenshot takes about 25 ms, so the time reported is an upper
# bound, the end of the screenshot that first saw the picture.
# Usage: tools/measure-startup.sh [runs]   (FIVORA_BUILD_DIR chooses the build, default build-release)
set -euo pipefail
cd "$(dirname "$0")/.."
[ "${1:-}" = --inside ] || bash tools/deps.sh measure

if [ "${1:-}" = --inside ]; then
    shift
    dir=$1 runs=$2 work=$3
    now() { date +%s%N; }
    # Bytes of the window's picture that are neither 0 nor 255: an empty window has none.
    painted_bytes() { import -window "$1" -depth 8 rgb:- 2>/dev/null | tr -d '\000\377' | wc -c; }
    for i in $(seq 1 "$runs"); do
        start=$(now)
        /usr/bin/time -v -o "$work/time.$i" "$dir/fivora" 2>/dev/null &
        timer=$!
        app="" wid=""
        while [ -z "$wid" ]; do
            [ -n "$app" ] || app=$(pgrep -P "$timer" || true)
            [ -n "$app" ] && wid=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -1 || true)
        done
        shown=$(now)
        until [ "$(painted_bytes "$wid")" -gt 10000 ]; do :; done
        painted=$(now)
        # Start a game, then tap a board point, as a player would.
        xdotool mousemove --window "$wid" 200 200 click 1
        sleep 0.3
        xdotool mousemove --window "$wid" 100 100 click 1
        sleep 0.5
        kill "$app"
        wait "$timer" 2>/dev/null || true
        rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$work/time.$i")
        printf 'run %d: window visible %4d ms, first frame %4d ms, peak RSS %6.1f MB\n' "$i" \
            $(((shown - start) / 1000000)) $(((painted - start) / 1000000)) "$(echo "$rss / 1024" | bc -l)"
    done
    exit 0
fi

runs=${1:-5}
dir=${FIVORA_BUILD_DIR:-build-release}
for tool in xvfb-run xdotool import /usr/bin/time bc; do
    command -v "$tool" >/dev/null || { echo "measure-startup: $tool is missing" >&2; exit 1; }
done
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DFIVORA_BENCH=OFF >/dev/null
cmake --build "$dir" -j"$(nproc)" --target fivora >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of our own: the first run creates the settings, the later runs read them.
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inside "$dir" "$runs" "$work" |
    tee "$work/report"
# Median and worst of a column of the report.
summary() {
    sed -n "s/.*$1 *\([0-9.]*\).*/\1/p" "$work/report" | sort -n |
        awk '{v[NR] = $1} END {printf "%s (worst %s)", v[int((NR + 1) / 2)], v[NR]}'
}
echo "median first frame $(summary 'first frame') ms, median peak RSS $(summary 'peak RSS') MB"
