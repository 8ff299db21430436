// Bézout's identity for a pair gcd answered: integers x and y with
// first·x + second·y = g, found by working back through Euclid's divisions,
// with each step of that working as a row of the panel.
//
// Rule: it works from euclid()'s steps, never from the pair. Every number that
// comes out is a BigInt, as products pass 2^53.
import {MINUS, dot, factor, integer} from './notation.js';
import {say} from '../words/words.js';

// c·n + c·n as the panel writes a sum of two terms; `shown` gives each term's
// number as text (a bracketed division while it is put in).
export function sum(terms, shown = terms.map(({number}) => String(number))) {
  return terms
    .map(({coefficient}, i) => {
      const sign = coefficient < 0 ? MINUS : '+';
      const magnitude = coefficient < 0 ? -coefficient : coefficient;
      const text = `${magnitude}${dot()}${shown[i]}`;
      if (i === 0) return coefficient < 0 ? `${MINUS}${text}` : text;
      return ` ${sign} ${text}`;
    })
    .join('');
}

// The rows of the working back, for at least two divisions. The first is the
// last division that leaves a remainder, turned round to give g. Each earlier
// division is then put in for the remainder it gave, until only the larger and
// the smaller are left. A row's `terms` are its result, g = Σ
// coefficient·number. `put` is the division put in, as remainder = dividend −
// quotient·divisor, and `step` is its index among the divisions.
/**
 * Bézout's identity, as bezout() gives it.
 * @typedef {object} Identity
 * @property {number} first the pair, as typed
 * @property {number} second
 * @property {bigint} result the answer, first·x + second·y
 * @property {bigint} x
 * @property {bigint} y
 * @property {Row[]} rows the working back, a division put in a row
 * @property {string} line the identity in the pair's own order and signs
 * @property {string[]} sentences
 * @typedef {{put: BigDivision | null, step: number, terms: Term[], text: string}} Row
 * @typedef {{dividend: bigint, quotient: bigint, divisor: bigint, remainder: bigint}} BigDivision
 * @typedef {{coefficient: bigint, number: bigint}} Term a row's term, coefficient·number
 */
/** @param {import('./euclid.js').Steps['divisions']} divisions @param {bigint} g */
function workBack(divisions, g) {
  const big = divisions.map((d) => ({
    dividend: BigInt(d.dividend),
    quotient: BigInt(d.quotient),
    divisor: BigInt(d.divisor),
    remainder: BigInt(d.remainder),
  }));
  const last = big.at(-2);
  /** @type {Term[]} */
  let terms = [
    {coefficient: 1n, number: last.dividend},
    {coefficient: -last.quotient, number: last.divisor},
  ];
  // The first row is the division itself, so its dividend stands alone.
  let written = `${last.dividend} ${MINUS} ${last.quotient}${dot()}${last.divisor}`;
  const rows = [{put: last, step: big.length - 2, terms, text: `${g} = ${written}`}];
  for (let i = big.length - 3; i >= 0; i--) {
    const put = big[i];
    // The remainder keeps its place in the sum, replaced by its division.
    const at = terms.findIndex(({number}) => number === put.remainder);
    const shown = terms.map(({number}, j) =>
      j === at ? `(${put.dividend} ${MINUS} ${put.quotient}${dot()}${put.divisor})` : String(number),
    );
    const before =
      rows.length === 1 ? `${last.dividend} ${MINUS} ${last.quotient}${dot()}${shown[1]}` : sum(terms, shown);
    terms = terms.map(({coefficient, number}, j) =>
      j === at
        ? {coefficient, number: put.dividend}
        : {coefficient: coefficient - terms[at].coefficient * put.quotient, number},
    );
    written = sum(terms);
    rows.push({put, step: i, terms, text: `= ${before} = ${written}`});
  }
  return rows;
}

// The terms of a row in the pair's order, the first's magnitude first, as
// the identity names them.
const inOrder = (terms, firstIsLarger) =>
  firstIsLarger === terms[0].number >= terms[1].number ? terms : [terms[1], terms[0]];

// Bézout's identity for euclid()'s `steps` of first, second: {first, second,
// result, x, y, rows, line, sentences}, where first·x + second·y = result, the
// answer gcd prints. rows, [{put, step, terms: [{coefficient, number}, ...],
// text}], is the working from the divisions on the magnitudes, and its last row
// names them in the pair's order. A row's step is the index of the division put
// in, 0 for the one division that leaves no remainder. line is the identity in
// the pair's own order and signs, e.g. "270·5 + 192·(−7) = 6".
/** @param {import('./euclid.js').Steps} steps @returns {Identity} */
export function bezout(steps) {
  const {first, second, larger, smaller, divisions} = steps;
  const result = BigInt(steps.result);
  // When the magnitudes are equal, the first counts as the larger.
  const firstIsLarger = Math.abs(first) >= Math.abs(second);
  const [one, other] = firstIsLarger ? [larger, smaller] : [smaller, larger];
  const sentences = [];
  let rows;
  let ofLarger; // the coefficients of the magnitudes
  let ofSmaller;
  if (steps.zero) {
    rows = [];
    [ofLarger, ofSmaller] = [1n, 0n];
    sentences.push(say('bezout-zero', {larger: String(larger)}));
  } else if (divisions.length === 1) {
    [ofLarger, ofSmaller] = [0n, 1n];
    const terms = inOrder(
      [
        {coefficient: 0n, number: BigInt(larger)},
        {coefficient: 1n, number: BigInt(smaller)},
      ],
      firstIsLarger,
    );
    rows = [{put: null, step: 0, terms, text: `${result} = ${sum(terms)}`}];
    const values = {smaller: String(smaller), larger: String(larger)};
    sentences.push(say(larger === smaller ? 'bezout-equal' : 'bezout-one-division', values));
  } else {
    rows = workBack(divisions, result);
    const last = rows.at(-1);
    const {terms} = last;
    [ofLarger, ofSmaller] =
      BigInt(larger) === terms[0].number
        ? [terms[0].coefficient, terms[1].coefficient]
        : [terms[1].coefficient, terms[0].coefficient];
    const ordered = inOrder(terms, firstIsLarger);
    if (ordered !== terms) {
      // The sum once more, its two numbers in the pair's order.
      rows[rows.length - 1] = {...last, terms: ordered, text: `${last.text} = ${sum(ordered)}`};
    }
    sentences.push(say('bezout-rows', {one: String(one), other: String(other)}));
  }
  const signed = (n, coefficient) => (n < 0 ? -coefficient : coefficient);
  const x = signed(first, firstIsLarger ? ofLarger : ofSmaller);
  const y = signed(second, firstIsLarger ? ofSmaller : ofLarger);
  for (const [n, coefficient, which] of [
    [first, x, 'first'],
    [second, y, 'second'],
  ]) {
    if (n < 0 && coefficient !== 0n) {
      // Two equal numbers: say which one.
      const values = {
        number: integer(n),
        which,
        minus: factor(-1),
        magnitude: String(-n),
        product: `${factor(n)}${dot()}${factor(coefficient)}`,
        other: factor(-coefficient),
      };
      sentences.push(say(first === second ? 'bezout-sign-which' : 'bezout-sign', values));
    }
  }
  return {
    first,
    second,
    result,
    x,
    y,
    rows,
    line: `${factor(first)}${dot()}${factor(x)} + ${factor(second)}${dot()}${factor(y)} = ${result}`,
    sentences,
  };
}
