#!/usr/bin/env bash
# Builds and runs every test; with --sanitize also an AddressSanitizer/UBSan build and a ThreadSanitizer build.
# Non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

sanitize=0
for a in "$@"; do
  case "$a" in
    --sanitize) sanitize=1 ;;
    *) echo "test.sh: unknown option $a" >&2; exit 2 ;;
  esac
done

bash scripts/bootstrap.sh
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@"
  ninja -C "$dir"
  (cd "$dir" && ctest -j "$jobs" --output-on-failure)
}

run_suite build/test
if [ "$sanitize" -eq 1 ]; then
  run_suite build/asan -DJEXA_SANITIZE=ON -DJEXA_BENCH=OFF
  # A test that ends without the module's shutdown leaves its threads unjoined on purpose; races and
  # use-after-free are what this build looks for.
  TSAN_OPTIONS="report_thread_leaks=0 halt_on_error=1" run_suite build/tsan -DJEXA_TSAN=ON -DJEXA_BENCH=OFF
fi
