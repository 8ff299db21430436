// Bézout's identity for the page's panel, checked against the answers gcd.wasm
// prints: edge pairs and 100,000 seeded random pairs, its working read back
// as a learner reads it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {bezout} from '../working/bezout.js';
import {euclid} from '../working/euclid.js';
import {sides} from './arithmetic.mjs';
import {EDGE_PAIRS, MAX, MIN, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

const abs = (n) => (n < 0n ? -n : n);

// Everything an identity for first, second must be, given gcd's answer; each
// row is read back from its text only for `readRows` (the slow part).
function check([first, second], answer, readRows) {
  const label = `${first},${second}`;
  const {x, y, rows, line, result} = bezout(euclid(first, second));
  const g = BigInt(answer);
  assert.equal(result, g, `${label}: the answer gcd prints`);
  assert.equal(BigInt(first) * x + BigInt(second) * y, g, `${label}: first·x + second·y`);
  assert.deepEqual(sides(line), [g, g], `${label}: ${line}`);
  const {divisions} = euclid(first, second);
  if (divisions.length >= 2) {
    // The method's own bound: its last quotient is at least 2.
    assert.ok(
      2n * abs(x) * g <= abs(BigInt(second)) && 2n * abs(y) * g <= abs(BigInt(first)),
      `${label}: |x| ≤ |second|/2g and |y| ≤ |first|/2g: ${x}, ${y}`,
    );
    assert.equal(rows.length, divisions.length - 1, `${label}: a row a division that leaves a remainder`);
  } else {
    // A zero: the other number once; one division: the smaller once.
    const ofLarger = divisions.length === 0 ? 1n : 0n;
    const firstIsLarger = Math.abs(first) >= Math.abs(second);
    assert.deepEqual([abs(x), abs(y)], firstIsLarger ? [ofLarger, 1n - ofLarger] : [1n - ofLarger, ofLarger], label);
  }
  for (const [i, {terms, text}] of rows.entries()) {
    assert.equal(
      terms.reduce((sum, {coefficient, number}) => sum + coefficient * number, 0n),
      g,
      `${label}: row ${i}`,
    );
    if (readRows) {
      assert.ok(
        sides(text).every((side) => side === g),
        `${label}: ${text}`,
      );
    }
  }
  if (rows.length > 0) {
    // The magnitudes alone, named in the pair's order as the identity names them.
    const magnitudes = [first, second].map((n) => abs(BigInt(n)));
    assert.deepEqual(
      rows.at(-1).terms.map(({number}) => number),
      magnitudes,
      `${label}: the last row`,
    );
    assert.ok(
      rows.at(-1).text.endsWith(`${magnitudes[1]}`),
      `${label}: ${rows.at(-1).text} ends with ${magnitudes[1]}`,
    );
  }
}

test('the working of 270,192 as the panel shows it', () => {
  const {x, y, rows, line} = bezout(euclid(270, 192));
  assert.deepEqual([x, y], [5n, -7n]);
  assert.deepEqual(
    rows.map(({text}) => text),
    [
      '6 = 78 \u2212 2·36',
      '= 78 \u2212 2·(192 \u2212 2·78) = 5·78 \u2212 2·192',
      '= 5·(270 \u2212 1·192) \u2212 2·192 = 5·270 \u2212 7·192',
    ],
  );
  assert.equal(line, '270·5 + 192·(\u22127) = 6');
});

test("the identity in the pair's own order and signs, at the edges of the range", () => {
  const cases = [
    [192, 270, -7n, 5n, '192·(\u22127) + 270·5 = 6'],
    [0, 5, 0n, 1n, '0·0 + 5·1 = 5'],
    [0, -5, 0n, -1n, '0·0 + (\u22125)·(\u22121) = 5'],
    [-12, 18, 1n, 1n, '(\u221212)·1 + 18·1 = 6'],
    [4, 12, 1n, 0n, '4·1 + 12·0 = 4'],
    [7, 7, 0n, 1n, '7·0 + 7·1 = 7'],
    [MIN, 0, -1n, 0n, '(\u22122147483648)·(\u22121) + 0·0 = 2147483648'],
    [MIN, MIN, 0n, -1n, '(\u22122147483648)·0 + (\u22122147483648)·(\u22121) = 2147483648'],
    [MIN, 6, -1n, -357913941n, '(\u22122147483648)·(\u22121) + 6·(\u2212357913941) = 2'],
    [MAX, MIN, -1n, -1n, '2147483647·(\u22121) + (\u22122147483648)·(\u22121) = 1'],
    [1836311903, 1134903170, 433494437n, -701408733n, '1836311903·433494437 + 1134903170·(\u2212701408733) = 1'],
  ];
  for (const [first, second, x, y, line] of cases) {
    const identity = bezout(euclid(first, second));
    assert.deepEqual([identity.x, identity.y, identity.line], [x, y, line], `${first},${second}`);
  }
  assert.equal(bezout(euclid(1836311903, 1134903170)).rows.length, 43, '44 divisions, the last with no remainder');
  assert.deepEqual(bezout(euclid(0, 5)).rows, []);
});

test("the working-back rows of one and two divisions, the two numbers in the identity's order", () => {
  const cases = [
    [12, 4, '12·0 + 4·1 = 4', ['4 = 0·12 + 1·4']],
    [4, -12, '4·1 + (\u221212)·0 = 4', ['4 = 1·4 + 0·12']],
    [-7, -7, '(\u22127)·0 + (\u22127)·(\u22121) = 7', ['7 = 0·7 + 1·7']],
    [6, 4, '6·1 + 4·(\u22121) = 2', ['2 = 6 \u2212 1·4']],
    [4, 6, '4·(\u22121) + 6·1 = 2', ['2 = 6 \u2212 1·4 = \u22121·4 + 1·6']],
    [
      7,
      5,
      '7·(\u22122) + 5·3 = 1',
      ['1 = 5 \u2212 2·2', '= 5 \u2212 2·(7 \u2212 1·5) = 3·5 \u2212 2·7 = \u22122·7 + 3·5'],
    ],
    [5, 7, '5·3 + 7·(\u22122) = 1', ['1 = 5 \u2212 2·2', '= 5 \u2212 2·(7 \u2212 1·5) = 3·5 \u2212 2·7']],
  ];
  for (const [first, second, line, rows] of cases) {
    const identity = bezout(euclid(first, second));
    assert.deepEqual([identity.line, identity.rows.map(({text}) => text)], [line, rows], `${first},${second}`);
  }
});

test('the sentences: a zero, one division, working back, a negative number', () => {
  const said = (first, second) => bezout(euclid(first, second)).sentences.join(' ');
  assert.match(said(0, 5), /no division to work back through.*0 can take any factor, here 0/);
  assert.match(said(4, 12), /^4 divides 12, so the answer is 4 taken once, and 12 not at all\.$/);
  assert.match(said(270, 192), /until only 270 and 192 are left/);
  assert.match(said(192, 270), /until only 192 and 270 are left/);
  // Two equal numbers: which one is meant.
  assert.equal(
    said(-7, -7),
    '7 divides itself, so the answer is 7: the second number taken once, and the first ' +
      'not at all. The second number, \u22127, is (\u22121)·7, so its factor has the other sign: (\u22127)·(\u22121) = 7·1.',
  );
  assert.match(
    said(-12, 18),
    /\u221212 is \(\u22121\)·12, so its factor has the other sign: \(\u221212\)·1 = 12·\(\u22121\)\./,
  );
  assert.doesNotMatch(said(-12, 4), /\u221212 is/, 'the number with the factor 0 has no sign to turn');
});

test('edge pairs and 100,000 random pairs: identities that hold, with the smallest factors', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(100000, 20261216)];
  const answers = await gcdAnswers(pairs);
  for (const [i, pair] of pairs.entries()) check(pair, answers[i].result, i < EDGE_PAIRS.length || i % 10 === 0);
});

test('bezout() refuses 0,0 as euclid() does', () => {
  assert.throws(() => bezout(euclid(0, 0)), RangeError);
});
