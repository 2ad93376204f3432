// Fails when the start's JavaScript or the whole of dist/ outgrows its Brotli budget.
// Run after `npm run build`: node scripts/check-bundle-size.mjs
import { LIMITS_KB, kb, readDist, startSizes } from './bundleSize.mjs';

const sizes = startSizes(await readDist());
const failures = [...sizes.problems];
console.log(`entry chunk ${sizes.entry}: ${kb(sizes.entryBrotli)} Brotli`);
for (const [code, { files, brotli }] of Object.entries(sizes.byLanguage)) {
  console.log(`start in ${code}: ${files.length} files, ${kb(brotli)} Brotli (limit ${LIMITS_KB.initialJs} KB)`);
  if (brotli > LIMITS_KB.initialJs * 1024) failures.push(`start in ${code} is ${kb(brotli)}`);
}
console.log(`dist/: ${kb(sizes.distBrotli)} Brotli (limit ${LIMITS_KB.dist} KB)`);
if (sizes.distBrotli > LIMITS_KB.dist * 1024) failures.push(`dist/ is ${kb(sizes.distBrotli)}`);
if (failures.length > 0) {
  console.error(`bundle size check failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('bundle size check passed');
