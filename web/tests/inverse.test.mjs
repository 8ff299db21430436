// Modular inverses as the panel says them: reduced, checked, and the words
// for moduli 0 and 1, negative numbers, the range's ends and a pair with no
// inverse.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {workOut} from '../working/work_out.js';
import {sides} from './arithmetic.mjs';
import {MAX, MIN} from './gcd_wasm.mjs';

const said = (first, second) => {
  const {exists, items, sentences} = workOut(first, second).inverses;
  return {
    exists,
    lines: items.map(({line}) => line),
    checks: items.map(({check}) => check),
    words: [...sentences, ...items.flatMap((item) => item.sentences)].join(' '),
  };
};

test('inverses, each reduced to 0 … m−1 and checked', () => {
  const cases = [
    // [first, second, lines, words]
    [7, 9, ['7⁻¹ ≡ 4 (mod 9)', '9⁻¹ ≡ 4 (mod 7)'], /each has an inverse modulo the other's magnitude/],
    [-7, 9, ['(\u22127)⁻¹ ≡ 5 (mod 9)', '9⁻¹ ≡ 4 (mod 7)'], /\u22127 ≡ 2 \(mod 9\), so the two have the same inverse/],
    [
      3,
      MIN,
      ['3⁻¹ ≡ 715827883 (mod 2147483648)', '(\u22122147483648)⁻¹ ≡ 1 (mod 3)'],
      /2147483648, the magnitude of \u22122147483648, is 2³¹, one past the largest number gcd reads/,
    ],
    [
      MAX,
      MIN,
      ['2147483647⁻¹ ≡ 2147483647 (mod 2147483648)', '(\u22122147483648)⁻¹ ≡ 2147483646 (mod 2147483647)'],
      /\u22122147483648 ≡ 2147483646 \(mod 2147483647\)/,
    ],
    [5, 1, ['5⁻¹ ≡ 0 (mod 1)', '1⁻¹ ≡ 1 (mod 5)'], /Modulo 1 every whole number is ≡ 0, 1 as well/],
    [
      1,
      0,
      ['1⁻¹ = 1 (mod 0)', '0⁻¹ ≡ 0 (mod 1)'],
      /Modulo 0, ≡ means equal, so the inverse is the whole number x with 1·x = 1: 1 itself\./,
    ],
    [0, -1, ['0⁻¹ ≡ 0 (mod 1)', '(\u22121)⁻¹ = \u22121 (mod 0)'], /\(\u22121\)·x = 1: \u22121 itself/],
  ];
  for (const [first, second, lines, words] of cases) {
    const shown = said(first, second);
    assert.deepEqual(shown.lines, lines, `${first},${second}`);
    assert.match(shown.words, words, `${first},${second}`);
    for (const check of shown.checks) assert.equal(new Set(sides(check)).size, 1, check);
  }
  assert.match(said(7, 9).words, /Bézout's identity gives 7·4, 1 more than a multiple of 9\./);
  assert.match(
    said(9, 7).words,
    /9·\(\u22123\), 1 more than a multiple of 7; 4 = \u22123 \+ 1·7 is the same modulo 7, and lies in 0 … 6/,
  );
});

test('no inverse when the answer is not 1, in one sentence', () => {
  for (const [first, second, words] of [
    [
      12,
      18,
      /^Neither has an inverse modulo the other: 12·x \+ 18·y is always a multiple of 6, their greatest common divisor, so 12·x is never 1 more than a multiple of 18, nor 18·y of 12\.$/,
    ],
    [-12, 18, /\(\u221212\)·x \+ 18·y/],
    [
      5,
      0,
      /^Neither has an inverse modulo the other: modulo 0, ≡ means equal, and 5·x is never 1; modulo 5, 0·x is always 0/,
    ],
    [MIN, 0, /\(\u22122147483648\)·x is never 1; modulo 2147483648/],
  ]) {
    const shown = said(first, second);
    assert.equal(shown.exists, false);
    assert.match(shown.words, words, `${first},${second}`);
  }
});
