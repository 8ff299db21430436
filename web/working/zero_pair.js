// A pair with a zero, which takes no division. The learner says its greatest
// common divisor and hears in one plain sentence whether it is right, with
// hints in steps after two wrong tries, as Try it gives them, and the answer
// shown when asked.
//
// Rule: every sentence is true of what the learner typed, and none names
// the answer before it is entered or asked for.
import {hint, whole} from '../modes/try_checks.js';
import {integer} from './notation.js';
import {say, sayAttribute} from '../words/words.js';

// The question for the pair first, second, one of them 0 and not both, as {ask,
// pair, other, answer}. other is the number that is not 0, and numbers are
// BigInts.
export function zeroQuestion(first, second) {
  const other = BigInt(first === 0 ? second : first);
  const pair = say('pair-asked', {first: integer(first), second: integer(second)});
  return Object.freeze({
    ask: say('practice-zero-ask', {pair}),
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
      sentence: text.trim() === '' ? sayAttribute('practice-zero-field', 'enter') : say('practice-zero-not-whole'),
    };
  const said = {pair: question.pair, value: integer(value), other: integer(question.other)};
  if (value === question.answer) return {right: true, sentence: say('practice-zero-right', said)};
  if (value <= 0n) return {right: false, sentence: say('practice-zero-not-positive')};
  if (question.answer % value !== 0n) return {right: false, sentence: say('practice-zero-not-divisor', said)};
  return {right: false, sentence: say('practice-zero-not-greatest', said)};
}

// The hint for `question` after `tries` wrong tries, or null: first where to
// look, then the rule.
export const zeroHint = (question, tries) =>
  hint(
    {
      hints: [say('practice-zero-hint-where'), say('practice-zero-hint-rule', {other: integer(question.other)})],
    },
    tries,
  );

export const zeroShown = (question) =>
  say('practice-zero-shown', {pair: question.pair, answer: String(question.answer)});
