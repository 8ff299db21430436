// Try it on the modular inverses: for a relatively prime pair, the learner's
// inverse of each number modulo the other's magnitude. It is checked by
// multiplication, with a·x written as a multiple of the modulus plus what is
// left over, which must be 1.
//
// Rule: any x that leaves 1 is an inverse and is said to be. The one asked for
// lies in 0 … m−1, as the lesson gives it. A modulus of 0 or 1 is not asked, as
// there the inverse is no work (working/inverse.js says why).
import {factor, integer} from '../working/notation.js';

// n reduced modulo m > 0, to 0 … m−1.
/** @type {(n: bigint, m: bigint) => bigint} */
const reduced = (n, m) => ((n % m) + m) % m;

// The inverse of `item` ({number, modulus, inverse}, inverse.js's) to find.
function inverseQuestion({number, modulus: m, inverse}, index) {
  const a = BigInt(number);
  const top = m - 1n;
  const written = ([x]) =>
    `${factor(a)}\u00b7${factor(x)} = ${integer(a * x)} = ` +
    `${factor((a * x - reduced(a * x, m)) / m)}\u00b7${m} + ${reduced(a * x, m)}`;
  return Object.freeze({
    kind: 'inverse',
    index,
    number: a,
    modulus: m,
    names: [`inverse of ${integer(a)} modulo ${m}`],
    labels: [`inverse of ${integer(a)} modulo ${m}`],
    answer: [inverse],
    signed: [false],
    ask: `Inverse ${index + 1}: find the x from 0 to ${top} for which ${factor(a)}·x is 1 more than a multiple of ${m}.`,
    layout: [`${factor(a)}\u00b7`, 0, `\u2261 1 (mod ${m})`],
    written,
    judge([x]) {
      const left = reduced(a * x, m);
      if (left !== 1n) return {right: false, sentence: `${written([x])}, which leaves ${left}, not 1.`};
      if (x < 0n || x > top) {
        return {
          right: false,
          sentence:
            `${written([x])}, so ${integer(x)} is an inverse too, but the one asked ` + `for lies from 0 to ${top}.`,
        };
      }
      return {right: true, sentence: `Right: ${written([x])}.`};
    },
    hints: [
      `Hint: look at Bézout's identity for ${integer(a)} and ${m}, by working back or by the table.`,
      `Hint: Bézout's identity gives whole numbers x and y with ${factor(a)}·x + ${m}·y = 1, so ${factor(a)}·x is ` +
        `1 more than a multiple of ${m}; bring that x into 0 … ${top} by adding or taking away ${m}.`,
    ],
  });
}

// The inverses to find: none unless the pair is relatively prime.
/** @param {import('../working/work_out.js').Working} worked */
export function inverseQuestions(worked) {
  return worked.inverses.items.filter(({modulus}) => modulus > 1n).map(inverseQuestion);
}

// The learner's inverses beside the answer gcd printed.
export function inverseClosing(trial, printed) {
  return [
    `gcd printed ${printed}: the two are relatively prime, so each has an inverse modulo the other's magnitude.`,
    ...trial.done.map(
      ({question, values: [x], shown}) =>
        `${shown ? 'The' : 'Your'} inverse of ${integer(question.number)} modulo ${question.modulus}: ${x}, for ` +
        `${question.written([x])}.`,
    ),
  ];
}
