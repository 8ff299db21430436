// The prime-factor method for a pair gcd answered: each magnitude as a product
// of primes, by trial division, and the primes both share, each with the
// smaller of its two exponents, whose product is the answer.
//
// Rule: numbers are Numbers in gcd's range. The magnitudes go up to 2147483648
// = 2³¹, so every prime factor past 46340 (the square root's floor) stands
// alone and trial division stops there.
import {LARGEST} from './gcd_range.js';
import {power, times} from './notation.js';
import {say} from '../words/words.js';

const ROOT = 46340;
let small = null; // the primes up to ROOT, sieved on first use

function smallPrimes() {
  if (small === null) {
    const composite = new Uint8Array(ROOT + 1);
    small = [];
    for (let n = 2; n <= ROOT; n++) {
      if (composite[n]) continue;
      small.push(n);
      for (let multiple = n * n; multiple <= ROOT; multiple += n) composite[multiple] = 1;
    }
  }
  return small;
}

// The prime factors of `magnitude`, 1 to 2147483648, smallest first, as
// [{prime, exponent}]: [] for 1.
export function factorize(magnitude) {
  if (!Number.isInteger(magnitude) || magnitude < 1 || magnitude > LARGEST) {
    throw new RangeError(`not a magnitude from 1 to ${LARGEST}: ${magnitude}`);
  }
  const factors = [];
  let rest = magnitude;
  for (const prime of smallPrimes()) {
    if (prime * prime > rest) break;
    let exponent = 0;
    while (rest % prime === 0) {
      rest /= prime;
      exponent++;
    }
    if (exponent > 0) factors.push({prime, exponent});
  }
  if (rest > 1) factors.push({prime: rest, exponent: 1});
  return factors;
}

// "3² × 7 × 17"; "1" for no factors, the empty product.
export function product(factors) {
  return factors.length === 0 ? '1' : factors.map(({prime, exponent}) => power(prime, exponent)).join(` ${times()} `);
}

// One number's factorization as the panel says it: a sentence, or a formula.
function describe(number) {
  const magnitude = Math.abs(number);
  if (magnitude === 0) {
    return {number, magnitude, factors: null, text: say('primes-zero'), formula: false};
  }
  const factors = factorize(magnitude);
  if (factors.length === 0) return {number, magnitude, factors, text: say('primes-one'), formula: false};
  if (factors.length === 1 && factors[0].exponent === 1) {
    return {number, magnitude, factors, text: say('primes-prime', {number: String(magnitude)}), formula: false};
  }
  return {number, magnitude, factors, text: `${magnitude} = ${product(factors)}`, formula: true};
}

// The primes of `a` that `b` has too, each with the smaller exponent. null
// stands for 0, which every prime power divides.
function shared(a, b) {
  if (a === null) return b;
  if (b === null) return a;
  return a.flatMap(({prime, exponent}) => {
    const other = b.find((factor) => factor.prime === prime);
    return other ? [{prime, exponent: Math.min(exponent, other.exponent)}] : [];
  });
}

// {numbers: [first's, second's], common, result, line, sentences}. Each number
// is {number, magnitude, factors, text}, its factors [{prime, exponent}] or
// null for 0. common holds the shared primes with the smaller exponents, and
// result is their product, gcd's answer. line reads e.g. "3 × 7 = 21".
/**
 * @typedef {{prime: number, exponent: number}} Factor
 * @typedef {{number: number, magnitude: number, factors: Factor[] | null, text: string, formula: boolean}} Factored
 * @typedef {{numbers: Factored[], common: Factor[], result: number, line: string, sentences: string[]}} Primes
 * @param {number} first
 * @param {number} second
 * @returns {Primes}
 */
export function primeFactors(first, second) {
  if (first === 0 && second === 0) throw new RangeError('0,0 has no greatest common divisor');
  const numbers = [describe(first), describe(second)];
  const common = shared(numbers[0].factors, numbers[1].factors);
  const result = common.reduce((n, {prime, exponent}) => n * prime ** exponent, 1);
  const written = product(common);
  const line = written === String(result) ? written : `${written} = ${result}`;
  const sentences = [];
  const magnitudes = {first: String(numbers[0].magnitude), second: String(numbers[1].magnitude)};
  if (first < 0 || second < 0) {
    sentences.push(say('primes-signs', magnitudes));
  }
  if (first === 0 || second === 0) {
    sentences.push(say('primes-with-zero', {result: String(result)}));
  } else if (common.length === 0) {
    sentences.push(say('primes-none-shared', magnitudes));
  } else {
    sentences.push(say('primes-shared', {line}));
  }
  return {numbers, common, result, line, sentences};
}
