// Every solution in whole numbers of first·x + second·y = c, for a c the
// learner types. There is none unless the greatest common divisor g divides c.
// Otherwise Bézout's x and y taken c/g times is one, and every other follows by
// steps of second/g in x and −first/g in y.
//
// Rule: solve() takes an answer's working (working/work_out.js) and the text
// typed for c, and never runs Euclid again. Every number is a BigInt.
import {MINUS, dot, factor, integer} from './notation.js';
import {readWhole} from './whole.js';
import {say} from '../words/words.js';

// c of up to this many digits: beyond, its solutions are too long to read.
export const DIGITS = 18;

// start + step·k as a learner writes it: "35 − 9·k", "k", "−2".
export function linear(start, step) {
  if (step === 0n) return integer(start);
  const magnitude = step < 0n ? -step : step;
  const term = magnitude === 1n ? 'k' : `${magnitude}${dot()}k`;
  if (start === 0n) return step < 0n ? `${MINUS}${term}` : term;
  return `${integer(start)} ${step < 0n ? MINUS : '+'} ${term}`;
}

// What first·x + second·y = c has for `text`, typed for c, and `worked`. It is
// {kind: 'empty'} for nothing typed, {kind: 'bad', message}, {kind: 'none', c,
// message}, or {kind: 'solved', c, x0, y0, stepX, stepY, lines, sentences}.
// When solved, x = x0 + k·stepX and y = y0 + k·stepY solve it for every whole
// number k, and lines shows the first solution and that general form.
/** @param {import('./work_out.js').Working} worked @param {string} text */
export function solve(worked, text) {
  const read = readWhole(text);
  if (read.empty) return {kind: 'empty'};
  if (read.problem !== undefined) {
    return {kind: 'bad', message: say('equation-c-bad', {problem: read.problem})};
  }
  if (read.digits.length > DIGITS) {
    return {kind: 'bad', message: say('equation-c-long', {digits: DIGITS, typed: read.digits.length})};
  }
  const c = read.value;
  const {first, second} = worked.steps;
  const {x, y, result: g} = worked.identity;
  const [a, b] = [BigInt(first), BigInt(second)];
  const sum = `${factor(a)}${dot()}x + ${factor(b)}${dot()}y`;
  if (c % g !== 0n) {
    return {
      kind: 'none',
      c,
      message: say('equation-none', {
        equation: `${sum} = ${integer(c)}`,
        termA: `${factor(a)}${dot()}x`,
        termB: `${factor(b)}${dot()}y`,
        divisor: String(g),
        c: integer(c),
      }),
    };
  }
  const times = c / g;
  const [x0, y0, stepX, stepY] = [x * times, y * times, b / g, -a / g];
  return {
    kind: 'solved',
    c,
    x0,
    y0,
    stepX,
    stepY,
    lines: [
      `${factor(a)}${dot()}${factor(x0)} + ${factor(b)}${dot()}${factor(y0)} = ${integer(c)}`,
      `x = ${linear(x0, stepX)}`,
      `y = ${linear(y0, stepY)}`,
    ],
    sentences: [
      say('equation-one', {divisor: String(g), c: integer(c), x: integer(x), y: integer(y), times: integer(times)}),
      say('equation-every', {cancel: `${factor(a)}${dot()}${factor(stepX)} + ${factor(b)}${dot()}${factor(stepY)}`}),
    ],
  };
}
