// What gcd read, in words. For each answer of a run it gives the numbers gcd
// used and the line or lines they were typed on, with a plain note for a pair
// not typed the ordinary way. It also says how the run ended and what gcd has
// while it waits. All of it is worded from what gcd itself reported of its
// reading (the imports of src/page_main-wasi.cpp, kept by session.js), placed
// in the text the page handed it (handed_text.js), so none of gcd's rules of
// input is worked out here again. Nothing here judges white space, digits or
// the comma in what was typed; of a character gcd did not read as a digit it
// asks only whether a reader would take it for one.
//
// Rule: `run` is session.js's record of a run, {handed, passes, ending,
// waiting}, read as it grows. Records come lazily, each final once given. A
// code gcd reports that the lists below lack is told in a plain sentence and
// logged as an error: the page has no words for it yet.
import {INT32_MAX, INT32_MIN} from '../working/gcd_range.js';
import {integer} from '../working/notation.js';
import {HandedText, bytes} from './handed_text.js';

const NAMES = new Map([
  [' ', 'the blank'],
  ['\t', 'the tab'],
  ['\n', 'the line end'],
  ['\v', 'the vertical tab'],
  ['\f', 'the form feed'],
  ['\r', 'the carriage return'],
  [',', 'the comma'],
]);
const QUOTED = 40; // the most characters a note quotes

// The numbers of gcd's reports, in the order page_main-wasi.cpp passes them.
// This list and the three below copy the C++, and tests/report_codes.test.mjs
// holds them to it.
export const PASS = [
  'begin',
  'end',
  'firstConversion',
  'firstFrom',
  'firstTo',
  'commaAt',
  'secondConversion',
  'secondFrom',
  'secondTo',
  'discarded',
  'discardedSpace',
  'first',
  'second',
];
// Conversion, RunEnd and Stage of src/reading_report.h, in their order.
export const CONVERSIONS = ['none', 'in range', 'clamped'];
const NONE = CONVERSIONS.indexOf('none');
const CLAMPED = CONVERSIONS.indexOf('clamped');
export const ENDINGS = ['zeros', 'end of input', 'read failed', 'write failed'];
const ZEROS = ENDINGS.indexOf('zeros');
export const STAGES = [
  'between pairs',
  'first sign',
  'first digits',
  'after first',
  'after comma',
  'second sign',
  'second digits',
  'after second',
];

const named = (names, numbers) => Object.fromEntries(names.map((name, i) => [name, numbers[i]]));

// Text as a note shows it, shortened in the middle when it is long: a line
// or a number of any length must not widen the panel.
function shortened(text) {
  if (text.length <= QUOTED) return text;
  let head = QUOTED / 2;
  if (/[\ud800-\udbff]/.test(text[head - 1])) head++; // not between a surrogate pair
  let tail = text.length - QUOTED / 2 + 1;
  if (/[\udc00-\udfff]/.test(text[tail])) tail++;
  return `${text.slice(0, head)}\u2026${text.slice(tail)}`;
}

// Text quoted in a note.
export const quote = (text) => `\u201c${shortened(text)}\u201d`;

// A character as a note shows it: white space by name, others quoted when they
// can be seen and by code point when they cannot.
function shown(c) {
  if (NAMES.has(c)) return NAMES.get(c);
  const code = c.codePointAt(0);
  if (code < 0x20 || code === 0x7f || (code >= 0x80 && code < 0xa0)) {
    return `the character U+${code.toString(16).toUpperCase().padStart(4, '0')}`;
  }
  return quote(c);
}

const capital = (text) => text[0].toUpperCase() + text.slice(1);

// A character that a reader takes for a digit, such as the full-width "１".
// It is asked only of a character gcd did not read as one.
const lookalike = (c) => c !== null && /^\p{Nd}$/u.test(c);

// A report the page has no words for is told plainly, and logged as an error
// so that every test that meets it fails.
const UNWORDED_PASS = 'gcd read the numbers of this answer in a way this page has no words for.';
function unworded(what, code) {
  console.error(`gcd reported ${what} ${code}, which this page has no words for`);
}

const ORDINALS = ['first', 'second', 'third', 'fourth'];

// The note's sentences for a pass that did not read a pair the ordinary way;
// `pass` as #record() makes it.
function noteSentences(pass) {
  const {a, b, comma, skipped, values, earlier} = pass;
  const said = [];
  // The values kept, as gcd reported them, or before any pair the ones it starts with.
  const [first, second] = values.map(integer);
  const keptBoth = earlier
    ? `${first} and ${second} from the pair before`
    : `${first} and ${second} (no earlier pair, so ${first})`;
  const keptSecond = earlier
    ? `${second}, the second number of the pair before`
    : `${second} as the second number (no earlier pair, so ${second})`;
  const after = skipped === null ? 'the input ended' : `skipped ${shown(skipped.char)} after it`;
  const quoted = (lines) => lines.map((line) => (line === '' ? 'an empty line' : quote(line))).join(' then ');
  const where = () => {
    if (pass.whole) return `You typed ${quoted(pass.typed)}.`;
    if (pass.typed.length > 1) {
      return `This answer comes from ${quoted(pass.read)}; the line it starts on is ${quote(pass.typed[0])}.`;
    }
    return `This answer comes from ${quoted(pass.read)}, ${pass.rest ? 'the rest' : 'part'} of the line ${quote(pass.typed[0])}.`;
  };
  const anyOther = skipped !== null && !skipped.space;
  const skipping =
    `After each pair it reads, gcd skips one character, whatever it is: here ` +
    `${skipped === null ? '' : shown(skipped.char)}`;
  if (pass.clean) {
    // A pair read the ordinary way, on a line where another pass was not.
    said.push(where(), 'gcd read this part as an ordinary pair.');
  } else if (a === null || a.value === null) {
    if (a === null) {
      const c = skipped.char;
      said.push(
        where(),
        lookalike(c)
          ? `${quote(c)} looks like a digit, but gcd did not read it as one, so it found no number and kept ${keptBoth}.`
          : `${capital(shown(c))} is not a number, so gcd found no number and kept ${keptBoth}.`,
      );
    } else {
      said.push(
        where(),
        `${quote(a.text)} with no digit after it is not a number, so gcd found no ` +
          `number and kept ${keptBoth}; it dropped the ${quote(a.text)} and ${after}.`,
      );
    }
  } else if (!comma) {
    // Where gcd found no comma is where the pass discarded its byte, after what it passed over.
    const typedA = quote(a.text);
    const read = integer(a.value);
    const {passedOver} = pass;
    if (skipped === null) {
      said.push(
        where(),
        `The input ended after ${typedA} with no comma, so gcd read ${read} as the first number and kept ${keptSecond}.`,
      );
    } else if (passedOver === '') {
      said.push(
        where(),
        `Right after ${typedA}, gcd found ${shown(skipped.char)}, not a comma, and discarded it, so it read ${read} as the first number and kept ${keptSecond}.`,
      );
    } else {
      const over = [...passedOver].length === 1 ? shown(passedOver) : quote(passedOver);
      said.push(
        where(),
        `After ${typedA}, gcd passed over ${over} and found ${shown(skipped.char)}, not a comma, and discarded it, so it read ${read} as the first number and kept ${keptSecond}.`,
      );
    }
  } else if (b === null || b.value === null) {
    const found =
      b === null ? (skipped === null ? null : shown(skipped.char)) : `${quote(b.text)} with no digit after it`;
    said.push(
      where(),
      found === null
        ? `The input ended after the comma, so gcd read ${integer(a.value)} as the first number and kept ${keptSecond}.`
        : `After the comma comes ${found}, not a number, so gcd read ${integer(a.value)} as the first number and kept ${keptSecond}` +
            (b === null ? '.' : `; it dropped the ${quote(b.text)} and ${after}.`),
    );
  } else if (anyOther) {
    said.push(
      where(),
      skipped.char === ','
        ? `The comma after ${quote(b.text)} is the one character gcd skips after a pair, so what follows it starts the next pair.`
        : `${skipping} after ${quote(b.text)}.`,
    );
  }
  if (a !== null && skipped !== null && lookalike(skipped.char)) {
    said.push(`${quote(skipped.char)} looks like a digit, but gcd did not read it as one.`);
  }
  for (const number of [a, b]) {
    if (number === null || number.value === null) continue;
    if (number.clamped) {
      said.push(
        `${quote(number.text)} is beyond ${integer(INT32_MIN)} to ${INT32_MAX}, so gcd used ${integer(number.value)}.`,
      );
    } else if (number.joined) {
      said.push(
        `The line before was sent with Ctrl-D, which does not end a line, so gcd read straight on ` +
          `into the next: ${quote(number.text)} is one number to it, ${integer(number.value)}.`,
      );
    }
  }
  if (said.length > 0 && skipped !== null && skipped.bytes > 1) {
    said.push(
      `To gcd, ${quote(skipped.char)} is ${skipped.bytes} bytes, not one character: only plain letters, digits ` +
        `and signs are one byte each. It skips one byte at a time, here the ${ORDINALS[skipped.byte]} of the ${skipped.bytes}.`,
    );
  }
  if (said.length > 0) {
    // Once a note is needed, numbers typed otherwise than gcd writes them are spelt out.
    for (const number of [a, b]) {
      if (number?.value != null && !number.clamped && number.text !== String(number.value)) {
        said.push(`${quote(number.text)} is ${integer(number.value)}.`);
      }
    }
  }
  return said;
}

/**
 * An answer's record, as Reading's answer() gives it.
 * @typedef {object} AnswerRecord
 * @property {number} [index] the answer's place in its run, from 0
 * @property {number} first the numbers gcd used
 * @property {number} second
 * @property {string} typed the line or lines they were typed on, joined by line ends
 * @property {[number, number]} lines the first and the last of those lines, from 0
 * @property {string} read what of those lines the pass read
 * @property {boolean} clean whether it read a pair the ordinary way
 * @property {string | null} note the note in words, or null for none
 * @property {string[]} sentences the note's sentences, in order
 * @property {{line?: number, offset?: number, char: string | null, space?: boolean} | null} uncomma where gcd
 *   found no comma after the first number (char null when the input ended; space whether gcd reported it
 *   white space), or null
 * @property {{first: boolean, second: boolean}} kept which values gcd kept from before
 * @property {boolean} clamped whether a number was past gcd's range
 *
 * How a run ended, as Reading's ending() gives it.
 * @typedef {{reason: string, unread?: string | null} & Partial<AnswerRecord>} Ending
 *
 * What gcd has of a pair while it waits, as Reading's waiting() gives it.
 * @typedef {object} Waiting
 * @property {string} [stage] one of STAGES
 * @property {string} [text] what it has of the number it reads, as typed
 * @property {number} [first] the first number, once read
 * @property {boolean} [blank] whether gcd passed over a whole line since the last pair
 * @property {boolean} [unworded] a stage the page has no words for
 */

export class Reading {
  #run;
  #handed; // the run's handed text, as lines
  #records = [];
  #mistyped = new Set(); // the lines where a pass did not read a pair the ordinary way

  /** @param {import('../console/session.js').RunRecord} run */
  constructor(run) {
    this.#run = run;
    this.#handed = new HandedText(run.handed);
  }

  // The k-th answer's record (0-based), or null while gcd has not reported
  // it: {index, first, second, typed, lines: [first, last], read, clean,
  // note, sentences, kept: {first, second}, clamped, uncomma}.
  /** @returns {AnswerRecord | null} */
  answer(k) {
    while (this.#records.length <= k && this.#records.length < this.count) {
      this.#records.push(this.#record(this.#records.length));
    }
    return this.#records[k] ?? null;
  }

  // How many answers gcd has reported: every pass but one that ended it on zeros.
  get count() {
    const {passes, ending} = this.#run;
    return passes.length - (ending?.[0] === ZEROS ? 1 : 0);
  }

  // How the run ended once gcd has said, else null. For the end of the input or
  // a failure it is {reason}. For zeros it is {reason: 'zeros', ...record,
  // unread}, where the record is of the pass that ended the run and gets no
  // answer, and unread is a sentence on the text handed after it, or null. An
  // end the page has no words for is {reason: 'unworded', unread}.
  /** @returns {Ending | null} */
  ending() {
    const {passes, ending} = this.#run;
    if (ending === null) return null;
    const [reason, at] = ending;
    if (ENDINGS[reason] === undefined) {
      unworded('the run end', reason);
      return {reason: 'unworded', unread: this.#unread(at)};
    }
    if (reason !== ZEROS) return {reason: ENDINGS[reason]};
    this.answer(this.count - 1); // the passes before, whose lines may share the note
    const record = this.#record(passes.length - 1);
    delete record.index;
    return {reason: 'zeros', ...record, unread: this.#unread(at)};
  }

  // What gcd has of a pair while it waits for the rest of it, or null when it
  // has none or does not wait. It is {stage, text, first}, with the stage one
  // of STAGES, the text what it has of the number it reads, as typed, and first
  // the first number once read. It is {blank: true} when gcd passed over a
  // whole line since the last pair, and {unworded: true} at a stage the page
  // has no words for.
  /** @returns {Waiting | null} */
  waiting() {
    const {waiting} = this.#run;
    if (waiting == null) return null;
    const [stage, from, at, first] = waiting;
    if (STAGES[stage] === undefined) {
      unworded('the stage', stage);
      return {unworded: true};
    }
    if (stage > 0) return {stage: STAGES[stage], text: this.#handed.text(from, at), first};
    // Between pairs, gcd has passed over all it read since the last pass ended.
    const {lines} = this.#handed;
    for (let line = this.#handed.place(from).line; line < lines.length && lines[line].start < at; line++) {
      const {start, size, newline} = lines[line];
      if (newline && start >= from && start + size < at) return {blank: true};
    }
    return null;
  }

  // What gcd never read of the text handed, from byte `at` on, as a sentence,
  // or null. Text that shows nothing, such as the line end of the last line
  // read, is not worth the sentence.
  #unread(at) {
    const unread = this.#handed.after(at).trim();
    return unread === '' ? null : `It never read ${quote(unread)}.`;
  }

  // One integer of a pass as the note tells it, {text, value, clamped, joined},
  // or null when gcd took no character for it. value is null when gcd converted
  // none, and joined says its characters run over a line handed without '\n'.
  #number(conversion, from, to, value) {
    if (to <= from) return null;
    const text = this.#handed.text(from, to);
    if (conversion === NONE) return {text, value: null};
    const handed = this.#handed;
    return {
      text,
      value,
      clamped: conversion === CLAMPED,
      joined: handed.place(from).line !== handed.place(to - 1).line,
    };
  }

  // The record of pass `k` of gcd's reports.
  /** @returns {AnswerRecord} */
  #record(k) {
    const report = named(PASS, this.#run.passes[k]);
    const handed = this.#handed;
    const unknown = [report.firstConversion, ...(report.commaAt >= 0 ? [report.secondConversion] : [])].filter(
      (code) => CONVERSIONS[code] === undefined,
    );
    for (const code of unknown) unworded('the conversion', code);
    const comma = report.commaAt >= 0;
    const a = this.#number(report.firstConversion, report.firstFrom, report.firstTo, report.first);
    const b = comma ? this.#number(report.secondConversion, report.secondFrom, report.secondTo, report.second) : null;
    let skipped = null;
    if (report.discarded >= 0) {
      const place = handed.place(report.end - 1);
      skipped = {
        char: place.char,
        byte: place.byte,
        bytes: bytes(place.char),
        space: report.discardedSpace === 1,
        at: place,
      };
    }
    // The pass's characters run from its first to the last that gcd took
    // before the one it skipped, or to that one unless it is white space.
    const solid =
      skipped !== null && !skipped.space
        ? report.end
        : Math.max(report.firstTo, comma ? report.commaAt + 1 : 0, comma ? report.secondTo : 0, report.begin + 1);
    const start = handed.place(report.begin);
    const last = handed.place(solid - 1);
    const [startLine, endLine] = [start.line, last.line];
    const endOffset = last.offset + (last.char === '\n' ? 0 : last.char.length);
    const lines = handed.lines.slice(startLine, endLine + 1).map(({text}) => text);
    const typed = lines.join('\n');
    const read =
      lines.length === 1
        ? lines[0].slice(start.offset, endOffset)
        : [lines[0].slice(start.offset), ...lines.slice(1, -1), lines.at(-1).slice(0, endOffset)].join('\n');
    const kept = {first: a?.value == null, second: b?.value == null};
    const clamped = Boolean(a?.clamped || b?.clamped);
    const clean =
      unknown.length === 0 &&
      !kept.first &&
      !kept.second &&
      !clamped &&
      !a.joined &&
      !b.joined &&
      (skipped === null || skipped.space);
    // A pair read the ordinary way gets a note too when it shares a line
    // with a pass that was not: the learner typed that line as one.
    const mistyped = !clean || this.#mistyped.has(startLine);
    if (!clean) {
      for (let line = startLine; line <= endLine; line++) this.#mistyped.add(line);
    }
    let note = null;
    let sentences = [];
    const zeros = this.#run.ending?.[0] === ZEROS && k === this.#run.passes.length - 1;
    // How far the pass reached, the byte it discarded included.
    const reach = skipped?.at ?? last;
    if (unknown.length > 0) {
      note = UNWORDED_PASS;
      sentences = [note];
    } else if (mistyped) {
      const said = noteSentences({
        a,
        b,
        comma,
        skipped,
        clean,
        values: [report.first, report.second],
        earlier: k > 0,
        typed: lines,
        read: read.split('\n'),
        // Whether no earlier pass took a character of the line the pass starts on,
        whole: k === 0 || this.#run.passes[k - 1][PASS.indexOf('end')] <= handed.lines[startLine].start,
        // and whether it reached the end of the line it ends on.
        rest:
          reach.line > endLine ||
          reach.char === '\n' ||
          reach.offset + reach.char.length >= handed.lines[endLine].text.length,
        // What gcd passed over between the first number and the byte it discarded for want of a comma.
        passedOver: !comma && a !== null && skipped !== null ? handed.text(report.firstTo, report.end - 1) : '',
      });
      if (zeros) {
        said.push(
          kept.first || kept.second ? 'So gcd had 0 and 0, and ended, as 0,0 ends it.' : 'A pair of zeros ends gcd.',
        );
      }
      note = said.join(' ');
      sentences = said;
    }
    let uncomma = null;
    if (!comma && a?.value != null) {
      uncomma =
        skipped === null
          ? {char: null}
          : {line: skipped.at.line, offset: skipped.at.offset, char: skipped.char, space: skipped.space};
    }
    return {
      index: k,
      first: report.first,
      second: report.second,
      typed,
      lines: [startLine, endLine],
      read,
      clean,
      note,
      sentences,
      kept,
      clamped,
      uncomma,
    };
  }
}
