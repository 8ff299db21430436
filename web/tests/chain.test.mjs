// The chain of more than two numbers against the test's own arithmetic, with
// the page's gcd answering each pair typed into its line: the gcd and the lcm
// of edge lists (signs, zeros, both ends of gcd's range, lcms far past it)
// and of random ones; each pair typed once, never 0,0, each gcd the one gcd
// printed, and only gcds past its range worked out by the page.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {MOST, chain, readNumbers} from '../working/chain.js';
import {MAX, MIN} from './gcd_wasm.mjs';
import {liveRun} from './page_gcd.mjs';
import {generator} from './random.mjs';

const abs = (n) => (n < 0n ? -n : n);
// The oracle's own: Euclid on magnitudes, and the lcm of two by it.
const gcd2 = (a, b) => (b === 0n ? abs(a) : gcd2(b, a % b));
const lcm2 = (a, b) => (a === 0n || b === 0n ? 0n : abs(a * b) / gcd2(a, b));
const gcdAll = (numbers) => numbers.reduce(gcd2);
const lcmAll = (numbers) => numbers.map(abs).reduce(lcm2);

const big = (numbers) => numbers.map(BigInt);
const TOP = 2n ** 31n; // one past gcd's range, and the magnitude of its least number

const EDGE_LISTS = [
  [12, 18, 24],
  [24, 18, 12],
  [-12, 18, -24],
  [0, 12, 18],
  [12, 0, 18],
  [0, 0, 5],
  [5, 0, 0],
  [0, 0, 0, -7],
  [7, 7, 7],
  [1, 1, 1],
  [-1, MIN, MAX],
  [MIN, MIN, 6],
  [MIN, 0, 0],
  [MIN, MIN, MIN],
  [MIN, 65536, 1024],
  [MAX, MAX - 1, MAX - 2],
  [MAX, MIN, MAX],
  [1836311903, 1134903170, 701408733],
  [2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71],
  [46341, 46341, 46340],
  [65536, 32768, -16384, 0, 8192],
];

// Random lists of 3 to 8 numbers: uniform over gcd's range, small, at either
// end, or multiples of a common factor, so that gcds above 1 come often.
function randomLists(count, seed) {
  const next = generator(seed);
  const lists = [];
  while (lists.length < count) {
    const length = 3 + (next() % 6);
    const common = 1 + (next() % 5000);
    const list = Array.from({length}, () => {
      const kind = next() % 6;
      if (kind === 0) return next() | 0;
      if (kind === 1) return (next() % 41) - 20;
      if (kind === 2) return next() % 2 ? MIN + (next() % 3) : MAX - (next() % 3);
      const multiple = common * ((next() % 400000) - 200000);
      return multiple >= MIN && multiple <= MAX ? multiple : common;
    });
    if (list.some((n) => n !== 0)) lists.push(list);
  }
  return lists;
}

// Works the chain of `list` with the page's gcd answering, and checks it
// against the oracle: what was typed, and every number of it.
async function checked(list, gcd, label) {
  const numbers = big(list);
  const typed = [];
  const ask = async (pair) => {
    assert.ok(
      pair.every((n) => n >= BigInt(MIN) && n <= BigInt(MAX)),
      `${label}: typed ${pair}`,
    );
    assert.notDeepEqual(pair, [0n, 0n], `${label}: 0,0 typed`);
    typed.push(pair.join(','));
    const output = await gcd.typeLine(pair.join(','));
    return output.split('\n').find((line) => line.startsWith('GCD(')) ?? null;
  };
  const worked = await chain(numbers, ask);
  assert.equal(worked.stopped, null, label);
  assert.equal(worked.gcd.result, gcdAll(numbers), `${label}: gcd`);
  assert.equal(worked.lcm.result, lcmAll(numbers), `${label}: lcm`);
  assert.equal(new Set(typed).size, typed.length, `${label}: a pair typed twice: ${typed}`);
  // The gcd chain: gcd(gcd(a,b),c), each step on the result of the one before.
  assert.equal(worked.gcd.steps.length, numbers.length - 1, label);
  let running = numbers[0];
  worked.gcd.steps.forEach((step, i) => {
    assert.deepEqual(step.pair, [running, numbers[i + 1]], `${label}: gcd step ${i + 1}`);
    running = step.result;
  });
  // The lcm chain likewise, each lcm from its step's gcd.
  let multiple = abs(numbers[0]);
  worked.lcm.steps.forEach((step, i) => {
    assert.deepEqual(step.pair, [multiple, numbers[i + 1]], `${label}: lcm step ${i + 1}`);
    assert.equal(step.result, lcm2(...step.pair), `${label}: lcm step ${i + 1}`);
    assert.equal(step.gcd === null, step.pair.includes(0n), `${label}: lcm step ${i + 1} with a 0`);
    multiple = step.result;
  });
  for (const step of [...worked.gcd.steps, ...worked.lcm.steps.map(({gcd}) => gcd).filter((s) => s !== null)]) {
    const where = `${label}: gcd(${step.pair})`;
    assert.equal(step.result, gcd2(...step.pair), where);
    const past = step.pair.some((n) => abs(n) > TOP);
    assert.equal(step.how === 'page', past, `${where} is ${step.how}`);
    assert.equal(step.how === 'zeros', step.pair[0] === 0n && step.pair[1] === 0n, `${where} is ${step.how}`);
    if (step.how === 'page' || step.how === 'zeros') {
      assert.equal(step.line, null, where);
      continue;
    }
    // The line gcd printed for the pair as typed: its own answer is the step's.
    assert.ok(typed.includes(step.typed.join(',')), `${where}: never typed`);
    assert.equal(
      step.line,
      `GCD(${step.typed.join(',')}) = ${step.result}${step.result === 1n ? '     (relatively prime)' : ''}`,
      where,
    );
    // As it is, but for 2³¹, typed as −2³¹, of the same magnitude.
    const asTyped = step.pair.map((n) => (n === TOP ? -TOP : n));
    assert.deepEqual(step.typed, asTyped, where);
    if (step.how !== 'again') assert.equal(step.how === 'signed', step.pair.includes(TOP), `${where} is ${step.how}`);
  }
  return worked;
}

test('the chain of edge lists and 2,000 random ones, against arithmetic of the test, gcd answering', async () => {
  const gcd = liveRun();
  let pastRange = 0;
  for (const list of [...EDGE_LISTS, ...randomLists(2000, 20270104)]) {
    const worked = await checked(list, gcd, list.join(','));
    if (worked.lcm.steps.some(({gcd}) => gcd?.how === 'page')) pastRange += 1;
  }
  assert.ok(pastRange > 100, `only ${pastRange} lists had an lcm past gcd's range`);
  const {status, record} = await gcd.end();
  // Every line typed had one clean pair, so gcd ended with status 0.
  assert.equal(status, 0);
  assert.ok(record.handed.length > 1000, `${record.handed.length} lines typed`);
});

test('12,18,24: the chain as a class writes it', async () => {
  const gcd = liveRun();
  const typed = [];
  const worked = await chain(big([12, 18, 24]), async (pair) => {
    typed.push(pair.join(','));
    return (await gcd.typeLine(pair.join(','))).split('\n')[0];
  });
  await gcd.end();
  assert.deepEqual(typed, ['12,18', '6,24', '36,24']);
  assert.deepEqual(
    worked.gcd.steps.map(({line, how}) => [line, how]),
    [
      ['GCD(12,18) = 6', 'asked'],
      ['GCD(6,24) = 6', 'asked'],
    ],
  );
  assert.deepEqual(
    worked.lcm.steps.map(({pair, gcd, result}) => [pair, gcd.how, gcd.line, result]),
    [
      [[12n, 18n], 'again', 'GCD(12,18) = 6', 36n],
      [[36n, 24n], 'asked', 'GCD(36,24) = 12', 72n],
    ],
  );
  assert.deepEqual([worked.gcd.result, worked.lcm.result], [6n, 72n]);
});

test("each gcd of the chain is the one gcd printed, and the chain stops where gcd's answer is not to its pair", async () => {
  // A gcd that prints 3 for 12,18 is followed: 3,24 is typed next.
  const typed = [];
  const printing = (answers) => async (pair) => {
    typed.push(pair.join(','));
    return answers.shift() ?? null;
  };
  const followed = await chain(big([12, 18, 24]), printing(['GCD(12,18) = 3', 'GCD(3,24) = 3', 'GCD(72,24) = 24']));
  assert.deepEqual(typed, ['12,18', '3,24', '72,24']);
  assert.deepEqual([followed.gcd.result, followed.lcm.result], [3n, 72n]);
  for (const [answers, line] of [
    [['GCD(5,12) = 1     (relatively prime)'], 'GCD(5,12) = 1     (relatively prime)'],
    [['GCD(12,18) = 6'], null],
    [[], null],
  ]) {
    const at = answers.length === 1 && line === null ? ['6', '24'] : ['12', '18'];
    const stopped = await chain(big([12, 18, 24]), printing([...answers]));
    assert.deepEqual(stopped.stopped, {typed: big(at), line}, String(answers));
    assert.deepEqual([stopped.gcd.result, stopped.lcm.result], [null, null]);
  }
});

test('the numbers of a chain, as typed into its field', () => {
  const many = Array.from({length: MOST + 1}, (_, i) => i + 1).join(',');
  for (const [text, expected] of [
    ['12, 18, 24', {numbers: big([12, 18, 24])}],
    [' 12 18;24 ', {numbers: big([12, 18, 24])}],
    ['\u221212, +18, -24', {numbers: big([-12, 18, -24])}],
    ['-2147483648, 2147483647, 0', {numbers: big([MIN, MAX, 0])}],
    ['12,18', {numbers: big([12, 18])}],
    ['', {problem: 'Type two numbers or more, between commas.'}],
    [' , ; ', {problem: 'Type two numbers or more, between commas.'}],
    ['12', {problem: 'Type two numbers or more, between commas.'}],
    [many, {problem: `Type at most ${MOST} numbers.`}],
    ['12, 1.5, 3', {problem: '\u201c1.5\u201d has a decimal point: a whole number is written in digits alone.'}],
    ['12, x, 3', {problem: '\u201cx\u201d is not a whole number written in digits.'}],
    [
      '2147483648, 1, 2',
      {
        problem:
          '\u201c2147483648\u201d is beyond \u22122147483648 to 2147483647, the numbers gcd takes, so it cannot be asked of gcd.',
      },
    ],
    [
      '0, 0, 0',
      {
        problem:
          'Every number here is 0, and every whole number divides 0, so there is no greatest common divisor (and 0,0 ends gcd).',
      },
    ],
  ]) {
    assert.deepEqual(readNumbers(text), expected, JSON.stringify(text));
  }
});
