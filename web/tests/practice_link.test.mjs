// A teacher's link of pairs to practise on, made from typed pairs and read
// back as the page reads it when opened, in both directions.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {MOST_PAIRS, pairsFrom, pairsOfLink, practiceLink} from '../working/practice_link.js';
import {MAX, MIN} from './gcd_wasm.mjs';
import {speak} from './words.mjs';

speak();

const BASE = 'http://127.0.0.1:8000/gcd/?route=jspi#steps';

test("a link carries its pairs back exactly, in order, on the page's own address", () => {
  for (const pairs of [
    [[12, 18]],
    [
      [12, 18],
      [270, 192],
    ],
    [
      [0, 7],
      [-12, 18],
      [MIN, MAX],
      [MAX, MIN],
      [5, 0],
    ],
    Array.from({length: MOST_PAIRS}, (_, i) => [i + 1, 1 - i]),
  ]) {
    const url = practiceLink(BASE, pairs);
    const link = new URL(url);
    assert.equal(link.origin + link.pathname + link.search, 'http://127.0.0.1:8000/gcd/?route=jspi');
    assert.deepEqual(pairsOfLink(link.hash), {pairs, told: null}, url);
  }
  assert.equal(
    new URL(
      practiceLink(BASE, [
        [12, 18],
        [-270, 192],
      ]),
    ).hash,
    '#practice=12,18;-270,192',
  );
});

test('pairs as a teacher types them, and what is wrong with those that are not', () => {
  const cases = [
    // [typed, pairs or the sentence]
    [
      '12,18; 270,192',
      [
        [12, 18],
        [270, 192],
      ],
    ],
    [
      '12,18\n270, 192\n\n',
      [
        [12, 18],
        [270, 192],
      ],
    ],
    [
      ' \u22127 , 0 ;+5,-3;',
      [
        [-7, 0],
        [5, -3],
      ],
    ],
    ['-0,4', [[0, 4]]],
    ['2147483647,-2147483648', [[MAX, MIN]]],
    ['', 'Type the pairs, such as 12,18; 270,192.'],
    ['12,18; 270', '\u201c270\u201d is not two whole numbers with a comma between, such as 12,18.'],
    ['1.5,2', '\u201c1.5,2\u201d is not two whole numbers with a comma between, such as 12,18.'],
    ['12,18,6', '\u201c12,18,6\u201d is not two whole numbers with a comma between, such as 12,18.'],
    ['2147483648,1', '\u201c2147483648,1\u201d has a number past what gcd reads, \u22122147483648 to 2147483647.'],
    ['1,-2147483649', '\u201c1,-2147483649\u201d has a number past what gcd reads, \u22122147483648 to 2147483647.'],
    ['12,18;0,0;5,5', "0,0 has no greatest common divisor: it ends gcd's input."],
    [
      Array(MOST_PAIRS + 1)
        .fill('1,2')
        .join(';'),
      `A link carries at most ${MOST_PAIRS} pairs; these are ${MOST_PAIRS + 1}.`,
    ],
  ];
  for (const [typed, expected] of cases) {
    assert.deepEqual(pairsFrom(typed), Array.isArray(expected) ? {pairs: expected} : {wrong: expected}, typed);
  }
});

test('a link that is damaged, or carries no pair, gives none; others are no practice link', () => {
  assert.equal(pairsOfLink(''), null);
  assert.equal(pairsOfLink('#type=12%2C18%0A'), null);
  assert.deepEqual(pairsOfLink('#practice=12%2C18%3B7%2C9'), {
    pairs: [
      [12, 18],
      [7, 9],
    ],
    told: null,
  });
  assert.deepEqual(pairsOfLink('practice=12,18'), {pairs: [[12, 18]], told: null});
  assert.deepEqual(pairsOfLink('#practice=%E0%A4%A'), {refused: 'The link is damaged, so it gives no pairs.'});
  for (const hash of ['#practice=12,18%0A7,9', '#practice=0,0', '#practice=abc;1.5,2']) {
    assert.match(pairsOfLink(hash).refused ?? '', /^The link gives no pairs: /, hash);
  }
  // A student is told of an empty link in a student's words, not asked to type pairs.
  for (const hash of ['#practice=', '#practice=;%20;']) {
    assert.deepEqual(pairsOfLink(hash), {refused: 'The link holds no pairs to practise on.'}, hash);
  }
});

test("a link's pairs are kept, what is wrong left out and said, and pairs past the most cut off", () => {
  assert.deepEqual(pairsOfLink('#practice=12,18;<img src=x>;7,9'), {
    pairs: [
      [12, 18],
      [7, 9],
    ],
    told:
      'One part of the link was left out: \u201c<img src=x>\u201d is not two whole numbers with a comma between, ' +
      'such as 12,18.',
  });
  assert.deepEqual(pairsOfLink('#practice=0,0;5,x;3,4;99999999999,1'), {
    pairs: [[3, 4]],
    told: "3 parts of the link were left out; the first: 0,0 has no greatest common divisor: it ends gcd's input.",
  });
  const many = Array.from({length: MOST_PAIRS + 2}, (_, i) => `${i + 1},7`).join(';');
  const read = pairsOfLink(`#practice=${many};x`);
  assert.deepEqual(read.pairs.at(-1), [MOST_PAIRS, 7]);
  assert.equal(read.pairs.length, MOST_PAIRS);
  assert.equal(
    read.told,
    'One part of the link was left out: \u201cx\u201d is not two whole numbers with a comma between, such as ' +
      `12,18. The link carries more than ${MOST_PAIRS} pairs, so the last 2 were left out.`,
  );
  assert.match(
    pairsOfLink(
      `#practice=${many
        .split(';')
        .slice(0, MOST_PAIRS + 1)
        .join(';')}`,
    ).told,
    /the last one was left out\.$/,
  );
});
