// A teacher's link that carries a set of pairs to practise on, in order, so
// that every student in a class works the same ones: #practice=12,18;270,192.
// Made from the pairs a teacher types; read back when the page is opened.
//
// Rule: a link's pairs are read as numbers and written out again, so that only
// digits, signs and a comma ever reach gcd's line. Of a link, what is not a pair
// is left out and said to be; a teacher's own pairs are refused whole, saying
// why, to be put right.
import {INT32_MAX, INT32_MIN} from './gcd_range.js';
import {integer, MINUS} from './notation.js';
import {quote} from '../reading/notes.js';
import {fromFragment} from '../panel/link_fragment.js';
import {say, together} from '../words/words.js';

// The most pairs a link carries: a lesson's worth, and a short address.
export const MOST_PAIRS = 100;

const PAIR = /^\s*([-+\u2212]?)\s*([0-9]+)\s*,\s*([-+\u2212]?)\s*([0-9]+)\s*$/;

// `text`, one pair as a person types it, "12,18" or "−7, 0", as [first,
// second]; else a sentence saying what is wrong with it.
function pairOf(text) {
  const found = PAIR.exec(text);
  if (found === null) return say('practice-pair-unread', {quoted: quote(text.trim())});
  const number = (sign, digits) => (sign === '-' || sign === MINUS ? -Number(digits) : Number(digits)) || 0;
  const pair = [number(found[1], found[2]), number(found[3], found[4])];
  if (pair.some((n) => n < INT32_MIN || n > INT32_MAX)) {
    return say('practice-pair-past', {quoted: quote(text.trim()), min: integer(INT32_MIN), max: String(INT32_MAX)});
  }
  if (pair[0] === 0 && pair[1] === 0) return say('practice-pair-zeros');
  return pair;
}

// The pairs of `text`, separated by semicolons or line ends, as {pairs}. Else
// {wrong}, a sentence about the first that is not a pair.
/** @param {string} text @param {RegExp | string} [separator] */
export function pairsFrom(text, separator = /[;\n]/) {
  const pairs = [];
  for (const part of text.split(separator)) {
    if (part.trim() === '') continue;
    const pair = pairOf(part);
    if (typeof pair === 'string') return {wrong: pair};
    pairs.push(pair);
  }
  if (pairs.length === 0) return {wrong: say('practice-pairs-none')};
  if (pairs.length > MOST_PAIRS)
    return {wrong: say('practice-pairs-too-many', {most: String(MOST_PAIRS), count: pairs.length})};
  return {pairs};
}

// The link on `base`, the page's address, that carries `pairs`.
export function practiceLink(base, pairs) {
  const url = new URL(base);
  url.hash = `practice=${pairs.map(([first, second]) => `${first},${second}`).join(';')}`;
  return url.href;
}

// What a student hears of the parts of a link left out: `wrong`, the sentences
// on those that are no pair, and `past`, how many pairs came after the most a
// link carries. Null when nothing was.
function leftOut(wrong, past) {
  const said = [];
  if (wrong.length > 0) said.push(say('practice-link-left-out', {count: wrong.length, wrong: wrong[0]}));
  if (past > 0) said.push(say('practice-link-past', {count: past, most: String(MOST_PAIRS)}));
  return said.length === 0 ? null : together(said);
}

// The pairs that the fragment `hash` (location.hash) carries, at most
// MOST_PAIRS, as {pairs, told}: told says what of the link was left out, or is
// null. It is {refused}, a sentence, when it gives no pair, and null when it is
// no practice link.
export function pairsOfLink(hash) {
  const link = fromFragment(hash, 'practice');
  if (link === null) return null;
  if (link.damaged) return {refused: say('practice-link-damaged')};
  const pairs = [];
  const wrong = [];
  for (const part of link.text.split(';')) {
    if (part.trim() === '') continue;
    const pair = pairOf(part);
    if (typeof pair === 'string') wrong.push(pair);
    else pairs.push(pair);
  }
  if (pairs.length === 0) {
    return {
      refused: wrong.length === 0 ? say('practice-link-empty') : say('practice-link-no-pairs', {wrong: wrong[0]}),
    };
  }
  return {pairs: pairs.slice(0, MOST_PAIRS), told: leftOut(wrong, Math.max(0, pairs.length - MOST_PAIRS))};
}
