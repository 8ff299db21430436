// How the page reads a whole number that a learner types into one of its fields
// (c, and every field of Try it). A number is a sign, then digits together,
// with blanks around. "4 2" and "2.0" are refused, each with a sentence saying
// why.
//
// Rule: every field of the page that takes a whole number reads it here, so
// that each reads it the same way. As on gcd's own line, a space between digits
// or a decimal point ends the number there, so it is not read as one.
import {MINUS} from './notation.js';
import {say} from '../words/words.js';

const WHOLE = /^([-+\u2212]?)\s*([0-9]+)$/;

// `text` with its sign turned, as a +/− button beside a field turns it: a
// minus taken off, else the minus sign put before what is typed.
export function signTurned(text) {
  const written = String(text).trim();
  const [sign] = /^[-+\u2212]?/.exec(written);
  const rest = written.slice(sign.length).trimStart();
  return sign === '-' || sign === MINUS ? rest : `${MINUS}${rest}`;
}

// {value} (a BigInt, its digits in `digits`) for `text`, a whole number as
// typed. It is {empty: true} for nothing but blanks, else {problem}, a sentence
// on what stops it being read, which quotes the text.
export function readWhole(text) {
  const typed = String(text).trim();
  if (typed === '') return {empty: true};
  const found = WHOLE.exec(typed);
  if (found !== null) {
    const magnitude = BigInt(found[2]);
    const negative = found[1] === '-' || found[1] === MINUS;
    return {value: negative ? -magnitude : magnitude, digits: found[2].replace(/^0+(?=.)/, '')};
  }
  const quoted = {quoted: say('quoted', {text: typed})};
  if (/[0-9]\s+[0-9]/.test(typed)) return {problem: say('whole-number-space', quoted)};
  if (/[0-9]?\.[0-9]/.test(typed)) return {problem: say('whole-number-point', quoted)};
  return {problem: say('whole-number-not', quoted)};
}
