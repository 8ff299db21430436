// What gcd read in each run, for the panel, from the record of the runs that
// session.js keeps from the first prompt on. It words the note on any answer of
// the transcript, how a run ended and what gcd has of a pair it waits to
// finish. It also gives the latest run's lines for Copy link.
//
// Rule: `runs` is the Runner's list, one record a run, in order. A record holds
// firstAnswer, the transcript's answer count when the run began, and handed,
// the texts gcd read as it read them. It also holds ended, whether its input
// has ended, and gcd's own reports of its reading, which reading/notes.js
// words. Answers are counted across runs, in the transcript's order.
import {quote} from './notes.js';
import {say, together} from '../words/words.js';

/**
 * @typedef {import('../console/session.js').RunRecord} RunRecord
 * @typedef {typeof import('./notes.js').Reading} ReadingClass
 * @typedef {import('./notes.js').AnswerRecord} AnswerRecord
 * The note on an answer of the transcript, as notes() gives it.
 * @typedef {{index: number, first: number, second: number, note: string}} AnswerNote
 */

// The reading of `run`, made once with `Reading` (reading/notes.js's).
/** @type {(run: RunRecord, Reading: ReadingClass) => InstanceType<ReadingClass>} */
export const readingOf = (run, Reading) => (run.reading ??= new Reading(run));

// The record of the transcript's answer at `index`, or null.
/** @param {RunRecord[]} runs @param {number} index @param {ReadingClass} Reading @returns {AnswerRecord | null} */
function recordOf(runs, index, Reading) {
  const run = runs.findLast((candidate) => candidate.firstAnswer <= index);
  return run === undefined ? null : readingOf(run, Reading).answer(index - run.firstAnswer);
}

// What gcd read for the transcript's answer at `index`, which shows the pair
// `first`, `second`, as a note in words. It is null for one clean pair, and
// also should the reading disagree with the answer gcd printed.
/** @param {RunRecord[]} runs @param {number} index @param {number} first @param {number} second @param {ReadingClass} Reading @returns {string | null} */
export function note(runs, index, first, second, Reading) {
  const record = recordOf(runs, index, Reading);
  if (record === null || record.first !== first || record.second !== second) return null;
  return record.note;
}

// What a screen reader hears of the note on the answer at `index` as it
// comes, showing the pair `first`, `second`: its first two sentences, where
// the answer came from and what gcd did; or null with no note.
export function briefNote(runs, index, first, second, Reading) {
  const record = recordOf(runs, index, Reading);
  if (record === null || record.first !== first || record.second !== second || record.note === null) return null;
  return together(record.sentences.slice(0, 2));
}

// The notes on the answers from `from` up to `to` (not included), as
// [{index, first, second, note}], those with a note only.
/** @param {RunRecord[]} runs @param {number} from @param {number} to @param {ReadingClass} Reading @returns {AnswerNote[]} */
export function notes(runs, from, to, Reading) {
  const found = [];
  for (let index = from; index < to; index++) {
    const record = recordOf(runs, index, Reading);
    if (record?.note) found.push({index, first: record.first, second: record.second, note: record.note});
  }
  return found;
}

// What kept a run from running, `error`, in words: the file that did not
// load, or the browser's own words for what else went wrong.
const notRun = (error) =>
  error.file === undefined
    ? say('run-failed-other', {failure: String(error.message ?? error)})
    : error.status === undefined
      ? say('run-failed-connection', {file: error.file})
      : say('run-failed-status', {file: error.file, status: error.status});

// The sentences that end a run, after what ended() says: its status, where
// `ending` is gcd's exit status or the error that kept it from running, and
// how to run it again.
export const endOfRun = (ending) => [
  typeof ending === 'number' ? say('run-ended', {status: ending}) : notRun(ending),
  say('run-again'),
];

// Why the latest run ended, in sentences said before its status. They say what
// ended it when that was not a typed 0,0, what it never read, and which lines
// of a link were never typed.
/** @param {RunRecord[]} runs @param {ReadingClass} Reading @returns {string[]} */
export function ended(runs, Reading) {
  const run = runs.at(-1);
  const ending = run === undefined ? null : readingOf(run, Reading).ending();
  const left = run?.untyped ?? [];
  let said = [];
  if (ending?.reason === 'zeros') said = [ending.note, ending.unread, untyped(left, ending.lines[1] + 1)];
  else if (ending?.reason === 'unworded') said = [say('run-unworded'), ending.unread, untypedAfter(left, run.handed)];
  return said.filter((sentence) => sentence !== null);
}

// The first of the lines `left`, as the sentences on them quote it.
const firstLine = (left) => (left[0] === '' ? say('reading-empty-line') : quote(left[0]));

// What a link says of `left`, its lines never typed, once gcd has ended on a
// 0,0 at its line `last` (from 1). It is null when none are left.
/** @param {string[]} left @param {number} last @returns {string | null} */
export function untyped(left, last) {
  if (left.length === 0) return null;
  const [from, to] = [String(last + 1), String(last + left.length)];
  return say('run-untyped', {count: left.length, from, to, last: String(last), line: firstLine(left)});
}

// What a link says of `left`, its lines never typed, once gcd has ended in a
// way the page has no words for, after the texts `handed`. It is null when
// none are left.
/** @param {string[]} left @param {string[]} handed @returns {string | null} */
function untypedAfter(left, handed) {
  if (left.length === 0) return null;
  const first = handed.join('').split('\n').length;
  const [from, to] = [String(first), String(first + left.length - 1)];
  return say('run-untyped-before', {count: left.length, from, to, line: firstLine(left)});
}

// What gcd has of a pair in the latest run while it waits for the rest of
// it, as reading/notes.js's waiting() gives it, or null.
/** @param {RunRecord[]} runs @param {ReadingClass} Reading @returns {import('./notes.js').Waiting | null} */
export function waiting(runs, Reading) {
  const run = runs.at(-1);
  return run === undefined || run.ended ? null : readingOf(run, Reading).waiting();
}

// The lines of the latest run, each handed with its line end, in order.
/** @param {RunRecord[]} runs @returns {string[]} */
export function latestLines(runs) {
  const lines = (runs.at(-1)?.handed ?? []).join('').split('\n');
  lines.pop(); // what follows the last line end, if anything
  return lines;
}

// The answer element `chosen` (one of the transcript's `answers`, or null) as a
// place in the latest run, from 0. It is null in an earlier run, and for the
// latest answer, which a link opens with anyway.
/** @param {RunRecord[]} runs @param {Element[]} answers @param {Element | null} chosen @returns {number | null} */
export function chosenInLatest(runs, answers, chosen) {
  const index = answers.indexOf(chosen);
  const first = runs.at(-1)?.firstAnswer ?? 0;
  return index >= first && index < answers.length - 1 ? index - first : null;
}
