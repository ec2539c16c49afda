#!/usr/bin/env bash
# A short match under c-gomoku-cli: the Windows brain under Wine against the Linux one, both at
# Master, to show that the .exe plays whole games within its clock. Prints the score line and
# fails on any game lost by time, a crash or an illegal move.
# Usage: tools/match-win.sh [GAMES=4] [TC=0/1]
# Needs the .exe (tools/package-win.sh; FIVORA_WIN_BUILD_DIR, else build-win), a Linux build
# (FIVORA_BUILD_DIR, else build-tests) and the sparring folder (FIVORA_SPARRING, else
# ../shared/sparring beside the repository). The manager's logs stay in a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
games=${1:-4} tc=${2:-0/1}
root=$PWD
exe=$root/${FIVORA_WIN_BUILD_DIR:-build-win}/brain/pbrain-fivora.exe
linux=$root/${FIVORA_BUILD_DIR:-build-tests}/brain/pbrain-fivora
sparring=${FIVORA_SPARRING:-$root/../shared/sparring}
for f in "$exe" "$linux" "$sparring/c-gomoku-cli"; do
    [ -e "$f" ] || { echo "match-win: $f is missing" >&2; exit 1; }
done
logs=$(mktemp -d)
(cd "$logs" && "$sparring/c-gomoku-cli" -rule 0 -boardsize 15 -games "$games" -repeat \
    -concurrency 2 -each tc="$tc" -engine name=Windows "cmd=$root/tools/wine64.sh $exe" \
    -engine name=Linux "cmd=$linux" -openings file="$sparring/openings-15x15.txt" order=sequential \
    -pgn match.pgn >match.log 2>&1) || true
grep "^Score of" "$logs/match.log" | tail -1
echo "logs: $logs"
finished=$(grep -c "Finished game" "$logs/match.log" || true)
faults=$(grep -E "Finished game" "$logs/match.log" | grep -E "forfeit|crash|illegal" || true)
[ -z "$faults" ] || { echo "$faults"; exit 1; }
[ "$finished" -eq "$games" ] || { echo "match-win: $finished of $games games finished" >&2; exit 1; }
