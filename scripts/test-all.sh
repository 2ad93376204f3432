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
rm -f "$out/ctest.xml"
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
  rm -f "$out/$name.json"
  npx vitest run --config "$config" --reporter=default --reporter=json --outputFile="$out/$name.json"
  local rc=$?
  [ $rc -eq 0 ] || status=1
  if [ -f "$out/$name.json" ]; then
    # A suite that fails outside its tests (a hook, an import) counts as one failure.
    read -r p f < <(node -e 'const r=require(process.argv[1]);const bad=r.testResults.filter(s=>s.status==="failed"&&!s.assertionResults.some(a=>a.status==="failed")).length;console.log(r.numPassedTests, r.numFailedTests + bad)' "$PWD/$out/$name.json")
    [ $rc -ne 0 ] && [ "$f" -eq 0 ] && f=1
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
