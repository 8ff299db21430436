// The extended table as the panel shows it: its rows for a worked example,
// and its words where a sign was typed, a 0 or one division.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {euclid} from '../working/euclid.js';
import {extendedTable} from '../working/table.js';
import {MIN} from './gcd_wasm.mjs';

const table = (first, second) => extendedTable(euclid(first, second));
const rows = (first, second) =>
  table(first, second).rows.map(({remainder, quotient, s, t, step}) =>
    [remainder, quotient, s, t, step].map((n) => (n === null ? '' : String(n))).join(' '),
  );

test('270,192 from the starting rows to the remainder 0', () => {
  assert.deepEqual(rows(270, 192), [
    '270  1 0 ',
    '192  0 1 ',
    '78 1 1 -1 0',
    '36 2 -2 3 1',
    '6 2 5 -7 2',
    '0 6 -32 45 3',
  ]);
  const {last, x, y, sentences, columns} = table(270, 192);
  assert.deepEqual([last, x, y], [4, 5n, -7n]);
  assert.match(sentences[0], /holds the answer, 6, and its s and t: 6 = 5·270 \+ \(\u22127\)·192\./);
  assert.deepEqual(
    columns.map(([name]) => name),
    ['r', 'q', 's', 't'],
  );
  assert.match(columns[3][1], /r = s·270 \+ t·192/);
});

test("the pair's own order and signs, a 0, one division, equal magnitudes", () => {
  const cases = [
    // [first, second, x, y, a sentence]
    [192, 270, -7n, 5n, /6 = 5·270 \+ \(\u22127\)·192/],
    [
      -270,
      192,
      -5n,
      -7n,
      /the magnitude of \u2212270; as \u2212270 is \(\u22121\)·270, its factor is the table's with the other sign: \u22125\./,
    ],
    [270, -192, 5n, 7n, /as \u2212192 is \(\u22121\)·192, .* other sign: 7\./],
    [5, 0, 1n, 0n, /With a 0 there is no division: the first row, 5 = 1·5 \+ 0·0, is the answer already\./],
    [0, -5, 0n, -1n, /the first row, 5 = 1·5/],
    [4, 12, 1n, 0n, /4 = 0·12 \+ 1·4/],
    [7, 7, 0n, 1n, /7 = 0·7 \+ 1·7/],
    [MIN, MIN, 0n, -1n, /2147483648 = 0·2147483648 \+ 1·2147483648/],
  ];
  for (const [first, second, x, y, said] of cases) {
    const made = table(first, second);
    assert.deepEqual([made.x, made.y], [x, y], `${first},${second}`);
    assert.match(made.sentences.join(' '), said, `${first},${second}`);
  }
  assert.doesNotMatch(table(-12, 4).sentences.join(' '), /\u221212 is/, 'no sign to turn on a factor 0');
  assert.equal(table(1836311903, 1134903170).rows.length, 46, '44 divisions and the two starting rows');
});
