#!/usr/bin/env bash
# Configures and builds into FOLDER, showing a line per stage and one per tenth of the build
# instead of the compiler's hundreds; the whole log is kept in FOLDER/last-build.log and shown
# when the build fails.
# Usage: scripts/build.sh FOLDER [--target NAME] [cmake configure options ...]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1
shift
targets=()
if [ "${1:-}" = "--target" ]; then
  targets=(--target "$2")
  shift 2
fi
mkdir -p "$build"
echo "build: configuring $build" >&2
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >"$build/last-configure.log" 2>&1 ||
  { cat "$build/last-configure.log" >&2; exit 1; }
echo "build: compiling in $build (a fresh clone takes a few minutes)" >&2
set +e
# A compiler job of this project takes up to about 1.5 GB: on a machine short of memory, fewer
# jobs finish where more would be killed.
jobs=$(nproc)
available_kb=$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null || true)
if [ -n "$available_kb" ]; then
  fit=$((available_kb / 1500000))
  [ "$fit" -lt 1 ] && fit=1
  [ "$fit" -lt "$jobs" ] && jobs=$fit
fi
cmake --build "$build" "${targets[@]}" -j"$jobs" 2>&1 | tee "$build/last-build.log" |
  awk 'match($0, /^\[ *[0-9]+%\]/) {
         pct = substr($0, RSTART + 1, RLENGTH - 3) + 0
         if (int(pct / 10) > shown) { shown = int(pct / 10); printf "build: %d%%\n", pct > "/dev/stderr"; fflush("/dev/stderr") }
       }'
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  grep -E "error|Error" -A3 "$build/last-build.log" >&2 || cat "$build/last-build.log" >&2
  echo "build: failed; the whole log is $build/last-build.log" >&2
  exit "$status"
fi
echo "build: done" >&2
