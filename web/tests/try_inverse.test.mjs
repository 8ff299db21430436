// Try it on the modular inverses, checked by multiplication, against the
// answers gcd.wasm prints: an inverse to find exactly when gcd says the pair
// is relatively prime, any inverse said to be one, and only 0 … m−1 accepted.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Trial, closing, partsOf} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {speak} from './words.mjs';

speak();
import {F, N, big, walkTry} from './try_rules.mjs';

const reduced = (n, m) => ((n % m) + m) % m;

const INVERSE = {
  inverse: {
    unique: true,
    given: ({number, modulus}) => [number, modulus, modulus - 1n],
    wrong: ({answer: [x], modulus: m}) =>
      [[String(x + 1n)], [String(x + m)], [String(x - m)], ['0'], [`${x}.0`], ['x']].filter(
        ([text]) => text !== '1' || m === 2n,
      ),
    made: ({number, modulus: m}, [x]) => [
      number * x,
      (number * x - reduced(number * x, m)) / m,
      reduced(number * x, m),
    ],
    proves({number, modulus: m}, [x], sentence, where) {
      const found = new RegExp(
        `^${F}·${F} = (${N}) = ${F}·(\\d+) \\+ (\\d+)(?:, which leaves (\\d+), not 1|, so (${N}) ` +
          'is an inverse too, but the one asked for lies from 0 to (\\d+))\\.$',
      ).exec(sentence);
      assert.ok(found, `${where}: no such sentence: ${sentence}`);
      const [a, entry, product, times, modulus, left] = found.slice(1, 7).map(big);
      assert.deepEqual([a, entry, modulus, a * entry, times * modulus + left], [number, x, m, product, product], where);
      assert.ok(left >= 0n && left < m, where);
      if (found[7] !== undefined) assert.ok(big(found[7]) === left && left !== 1n, where);
      else assert.ok(left === 1n && big(found[8]) === x && big(found[9]) === m - 1n && (x < 0n || x >= m), where);
    },
  },
};

test('7,26: each inverse checked by multiplication', () => {
  const trial = new Trial(workOut(7, 26), 'inverse');
  assert.equal(trial.question.ask, 'Inverse 1: find the x from 0 to 25 for which 7·x is 1 more than a multiple of 26.');
  assert.equal(trial.enter(['5']).sentence, '7·5 = 35 = 1·26 + 9, which leaves 9, not 1.');
  assert.equal(
    trial.enter(['-11']).sentence,
    '7·(\u221211) = \u221277 = (\u22123)·26 + 1, so \u221211 is an inverse too, but the one asked for lies from 0 to 25.',
  );
  assert.equal(trial.enter(['15']).sentence, 'Right: 7·15 = 105 = 4·26 + 1.');
  assert.equal(trial.show(), 'The step: 26·3 = 78 = 11·7 + 1.');
  assert.deepEqual(closing(trial, 1).slice(1), [
    'Your inverse of 7 modulo 26: 15, for 7·15 = 105 = 4·26 + 1.',
    'The inverse of 26 modulo 7: 3, for 26·3 = 78 = 11·7 + 1.',
  ]);
});

test('edge pairs and 10,000 random pairs: the inverses checked truly, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261221)];
  const answers = await gcdAnswers(pairs);
  let tried = 0;
  pairs.forEach(([first, second], i) => {
    const printed = answers[i].result;
    const label = `${first},${second}`;
    const worked = workOut(first, second);
    const offered = partsOf(worked).some(([part]) => part === 'inverse');
    // An inverse to find only when gcd prints 1 and a modulus is more than 1.
    assert.equal(offered, printed === 1 && Math.max(Math.abs(first), Math.abs(second)) > 1, label);
    if (!offered) return;
    tried += 1;
    const trial = walkTry(worked, 'inverse', INVERSE, label, i < EDGE_PAIRS.length || i % 10 === 0);
    for (const {
      question,
      values: [x],
    } of trial.done) {
      assert.equal(reduced(question.number * x, question.modulus), 1n, label);
    }
  });
  assert.ok(tried > 1000, `only ${tried} pairs had an inverse`);
});
