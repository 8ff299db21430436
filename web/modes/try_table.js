// Try it on the extended table: each row below the two starting rows, its
// q, r, s and t, worked from the two rows above it, as the table is taught.
//
// Rule: a row is judged in the order it is worked, q and r first, then s and t.
// The sentence is on the first entry found wrong, and names only the rows
// above, which the learner has, what the learner typed and what it makes: s and
// t are put into r = s·a + t·b, never worked out from the rows above.
import {divisionHints, divisionWrong} from './try_division.js';
import {dot, factor, integer, separated} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

const NAMES = ['q', 'r', 's', 't'];

// "s = −3", kept on one line: a name and its value are read as one.
const is = (name, value) => `${name}\u00a0=\u00a0${integer(value)}`;

// Entries by name and value: "q = 2, r = 147, s = 1, t = −2".
const entries = (names, values) => separated(names.map((name, i) => is(name, values[i])));

// The rows above as the learner reads them: "r = 1071, s = 1, t = 0".
const held = ({remainder, s, t}) => entries(['r', 's', 't'], [remainder, s, t]);

// A row to fill in, from `before` and `above`, the rows two above and just
// above it. `a` and `b` are the r of the two starting rows.
function rowQuestion(row, index, before, above, [a, b]) {
  const answer = [row.quotient, row.remainder, row.s, row.t];
  const written = (values) => entries(NAMES, values);
  // The table's own number for the row, which the working shows too: two rows start it.
  const number = index + 3;
  const fields = NAMES.map((column) => ({column, row: String(number)}));
  return Object.freeze({
    kind: 'table',
    index,
    numbered: number,
    start: [a, b],
    labels: fields.map((field) => say('try-field-table', field)),
    signs: fields.map((field, i) => (i < 2 ? null : sayAttribute('try-field-table', 'sign', field))),
    enter: fields.map((field) => sayAttribute('try-field-table', 'enter', field)),
    answer,
    ask: say('try-table-ask', {row: String(number), before: held(before), above: held(above)}),
    layout: ['q =', 0, 'r =', 1, 's =', 2, 't =', 3],
    written,
    judge(values) {
      const [q, r, s, t] = values;
      const wrong = values.map((value, i) => value !== answer[i]);
      const divided = divisionWrong(before.remainder, above.remainder, q, r, 'table');
      if (divided !== null) return {right: false, sentence: divided.sentence, wrong};
      if (s !== answer[2] || t !== answer[3]) {
        const made = s * a + t * b;
        const sum = `${factor(s)}${dot()}${a} + ${factor(t)}${dot()}${b} = ${integer(made)}`;
        const sentence =
          made === r
            ? say('try-table-sum-too', {sum})
            : say('try-table-every-row', {a: String(a), b: String(b), sum, r: integer(r)});
        return {right: false, wrong, sentence};
      }
      const right = {entries: written(values)};
      return {right: true, sentence: r === 0n ? say('try-table-right-last', right) : say('try-table-right', right)};
    },
    hints: divisionHints(before.remainder, above.remainder, 'table'),
  });
}

// The table's rows below the two it starts with, one a division.
/** @param {import('../working/work_out.js').Working} worked */
export function tableQuestions(worked) {
  const {rows} = worked.table;
  /** @type {[bigint, bigint]} */
  const start = [rows[0].remainder, rows[1].remainder];
  return rows.slice(2).map((row, index) => rowQuestion(row, index, rows[index], rows[index + 1], start));
}

// The learner's table beside the answer gcd printed.
export function tableClosing(trial, printed) {
  const {table, steps} = trial.worked;
  const {remainder: g, s, t} = table.rows[table.last];
  if (trial.done.length === 0) {
    return [say('try-table-closing-zero', {row: held({remainder: g, s: 1n, t: 0n}), printed: String(printed)})];
  }
  // The row that holds the answer, either a starting row, given, or one the learner filled in or was shown.
  const entry = trial.done[table.last - 2];
  const said = {
    whose: entry !== undefined && !entry.shown ? 'yours' : 'shown',
    r: is('r', g),
    s: is('s', s),
    t: is('t', t),
    printed: String(printed),
  };
  const {first, second} = steps;
  return [
    g === BigInt(printed) ? say('try-table-closing-same', said) : say('try-table-closing-other', said),
    say('try-table-closing-identity', {
      identity: `${factor(first)}${dot()}${factor(table.x)} + ${factor(second)}${dot()}${factor(table.y)} = ${g}`,
    }),
  ];
}
