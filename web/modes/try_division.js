// Try it's judgement of one division the learner writes, dividend = quotient ×
// divisor + remainder, shared by the divisions and by the table's q and r. It
// says which of the two entries is wrong, with a sentence that shows it.
//
// Rule: the sentence names only the numbers given and those the learner typed,
// with what they make when put in. It never takes the learner's product from
// the dividend, which would work out the remainder once the quotient is right.
import {factor, integer} from '../working/notation.js';
import {say} from '../words/words.js';

// What is wrong with quotient `q` and remainder `r` (BigInts) for `dividend`
// divided by `divisor`, both given and not negative, in a division or, with
// `where` 'table', in a row of the extended table. It is null when both are
// right, else {sentence, wrong: [q is wrong, r is wrong]}.
export function divisionWrong(dividend, divisor, q, r, where = 'division') {
  const remainder = dividend % divisor;
  const quotient = dividend / divisor;
  if (q === quotient && r === remainder) return null;
  const wrong = [q !== quotient, r !== remainder];
  const given = {where, dividend: String(dividend), divisor: String(divisor)};
  if (q < 0n) return {sentence: say('try-division-negative-quotient', given), wrong};
  if (r < 0n) return {sentence: say('try-division-negative-remainder', given), wrong};
  const product = q * divisor;
  const said = {...given, quotient: integer(q), product: integer(product)};
  if (product > dividend) return {sentence: say('try-division-too-much', said), wrong};
  const made = product + r;
  const added = {...said, remainder: factor(r), made: String(made)};
  if (made !== dividend) return {sentence: say('try-division-not-dividend', added), wrong};
  // The remainder fits the quotient, which is then too small.
  return {sentence: say('try-division-remainder-large', added), wrong};
}

// The hints for a division of `dividend` by `divisor`, in a division or, with
// `where` 'table', in a row of the extended table: first where to look, then
// the rule, with no number but those given. `which` is 'first' for the first
// division, of the pair's two numbers, else 'later'.
/** @type {(dividend: bigint, divisor: bigint, where?: string, which?: string) => string[]} */
export function divisionHints(dividend, divisor, where = 'division', which = 'later') {
  const given = {dividend: String(dividend), divisor: String(divisor)};
  if (where === 'table') return [say('try-table-hint-where', given), say('try-table-hint-rule', given)];
  return [say('try-division-hint-where', {...given, which}), say('try-division-hint-rule', given)];
}
