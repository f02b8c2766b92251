#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build/fuzz) and runs each for SECONDS, FUZZ_JOBS at a time
# (default 4; --build-only: only the build). Each target grows its own corpus in build/fuzz/corpus/NAME from
# the seeds in tests/fuzz/corpus/NAME (and, for the navigation readers, cuts of the shared world database
# when it is there); a crash or broken check is written to build/fuzz/findings/NAME/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz.sh SECONDS [TARGET...] | fuzz.sh --build-only}
shift
# JEXA_JOBS caps the build's jobs and the targets run at once.
cap=${JEXA_JOBS:-$(nproc)}
jobs=${FUZZ_JOBS:-4}
[ "$jobs" -gt "$cap" ] && jobs=$cap
out=$PWD/build/fuzz

# A finding's stack needs only line tables.
CC=clang CXX=clang++ cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -gline-tables-only -DNDEBUG" \
  -DJEXA_FUZZ=ON -DJEXA_TESTS=OFF -DJEXA_BENCH=OFF >/dev/null
ninja -C "$out" -j "$cap"
[ "$seconds" = --build-only ] && exit 0
[[ "$seconds" =~ ^[0-9]+$ ]] || { echo "fuzz.sh: SECONDS must be a number" >&2; exit 2; }

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do
    n=$(basename "$f" .cpp); n=${n#fuzz_}
    [ "$n" = support ] || targets+=("$n")
  done
fi

# Seeds from the world database beside the checkout (or two levels up from a worktree), when present.
world=""
for up in .. ../..; do
  [ -f "$up/shared/data/world-navdata/Permanent/wpNavFIX.txt" ] && { world="$(cd "$up/shared/data/world-navdata" && pwd)"; break; }
done
seed_world() {
  local dir=$1/world
  mkdir -p "$dir"
  local i=0
  for f in wpNavRTE.txt wpNavFIX.txt wpNavAPT.txt airports.dat wpNavAID.txt wpNavGLS.txt; do
    if [ -f "$world/Permanent/$f" ]; then
      { printf "\\$(printf '%03o' "$i")"; head -n 300 "$world/Permanent/$f"; } > "$dir/$f"
    fi
    i=$((i + 1))
  done
}

run_target() {
  local t=$1
  local corpus=$out/corpus/$t findings=$out/findings/$t
  mkdir -p "$corpus" "$findings"
  [ "$t" = navdata ] && [ -n "$world" ] && seed_world "$corpus"
  local log=$out/logs/$t.log
  mkdir -p "$out/logs"
  if "$out/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 \
       -artifact_prefix="$findings/" "$corpus" "$PWD/tests/fuzz/corpus/$t" >"$log" 2>&1; then
    echo "fuzz $t: $(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs in ${seconds} s, no finding"
  else
    echo "fuzz $t: FINDING (see $log and $findings)"
    grep -m1 -E "ERROR:|check failed|runtime error" "$log" || true
    return 1
  fi
}

failed=0
running=0
pids=()
for t in "${targets[@]}"; do
  run_target "$t" &
  pids+=($!)
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || failed=1
  running=$((running - 1))
done
exit $failed
