// The prime-factor method for the page's panel, checked against the answers
// gcd.wasm prints: edge pairs and 100,000 seeded random pairs, each prime
// checked by another method (Miller–Rabin, exact below 2^32 with the bases
// 2, 7 and 61).
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {factorize, primeFactors} from '../working/primes.js';
import {sides} from './arithmetic.mjs';
import {EDGE_PAIRS, MAX, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

// a × b mod n for numbers below 2^32, exact in doubles: no product passes 2^49.
const times = (a, b, n) => (((a * Math.floor(b / 65536)) % n) * 65536 + a * (b % 65536)) % n;

function isPrime(n) {
  if (n < 2) return false;
  for (const p of [2, 3, 5, 7, 61]) if (n % p === 0) return n === p;
  let d = n - 1;
  let s = 0;
  for (; d % 2 === 0; s++) d /= 2;
  return [2, 7, 61].every((base) => {
    let x = 1;
    for (let b = base, e = d; e > 0; e = Math.floor(e / 2), b = times(b, b, n)) if (e % 2) x = times(x, b, n);
    if (x === 1 || x === n - 1) return true;
    for (let i = 1; i < s; i++) if ((x = times(x, x, n)) === n - 1) return true;
    return false;
  });
}

test('the factorizations as the panel writes them', () => {
  const cases = [
    [1071, '1071 = 3² × 7 × 17'],
    [462, '462 = 2 × 3 × 7 × 11'],
    [-2147483648, '2147483648 = 2³¹'],
    [MAX, '2147483647 is prime'],
    [1, '1 has no prime factors: the empty product is 1'],
    [0, '0 has no factorization: every number divides 0'],
    [1 << 30, '1073741824 = 2³⁰'],
    [2 ** 10 * 3 ** 12, '544195584 = 2¹⁰ × 3¹²'],
    [46337 * 46337, '2147117569 = 46337²'], // the largest prime whose square is in range
    [-(2 * 1073741789), '2147483578 = 2 × 1073741789'],
  ];
  for (const [number, text] of cases) {
    assert.equal(primeFactors(number, 7).numbers[0].text, text, String(number));
  }
  const {common, line, sentences} = primeFactors(1071, -462);
  assert.deepEqual(
    [common, line],
    [
      [
        {prime: 3, exponent: 1},
        {prime: 7, exponent: 1},
      ],
      '3 × 7 = 21',
    ],
  );
  assert.match(
    sentences.join(' '),
    /^Signs do not change the answer.* 1071 and 462\. .*smaller of its two exponents.*: 3 × 7 = 21\.$/,
  );
  assert.match(
    primeFactors(0, -12).sentences.join(' '),
    /every number divides 0, the answer is the other magnitude, 12\./,
  );
  assert.match(
    primeFactors(1071, 10).sentences.join(' '),
    /no prime factor in common, so the answer is the empty product, 1\./,
  );
  assert.equal(primeFactors(-8, 12).line, '2² = 4');
  assert.equal(primeFactors(14, 21).line, '7');
  assert.throws(() => primeFactors(0, 0), RangeError);
  for (const bad of [0, -3, 2 ** 31 + 1, 1.5]) assert.throws(() => factorize(bad), RangeError, String(bad));
});

test("edge pairs and 100,000 random pairs: products of primes, and the common part is gcd's answer", async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(100000, 20261218)];
  const answers = await gcdAnswers(pairs);
  for (const [i, pair] of pairs.entries()) {
    const label = String(pair);
    const {numbers, common, result, line} = primeFactors(...pair);
    assert.equal(result, answers[i].result, label);
    assert.equal(sides(line).at(-1), BigInt(result), `${label}: ${line}`);
    for (const {magnitude, factors, text} of numbers) {
      if (magnitude === 0) continue;
      assert.equal(
        factors.reduce((n, {prime, exponent}) => n * prime ** exponent, 1),
        magnitude,
        label,
      );
      factors.forEach(({prime, exponent}, j) => {
        assert.ok(isPrime(prime) && exponent >= 1, `${label}: ${prime}^${exponent}`);
        assert.ok(j === 0 || factors[j - 1].prime < prime, `${label}: smallest first, once each`);
      });
      if (text.includes(' = ')) assert.deepEqual(sides(text), [BigInt(magnitude), BigInt(magnitude)], text);
    }
    assert.ok(
      common.every(({prime}) =>
        numbers.every(({factors}) => factors === null || factors.some((f) => f.prime === prime)),
      ),
      label,
    );
  }
});
