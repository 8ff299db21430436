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

const squares = (count, size) => `${count} ${count === 1 ? 'square' : 'squares'} of ${size}`;

// The sentence for division `index` of `divisions`.
function division(divisions, index) {
  const {dividend, quotient, divisor, remainder} = divisions[index];
  const said = `Division ${index + 1} of ${divisions.length}, ${dividend} = ${quotient} \u00d7 ${divisor} + ${remainder}`;
  if (remainder !== 0) return `${said}: ${squares(quotient, divisor)}, and a strip ${remainder} wide is left.`;
  const fill = quotient === 1 ? 'fills' : 'fill';
  return `${said}: ${squares(quotient, divisor)} ${fill} the rest exactly, so the last divisor, ${divisor}, is the answer.`;
}

// What row `index` + 2 of the extended `table` (extendedTable()) adds to
// division `index`'s sentence. It gives its s and t, worked out from the two
// rows above, and the remainder they give.
function tableRow(table, larger, smaller, index) {
  const [before, above, {quotient: q, remainder, s, t}] = table.rows.slice(index, index + 3);
  const worked = (name, value) =>
    `${name} = ${integer(before[name])} \u2212 ${q}\u00b7${factor(above[name])} = ${integer(value)}`;
  const terms = [
    {coefficient: s, number: larger},
    {coefficient: t, number: smaller},
  ];
  return `in the table, ${worked('s', s)} and ${worked('t', t)}, so ${remainder} = ${sum(terms)}`;
}

// The sentence for row `index` of Bézout's `rows`, worked back from `divisions`.
function back(rows, divisions, index) {
  const {put, terms} = rows[index];
  const g = terms.reduce((total, {coefficient, number}) => total + coefficient * number, 0n);
  const said = `${g} = ${sum(terms)}`;
  const row = `Back, row ${index + 1} of ${rows.length}`;
  if (put === null) {
    const [only] = divisions;
    return `${row}: ${only.dividend} = ${only.quotient} \u00d7 ${only.divisor} + 0 leaves nothing over, so ${said}.`;
  }
  if (index === 0) {
    return (
      `${row}: division ${rows[0].step + 1}, ${put.dividend} = ${put.quotient} \u00d7 ${put.divisor} + ` +
      `${put.remainder}, turned round: ${said}.`
    );
  }
  const last = index === rows.length - 1 ? ', which leaves only the two numbers' : '';
  return (
    `${row}: put ${put.dividend} \u2212 ${put.quotient}\u00b7${put.divisor}, from division ` +
    `${rows[index].step + 1}, in for ${put.remainder}: ${said}${last}.`
  );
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
  const {steps, identity, table} = worked;
  const {divisions} = steps;
  const walk = divisions.map((_, index) => {
    const said = division(divisions, index);
    const sentence =
      way === 'table' ? `${said.slice(0, -1)}; ${tableRow(table, steps.larger, steps.smaller, index)}.` : said;
    return {phase: 'divide', current: index, divided: index + 1, backFrom: Infinity, sentence};
  });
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
  const answer = steps.zero
    ? `With a 0 there is no division: every integer divides 0, so the answer is ${steps.result}, and ${identity.line}.`
    : `So the answer is ${steps.result}, as gcd printed, and in the pair's own order and signs ${identity.line}.`;
  walk.push({phase: 'answer', current: null, divided: divisions.length, backFrom: -Infinity, sentence: answer});
  return Object.freeze(walk.map((step) => Object.freeze(step)));
}

// Whether the part of a view that belongs to division `index` has not come yet
// at `step`: a division and its band until it is divided, a row of the working
// back (`back`) until the walk has come back to it.
export function hidden(step, index, back) {
  return index >= step.divided || (back && index < step.backFrom);
}
