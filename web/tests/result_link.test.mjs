// A student's result link, made at the end of a teacher's pairs and read back
// as the teacher's page reads it: every result carried back exactly, and a
// link cut short or mistyped anywhere refused whole.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {MOST_PAIRS} from '../working/practice_link.js';
import {RESULTS, resultLink, resultsOfLink} from '../working/result_link.js';
import {MAX, MIN} from './gcd_wasm.mjs';
import {speak} from './words.mjs';

speak();

const BASE = 'http://127.0.0.1:8000/gcd/?route=jspi#practice=12,18';
const DAMAGED = 'This result link is cut short or mistyped, so it shows no results. Ask for it again.';

const results = (pairs, pick = (i) => RESULTS[i % RESULTS.length]) => pairs.map((pair, i) => ({pair, result: pick(i)}));

const CASES = [
  results([[12, 18]]),
  results([[12, 18]], () => 'unfinished'),
  results([
    [12, 18],
    [270, 192],
    [0, -7],
  ]),
  results([
    [MIN, MAX],
    [MAX, MIN],
    [-1, 0],
    [5, 5],
  ]),
  results(
    Array.from({length: MOST_PAIRS}, (_, i) => [i * 7919 - 5, 1 - i]),
    (i) => RESULTS[(i * i) % 3],
  ),
];

test('a result link carries back each pair and its result, in order, on the page of the link', () => {
  for (const made of CASES) {
    const url = new URL(resultLink(BASE, made));
    assert.equal(url.origin + url.pathname + url.search, 'http://127.0.0.1:8000/gcd/?route=jspi');
    assert.deepEqual(resultsOfLink(url.hash), {results: made}, url.href);
  }
});

test('a result link holds only the pairs, a letter for each result and the check, in a form kept across releases', () => {
  // The check is CRC-16/CCITT of the text before it, worked out apart (Python's
  // binascii.crc_hqx from 0xFFFF), so that links already sent still open.
  const hash = new URL(resultLink(BASE, CASES[2])).hash;
  assert.equal(hash, '#result=12,18w;270,192h;0,-7n&check=C7E5');
  assert.deepEqual(resultsOfLink('#result=12,18w;270,192h;0,-7n&check=c7e5'), {results: CASES[2]}, 'lower-case hex');
});

test('a result link cut short anywhere, or with any one character changed or two neighbours swapped, is refused', () => {
  const alphabet = '0123456789-,;whn&=ABCDEFx';
  for (const made of CASES.slice(0, 4)) {
    const hash = new URL(resultLink(BASE, made)).hash;
    const body = hash.slice('#result='.length);
    const damaged = new Set();
    for (let cut = 0; cut < body.length; cut++) damaged.add(body.slice(0, cut));
    for (let at = 0; at < body.length; at++) {
      for (const letter of alphabet) damaged.add(body.slice(0, at) + letter + body.slice(at + 1));
      damaged.add(body.slice(0, at) + body.slice(at + 1));
      damaged.add(body.slice(0, at + 1) + body.slice(at, at + 1) + body.slice(at + 1));
      damaged.add(body.slice(0, at) + body[at + 1] + body[at] + body.slice(at + 2));
    }
    damaged.delete(body);
    for (const text of damaged) {
      const read = resultsOfLink(`#result=${text}`);
      // A change in the check's hex only to lower case reads the same link.
      if (text.toUpperCase() === body.toUpperCase() && read.results !== undefined) continue;
      assert.deepEqual(read, {refused: DAMAGED}, text);
    }
  }
});

test('a result link whose check holds but whose pairs are not pairs is refused, saying why; another link is none', () => {
  const checked = (text) => {
    // Made by hand as an edit on purpose would be: the check worked out again.
    const {hash} = new URL(resultLink(BASE, [{pair: [1, 2], result: 'alone'}]));
    return hash.replace('1,2w', text).replace(/check=.*/, '');
  };
  const refusedWith = (text) => {
    for (let check = 0; check < 0x10000; check++) {
      const hex = check.toString(16).toUpperCase().padStart(4, '0');
      const read = resultsOfLink(`${checked(text)}check=${hex}`);
      if (read.refused !== DAMAGED) return read;
    }
    throw new Error(`no check opens ${text}`);
  };
  for (const [text, refused] of [
    ['12,18', 'This result link gives no results: a pair has no result.'],
    ['12,18w;;5,5h', 'This result link gives no results: a pair has no result.'],
    ['0,0w', "This result link gives no results: 0,0 has no greatest common divisor: it ends gcd's input."],
    [
      '2147483648,1h',
      'This result link gives no results: \u201c2147483648,1\u201d has a number past what gcd reads, \u22122147483648 to 2147483647.',
    ],
    [
      '<b>1</b>,2w',
      'This result link gives no results: \u201c<b>1</b>,2\u201d is not two whole numbers with a comma between, such as 12,18.',
    ],
  ]) {
    assert.deepEqual(refusedWith(text), {refused}, text);
  }
  assert.equal(resultsOfLink('#practice=12,18'), null);
  assert.equal(resultsOfLink(''), null);
  assert.deepEqual(resultsOfLink('#result=%E0%A4%A'), {refused: DAMAGED});
});
