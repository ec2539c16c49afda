#!/usr/bin/env bash
# The ladder of levels, measured: each level from Hard up plays the one below it with
# ../shared/sparring/match.sh, then every game is rated together with BayesElo (rate.sh), Hard
# at 0. Every searching level holds a fixed number of positions a move, Master too (--nodes,
# about what it searches in a second on the machine the ladder was tuned on), and the turn
# limit is far above what that takes: a match means the same on a busy machine, so the games
# may run many at a time. Prints each pair's score line, then the ratings.
# Usage: tools/measure-ladder.sh [BUILD_DIR=build-release] [OUT=BUILD_DIR/ladder]
# Environment: GAMES a pair (104), CONCURRENCY (8), MASTER_NODES (1300000), TC (0/5),
# FIVORA_SPARRING (../shared/sparring beside the repository).
# OUT keeps each pair's folder (the manager's log, PGN and SGF) and the ratings.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-release}
out=${2:-$build/ladder}
games=${GAMES:-104} conc=${CONCURRENCY:-8} master_nodes=${MASTER_NODES:-1300000} tc=${TC:-0/5}
sparring=${FIVORA_SPARRING:-$root/../shared/sparring}
brain=$root/$build/brain/pbrain-fivora
for f in "$brain" "$sparring/match.sh" "$sparring/rate.sh"; do
    [ -e "$f" ] || { echo "measure-ladder: $f is missing" >&2; exit 1; }
done
# The levels in order of strength, as the brain's usage line names them, from Hard up.
levels=$("$brain" --help | sed -n 's/^Usage: .*--level \([a-z|]*\)\].*$/\1/p' | tr '|' ' ')
ladder=($(echo "$levels" | sed -n 's/.*\(hard .*\)$/\1/p'))
[ ${#ladder[@]} -ge 2 ] || { echo "measure-ladder: no levels above hard in --help" >&2; exit 1; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

command_of() { # the brain at a level; the top level (Master) at its fixed budget
    if [ "$1" = "${ladder[-1]}" ]; then
        echo "$brain --level $1 --nodes $master_nodes"
    else
        echo "$brain --level $1"
    fi
}
title() { echo "${1^}"; }

pgns=()
for ((i = 1; i < ${#ladder[@]}; ++i)); do
    low=${ladder[i - 1]} high=${ladder[i]}
    dir=$out/$high-$low
    mkdir -p "$dir"
    said=$(cd "$dir" && bash "$sparring/match.sh" "$(command_of "$high")" "$(command_of "$low")" \
        "$games" "$tc" "$conc")
    # Games that ended other than by a five or a full board (time, a crash), then the score.
    echo "$said" | sed '$d'
    echo "$(title "$high") - $(title "$low"): $(echo "$said" | tail -n 1)"
    # The manager calls the two sides Ours and Other; the ratings want the levels' names.
    sed "s/^\[\(Black\|White\) \"Ours\"\]/[\1 \"$(title "$high")\"]/; \
         s/^\[\(Black\|White\) \"Other\"\]/[\1 \"$(title "$low")\"]/" "$dir/match.pgn" \
        >"$dir/levels.pgn"
    pgns+=("$dir/levels.pgn")
done
bash "$sparring/rate.sh" "${pgns[@]}" --anchor "$(title "${ladder[0]}")" | tee "$out/ratings.txt"
