// Modular inverses, the reason most learners meet Bézout's identity. When the
// pair is relatively prime, first·x + second·y = 1 says that first·x leaves 1
// divided by second's magnitude. So x, reduced, is first's inverse modulo that
// magnitude, and y is second's modulo first's.
//
// Rule: it takes euclid()'s steps and bezout()'s identity of the same pair,
// never the pair alone. Every number that comes out is a BigInt.
import {LARGEST} from './gcd_range.js';
import {dot, factor, integer} from './notation.js';
import {say} from '../words/words.js';

const TOP = BigInt(LARGEST); // the magnitude of -2147483648, 2^31

/** @type {(n: bigint) => bigint} */
const magnitude = (n) => (n < 0n ? -n : n);
// n reduced modulo m > 0, to 0 … m−1.
/** @type {(n: bigint, m: bigint) => bigint} */
const reduced = (n, m) => ((n % m) + m) % m;

// "7⁻¹ ≡ 15 (mod 26)": `formula` modulo `modulus`, as the language writes it.
/** @type {(formula: string, modulus: bigint) => string} */
const modulo = (formula, modulus) => say('inverse-modulo', {formula, modulus: String(modulus)});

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
      line: modulo(`${factor(a)}⁻¹ = ${integer(a)}`, 0n),
      check: `${factor(a)}${dot()}${factor(a)} = 1`,
      sentences: [say('inverse-mod-0', {factor: factor(a), number: integer(a)})],
    };
  }
  if (m === 1n) {
    return {
      number,
      modulus,
      inverse: 0n,
      line: modulo(`${factor(a)}⁻¹ ≡ 0`, 1n),
      check: `${factor(a)}${dot()}0 = 0`,
      sentences: [say('inverse-mod-1', {factor: factor(a)})],
    };
  }
  const inverse = reduced(coefficient, m);
  const product = a * inverse;
  const quotient = (product - 1n) / m;
  if (a < 0n || a >= m) {
    sentences.push(say('inverse-reduced', {number: integer(a), reduced: String(reduced(a, m)), modulus: String(m)}));
  }
  const found = {product: `${factor(a)}${dot()}${factor(coefficient)}`, modulus: String(m)};
  if (inverse === coefficient) sentences.push(say('inverse-found', found));
  else {
    const k = (inverse - coefficient) / m;
    const step =
      k < 0n ? `${integer(coefficient)} \u2212 ${-k}${dot()}${m}` : `${integer(coefficient)} + ${k}${dot()}${m}`;
    sentences.push(say('inverse-found-moved', {...found, inverse: String(inverse), step, top: String(m - 1n)}));
  }
  if (m === TOP) sentences.push(say('inverse-top', {modulus: String(m)}));
  return {
    number,
    modulus,
    inverse,
    line: modulo(`${factor(a)}⁻¹ ≡ ${inverse}`, m),
    check: `${factor(a)}${dot()}${inverse} = ${integer(product)} = ${factor(quotient)}${dot()}${m} + 1`,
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
        ? say('inverse-none-zero', {factor: factor(first === 0 ? b : a), divisor: String(g)})
        : say('inverse-none', {
            a: factor(a),
            b: factor(b),
            divisor: String(g),
            first: String(magnitude(a)),
            second: String(magnitude(b)),
          });
    return {exists: false, items: [], sentences: [sentence]};
  }
  return {
    exists: true,
    items: [inverseOf(first, magnitude(b), identity.x), inverseOf(second, magnitude(a), identity.y)],
    sentences: [say('inverse-exists', {first: integer(first), second: integer(second)})],
  };
}
