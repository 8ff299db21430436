// Euclid's steps for the page's panel, checked against the answers gcd.wasm
// itself prints: edge pairs and 100,000 seeded random pairs, in one run of it.
//
// GCD_WASM names gcd.wasm; the default is build-wasi/gcd.wasm beside web/.
import assert from 'node:assert/strict';
import {closeSync, existsSync, mkdtempSync, openSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {test} from 'node:test';
import {euclid, explain, parseAnswer} from '../euclid.js';

const MIN = -2147483648;
const MAX = 2147483647;

// [first, second, answer, divisions]
const EDGES = [
  [270, 192, 6, 4],
  [192, 270, 6, 4],  // the larger is divided first, whichever came first
  [5, 0, 5, 0],
  [0, -7, 7, 0],
  [1, 0, 1, 0],
  [MIN, 0, 2147483648, 0],
  [0, MAX, MAX, 0],
  [7, 7, 7, 1],
  [-7, 7, 7, 1],
  [MIN, MIN, 2147483648, 1],
  [MAX, -MAX, MAX, 1],
  [1, 1, 1, 1],
  [1, MIN, 1, 1],
  [-1, MAX, 1, 1],
  [12, 4, 4, 1],
  [4, -12, 4, 1],
  [MIN, 65536, 65536, 1],
  [MIN, 6, 2, 2],
  [MIN, MAX, 1, 2],
  [MIN, MIN + 1, 1, 2],
  [1836311903, 1134903170, 1, 44],  // neighbouring Fibonacci numbers: the longest chain in range
  [-1134903170, -1836311903, 1, 44],
];

// The last non-zero number of the chain larger, smaller, remainders...: the
// answer, read from the steps without trusting their `result`.
function checkSteps(steps, [first, second]) {
  const label = `${first},${second}`;
  const magnitudes = [Math.abs(first), Math.abs(second)];
  assert.equal(steps.larger, Math.max(...magnitudes), label);
  assert.equal(steps.smaller, Math.min(...magnitudes), label);
  assert.equal(steps.signs, first < 0 || second < 0, label);
  assert.equal(steps.zero, steps.smaller === 0, label);
  const chain = [steps.larger, steps.smaller];
  for (const [i, {dividend, quotient, divisor, remainder}] of steps.divisions.entries()) {
    assert.equal(dividend, chain[i], `${label}: division ${i} divides the divisor before`);
    assert.equal(divisor, chain[i + 1], `${label}: division ${i} by the remainder before`);
    assert.ok(Number.isSafeInteger(quotient) && quotient >= 1, `${label}: division ${i}`);
    assert.ok(remainder >= 0 && remainder < divisor, `${label}: division ${i}: 0 <= r < b`);
    assert.equal(quotient * divisor + remainder, dividend, `${label}: division ${i}: a = q × b + r`);
    chain.push(remainder);
  }
  assert.equal(chain.at(-1), 0, `${label}: ends at the remainder 0`);
  const answer = chain.findLast((n) => n !== 0);
  assert.equal(steps.result, answer, label);
  return answer;
}

// gcd.wasm's result lines for `pairs`, from one run with all of them as input.
async function gcdLines(pairs) {
  const wasm = process.env.GCD_WASM ?? fileURLToPath(new URL('../../build-wasi/gcd.wasm', import.meta.url));
  assert.ok(existsSync(wasm), `no ${wasm}: build it (cmake --build --preset wasi --target gcd) or set GCD_WASM`);
  process.removeAllListeners('warning');  // node:wasi's "experimental" notice
  const {WASI} = await import('node:wasi');
  const folder = mkdtempSync(join(tmpdir(), 'euclid-'));
  try {
    const input = join(folder, 'input');
    const output = join(folder, 'output');
    writeFileSync(input, pairs.map(([a, b]) => `${a},${b}\n`).join('') + '0,0\n');
    const stdin = openSync(input, 'r');
    const stdout = openSync(output, 'w');
    let status;
    try {
      const wasi = new WASI({version: 'preview1', args: ['gcd'], env: {}, stdin, stdout, returnOnExit: true});
      const instance = await WebAssembly.instantiate(await WebAssembly.compile(readFileSync(wasm)), wasi.getImportObject());
      status = wasi.start(instance);
    } finally {
      closeSync(stdin);
      closeSync(stdout);
    }
    assert.equal(status, 0, 'gcd.wasm exit status');
    return readFileSync(output, 'utf8').split('\n').filter((line) => line.startsWith('GCD('));
  } finally {
    rmSync(folder, {recursive: true, force: true});
  }
}

// Each gcd answer for `pairs` equals the last non-zero remainder of the steps.
async function checkAgainstGcd(pairs) {
  const lines = await gcdLines(pairs);
  assert.equal(lines.length, pairs.length, 'one result line a pair');
  const answers = [];
  for (const [i, [first, second]] of pairs.entries()) {
    const parsed = parseAnswer(lines[i]);
    assert.deepEqual(parsed, {first, second, result: parsed?.result}, `read back: ${lines[i]}`);
    assert.equal(checkSteps(euclid(first, second), pairs[i]), parsed.result, lines[i]);
    answers.push(parsed.result);
  }
  return answers;
}

// A seeded 32-bit generator (mulberry32), so a failure repeats.
function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}

// Random pairs whose numbers are mostly uniform over the int32 range, but also
// small (zeros, ones, equal pairs and divisors come often), at either end of
// the range, or a multiple of the pair's other number.
function randomPairs(count, seed) {
  const next = generator(seed);
  const pick = (other) => {
    const kind = next() % 8;
    if (kind < 3) return next() | 0;
    if (kind < 5) return (next() % 41) - 20;
    if (kind < 7) return next() % 2 ? MIN + (next() % 4) : MAX - (next() % 4);
    const multiple = other * ((next() % 7) - 3);
    return multiple >= MIN && multiple <= MAX ? multiple | 0 : other;  // | 0: no -0
  };
  const pairs = [];
  while (pairs.length < count) {
    const first = pick(next() | 0);
    const second = pick(first);
    if (first !== 0 || second !== 0) pairs.push(next() % 2 ? [first, second] : [second, first]);
  }
  return pairs;
}

test('the edge pairs: the steps, the answer gcd.wasm prints, and its line read back', async () => {
  const answers = await checkAgainstGcd(EDGES.map(([a, b]) => [a, b]));
  for (const [i, [first, second, answer, count]] of EDGES.entries()) {
    const steps = euclid(first, second);
    assert.equal(answers[i], answer, `gcd.wasm on ${first},${second}`);
    assert.equal(steps.divisions.length, count, `${first},${second}: divisions`);
  }
});

test('100,000 random pairs: the last non-zero remainder is the answer gcd.wasm prints', async () => {
  await checkAgainstGcd(randomPairs(100000, 20261215));
});

test('the working of 270,192 as the panel shows it', () => {
  assert.deepEqual(explain(euclid(270, 192)), {
    divisions: ['270 = 1 × 192 + 78', '192 = 2 × 78 + 36', '78 = 2 × 36 + 6', '36 = 6 × 6 + 0'],
    columns: [['270', '1', '192', '78'], ['192', '2', '78', '36'], ['78', '2', '36', '6'], ['36', '6', '6', '0']],
    sentences: ['The remainder 0 ends the divisions; the last non-zero remainder, 6, is the answer.'],
  });
});

test('the sentences say what a sign, a zero, one division and the answer 1 mean', () => {
  const signs = 'Signs do not change the answer, so the working uses the magnitudes';
  const cases = [
    [MIN, 6, ['2147483648 = 357913941 × 6 + 2', '6 = 3 × 2 + 0'], [
      `${signs}, 2147483648 and 6.`,
      'The remainder 0 ends the divisions; the last non-zero remainder, 2, is the answer.',
    ]],
    [0, -7, [], [
      `${signs}, 7 and 0.`,
      'Every integer divides 0, so the answer is the magnitude of the other number, 7.',
    ]],
    [4, 12, ['12 = 3 × 4 + 0'], [
      'The first division leaves the remainder 0: 4 divides 12, so the answer is 4.',
    ]],
    [5, 1, ['5 = 5 × 1 + 0'], [
      'The first division leaves the remainder 0: 1 divides 5, so the answer is 1.',
      '5 and 1 are relatively prime: their greatest common divisor is 1, so they share no divisor but 1.',
    ]],
    [1, 0, [], [
      'Every integer divides 0, so the answer is the magnitude of the other number, 1.',
      '1 and 0 are relatively prime: their greatest common divisor is 1, so they share no divisor but 1.',
    ]],
    [-9, 7, ['9 = 1 × 7 + 2', '7 = 3 × 2 + 1', '2 = 2 × 1 + 0'], [
      `${signs}, 9 and 7.`,
      'The remainder 0 ends the divisions; the last non-zero remainder, 1, is the answer.',
      '-9 and 7 are relatively prime: their last non-zero remainder is 1, so they share no divisor but 1.',
    ]],
  ];
  for (const [first, second, divisions, sentences] of cases) {
    const text = explain(euclid(first, second));
    assert.deepEqual(text.divisions, divisions, `${first},${second}`);
    assert.deepEqual(text.sentences, sentences, `${first},${second}`);
  }
});

test('parseAnswer takes only lines gcd can print', () => {
  const cases = [
    ['GCD(270,192) = 6', {first: 270, second: 192, result: 6}],
    ['GCD(-2147483648,0) = 2147483648\n', {first: MIN, second: 0, result: 2147483648}],
    ['GCD(9,-7) = 1     (relatively prime)\r\n', {first: 9, second: -7, result: 1}],
    ['GCD(9,-7) = 1', {first: 9, second: -7, result: 1}],
    ['Input two integers or zeros to terminate (separated by a comma)', null],
    ['', null],
    ['GCD(2147483648,1) = 1', null],  // out of gcd's range
    ['GCD(-2147483649,1) = 1', null],
    ['GCD(0,0) = 4294967296', null],
    ['GCD(4,6) = 2     (relatively prime)', null],  // the suffix only follows 1
    ['GCD(9,7) = 1 (relatively prime)', null],
    ['GCD(012,18) = 6', null],
    ['GCD(12, 18) = 6', null],
    ['> GCD(12,18) = 6', null],
  ];
  for (const [line, expected] of cases) assert.deepEqual(parseAnswer(line), expected, JSON.stringify(line));
});

test('euclid() refuses 0,0 and numbers it cannot divide exactly', () => {
  for (const pair of [[0, 0], [1.5, 2], [2 ** 53, 3], [NaN, 1], [1n, 2n], ['12', 18]]) {
    assert.throws(() => euclid(...pair), RangeError, String(pair));
  }
});
