// An answer's working, computed once for the pair gcd answered: Euclid's
// divisions, the squares of his picture, Bézout's identity worked back
// through the divisions, the least common multiple and the prime factors.
// Every view of the panel draws from it.
//
// Rule: workOut() is the one place that runs Euclid's method for an answer;
// views take its result, which is frozen, and never work from the pair again.
import {bezout} from './bezout.js';
import {euclid} from './euclid.js';
import {lcm} from './lcm.js';
import {primeFactors} from './primes.js';
import {cut} from './squares.js';

// {steps, geometry, identity, multiple, primes} for the pair first, second
// (integers, not both 0, else a RangeError as from euclid()): euclid()'s
// steps, squares.js's cut() of them, bezout(), lcm() and primeFactors().
export function workOut(first, second) {
  const steps = euclid(first, second);
  return Object.freeze({
    steps,
    geometry: cut(steps),
    identity: bezout(steps),
    multiple: lcm(steps),
    primes: primeFactors(first, second),
  });
}
