// The greatest common divisor and the least common multiple of more than two
// numbers, as the chain that schools teach: gcd(a,b,c) = gcd(gcd(a,b),c) and
// lcm(a,b,c) = lcm(lcm(a,b),c). Each gcd of the chain is one that gcd printed,
// asked by typing its pair into gcd's line. Only where an lcm passes gcd's
// 32 bits is a gcd worked out here, and the chain says which.
//
// Rule: `ask(pair)` types the pair, two BigInts that gcd's line takes, and
// gives gcd's answer line, or null should it give none. The chain never asks
// 0,0, which ends gcd, and asks each pair once.
import {parseAnswer} from './euclid.js';
import {INT32_MAX as MAX, INT32_MIN as MIN} from './gcd_range.js';
import {integer} from './notation.js';
import {readWhole} from './whole.js';
import {say} from '../words/words.js';

const INT32_MIN = BigInt(MIN);
const INT32_MAX = BigInt(MAX);
// The most numbers a chain takes: each asks gcd up to two lines.
export const MOST = 20;

const abs = (n) => (n < 0n ? -n : n);

// {numbers} (BigInts, two or more) for `text`, numbers between commas,
// semicolons or blanks, each read as every whole-number field of the page
// reads it (working/whole.js). Else {problem}, a sentence, an empty field's too.
export function readNumbers(text) {
  const pieces = String(text)
    .split(/[\s,;]+/)
    .filter((piece) => piece !== '');
  const numbers = [];
  for (const piece of pieces) {
    const read = readWhole(piece);
    if (read.problem !== undefined) return {problem: read.problem};
    if (read.value < INT32_MIN || read.value > INT32_MAX) {
      const range = {min: integer(INT32_MIN), max: String(INT32_MAX)};
      return {problem: say('chain-beyond', {quoted: say('quoted', {text: piece}), ...range})};
    }
    numbers.push(read.value);
  }
  if (numbers.length < 2) return {problem: say('chain-too-few')};
  if (numbers.length > MOST) return {problem: say('chain-too-many', {most: MOST})};
  if (numbers.every((n) => n === 0n)) return {problem: say('chain-all-zero')};
  return {numbers};
}

// `n` as gcd's line takes it: 2³¹, one past its range, as −2³¹, of the same
// magnitude, since signs do not change a gcd; null past that.
function typable(n) {
  if (n >= INT32_MIN && n <= INT32_MAX) return n;
  return n === -INT32_MIN ? INT32_MIN : null;
}

// The greatest common divisor of magnitudes past gcd's range, by Euclid's
// remainders in BigInt.
function pastRange(a, b) {
  let [larger, smaller] = [abs(a), abs(b)];
  while (smaller !== 0n) [larger, smaller] = [smaller, larger % smaller];
  return larger;
}

// The chain of `numbers` (readNumbers()'s), asked of gcd through `ask`:
// {numbers, gcd: {steps, result}, lcm: {steps, result}, stopped}. A gcd step
// is {pair, how, typed, line, result}: how is 'asked' (typed as the pair),
// 'signed' (2³¹ typed as −2³¹), 'again' (asked before, its line that one),
// 'page' (past gcd's range, worked out here) or 'zeros' (0,0, not asked, gcd
// 0). An lcm step is {pair, gcd, result}, with gcd its gcd step, or null
// when a 0 makes the lcm 0. stopped is null, else {typed, line}: what was
// typed and gcd's line that was not its answer, or null when none came;
// the chain ends there, its results null.
export async function chain(numbers, ask) {
  const asked = new Map(); // the pairs typed, as "x,y": their steps
  let stopped = null;
  const gcdOf = async (pair) => {
    const [x, y] = pair;
    if (x === 0n && y === 0n) return {pair, how: 'zeros', typed: null, line: null, result: 0n};
    const typed = pair.map(typable);
    if (typed.includes(null)) return {pair, how: 'page', typed: null, line: null, result: pastRange(x, y)};
    const key = typed.join(',');
    if (asked.has(key)) return {...asked.get(key), pair, how: 'again'};
    const line = await ask(typed);
    const parsed = line === null ? null : parseAnswer(line);
    if (parsed === null || BigInt(parsed.first) !== typed[0] || BigInt(parsed.second) !== typed[1]) {
      stopped = {typed, line};
      return null;
    }
    const how = typed[0] === x && typed[1] === y ? 'asked' : 'signed';
    const step = {pair, how, typed, line, result: BigInt(parsed.result)};
    asked.set(key, step);
    return step;
  };
  const gcd = {steps: [], result: null};
  const lcm = {steps: [], result: null};
  const ended = () => ({numbers, gcd, lcm, stopped});
  let g = numbers[0];
  for (const n of numbers.slice(1)) {
    const step = await gcdOf([g, n]);
    if (step === null) return ended();
    gcd.steps.push(step);
    g = step.result;
  }
  let l = abs(numbers[0]);
  for (const n of numbers.slice(1)) {
    if (l === 0n || n === 0n) {
      lcm.steps.push({pair: [l, n], gcd: null, result: 0n});
      l = 0n;
      continue;
    }
    const step = await gcdOf([l, n]);
    if (step === null) return ended();
    const result = (l * abs(n)) / step.result;
    lcm.steps.push({pair: [l, n], gcd: step, result});
    l = result;
  }
  gcd.result = abs(g);
  lcm.result = l;
  return ended();
}
