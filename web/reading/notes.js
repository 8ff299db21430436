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
import {say, sayAttribute, together} from '../words/words.js';
import {HandedText, bytes} from './handed_text.js';

const NAMES = new Map([
  [' ', 'blank'],
  ['\t', 'tab'],
  ['\n', 'line-end'],
  ['\v', 'vertical-tab'],
  ['\f', 'form-feed'],
  ['\r', 'carriage-return'],
  [',', 'comma'],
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

// Text quoted in a note, in the language's quotation marks: quoted when it is
// shown, once the page's words are in.
export const quote = (text) => say('quoted', {text: shortened(text)});

// A character as a note shows it, as message reading-character's values:
// white space by name, others quoted when they can be seen and by code point
// when they cannot.
function character(c) {
  const code = c.codePointAt(0);
  if (NAMES.has(c)) return {name: NAMES.get(c), code: '', quoted: ''};
  if (code < 0x20 || code === 0x7f || (code >= 0x80 && code < 0xa0)) {
    return {name: 'code', code: code.toString(16).toUpperCase().padStart(4, '0'), quoted: ''};
  }
  return {name: 'other', code: '', quoted: quote(c)};
}

// A character as a note names it, and the same at the start of a sentence.
const shown = (c) => say('reading-character', character(c));
const shownFirst = (c) => sayAttribute('reading-character', 'start', character(c));

// A character that a reader takes for a digit, such as the full-width "１".
// It is asked only of a character gcd did not read as one.
const lookalike = (c) => c !== null && /^\p{Nd}$/u.test(c);

// A report the page has no words for is told plainly, and logged as an error
// so that every test that meets it fails.
function unworded(what, code) {
  console.error(`gcd reported ${what} ${code}, which this page has no words for`);
}

// The note's sentences for a pass that did not read a pair the ordinary way;
// `pass` as #record() makes it.
function noteSentences(pass) {
  const {a, b, comma, skipped, values, earlier} = pass;
  const said = [];
  // The values kept, as gcd reported them, or before any pair the ones it starts with.
  const [first, second] = values.map(integer);
  const kept = {earlier: earlier ? 'yes' : 'no', first, second};
  // What came after a sign with no digit: the end of the input, or the character skipped.
  const after = skipped === null ? {ended: 'yes', character: ''} : {ended: 'no', character: shown(skipped.char)};
  const quoted = (lines) =>
    lines
      .map((line) => (line === '' ? say('reading-empty-line') : quote(line)))
      .reduce((before, line) => say('reading-lines', {before, line}));
  const where = () => {
    if (pass.whole) return say('reading-typed', {lines: quoted(pass.typed)});
    const [line] = pass.typed;
    if (pass.typed.length > 1) return say('reading-from-lines', {read: quoted(pass.read), line: quote(line)});
    return say('reading-from-line', {read: quoted(pass.read), part: pass.rest ? 'rest' : 'part', line: quote(line)});
  };
  const anyOther = skipped !== null && !skipped.space;
  if (pass.clean) {
    // A pair read the ordinary way, on a line where another pass was not.
    said.push(where(), say('reading-ordinary'));
  } else if (a === null || a.value === null) {
    if (a === null) {
      const c = skipped.char;
      said.push(
        where(),
        lookalike(c)
          ? say('reading-lookalike-no-number', {character: quote(c), ...kept})
          : say('reading-no-number', {character: shownFirst(c), ...kept}),
      );
    } else {
      said.push(where(), say('reading-sign-alone', {sign: quote(a.text), ...kept, ...after}));
    }
  } else if (!comma) {
    // Where gcd found no comma is where the pass discarded its byte, after what it passed over.
    const typedA = quote(a.text);
    const read = integer(a.value);
    const {passedOver} = pass;
    if (skipped === null) {
      said.push(where(), say('reading-no-comma-ended', {typed: typedA, read, ...kept}));
    } else if (passedOver === '') {
      said.push(where(), say('reading-no-comma', {typed: typedA, character: shown(skipped.char), read, ...kept}));
    } else {
      const over = [...passedOver].length === 1 ? shown(passedOver) : quote(passedOver);
      said.push(
        where(),
        say('reading-no-comma-passed-over', {typed: typedA, over, character: shown(skipped.char), read, ...kept}),
      );
    }
  } else if (b === null || b.value === null) {
    const read = integer(a.value);
    if (b !== null) said.push(where(), say('reading-comma-sign-alone', {sign: quote(b.text), read, ...kept, ...after}));
    else if (skipped === null) said.push(where(), say('reading-comma-ended', {read, ...kept}));
    else said.push(where(), say('reading-comma-no-number', {character: shown(skipped.char), read, ...kept}));
  } else if (anyOther) {
    said.push(
      where(),
      skipped.char === ','
        ? say('reading-comma-skipped', {typed: quote(b.text)})
        : say('reading-skipped', {character: shown(skipped.char), typed: quote(b.text)}),
    );
  }
  if (a !== null && skipped !== null && lookalike(skipped.char)) {
    said.push(say('reading-lookalike', {character: quote(skipped.char)}));
  }
  for (const number of [a, b]) {
    if (number === null || number.value === null) continue;
    if (number.clamped) {
      said.push(
        say('reading-clamped', {
          typed: quote(number.text),
          min: integer(INT32_MIN),
          max: String(INT32_MAX),
          used: integer(number.value),
        }),
      );
    } else if (number.joined) {
      said.push(say('reading-joined', {typed: quote(number.text), value: integer(number.value)}));
    }
  }
  if (said.length > 0 && skipped !== null && skipped.bytes > 1) {
    // Two sentences, said together.
    const {bytes: count, byte} = skipped;
    said.push(
      together([
        say('reading-bytes', {character: quote(skipped.char), bytes: count}),
        say('reading-byte-skipped', {byte: byte + 1, bytes: count}),
      ]),
    );
  }
  if (said.length > 0) {
    // Once a note is needed, numbers typed otherwise than gcd writes them are spelt out.
    for (const number of [a, b]) {
      if (number?.value != null && !number.clamped && number.text !== String(number.value)) {
        said.push(say('reading-spelt', {typed: quote(number.text), value: integer(number.value)}));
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
    return unread === '' ? null : say('reading-unread', {text: quote(unread)});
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
      note = say('reading-unworded');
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
        said.push(kept.first || kept.second ? say('reading-zeros-kept') : say('reading-zeros'));
      }
      note = together(said);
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
