#!/usr/bin/env bash
# Runs a Windows program under Debian's 64-bit Wine, quietly: wine64 is not on the PATH there.
# Usage: tools/wine64.sh PROGRAM.exe [ARGUMENTS...]
set -euo pipefail
export WINEDEBUG=${WINEDEBUG:--all}
exec "$(command -v wine64 || echo /usr/lib/wine/wine64)" "$@"
