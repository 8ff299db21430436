// Why Euclid's method finds the greatest common divisor, in words a learner of
// 14 can follow, and how long it can take. Neighbouring Fibonacci numbers are
// the slowest pairs (Lamé), so the most divisions any pair of gcd's range needs
// follows from them.
//
// Rule: the most is worked out from the Fibonacci numbers and gcd's range,
// never written down. lame() takes euclid()'s steps.
import {LARGEST} from './gcd_range.js';
import {ordinal, say} from '../words/words.js';

// The Fibonacci numbers F(1) = 1, F(2) = 1, F(3) = 2, … up to F(count).
function fibonacci(count) {
  const numbers = [1, 1];
  while (numbers.length < count) numbers.push(numbers.at(-1) + numbers.at(-2));
  return numbers.slice(0, count);
}
const F = (index) => fibonacci(index).at(-1);

// The smallest pair that needs n divisions, [larger, smaller], smallest in the
// larger number first and then in the smaller. From 2 divisions on, these are
// the neighbouring Fibonacci numbers F(n + 2) and F(n + 1).
export function smallestPair(n) {
  if (n === 0) return [1, 0];
  if (n === 1) return [1, 1];
  return [F(n + 2), F(n + 1)];
}

// The most divisions that any pair of magnitudes up to `limit` (1 or more)
// needs, and the smallest pair that needs them: {divisions, pair}.
export function mostDivisions(limit) {
  let divisions = 1;
  while (smallestPair(divisions + 1)[0] <= limit) divisions++;
  return {divisions, pair: smallestPair(divisions)};
}

// Lamé's bound holds from this many divisions on. Below it, 1 and 1 are smaller
// than the 3rd Fibonacci number, 2, and still need 1 division.
const FROM = 2;

// What Lamé's bound says of `steps`' own pair, said only where it holds; and
// why one division is left out of the rule.
function thisPair({larger, smaller, divisions: {length: n}}) {
  if (n >= FROM && larger >= F(n + 2)) {
    return [
      say('lame-this-pair', {divisions: n, index: ordinal(n + 2), fibonacci: String(F(n + 2)), larger: String(larger)}),
    ];
  }
  if (n === 1) {
    const equal = larger === smaller ? 'yes' : 'no';
    return [say('lame-one-division', {equal, smaller: String(smaller), larger: String(larger), from: FROM})];
  }
  return [];
}

// {divisions, most, pair, why, long} for euclid()'s `steps`. It gives how many
// divisions it took, the most in gcd's range and the pair that needs them. The
// sentences say why the method works, in the pair's own numbers, and how long
// it can take.
/**
 * @typedef {{divisions: number, most: number, pair: number[], why: string[], long: string[]}} Lame
 * @param {import('./euclid.js').Steps} steps
 * @returns {Lame}
 */
export function lame(steps) {
  const {larger, divisions, result} = steps;
  const why = [];
  if (divisions.length === 0) {
    why.push(say('why-zero', {larger: String(larger)}));
  } else {
    const {dividend: a, quotient: q, divisor: b, remainder: r} = divisions[0];
    const values = {a: String(a), q: String(q), b: String(b), r: String(r), result: String(result)};
    why.push(say('why-down', values), say('why-back', values), say('why-same', values));
  }
  const most = mostDivisions(LARGEST);
  const [slowest, next] = most.pair;
  const long = [
    say('lame-took', {divisions: divisions.length, most: most.divisions, slowest: String(slowest), next: String(next)}),
    say('lame-bound', {
      from: FROM,
      more: most.divisions + 1,
      index: ordinal(most.divisions + 3),
      fibonacci: String(F(most.divisions + 3)),
      largest: String(LARGEST),
    }),
    ...thisPair(steps),
  ];
  return {divisions: divisions.length, most: most.divisions, pair: most.pair, why, long};
}
