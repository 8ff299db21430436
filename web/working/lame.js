// Why Euclid's method finds the greatest common divisor, in words a learner of
// 14 can follow, and how long it can take. Neighbouring Fibonacci numbers are
// the slowest pairs (Lamé), so the most divisions any pair of gcd's range needs
// follows from them.
//
// Rule: the most is worked out from the Fibonacci numbers and gcd's range,
// never written down. lame() takes euclid()'s steps.
import {LARGEST} from './gcd_range.js';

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

const ORDINALS = {1: 'st', 2: 'nd', 3: 'rd'};
const ordinal = (n) => `${n}${n % 100 >= 11 && n % 100 <= 13 ? 'th' : (ORDINALS[n % 10] ?? 'th')}`;

// Lamé's bound holds from this many divisions on. Below it, 1 and 1 are smaller
// than the 3rd Fibonacci number, 2, and still need 1 division.
const FROM = 2;

// What Lamé's bound says of `steps`' own pair, said only where it holds; and
// why one division is left out of the rule.
function thisPair({larger, smaller, divisions: {length: n}}) {
  if (n >= FROM && larger >= F(n + 2)) {
    return [
      `This answer's ${n} divisions need a larger number of at least the ${ordinal(n + 2)} Fibonacci ` +
        `number, ${F(n + 2)}: its larger number is ${larger}.`,
    ];
  }
  if (n === 1) {
    return [
      `With 1 division the smaller number, ${smaller}, divides the larger, ${larger}, exactly; that ` +
        `happens at any size, down to 1 and 1, so the rule starts at ${FROM} divisions.`,
    ];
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
    why.push(
      `Every whole number divides 0 (0 is 0 times any number), so the common divisors of ${larger} ` +
        `and 0 are just the divisors of ${larger}, and the greatest of them is ${larger} itself.`,
    );
  } else {
    const {dividend: a, quotient: q, divisor: b, remainder: r} = divisions[0];
    why.push(
      `Any number that divides both ${a} and ${b} also divides ${a} \u2212 ${q} × ${b} = ${r}: ` +
        'if it goes a whole number of times into each of them, it does into what is left of one after ' +
        'taking away the other.',
      `And back: any number that divides ${b} and ${r} also divides ${q} × ${b} + ${r} = ${a}.`,
      `So ${a} and ${b} have exactly the same common divisors as ${b} and ${r}, and the same greatest one. ` +
        'Each division keeps it while the numbers get smaller, until the remainder is 0: then the last ' +
        `divisor, ${result}, divides itself and 0, and no larger number divides ${result}, so it is the answer.`,
    );
  }
  const most = mostDivisions(LARGEST);
  const [slowest, next] = most.pair;
  const took =
    divisions.length === 0 ? 'no division' : `${divisions.length} division${divisions.length === 1 ? '' : 's'}`;
  const long = [
    `This answer took ${took}. The most that any pair in gcd's range needs is ${most.divisions}, for ` +
      `${slowest} and ${next} (with either sign, in either order): neighbouring Fibonacci numbers, each ` +
      'the sum of the two before it (1, 1, 2, 3, 5, 8, 13, …).',
    'With them every quotient but the last is 1, so the numbers get smaller as slowly as they can. ' +
      `Lamé showed that a pair needing n divisions, for n of ${FROM} or more, has a larger number of at least ` +
      `the (n + 2)th Fibonacci number, and ${most.divisions + 1} divisions would need the ` +
      `${ordinal(most.divisions + 3)}, ${F(most.divisions + 3)}, past ${LARGEST}, the largest magnitude gcd reads.`,
    ...thisPair(steps),
  ];
  return {divisions: divisions.length, most: most.divisions, pair: most.pair, why, long};
}
