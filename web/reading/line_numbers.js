// The numbers gcd read on the line of an answer, in the order typed, from its
// own reports of each pass that began on that line: for "12,18,24" they are
// 12, 18 and 24, which gcd answered as two pairs.
//
// Rule: a number counts only where gcd converted one; a value it kept from the
// pair before was not typed on the line.
import {readingOf} from './runs.js';

// The numbers, as BigInts, of the line of the transcript's answer at `index`,
// or [] while gcd has not reported it. `runs` and `Reading` are as
// reading/runs.js takes them.
/** @param {import('./runs.js').RunRecord[]} runs @param {number} index @param {import('./runs.js').ReadingClass} Reading @returns {bigint[]} */
export function numbersOnLine(runs, index, Reading) {
  const run = runs.findLast((candidate) => candidate.firstAnswer <= index);
  if (run === undefined) return [];
  const reading = readingOf(run, Reading);
  const at = index - run.firstAnswer;
  const line = reading.answer(at)?.lines[0];
  if (line === undefined) return [];
  let first = at;
  while (first > 0 && reading.answer(first - 1).lines[0] === line) first--;
  const numbers = [];
  for (let k = first; reading.answer(k)?.lines[0] === line; k++) {
    const {kept, first: a, second: b} = reading.answer(k);
    if (!kept.first) numbers.push(BigInt(a));
    if (!kept.second) numbers.push(BigInt(b));
  }
  return numbers;
}
