// How the panel writes its arithmetic: the true minus sign (U+2212) rather than
// the hyphen gcd prints, negative factors in parentheses, and exponents as
// superscript digits.
//
// The multiplication sign, the names of the gcd and the lcm and what stands
// between numbers are the page's language's, from its messages.
//
// Rule: these take integers, as Numbers or BigInts, and are for the panel's own
// arithmetic. gcd's lines and what was typed are quoted as they are.
import {say} from '../words/words.js';

export const MINUS = '\u2212';
const SUPERSCRIPTS = '\u2070\u00b9\u00b2\u00b3\u2074\u2075\u2076\u2077\u2078\u2079';

// -12 as "−12".
export function integer(n) {
  return String(n).replace('-', MINUS);
}

// A number that is multiplied: -12 as "(−12)", so that no two signs meet.
export function factor(n) {
  return n < 0 ? `(${integer(n)})` : integer(n);
}

// prime to the power exponent, "3²"; the exponent 1 is not written.
export function power(prime, exponent) {
  if (exponent === 1) return String(prime);
  return String(prime) + [...String(exponent)].map((digit) => SUPERSCRIPTS[digit]).join('');
}

// The sign of a product, "×" in English, "·" where schools write a raised dot.
export const times = () => say('panel-times');

// The sign of a product in Bézout's working and a·x + b·y = c, "·" in English.
export const dot = () => say('panel-dot');

// The sign of an exact division in the lcm's line, "/" in English.
export const divided = () => say('panel-divided');

// What stands between two numbers of a formula, ", " in English.
export const separator = () => say('formula-separator');

// `numbers`, already written, with the separator between each two: "1071, 462".
export const separated = (numbers) => numbers.join(separator());

// "gcd(1071, 462)" and "lcm(1071, 462)" by the language's names for them.
export const gcdOf = (...numbers) => say('formula-gcd', {numbers: separated(numbers.map(integer))});
export const lcmOf = (...numbers) => say('formula-lcm', {numbers: separated(numbers.map(integer))});
