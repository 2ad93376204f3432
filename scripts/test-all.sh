#!/usr/bin/env bash
# Runs every suite and ends with one line "N passed, N failed" summing them.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build}
# The host end-to-end harness (e2e/support/host.ts) runs the binaries of this build.
export CORVANTIS_BUILD_DIR="$BUILD_DIR"
mkdir -p "$BUILD_DIR/test-results"
out="$BUILD_DIR/test-results"
passed=0; failed=0; status=0

add_counts() { passed=$((passed + $1)); failed=$((failed + $2)); }

echo "== C++ unit tests (ctest) =="
ctest --test-dir "$BUILD_DIR" -j "$(nproc)" --output-on-failure --output-junit "$PWD/$out/ctest.xml"
[ $? -eq 0 ] || status=1
if [ -f "$out/ctest.xml" ]; then
  read -r t f s < <(node scripts/junit-counts.mjs "$out/ctest.xml")
  add_counts $((t - f - s)) "$f"
else
  failed=$((failed + 1))
fi

run_vitest() { # name config
  local name=$1 config=$2
  echo "== $name =="
  npx vitest run --config "$config" --reporter=default --reporter=json --outputFile="$out/$name.json"
  [ $? -eq 0 ] || status=1
  if [ -f "$out/$name.json" ]; then
    read -r p f < <(node -e 'const r=require(process.argv[1]);console.log(r.numPassedTests, r.numFailedTests + (r.numRuntimeErrorTestSuites||0))' "$PWD/$out/$name.json")
    add_counts "$p" "$f"
  else
    failed=$((failed + 1))
  fi
}

run_vitest page-unit vite.config.ts
run_vitest e2e e2e/vitest.config.ts

echo
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ] || status=1
exit $status
