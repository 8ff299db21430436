// The extended algorithm as a table, as many courses teach it instead of
// working back. Each division is a row that carries beside its remainder r the
// coefficients s and t with r = s·larger + t·smaller, from the starting rows
// (1, 0) and (0, 1) down to the remainder 0.
//
// Rule: it works from euclid()'s steps, never from the pair. Every number is a
// BigInt, as s and t pass 2^53 on their way to a product.
import {dot, factor, integer} from './notation.js';
import {say} from '../words/words.js';

// The table of euclid()'s `steps`: {rows, last, x, y, columns, sentences}.
// rows, [{remainder, quotient, s, t, step}], starts with the two starting rows,
// whose quotient and step are null, then has a row for each division `step` of
// steps.divisions. last is the index of the last row with a remainder other
// than 0. Its s and t give x and y, the coefficients of first and second in the
// pair's own order and signs (first·x + second·y = the answer). columns holds a
// sentence for each column, in the pair's numbers. sentences say how the last
// row gives x and y, and how a typed sign carries over.
/**
 * The extended table, as extendedTable() gives it.
 * @typedef {object} Table
 * @property {TableRow[]} rows
 * @property {number} last the index of the last row whose remainder is not 0
 * @property {bigint} x
 * @property {bigint} y
 * @property {string[][]} columns each column's name and what it holds
 * @property {string[]} sentences
 * @typedef {{remainder: bigint, quotient: bigint | null, s: bigint, t: bigint, step: number | null}} TableRow
 * @param {import('./euclid.js').Steps} steps
 * @returns {Table}
 */
export function extendedTable(steps) {
  const {first, second, larger, smaller, divisions} = steps;
  const rows = [
    {remainder: BigInt(larger), quotient: null, s: 1n, t: 0n, step: null},
    {remainder: BigInt(smaller), quotient: null, s: 0n, t: 1n, step: null},
  ];
  divisions.forEach((division, step) => {
    const [before, above] = rows.slice(-2);
    const quotient = BigInt(division.quotient);
    rows.push({
      remainder: BigInt(division.remainder),
      quotient,
      s: before.s - quotient * above.s,
      t: before.t - quotient * above.t,
      step,
    });
  });
  const last = rows.findLastIndex(({remainder}) => remainder !== 0n);
  const {remainder: g, s, t} = rows[last];
  // When the magnitudes are equal, the first counts as the larger, as in bezout().
  const firstIsLarger = Math.abs(first) >= Math.abs(second);
  const signed = (n, coefficient) => (n < 0 ? -coefficient : coefficient);
  const x = signed(first, firstIsLarger ? s : t);
  const y = signed(second, firstIsLarger ? t : s);
  const pair = {larger: String(larger), smaller: String(smaller)};
  const columns = [
    ['r', say('table-r', pair)],
    ['q', say('table-q')],
    ['s', say('table-s', pair)],
    ['t', say('table-t', pair)],
  ];
  const sentences = [];
  const row = `${g} = ${factor(s)}${dot()}${larger} + ${factor(t)}${dot()}${smaller}`;
  sentences.push(say(divisions.length === 0 ? 'table-zero' : 'table-answer', {row, result: String(g)}));
  for (const [n, coefficient] of [
    [first, x],
    [second, y],
  ]) {
    if (n < 0 && coefficient !== 0n) {
      sentences.push(
        say('table-sign', {
          magnitude: String(-n),
          number: integer(n),
          minus: factor(-1),
          coefficient: integer(coefficient),
        }),
      );
    }
  }
  return {rows, last, x, y, columns, sentences};
}
