#!/usr/bin/env bash
# Checks the module's layers, builds and runs every test; with --sanitize also an AddressSanitizer/UBSan
# build and a ThreadSanitizer build; with --fuzz SECONDS (alone: only that; with --sanitize: after those)
# builds the libFuzzer targets with clang in build/fuzz and runs each for that long. Non-zero on any failure
# or finding.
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
# JEXA_JOBS caps the build and test jobs on a shared machine.
jobs=${JEXA_JOBS:-$(nproc)}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
  ninja -C "$dir" -j "$jobs"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure)
}

if [ "$fuzz_only" -eq 0 ]; then
  python3 scripts/check_layers.py
  run_suite build/test
  if [ "$sanitize" -eq 1 ]; then
    run_suite build/asan -DJEXA_SANITIZE=ON -DJEXA_BENCH=OFF
    # A test that ends without the module's shutdown leaves its threads unjoined on purpose; races and
    # use-after-free are what this build looks for.
    TSAN_OPTIONS="report_thread_leaks=0 halt_on_error=1" run_suite build/tsan -DJEXA_TSAN=ON -DJEXA_BENCH=OFF
  fi
fi
if [ -n "$fuzz_seconds" ]; then
  bash scripts/fuzz.sh "$fuzz_seconds"
fi
