// An answer's working, computed once for the pair gcd answered: Euclid's
// divisions, the squares of his picture, Bézout's identity worked back
// through the divisions and as a table, the modular inverses, the least
// common multiple, the prime factors, and why and how long the method takes.
// Every view of the panel draws from it.
//
// Rule: workOut() is the one place that runs Euclid's method for an answer.
// Views take its result, which is frozen, and never work from the pair again.
import {bezout} from './bezout.js';
import {euclid} from './euclid.js';
import {inverses} from './inverse.js';
import {lame} from './lame.js';
import {lcm} from './lcm.js';
import {primeFactors} from './primes.js';
import {cut} from './squares.js';
import {extendedTable} from './table.js';

/** @typedef {ReturnType<typeof workOut>} Working an answer's working, as workOut() gives it */

// {steps, geometry, identity, table, inverses, multiple, primes, lame} for the
// pair first, second: euclid()'s steps, squares.js's cut() of them, bezout(),
// extendedTable(), inverses(), lcm(), primeFactors() and lame(). The pair is
// integers, not both 0, else it throws a RangeError as euclid() does.
/** @param {number} first @param {number} second */
export function workOut(first, second) {
  const steps = euclid(first, second);
  const identity = bezout(steps);
  return Object.freeze({
    steps,
    geometry: cut(steps),
    identity,
    table: extendedTable(steps),
    inverses: inverses(steps, identity),
    multiple: lcm(steps),
    primes: primeFactors(first, second),
    lame: lame(steps),
  });
}
