// The lesson's sections of an answer's working as elements: the extended
// table, the modular inverses, and why Euclid's method works and how long
// it takes.
//
// Rule: each view draws from workOut()'s result (working/work_out.js) alone. A
// row of the table that belongs to division N carries data-step="N", N counted
// from 0 as in steps.divisions, as every view's elements of a division do.
import {breakable, element, paragraphs} from '../panel/elements.js';
import {integer} from '../working/notation.js';
import {say} from '../words/words.js';

// The extended table of `table` (extendedTable()), its columns explained
// above it, in a box that scrolls sideways on a narrow screen.
/** @param {Document} document @param {import('../working/work_out.js').Working['table']} table */
export function tableView(document, table) {
  const make = (name, className, ...parts) => element(document, name, className, ...parts);
  const header = make(
    'tr',
    '',
    ...table.columns.map(([name]) => {
      const cell = make('th', '', name);
      cell.scope = 'col';
      return cell;
    }),
  );
  const rows = table.rows.map(({remainder, quotient, s, t, step}, i) => {
    const row = make(
      'tr',
      i === table.last ? 'last' : '',
      ...[remainder, quotient, s, t].map((n) => make('td', '', n === null ? '' : integer(n))),
    );
    if (step !== null) row.dataset.step = String(step);
    // The answer's row, which a walk's last step marks.
    if (i === table.last) row.dataset.walk = 'answer';
    return row;
  });
  const scroll = make(
    'div',
    'scroll',
    make('table', 'extended', make('thead', '', header), make('tbody', '', ...rows)),
  );
  // A box that scrolls must take the focus, for those who scroll by keys.
  Object.assign(scroll, {tabIndex: 0});
  scroll.setAttribute('role', 'region');
  scroll.setAttribute('aria-label', say('table-name'));
  return [
    make(
      'dl',
      'columns',
      ...table.columns.flatMap(([name, sentence]) => [make('dt', '', name), make('dd', '', sentence)]),
    ),
    scroll,
    ...paragraphs(document, table.sentences),
  ];
}

// The inverses of `inverses` (inverses()), each with its check, or why
// there are none.
/** @param {Document} document @param {import('../working/work_out.js').Working['inverses']} inverses */
export function inversesView(document, inverses) {
  const make = (name, className, ...parts) => element(document, name, className, ...parts);
  return [
    ...paragraphs(document, inverses.sentences),
    ...inverses.items.flatMap(({line, check, sentences}) => [
      make('p', 'identity', ...breakable(document, line)),
      make('p', 'check', ...breakable(document, say('inverse-check', {check}))),
      ...paragraphs(document, sentences),
    ]),
  ];
}

// Why the method works and how long it takes, from `lame` (lame()).
/** @param {Document} document @param {import('../working/work_out.js').Working['lame']} lame */
export function whyView(document, lame) {
  return [...paragraphs(document, lame.why), ...paragraphs(document, lame.long)];
}
