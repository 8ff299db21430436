// The least common multiple for the page's panel, checked against the answers
// gcd.wasm prints: edge pairs and 100,000 seeded random pairs, its line read
// back as a learner reads it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {euclid} from '../working/euclid.js';
import {lcm} from '../working/lcm.js';
import {sides} from './arithmetic.mjs';
import {EDGE_PAIRS, MAX, MIN, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

test('the line that shows it, and the multiple past 2^53', () => {
  const cases = [
    [270, 192, 8640n, 'lcm(270,192) = |270 × 192| / 6 = 51840 / 6 = 8640'],
    [-12, 18, 36n, 'lcm(\u221212,18) = |(\u221212) × 18| / 6 = 216 / 6 = 36'],
    [
      MAX,
      MIN,
      4611686016279904256n,
      'lcm(2147483647,\u22122147483648) = |2147483647 × (\u22122147483648)| / 1 = 4611686016279904256 / 1 = 4611686016279904256',
    ],
    [
      MIN,
      MIN,
      2147483648n,
      'lcm(\u22122147483648,\u22122147483648) = |(\u22122147483648) × (\u22122147483648)| / 2147483648 = 4611686018427387904 / 2147483648 = 2147483648',
    ],
    [0, 5, 0n, 'lcm(0,5) = 0'],
    [MIN, 0, 0n, 'lcm(\u22122147483648,0) = 0'],
  ];
  for (const [first, second, result, line] of cases) {
    assert.deepEqual(
      [lcm(euclid(first, second)).result, lcm(euclid(first, second)).line],
      [result, line],
      `${first},${second}`,
    );
  }
  assert.match(
    lcm(euclid(0, -5)).sentences.join(' '),
    /^0 is the only multiple of 0, so it is the only common multiple of 0 and \u22125, and the least\.$/,
  );
  assert.match(
    lcm(euclid(270, 192)).sentences.join(' '),
    /divided by their greatest common divisor, 6, it is the least/,
  );
  assert.throws(() => lcm(euclid(0, 0)), RangeError);
});

test('edge pairs and 100,000 random pairs: lcm × gcd = |a × b|, a multiple of both', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(100000, 20261217)];
  const answers = await gcdAnswers(pairs);
  for (const [i, [first, second]] of pairs.entries()) {
    const label = `${first},${second}`;
    const {result, line} = lcm(euclid(first, second));
    const [a, b, g] = [BigInt(first), BigInt(second), BigInt(answers[i].result)];
    const product = a * b < 0n ? -a * b : a * b;
    assert.equal(result * g, product, `${label}: lcm × gcd`);
    if (product === 0n) continue;
    assert.ok(result > 0n && result % a === 0n && result % b === 0n, `${label}: a multiple of both`);
    const [named, ...rest] = line.split(' = ');
    assert.equal(named, `lcm(${String(first).replace('-', '\u2212')},${String(second).replace('-', '\u2212')})`, line);
    assert.deepEqual(sides(rest.join(' = ')), [result, result, result], line);
  }
});
