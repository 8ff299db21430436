// The rest of an answer's working, below Euclid's divisions: his picture,
// Bézout's identity worked back from the divisions, the least common
// multiple, and the prime-factor method taught before Euclid's.
//
// Rule: working() builds every section afresh from the answer's working
// (worked.js), as text and SVG elements, never from markup.
import {picture} from './picture.js';

// An element of `name` with `className` and, as its children, `parts`:
// elements as they are, strings as text.
function element(document, name, className, ...parts) {
  const made = document.createElement(name);
  if (className) made.className = className;
  made.append(...parts);
  return made;
}

// A titled section: a heading, then paragraphs and the elements given.
function section(document, title, ...parts) {
  return element(document, 'section', '', element(document, 'h3', '', title),
                 ...parts.map((part) => (typeof part === 'string' ? element(document, 'p', '', part) : part)));
}

// `made`, marked as belonging to the division of index `index`, as each
// division's part of every view is.
function step(made, index) {
  made.dataset.step = index;
  return made;
}

// `made`, a list whose rows come on the way back through the divisions.
function backRows(made) {
  made.dataset.walk = 'back';
  return made;
}

// The sections of an answer's working, `worked` as workOut() gives it.
export function working(document, worked) {
  const make = (name, className, ...parts) => element(document, name, className, ...parts);
  const {identity, multiple, primes} = worked;
  const drawn = picture(document, worked.steps, worked.geometry);
  const caption = make('figcaption', '', drawn.caption);
  // The picture's title already says this to screen readers: once is enough.
  if (drawn.element) caption.setAttribute('aria-hidden', 'true');
  return [
    section(document, 'Euclid\'s picture',
            make('figure', 'picture', ...(drawn.element ? [drawn.element] : []), caption)),
    section(document, 'Bézout\'s identity',
            'The answer as a sum of the two numbers, each taken a whole number of times:',
            make('p', 'identity', identity.line),
            ...(identity.rows.length === 0 ? [] :
              [backRows(make('ol', 'rows', ...identity.rows.map((row) => step(make('li', '', row.text), row.step))))]),
            ...identity.sentences),
    section(document, 'The least common multiple',
            make('p', 'identity', multiple.line), ...multiple.sentences),
    section(document, 'By prime factors',
            make('ul', 'rows', ...primes.numbers.map((number) => make('li', '', number.text))),
            ...primes.sentences),
  ];
}
