#!/usr/bin/env bash
# Checks the module's layers, builds and runs every test; with --sanitize also an AddressSanitizer/UBSan
# build and a ThreadSanitizer build; with --fuzz SECONDS (alone: only that; with --sanitize: beside their
# suites) builds the libFuzzer targets with clang in build/fuzz and runs each for that long. Non-zero on any failure
# or finding. Prints each stage's wall time and each suite's ten slowest tests; the stages' whole output is
# in build/logs/.
#
# JEXA_JOBS caps the build and test jobs together (default: all cores). The sanitizer builds compile while
# the plain suite runs; their suites and the fuzzing then run side by side, each with a share of JEXA_JOBS.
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
asan_args=(-DJEXA_WERROR=ON -DJEXA_SANITIZE=ON -DJEXA_BENCH=OFF -DJEXA_SHUFFLE=)
tsan_args=(-DJEXA_WERROR=ON -DJEXA_TSAN=ON -DJEXA_BENCH=OFF -DJEXA_SHUFFLE=)
# A test that ends without the module's shutdown leaves its threads unjoined on purpose; races and
# use-after-free are what this build looks for.
export TSAN_OPTIONS="report_thread_leaks=0 halt_on_error=1"

if [ "$fuzz_only" -eq 0 ]; then
  stage layers python3 scripts/check_layers.py || failed=1
  stage build-test build build/test "$jobs" "${plain_args[@]}" || exit 1
  # Every record the built module defines must be kept for its reset.
  stage load-values python3 scripts/check_load_values.py build/test || failed=1
  # Every record the module reads has a writer in the module or the host.
  stage writers /usr/bin/python3 scripts/check_writers.py --build build/test --jobs "$jobs" || failed=1
  if [ "$sanitize" -eq 0 ]; then
    stage suite-test suite build/test "$jobs" || failed=1
    slowest suite-test
  else
    # The plain suite's long runs leave cores free: the sanitizer builds take them meanwhile.
    stage suite-test suite build/test "$rest" & plain=$!
    { stage build-asan build build/asan "$half" "${asan_args[@]}" &&
      stage build-tsan build build/tsan "$half" "${tsan_args[@]}"; } & builds=$!
    wait $plain || failed=1
    slowest suite-test
    wait $builds || exit 1
    # Side by side, the sanitizer suites and the fuzzing (its clang build, then the runs) share the jobs.
    share=$jobs
    if [ -n "$fuzz_seconds" ]; then
      fuzz_jobs=$(( jobs / 3 > 1 ? jobs / 3 : 1 ))
      share=$(( jobs - fuzz_jobs > 1 ? jobs - fuzz_jobs : 1 ))
      { stage build-fuzz env JEXA_JOBS="$fuzz_jobs" bash scripts/fuzz.sh --build-only &&
        stage fuzz env JEXA_JOBS="$fuzz_jobs" bash scripts/fuzz.sh "$fuzz_seconds"; } & fuzzing=$!
    fi
    # ThreadSanitizer slows the runs about twice as much as AddressSanitizer: its suite takes the larger share.
    asan_jobs=$(( share > 2 ? share / 3 : 1 ))
    tsan_jobs=$(( share - asan_jobs > 1 ? share - asan_jobs : 1 ))
    stage suite-asan suite build/asan "$asan_jobs" & asan=$!
    # ThreadSanitizer runs only the tests that start threads (the render, loading and map threads, the
    # loaders, the manual clock, jexa-sim runs): the others are single-threaded, where it finds nothing.
    stage suite-tsan suite build/tsan "$tsan_jobs" -L threads & tsan=$!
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
