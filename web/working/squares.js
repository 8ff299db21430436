// Euclid's picture as geometry: the |a| by |b| rectangle, the larger side as
// its width, cut into squares. Each division gives one band of equal squares,
// and each band's leftover strip is cut the other way. The last square's side
// is the gcd.
//
// Rule: cut() takes euclid()'s result and draws to scale only where every
// square can be seen, otherwise giving the bands alone for schematic(). Sizes
// and places of squares are in the rectangle's own units, exact integers.
import {say} from '../words/words.js';

// The narrowest the panel draws the picture, in CSS pixels (a 320-pixel phone,
// less the panel's padding), and the least side a square may have there. A
// 1-pixel edge on each side leaves a pixel of fill, just enough to read as a
// square. So the larger side may be at most 100 times the smallest square, the
// gcd. That also holds a picture to at most 100 squares, few enough to build
// afresh each time an answer is chosen.
export const DRAWN_WIDTH = 300;
export const LEAST_SIDE = 3;

// Labels, in pixels at DRAWN_WIDTH: the smallest and largest font, and the
// width of a character as a share of the font size (digits in common fonts).
const FONT_LEAST = 12;
const FONT_MOST = 18;
const CHARACTER = 0.6;

// The squares of `bands` ({count, size}, Euclid's, in order) that fill their
// rectangle, each as {x, y, size, band}. The first band runs along the top from
// the left and the next down the strip left at the right, turning each time. It
// builds every square, so call it only for a picture to scale.
export function tile(bands) {
  const squares = [];
  let x = 0;
  let y = 0;
  for (const [band, {count, size}] of bands.entries()) {
    const across = band % 2 === 0;
    for (let i = 0; i < count; i += 1) {
      squares.push({x, y, size, band});
      if (across) x += size;
      else y += size;
    }
  }
  return squares;
}

// Where a band's label, the side of its squares, fits inside its first square,
// as {x, y, text, font} centred there in the rectangle's units, or null.
function label(square, scale) {
  const text = String(square.size);
  const side = square.size * scale;
  const font = Math.min(Math.max(side / 4, FONT_LEAST), FONT_MOST);
  if (text.length * CHARACTER * font > side - 4 || font * 1.5 > side) return null;
  const middle = (n) => n + square.size / 2;
  // Four figures: a font size needs no more, and its attribute stays short.
  return {x: middle(square.x), y: middle(square.y), text, font: Number((font / scale).toPrecision(4))};
}

// The picture of euclid(first, second)'s `steps`:
//   {width, height, bands: [{count, size}], toScale, reason, squares, labels}
// where width by height is the rectangle, larger by smaller magnitude. The
// bands follow the divisions, count the quotient and size the divisor. toScale
// says whether squares [{x, y, size, band}] and labels (one a band, or null)
// are given, and when it is false, reason says in words why they are not.
// A pair with a zero has no area, so no bands.
/**
 * @typedef {{x: number, y: number, size: number, band: number}} Square
 * @typedef {{x: number, y: number, text: string, font: number}} Label
 * @typedef {object} Geometry
 * @property {number} width
 * @property {number} height
 * @property {{count: number, size: number}[]} bands
 * @property {boolean} toScale
 * @property {string | null} reason
 * @property {Square[]} squares
 * @property {(Label | null)[]} labels
 * @param {import('./euclid.js').Steps} steps
 * @returns {Geometry}
 */
export function cut(steps) {
  const {larger: width, smaller: height, result} = steps;
  const bands = steps.divisions.map(({quotient, divisor}) => ({count: quotient, size: divisor}));
  const picture = {width, height, bands, toScale: false, reason: null, squares: [], labels: []};
  if (height === 0) return {...picture, reason: say('picture-no-area', {width: String(width), height: String(height)})};
  if (result * DRAWN_WIDTH < width * LEAST_SIDE) {
    return {...picture, reason: say('picture-too-small', {result: String(result), width: String(width)})};
  }
  const squares = tile(bands);
  const scale = DRAWN_WIDTH / width;
  const labels = bands.map((_, band) =>
    label(
      squares.find((square) => square.band === band),
      scale,
    ),
  );
  return {...picture, toScale: true, squares, labels};
}

// The schematic picture, in units of about a pixel, with each band a row in
// order from the top. A row shows its squares, or two, a gap holding an
// ellipsis and the last, then its label ("2147483647 squares of 1"). Rows
// shrink to a floor, so that the order shows while labels stay readable.
// Returns {width, height, font, rows}, each row {band, squares: [{x, y, size}],
// ellipsis: {x, y} or null, label: {x, y, text}}. An ellipsis is centred on its
// point and a label starts at its own, both in the font size `font`.
const SCHEMATIC = {first: 32, shrink: 4, least: 14, spacing: 4, font: 13};

export function schematic(bands) {
  const {first, shrink, least, spacing, font} = SCHEMATIC;
  const side = (band) => Math.max(first - shrink * band, least);
  // Every row's squares, gap included, fit within four of the first row's.
  const labelX = 4 * first + 10;
  let y = 0;
  let width = 0;
  const rows = bands.map(({count, size}, band) => {
    const s = side(band);
    const slots = count <= 3 ? Array.from({length: count}, (_, i) => i) : [0, 1, 3];
    const squares = slots.map((slot) => ({x: slot * s, y, size: s}));
    const ellipsis = count <= 3 ? null : {x: 2.5 * s, y: y + s / 2};
    const text = say('picture-band-first', {count, size: String(size)});
    const row = {band, squares, ellipsis, label: {x: labelX, y: y + s / 2, text}};
    width = Math.max(width, labelX + Math.ceil(text.length * CHARACTER * font) + 2);
    y += s + spacing;
    return row;
  });
  return {width, height: Math.max(y - spacing, 0), font, rows};
}
