// A student's result for a teacher's link of pairs, as a link that the
// teacher's page opens as a table: #result=12,18w;270,192h;0,-7n&check=C7E5.
// Each pair carries a letter: worked without help (w), with help (h), or not
// finished (n). Nothing else goes in it: no name, no time, no entry.
//
// Rule: the check characters (a CRC-16 of the pairs and letters, in four hex
// digits) refuse a link cut short or mistyped, and are no proof against one
// edited on purpose, which anyone can check again. A link that fails any
// check is refused whole.
import {pairsFrom} from './practice_link.js';
import {fromFragment} from '../panel/link_fragment.js';
import {say} from '../words/words.js';

// The results a pair can have, by their letters in the link.
export const RESULTS = ['alone', 'helped', 'unfinished'];
const LETTER = {alone: 'w', helped: 'h', unfinished: 'n'};
const OF_LETTER = Object.fromEntries(Object.entries(LETTER).map(([result, letter]) => [letter, result]));

// `results` counted, in one sentence.
export function summary(results) {
  const count = (kind) => String(results.filter(({result}) => result === kind).length);
  const [alone, helped, unfinished] = RESULTS.map(count);
  const {length} = results;
  return say('result-summary', {count: length, 'count-digits': String(length), alone, helped, unfinished});
}

const LINK = /^(.*)&check=(.*)$/s;
const ENTRY = /^(.+?)([whn])$/s;

// CRC-16/CCITT (polynomial 0x1021, from 0xFFFF) of `text`'s UTF-8 bytes. It
// catches every change of one character of the link and every swap of two
// neighbours, since each changes at most 16 bits in a row.
function crc16(text) {
  let crc = 0xffff;
  for (const byte of new TextEncoder().encode(text)) {
    crc ^= byte << 8;
    for (let bit = 0; bit < 8; bit++) crc = crc & 0x8000 ? ((crc << 1) ^ 0x1021) & 0xffff : (crc << 1) & 0xffff;
  }
  return crc;
}
const checkOf = (text) => crc16(text).toString(16).toUpperCase().padStart(4, '0');

// The text of `results`, [{pair: [first, second], result}...], as the link
// carries it.
const textOf = (results) =>
  results.map(({pair: [first, second], result}) => `${first},${second}${LETTER[result]}`).join(';');

// The link on `base`, the page's address, that carries `results`.
export function resultLink(base, results) {
  const url = new URL(base);
  const text = textOf(results);
  url.hash = `result=${text}&check=${checkOf(text)}`;
  return url.href;
}

// The results that the fragment `hash` (location.hash) carries, as {results}.
// It is {refused}, a sentence, when it cannot be read or its check fails, and
// null when it is no result link.
export function resultsOfLink(hash) {
  const link = fromFragment(hash, 'result');
  if (link === null) return null;
  if (link.damaged) return {refused: say('result-damaged')};
  const parts = LINK.exec(link.text);
  if (parts === null || parts[2].toUpperCase() !== checkOf(parts[1])) return {refused: say('result-damaged')};
  const entries = parts[1].split(';').map((entry) => ENTRY.exec(entry));
  if (entries.some((entry) => entry === null)) return {refused: say('result-no-result')};
  const read = pairsFrom(entries.map(([, pair]) => pair).join(';'), ';');
  if (read.wrong !== undefined) return {refused: say('result-wrong', {why: read.wrong})};
  return {results: read.pairs.map((pair, i) => ({pair, result: OF_LETTER[entries[i][2]]}))};
}
