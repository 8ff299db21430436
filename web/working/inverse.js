// Modular inverses, the reason most learners meet Bézout's identity. When the
// pair is relatively prime, first·x + second·y = 1 says that first·x leaves 1
// divided by second's magnitude. So x, reduced, is first's inverse modulo that
// magnitude, and y is second's modulo first's.
//
// Rule: it takes euclid()'s steps and bezout()'s identity of the same pair,
// never the pair alone. Every number that comes out is a BigInt.
import {LARGEST} from './gcd_range.js';
import {factor, integer} from './notation.js';

const TOP = BigInt(LARGEST); // the magnitude of -2147483648, 2^31

/** @type {(n: bigint) => bigint} */
const magnitude = (n) => (n < 0n ? -n : n);
// n reduced modulo m > 0, to 0 … m−1.
/** @type {(n: bigint, m: bigint) => bigint} */
const reduced = (n, m) => ((n % m) + m) % m;

// The inverse of `number` modulo `modulus`, the other's magnitude, from its
// Bézout coefficient, as {number, modulus, inverse, line, check, sentences}.
// check reads a·inverse = q·m + 1 where m > 1, and inverse is null modulo 0.
/**
 * @typedef {{number: number, modulus: bigint, inverse: bigint, line: string, check: string, sentences: string[]}} Inverse
 * @typedef {{exists: boolean, items: Inverse[], sentences: string[]}} Inverses
 * @returns {Inverse}
 */
function inverseOf(number, modulus, coefficient) {
  const a = BigInt(number);
  const m = modulus;
  const sentences = [];
  if (m === 0n) {
    return {
      number,
      modulus,
      inverse: a,
      line: `${factor(a)}⁻¹ = ${integer(a)} (mod 0)`,
      check: `${factor(a)}·${factor(a)} = 1`,
      sentences: [
        `Modulo 0, ≡ means equal, so the inverse is the whole number x with ${factor(a)}·x = 1: ` +
          `${integer(a)} itself.`,
      ],
    };
  }
  if (m === 1n) {
    return {
      number,
      modulus,
      inverse: 0n,
      line: `${factor(a)}⁻¹ ≡ 0 (mod 1)`,
      check: `${factor(a)}·0 = 0`,
      sentences: [
        'Modulo 1 every whole number is ≡ 0, 1 as well, so 0 … m−1 holds only 0, ' +
          `and ${factor(a)}·0 = 0 ≡ 1 (mod 1).`,
      ],
    };
  }
  const inverse = reduced(coefficient, m);
  const product = a * inverse;
  const quotient = (product - 1n) / m;
  if (a < 0n || a >= m) {
    sentences.push(`${integer(a)} ≡ ${reduced(a, m)} (mod ${m}), so the two have the same inverse.`);
  }
  let found = `Bézout's identity gives ${factor(a)}·${factor(coefficient)}, 1 more than a multiple of ${m}`;
  if (inverse !== coefficient) {
    const k = (inverse - coefficient) / m;
    const step = k < 0n ? `${integer(coefficient)} \u2212 ${-k}·${m}` : `${integer(coefficient)} + ${k}·${m}`;
    found += `; ${inverse} = ${step} is the same modulo ${m}, and lies in 0 … ${m - 1n}`;
  }
  sentences.push(`${found}.`);
  if (m === TOP) {
    sentences.push(
      `${m}, the magnitude of −2147483648, is 2³¹, one past the largest number gcd reads: ` +
        'a modulus like any other here.',
    );
  }
  return {
    number,
    modulus,
    inverse,
    line: `${factor(a)}⁻¹ ≡ ${inverse} (mod ${m})`,
    check: `${factor(a)}·${inverse} = ${integer(product)} = ${factor(quotient)}·${m} + 1`,
    sentences,
  };
}

// {exists, items, sentences} for euclid()'s `steps` and bezout()'s `identity`.
// With the answer 1, items holds first's inverse modulo |second|, then second's
// modulo |first|. Otherwise items is empty and a sentence says why.
/** @param {import('./euclid.js').Steps} steps @param {import('./bezout.js').Identity} identity @returns {Inverses} */
export function inverses(steps, identity) {
  const {first, second} = steps;
  const [a, b] = [BigInt(first), BigInt(second)];
  if (identity.result !== 1n) {
    const g = identity.result;
    const sentence =
      first === 0 || second === 0
        ? `Neither has an inverse modulo the other: modulo 0, ≡ means equal, and ${factor(first === 0 ? b : a)}·x ` +
          `is never 1; modulo ${g}, 0·x is always 0, never 1 more than a multiple of ${g}.`
        : `Neither has an inverse modulo the other: ${factor(a)}·x + ${factor(b)}·y is always a multiple of ` +
          `${g}, their greatest common divisor, so ${factor(a)}·x is never 1 more than a multiple of ` +
          `${magnitude(b)}, nor ${factor(b)}·y of ${magnitude(a)}.`;
    return {exists: false, items: [], sentences: [sentence]};
  }
  return {
    exists: true,
    items: [inverseOf(first, magnitude(b), identity.x), inverseOf(second, magnitude(a), identity.y)],
    sentences: [
      `${integer(first)} and ${integer(second)} are relatively prime, so each has an inverse ` +
        "modulo the other's magnitude: a number that, multiplied by it, leaves 1 over a multiple.",
    ],
  };
}
