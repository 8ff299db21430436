// Euclid's picture for the panel: the rectangle of an answer's pair cut into
// squares (squares.js), as an SVG element that scales with the panel's width
// through its viewBox, and a caption that says in words what it shows.
//
// Rule: show the caption, visibly, wherever the element goes, since it is the
// only place that says when the picture is not to scale. Colours come from
// views/picture.css through classes, as the page's policy forbids style attributes.
import {integer} from '../working/notation.js';
import {DRAWN_WIDTH, schematic} from '../working/squares.js';
import {list, say, together} from '../words/words.js';

const SVG = 'http://www.w3.org/2000/svg';
const TONES = 4; // band colours in views/picture.css, taken in turn

// "1 square of 192, 2 of 78, 2 of 36 and 6 of 6"
function listBands(bands) {
  return list(
    bands.map(({count, size}, band) =>
      say(band > 0 ? 'picture-band' : 'picture-band-first', {count, size: String(size)}),
    ),
  );
}

// What the picture of `steps` (euclid()'s) shows, in sentences; `geometry` is
// cut(steps).
/** @param {import('../working/work_out.js').Working['steps']} steps @param {import('../working/work_out.js').Working['geometry']} geometry */
export function caption(steps, geometry) {
  const {width, height, bands, toScale, reason} = geometry;
  if (bands.length === 0) return say('picture-nothing', {reason});
  const said = toScale ? [] : [say('picture-schematic', {reason})];
  const values = {
    width: String(width),
    height: String(height),
    first: integer(steps.first),
    second: integer(steps.second),
    bands: listBands(bands),
  };
  said.push(say(steps.signs ? 'picture-cut-magnitudes' : 'picture-cut', values));
  const {result} = steps;
  const single = bands.length === 1 && bands[0].count === 1;
  said.push(say(single ? 'picture-square' : 'picture-smallest-square', {result: String(result)}));
  return together(said);
}

function make(document, name, attributes, ...children) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, String(value));
  element.append(...children);
  return element;
}

// A band of squares, one division's: `data-step` is its index, which every
// view of that division shares.
const band = (document, index, ...children) =>
  make(document, 'g', {class: `band tone-${index % TONES}`, 'data-step': index}, ...children);

// The last square's mark is a wide edge clipped to the square itself, so
// that it stays inside the rectangle however far the picture scales.
const MARK = 'gcd-mark';
const clip = (document) =>
  make(
    document,
    'clipPath',
    {id: MARK, clipPathUnits: 'objectBoundingBox'},
    make(document, 'path', {d: 'M0 0H1V1H0Z'}),
  );

// A square; edges keep their width in pixels however far the picture scales.
const square = (document, {x, y, size}, last) =>
  make(document, 'rect', {
    x,
    y,
    width: size,
    height: size,
    'vector-effect': 'non-scaling-stroke',
    ...(last ? {class: 'gcd', 'clip-path': `url(#${MARK})`} : {}),
  });

// Text centred on {x, y}, or starting there with anchor 'start'.
const text = (document, {x, y}, font, content, kind, anchor = 'middle') =>
  make(
    document,
    'text',
    {x, y, 'font-size': font, 'text-anchor': anchor, 'dominant-baseline': 'central', class: kind},
    content,
  );

// The bands to scale, in the rectangle's units, with a margin of about two
// pixels so that the outer edges are not cut in half.
function drawToScale(document, {width, height, bands, squares, labels}) {
  const margin = (2 * width) / DRAWN_WIDTH;
  const groups = bands.map((_, index) => band(document, index));
  squares.forEach((each, i) => groups[each.band].append(square(document, each, i === squares.length - 1)));
  labels.forEach((label, index) => {
    if (label !== null) groups[index].append(text(document, label, label.font, label.text, 'label'));
  });
  return {viewBox: [-margin, -margin, width + 2 * margin, height + 2 * margin], size: {}, groups, kind: 'to-scale'};
}

// The bands as schematic() lays them out, at about a pixel a unit. They are
// drawn no larger than that, so that labels keep the size of the page's small
// print.
function drawSchematically(document, {bands}) {
  const {width, height, font, rows} = schematic(bands);
  const groups = rows.map((row, index) => {
    const last = index === rows.length - 1;
    const squares = row.squares.map((each, i) => square(document, each, last && i === row.squares.length - 1));
    const ellipsis = row.ellipsis === null ? [] : [text(document, row.ellipsis, font, '\u2026', 'ellipsis')];
    const label = text(document, row.label, font, row.label.text, 'label', 'start');
    return band(document, index, ...squares, ...ellipsis, label);
  });
  const size = {width: width + 4, height: height + 4};
  return {viewBox: [-2, -2, size.width, size.height], size, groups, kind: 'schematic'};
}

// Euclid's picture of euclid()'s `steps`, cut into squares as `geometry`
// (squares.js's cut() of them), as {element, caption, toScale}. element is an
// <svg> with role img, named by its <title>, the caption, or null when a zero
// leaves nothing to draw.
/** @param {Document} document @param {import('../working/work_out.js').Working['steps']} steps @param {import('../working/work_out.js').Working['geometry']} geometry */
export function picture(document, steps, geometry) {
  const words = caption(steps, geometry);
  if (geometry.bands.length === 0) return {element: null, caption: words, toScale: false};
  const drawn = geometry.toScale ? drawToScale(document, geometry) : drawSchematically(document, geometry);
  const element = make(
    document,
    'svg',
    {viewBox: drawn.viewBox.join(' '), ...drawn.size, class: `euclid-picture ${drawn.kind}`, role: 'img'},
    make(document, 'title', {}, words),
    make(document, 'defs', {}, clip(document)),
    ...drawn.groups,
  );
  return {element, caption: words, toScale: geometry.toScale};
}
