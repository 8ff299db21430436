// The rest of an answer's working, below Euclid's divisions: why the method
// works and how long it takes, his picture, Bézout's identity worked back
// from the divisions or as a table, the modular inverses, every solution of
// a·x + b·y = c, the least common multiple, the prime-factor method
// taught before Euclid's, and the chain for more than two numbers.
//
// Rule: working() builds every section afresh from the answer's working
// (working/work_out.js), as text and SVG elements, never from markup. Only the
// views kept across answers are not built afresh, and it is handed those.
import {BezoutViews} from './identity.js';
import {ChainField} from './chain_view.js';
import {breakable, element, paragraphs} from '../panel/elements.js';
import {EquationField} from './solutions.js';
import {inversesView, tableView, whyView} from './lesson.js';
import {picture} from './picture.js';
import {say} from '../words/words.js';

// The views kept across answers, for working().
export const keptViews = (document) => ({
  bezout: new BezoutViews(document),
  equation: new EquationField(document),
  chain: new ChainField(document),
});

// `made`, marked as belonging to the division of index `index`, as each
// division's part of every view is.
function step(made, index) {
  made.dataset.step = index;
  return made;
}

// `made`, which a walk's last step shows and marks, as it does every view's
// part of the answer.
function answer(made) {
  made.dataset.walk = 'answer';
  return made;
}

// `made`, a list whose rows come on the way back through the divisions.
function backRows(made) {
  made.dataset.walk = 'back';
  return made;
}

// The sections of an answer's working, `worked` as workOut() gives it, as
// [{key, title, parts}]. `kept` is keptViews()'s.
/** @param {Document} document @param {import('../working/work_out.js').Working} worked */
export function working(document, worked, kept) {
  const make = (name, className, ...parts) => element(document, name, className, ...parts);
  const section = (key, title, ...parts) => ({key, title, parts: paragraphs(document, parts)});
  const {identity, multiple, primes} = worked;
  const drawn = picture(document, worked.steps, worked.geometry);
  const caption = make('figcaption', '', drawn.caption);
  // The picture's title already says this to screen readers: once is enough.
  if (drawn.element) caption.setAttribute('aria-hidden', 'true');
  const back = [
    ...(identity.rows.length === 0
      ? []
      : [
          backRows(
            make(
              'ol',
              'rows',
              ...identity.rows.map((row) => step(make('li', 'formula', ...breakable(document, row.text)), row.step)),
            ),
          ),
        ]),
    ...paragraphs(document, identity.sentences),
  ];
  return [
    section('why', say('section-why'), ...whyView(document, worked.lame)),
    section(
      'picture',
      say('section-picture'),
      make('figure', 'picture', ...(drawn.element ? [drawn.element] : []), caption),
    ),
    section(
      'bezout',
      say('section-bezout'),
      say('bezout-lead'),
      answer(make('p', 'identity', ...breakable(document, identity.line))),
      kept.bezout.show(back, tableView(document, worked.table)),
    ),
    section('inverses', say('section-inverses'), ...inversesView(document, worked.inverses)),
    section('equation', say('section-equation'), kept.equation.show(worked)),
    section(
      'lcm',
      say('section-lcm'),
      make('p', 'identity', ...breakable(document, multiple.line)),
      ...multiple.sentences,
    ),
    section(
      'primes',
      say('section-primes'),
      make('ul', 'rows', ...primes.numbers.map(({text, formula}) => make('li', formula ? 'formula' : 'words', text))),
      ...primes.sentences,
    ),
    section('chain', say('section-chain'), kept.chain.show()),
  ];
}
