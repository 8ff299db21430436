// Try it on prime factors and the lcm: each rung of both ladders takes any
// prime factor of what is left, by the test's own primes, and refuses the
// rest with a sentence whose arithmetic holds; the gcd and the lcm from the
// ladders, against gcd.wasm's answers for edge pairs and 10,000 random pairs.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Trial, closing, partsOf} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {N, abs, big, gcd, walkTry} from './try_rules.mjs';
import {MINUS} from '../working/notation.js';
import {speak} from './words.mjs';

speak();

// The test's own primes up to 46341, past the square root of 2³¹.
const SMALL = [];
for (let n = 2; n <= 46341; n++) if (SMALL.every((p) => p * p > n || n % p !== 0)) SMALL.push(n);
const isPrime = (n) => {
  const m = Number(n);
  if (m < 2) return false;
  for (const p of SMALL) {
    if (p * p > m) return true;
    if (m % p === 0) return m === p;
  }
  return true;
};
// The distinct primes of n, by the test's own trial division.
const primesOf = (n) => {
  let m = Number(n);
  const found = [];
  for (const p of SMALL) {
    if (p * p > m) break;
    if (m % p === 0) found.push(BigInt(p));
    while (m % p === 0) m /= p;
  }
  if (m > 1) found.push(BigInt(m));
  return found;
};
const lcm = (a, b) => (a * b) / gcd(a, b);

// A prime that does not divide n, the smallest.
const nonFactor = (n) => BigInt(SMALL.find((p) => n % BigInt(p) !== 0n));

const PRIMES = {
  rung: {
    unique: false,
    given: ({number, magnitude}) => [number, magnitude],
    wrong({number: n, answer: [p, q]}) {
      const other = nonFactor(n);
      return [
        ['1', String(n)],
        ['0', '0'],
        [String(other), String(n / other)],
        [String(p * p), String(n / (p * p))],
        [String(n), '1'],
        [String(p), String(q + 1n)],
        [String(p), String(-q)],
        ['', '1'],
        ['x', '1'],
      ].filter(([a, b]) => a === '' || a === 'x' || !(isPrime(BigInt(a)) && BigInt(a) * BigInt(b) === n));
    },
    // Every other prime of what is left, in any order, as a factor tree takes it.
    right: ({number: n}) => primesOf(n).map((p) => [p, n / p]),
    made: (question, [p, q]) => [p * q],
    proves({number: n}, [p, q], sentence, where) {
      let found;
      if ((found = new RegExp(`^(${N}) is not a prime: a prime is a whole number above 1 `).exec(sentence))) {
        assert.ok(big(found[1]) === p && p < 2n, where);
      } else if (
        (found = /^(\d+) is not a factor of (\d+): (\d+) \u00f7 (\d+) is not a whole number\.$/.exec(sentence))
      ) {
        assert.deepEqual(found.slice(1).map(big), [p, n, n, p], where);
        assert.notEqual(n % p, 0n, where);
      } else if ((found = /^(\d+) divides (\d+), but (\d+) is not a prime: /.exec(sentence))) {
        assert.deepEqual(found.slice(1).map(big), [p, n, p], where);
        assert.ok(n % p === 0n && !isPrime(p), where);
      } else {
        // A negative factor stands in parentheses, so that no two signs meet.
        found = new RegExp(`^(\\d+) \u00d7 (\\d+|\\(${MINUS}\\d+\\)) = (${N}), not (\\d+)\\.$`).exec(sentence);
        if (found) found[2] = found[2].replace(/[()]/g, '');
        assert.ok(found, `${where}: no such sentence: ${sentence}`);
        assert.deepEqual(found.slice(1).map(big), [p, q, p * q, n], where);
        assert.ok(isPrime(p) && n % p === 0n && p * q !== n, where);
      }
    },
  },
};
// The gcd and the lcm alike: a positive common divisor, or multiple, that is
// not the greatest, or the least.
for (const [kind, name, of, common, refusal] of [
  [
    'gcd',
    'greatest common divisor',
    gcd,
    (v, n) => n % v === 0n,
    /^(\d+) is not a factor of (\d+): (\d+) \u00f7 (\d+) is not/,
  ],
  [
    'lcm',
    'least common multiple',
    lcm,
    (v, n) => v % n === 0n,
    /^(\d+) is not a multiple of (\d+): (\d+) \u00f7 (\d+) is not/,
  ],
]) {
  PRIMES[kind] = {
    unique: true,
    given: ({a, b}) => [a, b],
    wrong: ({a, b}) => {
      const answer = of(a, b);
      return [answer + 1n, answer * 2n, a, b, a * b, 1n, 0n, -answer]
        .filter((value) => value !== answer)
        .map((value) => [String(value)]);
    },
    made: () => [],
    proves({a, b}, [v], sentence, where) {
      const answer = of(a, b);
      let found;
      if ((found = new RegExp(`^(${N}) is not positive, and the ${name} of (\\d+) and (\\d+) is\\.$`).exec(sentence))) {
        assert.ok(big(found[1]) === v && big(found[2]) === a && big(found[3]) === b && v <= 0n, where);
      } else if ((found = refusal.exec(sentence))) {
        const [x, n, first, second] = found.slice(1).map(big);
        assert.ok(x === v && (n === a || n === b) && !common(v, n), where);
        assert.deepEqual(kind === 'gcd' ? [first, second] : [second, first], kind === 'gcd' ? [n, v] : [n, v], where);
      } else {
        found =
          /^(\d+) (?:divides both|is a multiple of both) (\d+) and (\d+), but (?:it is )?not the (?:greatest|least)/.exec(
            sentence,
          );
        assert.ok(found, `${where}: no such sentence: ${sentence}`);
        assert.deepEqual(found.slice(1).map(big), [v, a, b], where);
        assert.ok(v > 0n && common(v, a) && common(v, b) && v !== answer, where);
      }
    },
  };
}

test('1071,462: the ladders, then the gcd and the lcm, as a class writes them', () => {
  const trial = new Trial(workOut(1071, -462), 'primes');
  assert.equal(
    trial.question.ask,
    'The ladder of 1071: at each rung write what is left as a prime times another whole number, until 1 is left. ' +
      'Rung 1: 1071.',
  );
  for (const [texts, sentence] of [
    [['21', '51'], '21 divides 1071, but 21 is not a prime: it has a factor other than 1 and itself.'],
    [['2', '535'], '2 is not a factor of 1071: 1071 \u00f7 2 is not a whole number.'],
    [['1', '1071'], '1 is not a prime: a prime is a whole number above 1 whose only factors are 1 and itself.'],
    [['7', '150'], '7 \u00d7 150 = 1050, not 1071.'],
    [['7', '-3'], '7 \u00d7 (\u22123) = \u221221, not 1071.'],
    [['17', '63'], 'Right: 1071 = 17 \u00d7 63.'],
  ]) {
    assert.equal(trial.enter(texts).sentence, sentence, texts.join(' '));
  }
  assert.equal(trial.question.ask, 'The ladder of 1071, rung 2: 63.');
  for (const texts of [
    ['3', '21'],
    ['7', '3'],
  ]) {
    assert.ok(trial.enter(texts).right, texts.join(' '));
  }
  assert.equal(
    trial.enter(['3', '1']).sentence,
    'Right: 3 = 3 \u00d7 1, and 1 ends the ladder: 1071 = 3\u00b2 \u00d7 7 \u00d7 17.',
  );
  assert.match(trial.question.ask, /^The ladder of 462, the magnitude of \u2212462: .* Rung 1: 462\.$/);
  for (let rung = 0; rung < 4; rung++) trial.show();
  assert.equal(trial.question.ask, 'The greatest common divisor of 1071 and 462, from their two ladders.');
  for (const [texts, sentence] of [
    [
      ['3'],
      '3 divides both 1071 and 462, but it is not the greatest: it leaves out a prime that both ladders have, or takes a prime fewer times than both ladders have it.',
    ],
    [['42'], '42 is not a factor of 1071: 1071 \u00f7 42 is not a whole number.'],
    [['21'], 'Right: gcd(1071, 462) = 21 = 3 \u00d7 7.'],
    [
      ['494802'],
      '494802 is a multiple of both 1071 and 462, but not the least: it takes a prime more times than either ladder has it, or one that neither has.',
    ],
    [['23562'], 'Right: lcm(1071, 462) = 23562 = 2 \u00d7 3\u00b2 \u00d7 7 \u00d7 11 \u00d7 17.'],
  ]) {
    assert.equal(trial.enter(texts).sentence, sentence, texts.join(' '));
  }
  assert.equal(trial.stage, 'done');
  assert.deepEqual(closing(trial, 21), [
    'Your ladder of 1071: 1071 = 3\u00b2 \u00d7 7 \u00d7 17.',
    'The ladder of 462: 462 = 2 \u00d7 3 \u00d7 7 \u00d7 11.',
    'Your greatest common divisor, 21, is the answer gcd printed, 21.',
    "Your least common multiple, 23562; from gcd's answer, 1071 \u00d7 462 / 21 = 23562.",
  ]);
});

test('a common divisor short of the gcd by two of a prime is told so', () => {
  const trial = new Trial(workOut(72, 48), 'primes');
  for (let rung = 0; rung < 10; rung++) trial.show();
  assert.equal(trial.question.ask, 'The greatest common divisor of 72 and 48, from their two ladders.');
  assert.equal(
    trial.enter(['6']).sentence,
    '6 divides both 72 and 48, but it is not the greatest: it leaves out a prime that both ladders have, or takes a ' +
      'prime fewer times than both ladders have it.',
  );
});

test('edge pairs and 10,000 random pairs: the ladders, gcd and lcm checked truly, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20270104)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const printed = BigInt(answers[i].result);
    const label = `${first},${second}`;
    const worked = workOut(first, second);
    // Ladders only without a 0, which has no factorization.
    const offered = partsOf(worked).some(([part]) => part === 'primes');
    assert.equal(offered, first !== 0 && second !== 0, label);
    if (!offered) return;
    const trial = walkTry(worked, 'primes', PRIMES, label, i < EDGE_PAIRS.length || i % 10 === 0);
    // Each ladder climbed: its primes, each a prime by the test's own, multiply to the magnitude.
    const [a, b] = [first, second].map((n) => abs(BigInt(n)));
    for (const [ladder, magnitude] of [a, b].entries()) {
      const primes = trial.done
        .filter(({question}) => question.kind === 'rung' && question.ladder === ladder)
        .map(({values}) => values[0]);
      assert.ok(primes.every(isPrime), `${label}: ${primes}`);
      assert.equal(
        primes.reduce((x, y) => x * y, 1n),
        magnitude,
        label,
      );
    }
    const value = (kind) => trial.done.find(({question}) => question.kind === kind).values[0];
    assert.equal(value('gcd'), printed, `${label}: the gcd is not the one gcd printed`);
    assert.equal(value('lcm'), (a * b) / printed, `${label}: the lcm`);
    assert.match(closing(trial, answers[i].result).at(-2), /is the answer gcd printed/, label);
  });
});
