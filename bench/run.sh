#!/usr/bin/env bash
# Runs every benchmark of bench/ and prints its figures. Usage: bash bench/run.sh [build dir]
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
status=0
echo "== bench/host.bench.mjs =="
node bench/host.bench.mjs --build "$BUILD_DIR" || status=1
for bench in bench/*.bench.mjs; do
  [ "$bench" = bench/host.bench.mjs ] && continue
  echo
  echo "== $bench =="
  case "$bench" in
    bench/large-store.bench.mjs) node "$bench" --build "$BUILD_DIR" || status=1 ;;
    *) node "$bench" || status=1 ;;
  esac
done
exit $status
