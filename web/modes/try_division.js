// Try it's judgement of one division the learner writes, dividend = quotient ×
// divisor + remainder, shared by the divisions and by the table's q and r. It
// says which of the two entries is wrong, with a sentence that shows it.
//
// Rule: the sentence names only the numbers given and those the learner typed,
// with their product. It never works out the remainder, which would give it
// away once the quotient is right.
import {factor, integer} from '../working/notation.js';

// What is wrong with quotient `q` and remainder `r` (BigInts) for `dividend`
// divided by `divisor`, both given. It is null when both are right, else
// {sentence, wrong: [q is wrong, r is wrong]}.
export function divisionWrong(dividend, divisor, q, r) {
  const remainder = dividend % divisor;
  const quotient = dividend / divisor;
  if (q === quotient && r === remainder) return null;
  const wrong = [q !== quotient, r !== remainder];
  const product = q * divisor;
  const said = `${integer(q)} \u00d7 ${divisor} = ${integer(product)}`;
  if (product > dividend) return {sentence: `${said}, which is more than ${dividend}.`, wrong};
  const taken = `${dividend} \u2212 ${factor(product)}`;
  if (r !== dividend - product) return {sentence: `${said}, and ${taken} is not ${integer(r)}.`, wrong};
  // The remainder fits the quotient, which is then too small.
  return {sentence: `${said}, and ${taken} = ${integer(r)}, which is not smaller than ${divisor}.`, wrong};
}

// The hint for a division of `dividend` by `divisor`, called `what`, as a
// clause without its full stop. It says how the two entries, `names`, come from
// it, with no number but those given.
export const divisionHint = (what, dividend, divisor, [q, r]) =>
  `${what}; the ${q} is how many whole times ${divisor} fits into ${dividend}, and the ${r} is what is ` +
  `left over, at least 0 and smaller than ${divisor}`;
