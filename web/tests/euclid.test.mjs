// Euclid's steps for the page's panel, checked against the answers gcd.wasm
// itself prints: edge pairs and 100,000 seeded random pairs, in one run of it.
//
// GCD_WASM names gcd.wasm (see gcd_wasm.mjs).
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {euclid, largerFirst, parseAnswer, workingInWords} from '../working/euclid.js';
import {MAX, MIN, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

// [first, second, answer, divisions]
const EDGES = [
  [270, 192, 6, 4],
  [192, 270, 6, 4], // the larger is divided first, whichever came first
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
  [1836311903, 1134903170, 1, 44], // neighbouring Fibonacci numbers: the longest chain in range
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

// Each gcd answer for `pairs` equals the last non-zero remainder of the steps.
async function checkAgainstGcd(pairs) {
  const answers = await gcdAnswers(pairs);
  for (const [i, {result}] of answers.entries()) {
    assert.equal(checkSteps(euclid(...pairs[i]), pairs[i]), result, `${pairs[i]}`);
  }
  return answers.map(({result}) => result);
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
  assert.deepEqual(workingInWords(euclid(270, 192)), {
    divisions: ['270 = 1 × 192 + 78', '192 = 2 × 78 + 36', '78 = 2 × 36 + 6', '36 = 6 × 6 + 0'],
    columns: [
      ['270', '1', '192', '78'],
      ['192', '2', '78', '36'],
      ['78', '2', '36', '6'],
      ['36', '6', '6', '0'],
    ],
    sentences: ['The remainder 0 ends the divisions; the last non-zero remainder, 6, is the answer.'],
  });
});

test('the sentences say what a sign, a zero, one division and the answer 1 mean', () => {
  const signs = 'Signs do not change the answer, so the working uses the magnitudes';
  const cases = [
    [
      MIN,
      6,
      ['2147483648 = 357913941 × 6 + 2', '6 = 3 × 2 + 0'],
      [
        `${signs}, 2147483648 and 6.`,
        'The remainder 0 ends the divisions; the last non-zero remainder, 2, is the answer.',
      ],
    ],
    [
      0,
      -7,
      [],
      [`${signs}, 7 and 0.`, 'Every integer divides 0, so the answer is the magnitude of the other number, 7.'],
    ],
    [4, 12, ['12 = 3 × 4 + 0'], ['The first division leaves the remainder 0: 4 divides 12, so the answer is 4.']],
    [
      5,
      1,
      ['5 = 5 × 1 + 0'],
      [
        'The first division leaves the remainder 0: 1 divides 5, so the answer is 1.',
        '5 and 1 are relatively prime: their greatest common divisor is 1, so they share no divisor but 1.',
      ],
    ],
    [
      1,
      0,
      [],
      [
        'Every integer divides 0, so the answer is the magnitude of the other number, 1.',
        '1 and 0 are relatively prime: their greatest common divisor is 1, so they share no divisor but 1.',
      ],
    ],
    [
      -9,
      7,
      ['9 = 1 × 7 + 2', '7 = 3 × 2 + 1', '2 = 2 × 1 + 0'],
      [
        `${signs}, 9 and 7.`,
        'The remainder 0 ends the divisions; the last non-zero remainder, 1, is the answer.',
        '\u22129 and 7 are relatively prime: their last non-zero remainder is 1, so they share no divisor but 1.',
      ],
    ],
  ];
  for (const [first, second, divisions, sentences] of cases) {
    const text = workingInWords(euclid(first, second));
    assert.deepEqual(text.divisions, divisions, `${first},${second}`);
    assert.deepEqual(text.sentences, sentences, `${first},${second}`);
  }
});

test('the larger-first sentence: only where the smaller came first, never with a zero', () => {
  const why =
    'Dividing the smaller number by the larger gives the quotient 0 (192 = 0 \u00d7 270 + 192) and ' +
    'leaves the pair as it was, swapped, so starting with the larger, 270, saves that step.';
  const cases = [
    [192, 270, why],
    [-192, 270, why],
    [192, -270, why],
    [270, 192, null],
    [-270, 192, null],
    [7, 7, null],
    [7, -7, null],
    [0, 5, null],
    [5, 0, null],
    [0, MIN, null],
    [1, MIN, /^Dividing .* the larger, 2147483648, saves that step\.$/],
  ];
  for (const [first, second, expected] of cases) {
    const said = largerFirst(euclid(first, second));
    if (expected instanceof RegExp) assert.match(said, expected, `${first},${second}`);
    else assert.equal(said, expected, `${first},${second}`);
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
    ['GCD(2147483648,1) = 1', null], // out of gcd's range
    ['GCD(-2147483649,1) = 1', null],
    ['GCD(0,0) = 4294967296', null],
    ['GCD(4,6) = 2     (relatively prime)', null], // the suffix only follows 1
    ['GCD(9,7) = 1 (relatively prime)', null],
    ['GCD(012,18) = 6', null],
    ['GCD(12, 18) = 6', null],
    ['> GCD(12,18) = 6', null],
  ];
  for (const [line, expected] of cases) assert.deepEqual(parseAnswer(line), expected, JSON.stringify(line));
});

test('euclid() refuses 0,0 and numbers it cannot divide exactly', () => {
  for (const pair of [
    [0, 0],
    [1.5, 2],
    [2 ** 53, 3],
    [NaN, 1],
    [1n, 2n],
    ['12', 18],
  ]) {
    assert.throws(() => euclid(...pair), RangeError, String(pair));
  }
});
