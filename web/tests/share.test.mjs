// The links that Copy link makes, read back as the page reads them when opened.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {LIMIT, copied, linesFrom, linkFor, unchosen} from '../panel/share.js';
import {speak} from './words.mjs';

speak();

const BASE = 'http://127.0.0.1:8000/gcd/?route=jspi#steps';

test('a link types back exactly the lines it was made from', () => {
  for (const lines of [
    ['12,18'],
    ['12,18', '', ' 7 ,9', '1,071,462', '99999999999,6', '0,0'],
    ['<img src=x onerror=alert(1)>', '#type=%', 'a&b=c', 'é,ü', '\t12,\v18'],
  ]) {
    const {url, count} = linkFor(BASE, lines);
    assert.equal(count, lines.length);
    const link = new URL(url);
    assert.equal(link.origin + link.pathname + link.search, 'http://127.0.0.1:8000/gcd/?route=jspi');
    assert.deepEqual(linesFrom(link.hash), {lines, rest: '', answer: null});
  }
});

test('a link made while an earlier answer was chosen opens with it chosen; older links still type', () => {
  const lines = ['12,18', '7,9 &answer=1', '270,192'];
  for (const chosen of [0, 1, null]) {
    const {url} = linkFor(BASE, lines, chosen);
    assert.deepEqual(linesFrom(new URL(url).hash), {lines, rest: '', answer: chosen});
  }
  // As 1.5.0 made them, and as typed by hand.
  assert.deepEqual(linesFrom('#type=12%2C18%0A7%2C9%0A'), {lines: ['12,18', '7,9'], rest: '', answer: null});
  assert.deepEqual(linesFrom('#type=1,2&x=3%0A'), {lines: ['1,2&x=3'], rest: '', answer: null});
  // An answer that is no answer's number is told, and never left typed in gcd's line.
  for (const [fragment, unread] of [
    ['#type=1,2%0A&answer=0', '0'],
    ['#type=1,2%0A&answer=-1', '-1'],
    ['#type=1,2%0A&answer=', ''],
    ['#type=1,2%0A&answer=2&answer=3', '2&answer=3'],
    ['#type=1,2%0A&answer=%3Cb%3E', '<b>'],
  ]) {
    assert.deepEqual(linesFrom(fragment), {lines: ['1,2'], rest: '', answer: null, unread}, fragment);
  }
  assert.equal(
    unchosen(linesFrom('#type=1,2%0A&answer=-1'), 1),
    "The link names its answer as \u201c-1\u201d, which is no answer's number (they count from 1), so the latest answer is shown.",
  );
});

test('an answer past those the lines gave is told, with how many they gave', () => {
  assert.equal(unchosen({answer: 1, unread: undefined}, 2), null);
  assert.equal(unchosen({answer: null, unread: undefined}, 0), null);
  assert.equal(
    unchosen({answer: 4}, 3),
    'The link names answer 5, but its lines gave 3 answers, so the latest is shown.',
  );
  assert.equal(
    unchosen({answer: 1}, 1),
    'The link names answer 2, but its lines gave one answer, so that one is shown.',
  );
  assert.equal(unchosen({answer: 0}, 0), 'The link names answer 1, but its lines gave no answer.');
});

test("Copy link's word: how many of the run's lines the link types", () => {
  assert.equal(copied(1, 1, true), "Copied a link that types this run's line: ");
  assert.equal(copied(4, 4, true), "Copied a link that types this run's 4 lines: ");
  assert.equal(
    copied(372, 500, true),
    "Copied a link that types the first 372 of this run's 500 lines, as many as a link holds: ",
  );
  assert.equal(copied(4, 4, false), "A link that types this run's 4 lines, to copy from here: ");
  assert.match(copied(0, 3, true), /none of this run's lines/);
});

test('a link holds whole lines only, up to the limit', () => {
  const line = '1234567,89'; // 11 characters with its line end
  const lines = Array(1000).fill(line);
  const {url, count} = linkFor(BASE, lines);
  assert.equal(count, Math.floor(LIMIT / 11));
  assert.deepEqual(linesFrom(new URL(url).hash).lines, lines.slice(0, count));
  // Exactly at the limit, and one character past it.
  const exact = ['x'.repeat(LIMIT - 1)];
  assert.equal(linkFor(BASE, exact).count, 1);
  assert.equal(linkFor(BASE, ['x'.repeat(LIMIT)]).count, 0);
});

test('a link that asks for too much, or is damaged, types nothing', () => {
  assert.equal(linesFrom(''), null);
  assert.equal(linesFrom('#steps'), null);
  assert.deepEqual(linesFrom(`#type=${'1'.repeat(LIMIT)}`), {lines: [], rest: '1'.repeat(LIMIT), answer: null});
  assert.match(linesFrom(`#type=${'1'.repeat(LIMIT + 1)}`).refused, /more than 4096 characters/);
  assert.match(linesFrom('#type=%E0%A4%A').refused, /damaged/);
  // A line without its line end is typed but left in the line, not handed over.
  assert.deepEqual(linesFrom('#type=12%2C18%0A7%2C'), {lines: ['12,18'], rest: '7,', answer: null});
});
