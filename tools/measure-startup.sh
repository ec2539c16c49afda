#!/usr/bin/env bash
# Start-up and idle cost of Fivora against a minimal Qt Widgets window (tools/measure/baseline),
# both built here in Release with the same compiler and Qt, started alternately under one Xvfb.
# For each run: the time from process start to the first painted frame, taken from the X server's
# damage notifications by tools/measure/first-frame.c (no screenshots, no busy loop); the shared
# libraries loaded at that frame; for Fivora, the time from the first tap (which starts a game) to
# the board drawn, again from damage notifications, the tap sent through XTEST by the same helper;
# the peak resident memory after that tap and a tap on the board. Then Fivora's CPU and wakeups
# while it waits in a game with the clock running, and the same for the baseline drawing a clock
# of its own once a second (tools/measure/baseline --clock): what Qt itself needs for a tick.
# The baseline runs at the scale Fivora chose for the screen, so both fill as many device pixels.
# Usage: tools/measure-startup.sh [runs]
#   FIVORA_BUILD_DIR chooses the build (default build-release); FIVORA_IDLE_SECONDS the idle span
#   (default 20, 0 skips it).
set -euo pipefail
cd "$(dirname "$0")/.."

# Counts of the running program's threads: CPU nanoseconds, and voluntary switches (each one a
# sleep, so a wakeup after it), summed, then per thread name.
thread_counts() {
    local task
    for task in /proc/"$1"/task/*; do
        printf '%s %s %s\n' "$(tr ' ' '_' <"$task/comm")" "$(cut -d' ' -f1 "$task/schedstat")" \
            "$(awk '/^voluntary_ctxt_switches/ {print $2}' "$task/status")"
    done 2>/dev/null
}

# Waits (without spinning) for the helper's line, then prints it.
helper_line() {
    local file=$1 helper=$2
    until [ -s "$file" ]; do
        kill -0 "$helper" 2>/dev/null || return 1
        sleep 0.02
    done
    cat "$file"
}

# One start of a program under the helper: prints "frame_ms libs rss_kib tap_ms scale" (the
# window's width in device pixels over the handheld's 240), and for Fivora, when asked, its idle
# figures in $work/idle.
one_run() {
    local program=$1 out=$work/line tap=()
    # Fivora's first tap starts a game; the helper sends and times it. The baseline draws nothing
    # for a tap, so xdotool taps it below, untimed.
    [ "$program" != "$dir/fivora" ] || tap=(-t 200,200)
    : >"$out"
    "$dir/first-frame" "${tap[@]}" "$program" >"$out" &
    local helper=$!
    local line
    line=$(helper_line "$out" "$helper") || { echo "measure-startup: $program showed nothing" >&2; exit 1; }
    local frame libs tapped pid wid
    read -r frame libs tapped pid wid <<<"$(sed 's/[a-z_]*=//g' <<<"$line")"
    [ ${#tap[@]} -gt 0 ] || xdotool mousemove --window "$wid" 200 200 click 1 >/dev/null
    local width
    width=$(xdotool getwindowgeometry --shell "$wid" | sed -n 's/^WIDTH=//p')
    sleep 0.3
    # Then a board point, as a player would.
    xdotool mousemove --window "$wid" 100 100 click 1 >/dev/null
    sleep 0.5
    [ "$program" != "$dir/fivora" ] || [ "$measure_idle" = 0 ] || idle "$pid" "$work/idle"
    local rss
    rss=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$helper" 2>/dev/null || true
    echo "$frame $libs $rss $tapped $((width / 240))"
}

# CPU share and wakeups per second of a program left alone for $idle_seconds, into a file.
idle() {
    local before after
    before=$(thread_counts "$1")
    sleep "$idle_seconds"
    after=$(thread_counts "$1")
    awk -v seconds="$idle_seconds" '
        FNR == NR { cpu[$1] += $2; wake[$1] += $3; next }
        { cpu[$1] -= $2; wake[$1] -= $3 }
        END {
            for (t in cpu) { c -= cpu[t]; w -= wake[t] }
            printf "idle over %d s: CPU %.4f %% of a core, %.2f wakeups/s;", seconds, c / seconds / 1e7, w / seconds
            for (t in cpu) if (wake[t] != 0) printf " %s %.2f/s", t, -wake[t] / seconds
            printf "\n"
        }' <(echo "$before") <(echo "$after") >"$2"
}

# The baseline's clock, without X shared memory as Fivora has it, its first tick's font set-up
# left out; then its peak memory, a window that has drawn text.
baseline_idle() {
    QT_XCB_NO_MITSHM=1 QT_SCALE_FACTOR=$scale "$dir/qt-baseline/qt-baseline" --clock &
    local pid=$!
    sleep 2
    idle "$pid" "$work/baseline-idle"
    awk '/^VmHWM/ {printf "ticking baseline peak RSS %.1f MiB\n", $2 / 1024}' "/proc/$pid/status" \
        >>"$work/baseline-idle"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

if [ "${1:-}" = --inside ]; then
    dir=$2 runs=$3 work=$4 idle_seconds=$5
    for i in $(seq 1 "$runs"); do
        measure_idle=0
        [ "$i" -lt "$runs" ] || measure_idle=$idle_seconds
        read -r ff fl fr ft scale <<<"$(one_run "$dir/fivora")"
        read -r bf bl br _ <<<"$(QT_SCALE_FACTOR=$scale one_run "$dir/qt-baseline/qt-baseline")"
        printf 'run %d at scale %d: first frame %6.1f ms (baseline %6.1f), libraries %3d (%3d), peak RSS %5.1f MiB (%5.1f), first tap to board %5.1f ms\n' \
            "$i" "$scale" "$ff" "$bf" "$fl" "$bl" "$(bc -l <<<"$fr / 1024")" "$(bc -l <<<"$br / 1024")" "$ft"
    done
    if [ -s "$work/idle" ]; then
        baseline_idle
        echo "fivora $(cat "$work/idle")"
        echo "baseline ticking $(head -1 "$work/baseline-idle")"
        tail -1 "$work/baseline-idle"
    fi
    exit 0
fi

bash tools/deps.sh measure
runs=${1:-5}
dir=${FIVORA_BUILD_DIR:-build-release}
for tool in xvfb-run xdotool bc cc; do
    command -v "$tool" >/dev/null || { echo "measure-startup: $tool is missing" >&2; exit 1; }
done
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DFIVORA_BENCH=OFF >/dev/null
cmake --build "$dir" -j4 --target fivora >/dev/null
cmake -S tools/measure/baseline -B "$dir/qt-baseline" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$dir/qt-baseline" >/dev/null
cc -O2 -Wall -Wextra -o "$dir/first-frame" tools/measure/first-frame.c -lXtst -lXdamage -lX11
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A settings folder of our own: the first run creates the settings, the later runs read them.
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
xvfb-run -a -s '-screen 0 1280x1024x24' bash "$0" --inside "$dir" "$runs" "$work" \
    "${FIVORA_IDLE_SECONDS:-20}" | tee "$work/report"
# Medians over the runs of a figure of Fivora, of the baseline's, and of their ratio in one run.
awk '
    function median(a, n,   i, j, t) {
        for (i = 2; i <= n; ++i) for (j = i; j > 1 && a[j - 1] > a[j]; --j) { t = a[j]; a[j] = a[j - 1]; a[j - 1] = t }
        return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
    }
    /^run/ {
        gsub(/[(),]/, " ")
        ++n; ff[n] = $8; bf[n] = $11; fl[n] = $13; bl[n] = $14; fr[n] = $17; br[n] = $19; ft[n] = $24
        rf[n] = ff[n] / bf[n]; rl[n] = fl[n] / bl[n]; rr[n] = fr[n] / br[n]
    }
    END {
        if (!n) exit 1
        printf "median of %d: first frame %.1f ms (baseline %.1f, ratio %.2f), libraries %d (%d, %.2f), peak RSS %.1f MiB (%.1f, %.2f), first tap to board %.1f ms\n",
            n, median(ff, n), median(bf, n), median(rf, n), median(fl, n), median(bl, n), median(rl, n),
            median(fr, n), median(br, n), median(rr, n), median(ft, n)
    }' "$work/report"
