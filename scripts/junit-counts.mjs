// Prints "tests failures skipped" of a JUnit XML file (as ctest writes it).
import { readFileSync } from 'node:fs';
const xml = readFileSync(process.argv[2], 'utf8');
const suite = /<testsuite\b[^>]*>/.exec(xml)?.[0] ?? '';
const attr = (name) => Number(new RegExp(`\\b${name}="(\\d+)"`).exec(suite)?.[1] ?? 0);
console.log(attr('tests'), attr('failures') + attr('errors'), attr('skipped') + attr('disabled'));
