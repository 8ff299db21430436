// gcd.wasm, the WASI build, run under node:wasi for the tests that check the
// page's arithmetic against gcd's own answers; and the seeded pairs they share.
//
// Rule: GCD_WASM names gcd.wasm; the default is build-wasi/gcd.wasm beside
// web/. The program is compiled once a test file, and each input is one run.
import assert from 'node:assert/strict';
import {closeSync, existsSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {setFlagsFromString} from 'node:v8';
import {runInNewContext} from 'node:vm';
import {parseAnswer} from '../working/euclid.js';
import {generator} from './random.mjs';

export const MIN = -2147483648;
export const MAX = 2147483647;

// Pairs at the edges: the range's ends, zeros, equal magnitudes, a divisor,
// and neighbouring Fibonacci numbers (the longest chain of divisions in range).
export const EDGE_PAIRS = [
  [270, 192],
  [192, 270],
  [5, 0],
  [0, -7],
  [1, 0],
  [0, 1],
  [MIN, 0],
  [0, MAX],
  [7, 7],
  [-7, 7],
  [MIN, MIN],
  [MAX, -MAX],
  [MAX, MAX],
  [1, 1],
  [-1, -1],
  [1, MIN],
  [-1, MAX],
  [12, 4],
  [4, -12],
  [MIN, 65536],
  [MIN, 6],
  [-6, MIN],
  [MIN, MAX],
  [MAX, MIN],
  [MIN, MIN + 1],
  [1071, 462],
  [-12, 18],
  [1836311903, 1134903170],
  [-1134903170, -1836311903],
  [1134903170, 701408733],
];

let program = null;

// Each instance reserves about 10 GB of address space for its memory, given
// back only when the instance is collected; past V8's limit for them (about
// 1 TB) the next instance hangs or crashes, as a small JavaScript heap never
// asks for a collection by itself. So every run of gcd here, runGcd()'s and
// page_gcd.mjs's, calls ran(), which collects every RUNS_A_COLLECTION runs.
const RUNS_A_COLLECTION = 32;
setFlagsFromString('--expose-gc');
const collect = runInNewContext('gc');
let runsSince = 0;
export function ran() {
  if (++runsSince % RUNS_A_COLLECTION === 0) collect();
}

function compiled() {
  const wasm = process.env.GCD_WASM ?? fileURLToPath(new URL('../../build-wasi/gcd.wasm', import.meta.url));
  assert.ok(existsSync(wasm), `no ${wasm}: build it (cmake --build --preset wasi --target gcd) or set GCD_WASM`);
  program ??= WebAssembly.compile(readFileSync(wasm));
  return program;
}

// gcd.wasm run once on each of `inputs`, strings written to its standard
// input as UTF-8: [{output, status}], in order.
export async function runGcd(inputs) {
  process.removeAllListeners('warning'); // node:wasi's "experimental" notice
  const {WASI} = await import('node:wasi');
  const module = await compiled();
  const folder = mkdtempSync(join(tmpdir(), 'gcd-wasm-'));
  try {
    const runs = [];
    for (const text of inputs) {
      const input = join(folder, 'input');
      const output = join(folder, 'output');
      writeFileSync(input, text);
      const stdin = openSync(input, 'r');
      const stdout = openSync(output, 'w');
      let status;
      try {
        const wasi = new WASI({version: 'preview1', args: ['gcd'], env: {}, stdin, stdout, returnOnExit: true});
        // The page's own gcd.wasm also reports its reading, which is not looked at here.
        const reports = {gcd_page: {pass() {}, waiting() {}, ended() {}}};
        status = wasi.start(await WebAssembly.instantiate(module, {...wasi.getImportObject(), ...reports}));
      } finally {
        closeSync(stdin);
        closeSync(stdout);
      }
      runs.push({output: readFileSync(output, 'utf8'), status});
      ran();
    }
    return runs;
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// gcd's result lines in `output`.
export const resultLines = (output) => output.split('\n').filter((line) => line.startsWith('GCD('));

// gcd.wasm's answers for `pairs`, from one run with all of them as input:
// [{first, second, result}], one a pair, each checked to be the pair typed.
export async function gcdAnswers(pairs) {
  const [{output, status}] = await runGcd([pairs.map(([a, b]) => `${a},${b}\n`).join('') + '0,0\n']);
  assert.equal(status, 0, 'gcd.wasm exit status');
  const lines = resultLines(output);
  assert.equal(lines.length, pairs.length, 'one result line a pair');
  return lines.map((line, i) => {
    const parsed = parseAnswer(line);
    const [first, second] = pairs[i];
    assert.deepEqual(parsed, {first, second, result: parsed?.result}, `read back: ${line}`);
    return parsed;
  });
}

// The Fibonacci numbers in range, whose neighbours take the most divisions.
const FIBONACCI = [1, 2];
while (FIBONACCI.at(-1) + FIBONACCI.at(-2) <= MAX) FIBONACCI.push(FIBONACCI.at(-1) + FIBONACCI.at(-2));

// Random pairs whose numbers are mostly uniform over the int32 range, but also
// small (zeros, ones, equal pairs and divisors come often), at either end of
// the range, a multiple of the pair's other number, or neighbouring Fibonacci
// numbers.
export function randomPairs(count, seed) {
  const next = generator(seed);
  const sign = (n) => (next() % 2 ? -n : n);
  const pick = (other) => {
    const kind = next() % 8;
    if (kind < 3) return next() | 0;
    if (kind < 5) return (next() % 41) - 20;
    if (kind < 7) return next() % 2 ? MIN + (next() % 4) : MAX - (next() % 4);
    const multiple = other * ((next() % 7) - 3);
    return multiple >= MIN && multiple <= MAX ? multiple | 0 : other; // | 0: no -0
  };
  const pairs = [];
  while (pairs.length < count) {
    if (next() % 16 === 0) {
      const at = 1 + (next() % (FIBONACCI.length - 1));
      pairs.push([sign(FIBONACCI[at]), sign(FIBONACCI[at - 1])]);
      continue;
    }
    const first = pick(next() | 0);
    const second = pick(first);
    if (first !== 0 || second !== 0) pairs.push(next() % 2 ? [first, second] : [second, first]);
  }
  return pairs;
}
