#!/usr/bin/env bash
# Runs one fuzz target for a while: run-target.sh TARGET SECONDS MAX_LEN WORK_DIR SEED_DIR.
# New inputs go to WORK_DIR; the checked-in seeds are only read. Exits non-zero on a crash, a leak,
# a time-out or a sanitizer report, and leaves the input that caused it in WORK_DIR/.
set -euo pipefail
target="$1" seconds="$2" maxlen="$3" work="$4" seeds="$5"
mkdir -p "$work"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(dirname "$0")/../scripts/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$target" -max_total_time="$seconds" -max_len="$maxlen" -timeout=20 -rss_limit_mb=3072 \
  -print_final_stats=1 -artifact_prefix="$work/" "$work" "$seeds"
