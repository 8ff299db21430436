// How gcd's latest answer comes about: a result line read back into numbers,
// Euclid's remainder method on the pair's magnitudes, and the panel's text for it.
//
// Rule: numbers are plain Numbers, safe integers, in which gcd's range and its
// unsigned answer 2147483648 fit exactly. euclid() throws a RangeError for
// anything else, and for 0,0, which has no answer.
import {INT32_MAX, INT32_MIN} from './gcd_range.js';
import {integer, times} from './notation.js';
import {say} from '../words/words.js';

// "GCD(a,b) = g", and the suffix when g is 1; integers as gcd writes them.
const INTEGER = '-?[1-9][0-9]*|0';
const RESULT_LINE = new RegExp(`^GCD\\((${INTEGER}),(${INTEGER})\\) = ([1-9][0-9]*)( {5}\\(relatively prime\\))?$`);

/**
 * A pair's divisions, as euclid() gives them.
 * @typedef {object} Steps
 * @property {number} first the pair, as typed
 * @property {number} second
 * @property {number} larger the magnitudes, the larger first
 * @property {number} smaller
 * @property {boolean} signs whether either number is negative
 * @property {boolean} zero whether the smaller is 0
 * @property {Division[]} divisions
 * @property {number} result the greatest common divisor
 * @typedef {{dividend: number, quotient: number, divisor: number, remainder: number}} Division
 */

// The pair and answer of one of gcd's result lines, line end or not, else null.
// A line gcd cannot have printed, with numbers out of its range or the suffix
// on an answer other than 1, is not a result line.
export function parseAnswer(line) {
  const match = RESULT_LINE.exec(String(line).replace(/[\r\n]+$/, ''));
  if (match === null) return null;
  const [first, second, result] = match.slice(1, 4).map(Number);
  const int32 = (n) => n >= INT32_MIN && n <= INT32_MAX;
  if (!int32(first) || !int32(second) || result > -INT32_MIN) return null;
  if (match[4] !== undefined && result !== 1) return null;
  return {first, second, result};
}

// The divisions that take the pair's magnitudes, the larger first, to the
// remainder 0. result is the last non-zero remainder, or the other magnitude
// when one is zero, which needs no division.
/** @param {number} first @param {number} second @returns {Steps} */
export function euclid(first, second) {
  if (!Number.isSafeInteger(first) || !Number.isSafeInteger(second)) {
    throw new RangeError(`not a pair of safe integers: ${first}, ${second}`);
  }
  if (first === 0 && second === 0) throw new RangeError('0,0 has no greatest common divisor');
  const larger = Math.max(Math.abs(first), Math.abs(second));
  const smaller = Math.min(Math.abs(first), Math.abs(second));
  const divisions = [];
  let dividend = larger;
  let divisor = smaller;
  while (divisor !== 0) {
    // % is exact on safe integers; a quotient from floor(dividend / divisor)
    // would rest on rounding.
    const remainder = dividend % divisor;
    divisions.push({dividend, quotient: (dividend - remainder) / divisor, divisor, remainder});
    [dividend, divisor] = [divisor, remainder];
  }
  return {
    first,
    second,
    larger,
    smaller,
    signs: first < 0 || second < 0,
    zero: smaller === 0,
    divisions,
    result: dividend,
  };
}

// The panel's text for euclid()'s steps: each division as a line and as its four
// numbers (for a table that aligns them), and the sentences to show beneath.
/** @param {Steps} steps */
export function workingInWords(steps) {
  const {first, second, larger, smaller, divisions, result} = steps;
  const columns = divisions.map((d) => [d.dividend, d.quotient, d.divisor, d.remainder].map(String));
  const sentences = [];
  const values = {
    larger: String(larger),
    smaller: String(smaller),
    result: String(result),
    first: integer(first),
    second: integer(second),
  };
  if (steps.signs) sentences.push(say('euclid-signs', values));
  if (steps.zero) sentences.push(say('euclid-zero', values));
  else if (divisions.length === 1) sentences.push(say('euclid-one-division', values));
  else sentences.push(say('euclid-last-remainder', values));
  if (result === 1) {
    sentences.push(say(divisions.length > 1 ? 'euclid-coprime-remainder' : 'euclid-coprime-divisor', values));
  }
  return {
    divisions: columns.map(
      ([dividend, quotient, divisor, remainder]) => `${dividend} = ${quotient} ${times()} ${divisor} + ${remainder}`,
    ),
    columns,
    sentences,
  };
}

// Why the divisions start with the larger magnitude, in the pair's numbers, for
// a pair typed smaller first. It is null when the larger came first, when the
// magnitudes are equal, and when one is 0 and there is no division at all.
/** @param {Steps} steps */
export function largerFirst(steps) {
  const {first, second, larger, smaller} = steps;
  if (smaller === 0 || Math.abs(first) >= Math.abs(second)) return null;
  return say('euclid-larger-first', {larger: String(larger), smaller: String(smaller)});
}
