// The line a learner probably meant, when gcd read a line of two numbers as two
// answers for want of a comma between them: "1071 462" was meant as
// "1071,462". It is built from gcd's own reports of the line's two passes.
//
// Rule: nothing here judges the typed text. The comma goes where gcd reported
// that it found white space instead, and only on a line whose first pass
// lacked a comma there and whose second read a number up to the line's end.
import {readingOf} from './runs.js';

// The line meant for the transcript's answer at `index`, as text, or null.
// `runs` and `Reading` are as reading/runs.js takes them.
export function meantLine(runs, index, Reading) {
  const run = runs.findLast((candidate) => candidate.firstAnswer <= index);
  if (run === undefined) return null;
  const reading = readingOf(run, Reading);
  const at = index - run.firstAnswer;
  const record = reading.answer(at);
  if (record === null) return null;
  const [line] = record.lines;
  let first = at;
  while (first > 0 && reading.answer(first - 1).lines[0] === line) first--;
  const passes = [];
  for (let k = first; reading.answer(k)?.lines[0] === line; k++) passes.push(reading.answer(k));
  if (passes.length !== 2) return null;
  const [one, two] = passes;
  const found = one.uncomma;
  // The second reads on to the line's end, where gcd found the line end or the input ended.
  const ends = two.uncomma !== null && (two.uncomma.char === null || two.uncomma.char === '\n');
  if (found === null || !found.space || found.line !== line || found.char === '\n' || !ends) return null;
  if (two.lines[1] !== line || one.kept.first || two.kept.first) return null;
  const typed = one.typed;
  return `${typed.slice(0, found.offset)},${typed.slice(found.offset + found.char.length)}`;
}
