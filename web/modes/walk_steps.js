// A walk through an answer's working, a step at a time, for a class at a
// projector. Each division comes with its band of squares, then each row of the
// working back, then the answer. With the extended table chosen, each division
// comes with its row of the table, then the answer. Each step has one sentence,
// for the page and for screen readers.
//
// Rule: walkThrough() takes the answer's working (working/work_out.js) and
// never works from the pair. A step names its division by the index that every
// view's `data-step` carries, and hidden() says, from the step alone, what of
// each view has not come yet.
import {sum} from '../working/bezout.js';
import {factor, integer} from '../working/notation.js';
import {say} from '../words/words.js';

// The values a division's sentence names, as gcd's digits.
function divisionValues(divisions, index) {
  const {dividend, quotient, divisor, remainder} = divisions[index];
  return {
    index: String(index + 1),
    count: String(divisions.length),
    dividend: String(dividend),
    quotient: String(quotient),
    divisor: String(divisor),
    remainder: String(remainder),
    squares: Number(quotient),
  };
}

// What row `index` + 2 of the extended `table` (extendedTable()) adds to
// division `index`'s sentence: its s and t, worked out from the two rows
// above, and the remainder they give as a sum.
function tableValues(table, larger, smaller, index) {
  const [before, above, {s, t}] = table.rows.slice(index, index + 3);
  const terms = [
    {coefficient: s, number: larger},
    {coefficient: t, number: smaller},
  ];
  return {
    sBefore: integer(before.s),
    sAbove: factor(above.s),
    s: integer(s),
    tBefore: integer(before.t),
    tAbove: factor(above.t),
    t: integer(t),
    sum: sum(terms),
  };
}

// The sentence for division `index` of `divisions`, walked by `way`.
function division(worked, index, way) {
  const {steps, table} = worked;
  const values = divisionValues(steps.divisions, index);
  const last = steps.divisions[index].remainder === 0;
  if (way !== 'table') return last ? say('walk-division-last', values) : say('walk-division', values);
  const row = {...values, ...tableValues(table, steps.larger, steps.smaller, index)};
  return last ? say('walk-division-last-table', row) : say('walk-division-table', row);
}

// The sentence for row `index` of Bézout's `rows`, worked back from `divisions`.
function back(rows, divisions, index) {
  const {put, terms} = rows[index];
  const g = terms.reduce((total, {coefficient, number}) => total + coefficient * number, 0n);
  const said = {row: String(index + 1), rows: String(rows.length), gcd: String(g), sum: sum(terms)};
  if (put === null) {
    const [only] = divisions;
    const values = {...said, dividend: String(only.dividend), quotient: String(only.quotient)};
    return say('walk-back-only', {...values, divisor: String(only.divisor)});
  }
  const values = {
    ...said,
    division: String(rows[index].step + 1),
    dividend: String(put.dividend),
    quotient: String(put.quotient),
    divisor: String(put.divisor),
    remainder: String(put.remainder),
  };
  if (index === 0) return say('walk-back-first', values);
  return say('walk-back-put', {...values, place: index === rows.length - 1 ? 'last' : 'before'});
}

// The steps, in order, of a walk through `worked` (workOut()'s), with Bézout's
// identity found by `way`, 'back' (working back) or 'table' (the extended
// table). Each is {phase: 'divide' | 'back' | 'answer', current, divided,
// backFrom, sentence}. current is the index of the division the step is about,
// or null for the answer, and divided is how many divisions have been shown.
// backFrom is the least index of the divisions whose rows of the working back
// have been shown, Infinity before the way back and all along the table's.
/** @param {import('../working/work_out.js').Working} worked @param {'back' | 'table'} [way] */
export function walkThrough(worked, way = 'back') {
  const {steps, identity} = worked;
  const {divisions} = steps;
  const walk = divisions.map((_, index) => ({
    phase: 'divide',
    current: index,
    divided: index + 1,
    backFrom: Infinity,
    sentence: division(worked, index, way),
  }));
  if (way === 'back')
    identity.rows.forEach((row, index) =>
      walk.push({
        phase: 'back',
        current: row.step,
        divided: divisions.length,
        backFrom: row.step,
        sentence: back(identity.rows, divisions, index),
      }),
    );
  const said = {gcd: String(steps.result), identity: identity.line};
  const answer = steps.zero ? say('walk-answer-zero', said) : say('walk-answer', said);
  walk.push({phase: 'answer', current: null, divided: divisions.length, backFrom: -Infinity, sentence: answer});
  return Object.freeze(walk.map((step) => Object.freeze(step)));
}

// Whether the part of a view that belongs to division `index` has not come yet
// at `step`: a division and its band until it is divided, a row of the working
// back (`back`) until the walk has come back to it.
export function hidden(step, index, back) {
  return index >= step.divided || (back && index < step.backFrom);
}
