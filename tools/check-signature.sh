#!/usr/bin/env bash
# Runs the search's signature from BUILD_DIR and compares its node total with the number on the
# newest "Bench: N" line in the commit messages. A change that alters what the search visits must
# say its new number in its message; anything else must leave the number as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: check-signature.sh BUILD_DIR}
program="$build/bench/fivora_signature"
[[ -x "$program" ]] || { echo "check-signature: $program is not built" >&2; exit 2; }
got=$("$program" | sed -n 's/^Bench: \([0-9]*\) .*$/\1/p')
[[ -n "$got" ]] || { echo "check-signature: $program printed no 'Bench:' line" >&2; exit 2; }
want=$(git log --format=%B | sed -n 's/^Bench: \([0-9][0-9]*\)[[:space:]]*$/\1/p' | head -n 1)
if [[ -z "$want" ]]; then
    echo "check-signature: no 'Bench: N' line in the history; the search gives $got" >&2
    exit 1
fi
if [[ "$got" != "$want" ]]; then
    echo "check-signature: the search visits $got nodes but the newest 'Bench:' line says $want." >&2
    echo "A commit that changes the search must carry 'Bench: $got' in its message." >&2
    exit 1
fi
echo "check-signature: $got nodes, as the history says"
