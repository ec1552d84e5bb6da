#!/usr/bin/env bash
# Builds the libFuzzer targets (preset "fuzz": clang, ASan, UBSan) and runs each one for a short time,
# all at once: scripts/fuzz.sh [seconds per target, default 15]. Skipped with a message where clang or
# its libFuzzer runtime is missing. Inputs that crash are left in build/fuzz/fuzz/found/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-15}"
if ! command -v clang++ >/dev/null 2>&1 ||
   ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  echo "fuzz: skipped: clang++ and its libFuzzer runtime are not installed (packages clang, libclang-rt-14-dev)"
  exit 0
fi
cmake --preset fuzz -DWRIGGLO_FUZZ_SECONDS="$seconds" >/dev/null
cmake --build --preset fuzz --target fuzz_all -j "$(nproc)"
log=build/fuzz/fuzz/last-run.log
status=0
ctest --test-dir build/fuzz -L fuzz -V -j "$(nproc)" >"$log" 2>&1 || status=$?
# One line a target: how many inputs it ran, for how long, how fast.
awk '
  function num(line) { return substr(line, 1, index(line, ":") - 1) }
  /^[0-9]+: Test command: / {
    n = num($0)
    for (i = 1; i <= NF; i++) { gsub(/"/, "", $i); if ($i ~ /\/fuzz_[a-z0-9_]+$/) { name[n] = $i; sub(/.*\//, "", name[n]); break } }
  }
  /^[0-9]+: stat::number_of_executed_units:/ { runs[num($0)] = $NF }
  /^[0-9]+: stat::average_exec_per_sec:/ { rate[num($0)] = $NF }
  /^[0-9]+: Done [0-9]+ runs in / { secs[num($0)] = $(NF - 1) }
  /Test +#[0-9]+: fuzz_/ { print "fuzz: " $0 }
  END { for (n in name) printf "fuzz: %s: %s runs in %s s, %s exec/s\n", name[n], runs[n], secs[n], rate[n] }
' "$log"
if [ "$status" -ne 0 ]; then
  echo "fuzz: a target failed; the report is in $log"
  grep -E "ERROR: |SUMMARY: |Test unit written to|artifact" "$log" | head -20 || true
fi
exit "$status"
