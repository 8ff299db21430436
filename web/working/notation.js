// How the panel writes its arithmetic: the true minus sign (U+2212) rather than
// the hyphen gcd prints, negative factors in parentheses, and exponents as
// superscript digits.
//
// Rule: these take integers, as Numbers or BigInts, and are for the panel's own
// arithmetic. gcd's lines and what was typed are quoted as they are.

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
