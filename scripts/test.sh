#!/usr/bin/env bash
# Checks the module's layers, builds and runs every test; with --sanitize also an AddressSanitizer/UBSan
# build and a ThreadSanitizer build; with --fuzz SECONDS (alone: only that; with --sanitize: beside their
# suites) builds the libFuzzer targets with clang in build/fuzz and runs each for that long. Non-zero on any failure
# or finding. Prints each stage's wall time and each suite's ten slowest tests; the stages' whole output is
# in build/logs/.
#
# JEXA_JOBS caps the build and test jobs together (default: all cores). After the plain build, its checks and
# suite, the two sanitizer builds and then their suites, and the fuzzing run side by side, each with a share.
# JEXA_SHUFFLE: 1 (default) runs each program's tests other than the simulator runs as one process, twice
# in random orders, in place of its per-fixture entries: every test starts from the module's whole default
# state, and one that leaves state behind for another fails. 0 keeps the per-fixture entries. Only the plain
# suite does: the sanitizer suites would take twice as long for no finding of their own.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
fuzz_seconds=""
fuzz_only=1
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) sanitize=1; fuzz_only=0 ;;
    --fuzz) fuzz_seconds=${2:-}; shift
            [[ "$fuzz_seconds" =~ ^[0-9]+$ ]] || { echo "test.sh: --fuzz needs SECONDS" >&2; exit 2; } ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
[ -z "$fuzz_seconds" ] && fuzz_only=0

bash scripts/bootstrap.sh
jobs=${JEXA_JOBS:-$(nproc)}
half=$(( jobs > 1 ? jobs / 2 : 1 ))
rest=$(( jobs - half > 0 ? jobs - half : 1 ))

case "${JEXA_SHUFFLE:-1}" in
  0|off|OFF) shuffle="" ;;
  *) shuffle=all ;;
esac

logs=$PWD/build/logs
mkdir -p "$logs"
times=$logs/stage_times.txt
: > "$times"
t_all=$(date +%s)

# stage NAME COMMAND...: runs COMMAND with its output in build/logs/NAME.log and records its wall time;
# on failure shows the log's end.
stage() {
  local name=$1; shift
  local start rc=0
  start=$(date +%s)
  echo "test.sh: $name ..."
  "$@" > "$logs/$name.log" 2>&1 || rc=$?
  local took=$(( $(date +%s) - start ))
  printf '%-14s %5d s%s\n' "$name" "$took" "$([ $rc -eq 0 ] || echo "  FAILED ($rc)")" | tee -a "$times"
  if [ $rc -ne 0 ]; then
    echo "---- $name: end of $logs/$name.log, without the passed tests"
    grep -vE '^ *(Start +[0-9]+: |[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$)' "$logs/$name.log" | tail -n 300
  fi
  return $rc
}

build() {
  local dir=$1 n=$2; shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" && ninja -C "$dir" -j "$n"
}

# suite DIR JOBS [CTEST ARGS...]: the tests, then the ten slowest; a run must leave data/ as checked out
# (the made data's paths are ignored).
suite() {
  local dir=$1 n=$2; shift 2
  local rc=0
  ctest --test-dir "$dir" -j "$n" --output-on-failure "$@" || rc=$?
  local dirty
  dirty=$(git status --porcelain data/)
  if [ -n "$dirty" ]; then
    echo "test.sh: the run wrote into data/:"
    echo "$dirty"
    rc=1
  fi
  return $rc
}

# The ten slowest entries of a suite's log.
slowest() {
  echo "ten slowest of $1:"
  sed -nE 's/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: ([^ ]+) [ .*]*[A-Za-z* ]+ +([0-9.]+) sec$/\2 \1/p' "$logs/$1.log" |
    sort -rn | awk 'NR <= 10 { printf "  %8.2f s  %s\n", $1, $2 }'
}

# A stage left running when the script stops (a failure, an interrupt) is stopped with it.
stop_lanes() {
  local p
  for p in $(jobs -pr); do
    pkill -TERM -P "$p" 2>/dev/null || true
    kill "$p" 2>/dev/null || true
  done
}
trap stop_lanes EXIT

failed=0
plain_args=(-DJEXA_WERROR=ON -DJEXA_SHUFFLE="$shuffle")
# The sanitizers' reports need only line tables: full debugging information makes their builds a sixth slower
# and three times the size.
lines_only=(-DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1)
asan_args=(-DJEXA_WERROR=ON -DJEXA_SANITIZE=ON -DJEXA_BENCH=OFF -DJEXA_SHUFFLE= "${lines_only[@]}")
tsan_args=(-DJEXA_WERROR=ON -DJEXA_TSAN=ON -DJEXA_BENCH=OFF -DJEXA_SHUFFLE= "${lines_only[@]}")
# A test that ends without the module's shutdown leaves its threads unjoined on purpose; races and
# use-after-free are what this build looks for. The suppressions name only what a library does within itself.
export TSAN_OPTIONS="report_thread_leaks=0 halt_on_error=1 suppressions=$PWD/tests/tsan.supp"

# plain_lane JOBS: the checks of the plain build and its suite; non-zero when any failed.
plain_lane() {
  local rc=0
  # Every record the built module defines must be kept for its reset.
  stage load-values python3 scripts/check_load_values.py build/test || rc=1
  # Every record the module reads has a writer in the module or the host.
  stage writers /usr/bin/python3 scripts/check_writers.py --build build/test --jobs "$1" || rc=1
  stage suite-test suite build/test "$1" || rc=1
  slowest suite-test
  return $rc
}

if [ "$fuzz_only" -eq 0 ]; then
  stage layers python3 scripts/check_layers.py || failed=1
  stage build-test build build/test "$jobs" "${plain_args[@]}" || exit 1
  if [ "$sanitize" -eq 0 ]; then
    plain_lane "$jobs" || failed=1
  else
    # Three lanes side by side from here, so that no core waits for the slowest: the plain checks and suite;
    # the two sanitizer builds, then their suites; the fuzzing's clang build, then its runs. The builds' shares
    # add up to more than the cores, since the plain suite's long runs and each build's links leave cores idle.
    fuzz_jobs=0
    if [ -n "$fuzz_seconds" ]; then
      fuzz_jobs=$(( jobs / 3 > 1 ? jobs / 3 : 1 ))
      { stage build-fuzz env JEXA_JOBS="$fuzz_jobs" bash scripts/fuzz.sh --build-only &&
        stage fuzz env JEXA_JOBS="$fuzz_jobs" bash scripts/fuzz.sh "$fuzz_seconds"; } & fuzzing=$!
    fi
    plain_lane "$rest" & plain=$!
    stage build-asan build build/asan "$half" "${asan_args[@]}" & asan_build=$!
    stage build-tsan build build/tsan "$half" "${tsan_args[@]}" & tsan_build=$!
    built=0
    wait $asan_build || built=1
    wait $tsan_build || built=1
    [ $built -eq 0 ] || exit 1
    # The fuzzing keeps its share while it runs; the sanitizer suites split the rest evenly, the ThreadSanitizer
    # suite's tests being fewer but each slower.
    share=$(( jobs - fuzz_jobs > 1 ? jobs - fuzz_jobs : 1 ))
    asan_jobs=$(( share > 1 ? share / 2 : 1 ))
    tsan_jobs=$(( share - asan_jobs > 1 ? share - asan_jobs : 1 ))
    stage suite-asan suite build/asan "$asan_jobs" & asan=$!
    # ThreadSanitizer runs only the tests that start threads (the render, loading and map threads, the
    # loaders, the manual clock, jexa-sim runs), less the long flights of the module's own thread: the others
    # are single-threaded, where it finds nothing.
    stage suite-tsan suite build/tsan "$tsan_jobs" -L threads -LE flights & tsan=$!
    wait $plain || failed=1
    wait $asan || failed=1
    wait $tsan || failed=1
    slowest suite-asan
    slowest suite-tsan
    if [ -n "$fuzz_seconds" ]; then
      wait $fuzzing || failed=1
      cat "$logs/fuzz.log" 2>/dev/null || true
      fuzz_seconds=""
    fi
  fi
fi
if [ -n "$fuzz_seconds" ]; then
  stage fuzz env JEXA_JOBS="$jobs" bash scripts/fuzz.sh "$fuzz_seconds" || failed=1
  cat "$logs/fuzz.log" 2>/dev/null || true
fi
printf '%-14s %5d s\n' total $(( $(date +%s) - t_all )) | tee -a "$times"
echo "test.sh: stage times"
cat "$times"
exit $failed
