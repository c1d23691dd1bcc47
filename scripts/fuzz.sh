#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang under ASan and UBSan (folder build-fuzz) and runs
# every target at once for SECONDS, starting from its seed inputs in fuzz/corpus/<name>/ and
# with the words of fuzz/<name>.dict when there is one.
# Inputs that found new paths collect in build-fuzz/corpus/<name>/; a finding (a crash, a
# sanitizer report, a failed check, a hang) fails the run and is kept in build-fuzz/findings/.
# Usage: scripts/fuzz.sh SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?"usage: scripts/fuzz.sh SECONDS"}
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz: SECONDS must be a whole number, not $seconds" >&2; exit 2; }
scripts/deps.sh fuzz
scripts/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DKP_FUZZ=ON
# Saves flush to the disk on every write; in memory that costs nothing and the targets run faster.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p build-fuzz/corpus build-fuzz/findings build-fuzz/logs
names=()
for source in fuzz/*.cpp; do
  name=$(basename "$source" .cpp)
  names+=("$name")
  mkdir -p "build-fuzz/corpus/$name"
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
  "build-fuzz/fuzz/fuzz_$name" "build-fuzz/corpus/$name" "fuzz/corpus/$name" "${dict[@]}" -max_total_time="$seconds" \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="build-fuzz/findings/$name-" \
    >"build-fuzz/logs/$name.log" 2>&1 &
done
echo "fuzz: running ${#names[@]} targets for $seconds s each" >&2
wait || true  # each target's outcome is read from its log
failed=0
for name in "${names[@]}"; do
  log="build-fuzz/logs/$name.log"
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")
  finding=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$log" | tail -1)
  if [ -n "$runs" ] && [ -z "$finding" ]; then
    echo "fuzz: $name: $runs runs, no finding"
  else
    failed=$((failed + 1))
    echo "fuzz: $name: FINDING, the input is ${finding:-not written (see $log)}"
    grep -E "^SUMMARY|fuzz check failed|ERROR: libFuzzer" "$log" | head -3 | sed 's/^/  /'
  fi
done
echo "fuzz: $(( ${#names[@]} - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
