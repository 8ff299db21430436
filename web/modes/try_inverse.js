// Try it on the modular inverses: for a relatively prime pair, the learner's
// inverse of each number modulo the other's magnitude. It is checked by
// multiplication, with a·x written as a multiple of the modulus plus what is
// left over, which must be 1.
//
// Rule: any x that leaves 1 is an inverse and is said to be. The one asked for
// lies in 0 … m−1, as the lesson gives it. A modulus of 0 or 1 is not asked, as
// there the inverse is no work (working/inverse.js says why).
import {dot, factor, integer} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

// n reduced modulo m > 0, to 0 … m−1.
/** @type {(n: bigint, m: bigint) => bigint} */
const reduced = (n, m) => ((n % m) + m) % m;

// The inverse of `item` ({number, modulus, inverse}, inverse.js's) to find.
function inverseQuestion({number, modulus: m, inverse}, index) {
  const a = BigInt(number);
  const top = m - 1n;
  const written = ([x]) =>
    `${factor(a)}${dot()}${factor(x)} = ${integer(a * x)} = ` +
    `${factor((a * x - reduced(a * x, m)) / m)}${dot()}${m} + ${reduced(a * x, m)}`;
  const said = {number: integer(a), factor: factor(a), modulus: String(m), top: String(top)};
  return Object.freeze({
    kind: 'inverse',
    index,
    number: a,
    modulus: m,
    labels: [say('try-field-inverse', said)],
    signs: [null],
    enter: [sayAttribute('try-field-inverse', 'enter', said)],
    answer: [inverse],
    ask: say('try-inverse-ask', {...said, index: String(index + 1)}),
    layout: [`${factor(a)}${dot()}`, 0, say('inverse-modulo', {formula: '\u2261 1', modulus: String(m)})],
    written,
    judge([x]) {
      const left = reduced(a * x, m);
      const product = written([x]);
      if (left !== 1n) return {right: false, sentence: say('try-inverse-not-one', {product, left: String(left)})};
      if (x < 0n || x > top) {
        return {right: false, sentence: say('try-inverse-out-of-range', {...said, product, x: integer(x)})};
      }
      return {right: true, sentence: say('try-inverse-right', {product})};
    },
    hints: [say('try-inverse-hint-where', said), say('try-inverse-hint-rule', said)],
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
    say('try-inverse-closing', {gcd: String(printed)}),
    ...trial.done.map(({question, values: [x], shown}) =>
      say('try-inverse-closing-each', {
        whose: shown ? 'shown' : 'yours',
        number: integer(question.number),
        modulus: String(question.modulus),
        x: String(x),
        product: question.written([x]),
      }),
    ),
  ];
}
