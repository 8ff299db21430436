// A pair with a zero, which takes no division. The learner says its greatest
// common divisor and hears in one plain sentence whether it is right, with
// hints in steps after two wrong tries, as Try it gives them, and the answer
// shown when asked.
//
// Rule: every sentence is true of what the learner typed, and none names
// the answer before it is entered or asked for.
import {hint, whole} from '../modes/try_checks.js';
import {integer} from './notation.js';

// The question for the pair first, second, one of them 0 and not both, as {ask,
// pair, other, answer}. other is the number that is not 0, and numbers are
// BigInts.
export function zeroQuestion(first, second) {
  const other = BigInt(first === 0 ? second : first);
  const pair = `GCD(${integer(first)}, ${integer(second)})`;
  return Object.freeze({
    ask: `One of the numbers is 0. What is ${pair}?`,
    pair,
    other,
    answer: other < 0n ? -other : other,
  });
}

// What checking `text` for `question` says: {right, sentence}.
export function checkZero(question, text) {
  const value = whole(text);
  if (value === null)
    return {
      right: false,
      sentence: text.trim() === '' ? 'Enter the greatest common divisor.' : 'That is not a whole number.',
    };
  const other = integer(question.other);
  if (value === question.answer) {
    return {
      right: true,
      sentence:
        `Right: every integer divides 0, so ${question.pair} = ${value}, ` + `the greatest divisor of ${other}.`,
    };
  }
  if (value <= 0n) return {right: false, sentence: 'A greatest common divisor is at least 1.'};
  if (question.answer % value !== 0n) return {right: false, sentence: `${value} does not divide ${other}.`};
  return {right: false, sentence: `${value} divides both 0 and ${other}, but it is not the greatest that does.`};
}

// The hint for `question` after `tries` wrong tries, or null: first where to
// look, then the rule.
export const zeroHint = (question, tries) =>
  hint(
    {
      hints: [
        'Hint: look at which integers divide 0.',
        `Hint: 0 = 0 \u00d7 n for every integer n, so every integer divides 0, and the common divisors of 0 and ` +
          `${integer(question.other)} are the divisors of ${integer(question.other)}.`,
      ],
    },
    tries,
  );

export const zeroShown = (question) => `The answer: every integer divides 0, so ${question.pair} = ${question.answer}.`;
