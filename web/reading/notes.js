// What gcd read, in words. For each answer of a run it gives the numbers gcd
// used and the line or lines they were typed on, with a plain note for a pair
// not typed the ordinary way. It also says how the run ended and what gcd has
// while it waits. All of it is worded from what gcd itself reported of its
// reading (the imports of src/page_main-wasi.cpp, kept by session.js), placed
// in the text the page handed it, so none of gcd's rules of input is worked out
// here again.
//
// Rule: `run` is session.js's record of a run, {handed, passes, ending,
// waiting}, read as it grows. A line handed without '\n' (Ctrl-D, End input)
// still ends there, as the transcript shows it, though gcd reads straight on.
// Records come lazily, each final once given.
import {integer} from '../working/notation.js';

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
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

// How many bytes UTF-8 gives the code point `c` (a lone surrogate becomes
// U+FFFD, three bytes), as the page's TextEncoder does.
function bytes(c) {
  const code = c.codePointAt(0);
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

// The character at code unit `offset` of `text`, whole.
const characterAt = (text, offset) => String.fromCodePoint(text.codePointAt(offset));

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

// A digit of another script, such as the full-width "１", which looks like
// one of the digits 0 to 9 but is not one of them.
const lookalike = (c) => c !== null && /^\p{Nd}$/u.test(c) && !/^[0-9]$/.test(c);

// Whether a line shows nothing but white space, to the eye.
const blank = (text) => text.trim() === '';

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
          ? `${quote(c)} looks like a digit but is not one of the digits 0 to 9 that gcd reads, so gcd found no number and kept ${keptBoth}.`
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
    const typedA = quote(a.text);
    let why = `There is no comma after ${typedA}`;
    if (skipped === null) why = `The input ended after ${typedA} with no comma`;
    else if (pass.spaced) why = `The comma must follow ${typedA} directly, but ${shown(skipped.char)} comes first`;
    said.push(where(), `${why}, so gcd read ${integer(a.value)} as the first number and kept ${keptSecond}.`);
    if (anyOther) said.push(`${skipping} after ${typedA}.`);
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
    said.push(`${quote(skipped.char)} looks like a digit but is not one: gcd reads only the digits 0 to 9.`);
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
      `To gcd, ${quote(skipped.char)} is ${skipped.bytes} characters, not 1: it takes only plain ` +
        `letters, digits and signs as one each. It skips one at a time, here the ${ORDINALS[skipped.byte]} of the ${skipped.bytes}.`,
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

export class Reading {
  #run;
  #lines = []; // the lines handed, split at '\n', each {text, newline, start, size}, start and size in bytes
  #handed = 0; // how many of the run's handed texts #lines holds
  #records = [];
  #mistyped = new Set(); // the lines where a pass did not read a pair the ordinary way

  constructor(run) {
    this.#run = run;
  }

  // The k-th answer's record (0-based), or null while gcd has not reported
  // it: {index, first, second, typed, lines: [first, last], read, clean,
  // note, kept: {first, second}, clamped}.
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
  // answer, and unread is a sentence on the text handed after it, or null.
  ending() {
    const {passes, ending} = this.#run;
    if (ending === null) return null;
    const [reason, at] = ending;
    if (reason !== ZEROS) return {reason: ENDINGS[reason]};
    this.answer(this.count - 1); // the passes before, whose lines may share the note
    const record = this.#record(passes.length - 1);
    delete record.index;
    const unread = this.#unread(at);
    return {reason: 'zeros', ...record, unread: unread === '' ? null : `It never read ${quote(unread)}.`};
  }

  // What gcd has of a pair while it waits for the rest of it, or null when it
  // has none or does not wait. It is {stage, text, first}, with the stage one
  // of STAGES, the text what it has of the number it reads, as typed, and first
  // the first number once read. It is {blank: true} when only empty lines were
  // typed since the last pair.
  waiting() {
    const {waiting} = this.#run;
    if (waiting == null) return null;
    const [stage, from, at, first] = waiting;
    if (stage > 0) return {stage: STAGES[stage], text: this.#text(from, at), first};
    // An empty line whose line end gcd passed over since the last pair.
    const lines = this.#lines;
    for (let line = this.#place(from).line; line < lines.length && lines[line].start < at; line++) {
      const {text, start, size, newline} = lines[line];
      if (newline && start + size >= from && start + size < at && blank(text)) return {blank: true};
    }
    return null;
  }

  // The handed texts not yet in #lines, split into them.
  #index() {
    const {handed} = this.#run;
    for (; this.#handed < handed.length; this.#handed++) {
      const parts = handed[this.#handed].split('\n');
      const last = parts.pop();
      for (const [i, text] of [...parts, ...(last === '' ? [] : [last])].entries()) {
        const previous = this.#lines.at(-1);
        const start = previous === undefined ? 0 : previous.start + previous.size + (previous.newline ? 1 : 0);
        let size = 0;
        for (const c of text) size += bytes(c);
        this.#lines.push({text, newline: i < parts.length, start, size});
      }
    }
  }

  // Where byte `offset` of the input is, as {line, offset, byte, char}. offset
  // is the code unit where its character begins and byte is which of its bytes
  // it is. char is '\n' at a line's end and null past the input handed so far.
  #place(offset) {
    this.#index();
    const lines = this.#lines;
    let low = 0;
    let high = lines.length;
    while (low < high) {
      const middle = (low + high) >> 1;
      const {start, size, newline} = lines[middle];
      if (offset >= start + size + (newline ? 1 : 0)) low = middle + 1;
      else high = middle;
    }
    if (low === lines.length) return {line: low, offset: 0, byte: 0, char: null};
    const line = lines[low];
    if (offset === line.start + line.size) return {line: low, offset: line.text.length, byte: 0, char: '\n'};
    // From the last place asked for in this line when it comes before: passes are asked for in order.
    let [at, unit] = line.cursor !== undefined && line.cursor[0] <= offset ? line.cursor : [line.start, 0];
    for (;;) {
      const c = characterAt(line.text, unit);
      if (offset < at + bytes(c)) {
        line.cursor = [at, unit];
        return {line: low, offset: unit, byte: offset - at, char: c};
      }
      at += bytes(c);
      unit += c.length;
    }
  }

  // The handed text of bytes [from, to), by whole characters: what gcd read there.
  #text(from, to) {
    if (to <= from) return '';
    const first = this.#place(from);
    const last = this.#place(to - 1);
    let text = '';
    for (let line = first.line; line <= last.line; line++) {
      const {text: whole, newline} = this.#lines[line];
      const end = line < last.line ? whole.length : last.offset + (last.char === '\n' ? 0 : last.char.length);
      text += whole.slice(line === first.line ? first.offset : 0, end);
      if (newline && (line < last.line || last.char === '\n')) text += '\n';
    }
    return text;
  }

  // The text handed after byte `at`, which gcd never read, from the next whole
  // character. It is '' for white space only.
  #unread(at) {
    const place = this.#place(at);
    if (place.char === null) return '';
    const offset = place.offset + (place.byte > 0 ? place.char.length : 0);
    return this.#lines
      .slice(place.line)
      .map(({text}, i) => (i === 0 ? text.slice(offset) : text))
      .join('\n')
      .trim();
  }

  // One integer of a pass as the note tells it, {text, value, clamped, joined},
  // or null when gcd took no character for it. value is null when gcd converted
  // none, and joined says its characters run over a line handed without '\n'.
  #number(conversion, from, to, value) {
    if (to <= from) return null;
    const text = this.#text(from, to);
    if (conversion === NONE) return {text, value: null};
    return {text, value, clamped: conversion === CLAMPED, joined: this.#place(from).line !== this.#place(to - 1).line};
  }

  // The record of pass `k` of gcd's reports.
  #record(k) {
    const report = named(PASS, this.#run.passes[k]);
    const comma = report.commaAt >= 0;
    const a = this.#number(report.firstConversion, report.firstFrom, report.firstTo, report.first);
    const b = comma ? this.#number(report.secondConversion, report.secondFrom, report.secondTo, report.second) : null;
    let skipped = null;
    if (report.discarded >= 0) {
      const place = this.#place(report.end - 1);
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
    const start = this.#place(report.begin);
    const last = this.#place(solid - 1);
    const [startLine, endLine] = [start.line, last.line];
    const endOffset = last.offset + (last.char === '\n' ? 0 : last.char.length);
    const lines = this.#lines.slice(startLine, endLine + 1).map(({text}) => text);
    const typed = lines.join('\n');
    const read =
      lines.length === 1
        ? lines[0].slice(start.offset, endOffset)
        : [lines[0].slice(start.offset), ...lines.slice(1, -1), lines.at(-1).slice(0, endOffset)].join('\n');
    const kept = {first: a?.value == null, second: b?.value == null};
    const clamped = Boolean(a?.clamped || b?.clamped);
    const clean =
      !kept.first && !kept.second && !clamped && !a.joined && !b.joined && (skipped === null || skipped.space);
    // A pair read the ordinary way gets a note too when it shares a line
    // with a pass that was not: the learner typed that line as one.
    const mistyped = !clean || this.#mistyped.has(startLine);
    if (!clean) {
      for (let line = startLine; line <= endLine; line++) this.#mistyped.add(line);
    }
    let note = null;
    const zeros = this.#run.ending?.[0] === ZEROS && k === this.#run.passes.length - 1;
    if (mistyped) {
      const visible = (line) => this.#lines[line].text;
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
        whole: start.offset <= visible(startLine).length - visible(startLine).trimStart().length,
        rest: endOffset >= visible(endLine).trimEnd().length,
        // A blank between the first number and a comma after it, on the line as typed.
        spaced:
          !comma &&
          skipped !== null &&
          skipped.space &&
          skipped.char !== '\n' &&
          /^\s*,/.test(this.#lines[skipped.at.line].text.slice(skipped.at.offset + 1)),
      });
      if (zeros) {
        said.push(
          kept.first || kept.second ? 'So gcd had 0 and 0, and ended, as 0,0 ends it.' : 'A pair of zeros ends gcd.',
        );
      }
      note = said.join(' ');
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
      kept,
      clamped,
    };
  }
}
