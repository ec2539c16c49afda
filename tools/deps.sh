#!/usr/bin/env bash
# Installs the Debian packages Fivora needs to build, play and test, when they are missing.
# Usage: tools/deps.sh [game|test|measure|fuzz|win|ci]   (test: also the desktop-file and
# AppStream checkers and what `cpack -G DEB` needs to work out the package's dependencies; win: the
# Windows cross compiler and Wine to run the brain's .exe; ci: what the test run, the fuzz run and
# the Windows brain need, with clang for the second compiler and ThreadSanitizer)
set -euo pipefail
need=(cmake g++ make pkg-config qt6-base-dev libasound2-dev libgl-dev libgtest-dev libbenchmark-dev
      fonts-dejavu-core fonts-dejavu-extra)
case "${1:-game}" in
    test) need+=(xvfb xauth clang-format-14 desktop-file-utils appstream dpkg-dev file) ;;
    measure) need+=(xvfb xauth xdotool time procps gcc libx11-dev libxdamage-dev libxtst-dev) ;;
    fuzz) need+=(clang libclang-rt-14-dev) ;; # libFuzzer and the sanitizer runtimes
    win) need+=(g++-mingw-w64-x86-64-posix wine64) ;;
    ci) need+=(xvfb xauth clang-format-14 desktop-file-utils appstream dpkg-dev file clang clang-14
               libclang-rt-14-dev g++-mingw-w64-x86-64-posix wine64) ;;
esac
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
else
    echo "Fivora needs these packages; install them and run again:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi
