// Euclid's picture as geometry and words: the squares fill the rectangle
// exactly, the bands are Euclid's divisions and end at the answer gcd.wasm
// prints, the picture is drawn to scale exactly where its squares can be seen,
// and the caption says what it shows.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {euclid} from '../working/euclid.js';
import {caption} from '../views/picture.js';
import {cut, schematic, tile} from '../working/squares.js';
import {gcdAnswers} from './gcd_wasm.mjs';

const MIN = -2147483648;
const MAX = 2147483647;

const EDGES = [
  [270, 192],
  [192, 270],
  [-12, 18],
  [5, 0],
  [0, -7],
  [MIN, 0],
  [7, 7],
  [MIN, MIN],
  [MAX, -MAX],
  [1, 1],
  [12, 4],
  [MIN, 65536],
  [MIN, 6],
  [MIN, MAX],
  [MAX, 1],
  [1, 1000000],
  [100, 1],
  [101, 1],
  [1836311903, 1134903170],
  [89, 55],
];

// Small pairs, zeros and signs included, from a seeded generator so that a
// failure repeats.
function smallPairs(count, seed) {
  let state = seed;
  const next = (n) => {
    state = (Math.imul(state, 1103515245) + 12345) >>> 0;
    return (state >>> 8) % n;
  };
  const pairs = [];
  while (pairs.length < count) {
    const pair = [next(241) - 120, next(241) - 120];
    if (pair[0] !== 0 || pair[1] !== 0) pairs.push(pair);
  }
  return pairs;
}

// The bands, read as Euclid's chain larger, smaller, remainders...: each
// band's squares take `count` times `size` off what the band before left,
// leaving less than `size`, and the last leaves nothing.
function checkBands({width, height, bands}, label) {
  const chain = [width, height];
  for (const [i, {count, size}] of bands.entries()) {
    assert.equal(size, chain[i + 1], `${label}: band ${i} is as wide as the strip left`);
    const left = chain[i] - count * size;
    assert.ok(count >= 1 && left >= 0 && left < size, `${label}: band ${i}: ${count} of ${size} in ${chain[i]}`);
    chain.push(left);
  }
  assert.equal(chain.at(-1), 0, `${label}: the last band fills its strip`);
}

// Squares that fill the width by height rectangle exactly: inside it, no two
// overlapping and their areas summing to its area; band by band as `bands`.
function checkTiling(squares, {width, height, bands}, label) {
  let area = 0;
  for (const [i, s] of squares.entries()) {
    assert.ok([s.x, s.y, s.size].every(Number.isSafeInteger) && s.size > 0, `${label}: square ${i}`);
    assert.ok(s.x >= 0 && s.y >= 0 && s.x + s.size <= width && s.y + s.size <= height, `${label}: square ${i} inside`);
    assert.equal(s.size, bands[s.band].size, `${label}: square ${i} as large as its band says`);
    const overlaps = squares
      .slice(0, i)
      .some((t) => !(s.x + s.size <= t.x || t.x + t.size <= s.x || s.y + s.size <= t.y || t.y + t.size <= s.y));
    if (overlaps) assert.fail(`${label}: square ${i} overlaps another`);
    area += s.size * s.size;
  }
  assert.equal(area, width * height, `${label}: the squares cover the rectangle`);
  const counts = bands.map((_, band) => squares.filter((s) => s.band === band).length);
  assert.deepEqual(
    counts,
    bands.map(({count}) => count),
    `${label}: squares a band`,
  );
}

// Each pair's picture against the answer gcd.wasm prints for it.
async function checkAgainstGcd(pairs, check) {
  const answers = await gcdAnswers(pairs);
  for (const [i, [first, second]] of pairs.entries()) {
    const label = `${first},${second}`;
    const geometry = cut(euclid(first, second));
    const {result} = answers[i];
    if (geometry.height === 0) {
      assert.deepEqual([geometry.bands, geometry.squares, geometry.toScale], [[], [], false], label);
      assert.equal(geometry.width, result, `${label}: the side that is not zero is the answer`);
      continue;
    }
    checkBands(geometry, label);
    assert.equal(geometry.bands.at(-1).size, result, `${label}: the last band's squares are the answer`);
    check(geometry, result, label);
  }
}

test("edge pairs: Euclid's bands, ending at gcd.wasm's answer, and the squares where drawn to scale", async () => {
  await checkAgainstGcd(EDGES, (geometry, result, label) => {
    if (!geometry.toScale) return;
    checkTiling(geometry.squares, geometry, label);
    assert.equal(geometry.squares.at(-1).size, result, `${label}: the last square is the answer`);
  });
});

test('3,000 small random pairs: the squares tile the rectangle, to scale or not', async () => {
  await checkAgainstGcd(smallPairs(3000, 20261216), (geometry, result, label) => {
    const squares = tile(geometry.bands);
    checkTiling(squares, geometry, label);
    assert.equal(squares.at(-1).size, result, `${label}: the last square is the answer`);
    if (geometry.toScale) assert.deepEqual(geometry.squares, squares, label);
  });
});

test('to scale exactly while the larger side is at most 100 times the gcd', () => {
  const cases = [
    [100, 1, true],
    [101, 1, false],
    [1, -100, true],
    [-1, 101, false],
    [600, 6, true],
    [606, 6, false],
    [693, 14, true],
    [707, 14, false], // the gcd, 7, not the smaller side
    [89, 55, true],
    [144, 89, false], // 1 of 89, 1 of 55 ... 2 of 1
    [MAX, 1, false],
    [1, 1000000, false],
    [MIN, MIN, true],
    [MAX, -MAX, true],
  ];
  for (const [first, second, toScale] of cases) {
    const geometry = cut(euclid(first, second));
    assert.equal(geometry.toScale, toScale, `${first},${second}`);
    assert.equal(geometry.reason === null, toScale, `${first},${second}: a reason only when not to scale`);
    assert.equal(geometry.squares.length === 0, !toScale, `${first},${second}: squares only when to scale`);
  }
});

test("labels sit in their band's first square, where they fit", () => {
  const cases = [
    [270, 192, ['192', '78', '36', null]],
    [7, 7, ['7']],
    [89, 55, ['55', '34', '21', '13', '8', null, null, null, null]], // "5" is narrow enough, not low enough
    [100, 1, [null]],
    [MIN, MIN, ['2147483648']],
  ];
  for (const [first, second, texts] of cases) {
    const {squares, labels} = cut(euclid(first, second));
    assert.deepEqual(
      labels.map((label) => label?.text ?? null),
      texts,
      `${first},${second}`,
    );
    for (const [band, label] of labels.entries()) {
      if (label === null) continue;
      const s = squares.find((square) => square.band === band);
      assert.deepEqual([label.x, label.y], [s.x + s.size / 2, s.y + s.size / 2], `${first},${second}: band ${band}`);
      assert.ok(label.font < s.size / 1.5, `${first},${second}: band ${band}'s font`);
    }
  }
});

test('the schematic picture: a row a band, in order, each a few squares, an ellipsis and its label', () => {
  const cases = [
    [MAX, 1, [[3, true, '2147483647 squares of 1']]],
    [
      MIN,
      MAX,
      [
        [1, false, '1 square of 2147483647'],
        [3, true, '2147483647 squares of 1'],
      ],
    ],
    [
      1000,
      3,
      [
        [3, true, '333 squares of 3'],
        [3, false, '3 squares of 1'],
      ],
    ],
    [
      1000,
      999,
      [
        [1, false, '1 square of 999'],
        [3, true, '999 squares of 1'],
      ],
    ],
    [1836311903, 1134903170, [...Array(43).fill([1, false]), [2, false, '2 squares of 1']]],
  ];
  for (const [first, second, expected] of cases) {
    const label = `${first},${second}`;
    const {width, height, rows} = schematic(cut(euclid(first, second)).bands);
    assert.equal(rows.length, expected.length, label);
    let bottom = -Infinity;
    for (const [i, {band, squares, ellipsis, label: text}] of rows.entries()) {
      const [shown, elided, words] = expected[i];
      assert.deepEqual([band, squares.length, ellipsis !== null], [i, shown, elided], `${label}: row ${i}`);
      if (words !== undefined) assert.equal(text.text, words, `${label}: row ${i}`);
      const side = squares[0].size;
      const top = squares[0].y;
      assert.ok(top > bottom, `${label}: row ${i} below the row before`);
      assert.ok(i === 0 || side <= rows[i - 1].squares[0].size, `${label}: row ${i} no larger than the one before`);
      for (const s of squares) assert.deepEqual([s.y, s.size], [top, side], `${label}: row ${i}: its squares in line`);
      const right = Math.max(...squares.map((s) => s.x + s.size));
      assert.ok(
        squares.every((s, j) => j === 0 || s.x >= squares[j - 1].x + side),
        `${label}: row ${i} overlaps`,
      );
      if (ellipsis !== null) {
        assert.ok(ellipsis.x > squares[1].x + side && ellipsis.x < squares[2].x, `${label}: row ${i}'s gap`);
      } else {
        assert.ok(
          squares.every((s, j) => s.x === j * side),
          `${label}: row ${i}, with no ellipsis, has a gap`,
        );
      }
      assert.ok(text.x > right && text.x + text.text.length * 7 <= width, `${label}: row ${i}'s label`);
      assert.ok(top + side <= height, `${label}: row ${i} inside`);
      bottom = top + side;
    }
    if (rows.length > 4) assert.ok(rows.at(-1).squares[0].size < rows[0].squares[0].size, `${label}: sizes shrink`);
  }
});

test('the caption says what the picture shows, and when not to scale, why', () => {
  const to = 'The smallest square, 6 by 6, is the greatest common divisor: it fits every side exactly.';
  const cases = [
    [270, 192, 'A rectangle of 270 by 192 cut into squares: 1 square of 192, 2 of 78, 2 of 36 and 6 of 6. ' + to],
    [
      MAX,
      1,
      'Drawn schematically, not to scale: squares of 1 are too small to see beside a side of 2147483647. ' +
        'A rectangle of 2147483647 by 1 cut into squares: 2147483647 squares of 1. ' +
        'The smallest square, 1 by 1, is the greatest common divisor: it fits every side exactly.',
    ],
    [5, 0, 'Nothing to draw: a rectangle of 5 by 0 has no area.'],
    [0, -8, 'Nothing to draw: a rectangle of 8 by 0 has no area.'],
    [
      -12,
      18,
      'A rectangle of 18 by 12, from the magnitudes of \u221212 and 18, cut into squares: 1 square of 12 and ' +
        '2 of 6. ' +
        to,
    ],
    [
      -7,
      -7,
      'A rectangle of 7 by 7, from the magnitudes of \u22127 and \u22127, cut into squares: 1 square of 7. ' +
        'The square, 7 by 7, is the greatest common divisor: it fits every side exactly.',
    ],
  ];
  for (const [first, second, words] of cases) {
    const steps = euclid(first, second);
    assert.equal(caption(steps, cut(steps)), words, `${first},${second}`);
  }
});
