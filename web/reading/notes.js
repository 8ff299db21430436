// What gcd read: a model of its input reader and prompt loop, fed the text the
// page hands to gcd, that gives for each answer the numbers gcd used, the
// line or lines they were typed on, and, for a pair not typed the ordinary
// way, a note in plain words on what gcd made of it.
//
// Rule: feed() each handed line as the page hands it, with its '\n', or
// without one for Ctrl-D and End input; a line handed without '\n' still ends
// there, as the transcript shows it, though gcd reads straight on. Records
// come lazily, each final once given; text fed after end() is never read.
import {integer} from '../working/notation.js';

const INT32_MIN = -2147483648;
const INT32_MAX = 2147483647;
const CAP = INT32_MAX + 2; // past either end of the range, so a clamp shows
const MORE = Symbol('more input'); // yielded while the text fed so far runs out
const FOUND = Symbol('a record');
const SPACES = ' \t\n\v\f\r';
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

const isSpace = (c) => c !== null && c.length === 1 && SPACES.includes(c);
const isDigit = (c) => c !== null && c >= '0' && c <= '9' && c.length === 1;

// How many bytes UTF-8 gives the code point `c` (a lone surrogate becomes
// U+FFFD, three bytes), as the page's TextEncoder does.
function bytes(c) {
  const code = c.codePointAt(0);
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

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

// A character as a note shows it: a name for white space, quoted when it can
// be seen, its code point when it cannot.
function shown(c) {
  if (NAMES.has(c)) return NAMES.get(c);
  const code = c.codePointAt(0);
  if (code < 0x20 || code === 0x7f || (code >= 0x80 && code < 0xa0)) {
    return `the character U+${code.toString(16).toUpperCase().padStart(4, '0')}`;
  }
  return quote(c);
}

const capital = (text) => text[0].toUpperCase() + text.slice(1);

// A digit of another script, such as the full-width "１": it looks like a
// digit, but gcd reads only 0 to 9.
const lookalike = (c) => c !== null && /^\p{Nd}$/u.test(c) && !isDigit(c);

const ORDINALS = ['first', 'second', 'third', 'fourth'];

// The note's sentences for a pass that did not read a pair the ordinary way;
// `pass` as #run() and #record() make it.
function explain(pass) {
  const {a, b, comma, skipped, before, earlier} = pass;
  const said = [];
  const keptBoth = earlier
    ? `${integer(before[0])} and ${integer(before[1])} from the pair before`
    : '0 and 0 (no earlier pair, so 0)';
  const keptSecond = earlier
    ? `${integer(before[1])}, the second number of the pair before`
    : '0 as the second number (no earlier pair, so 0)';
  const after = skipped === null ? 'the input ended' : `skipped ${shown(skipped.char)} after it`;
  const quoted = (lines) => lines.map((line) => (line === '' ? 'an empty line' : quote(line))).join(' then ');
  const where = () => {
    if (pass.whole) return `You typed ${quoted(pass.typed)}.`;
    if (pass.typed.length > 1) {
      return `This answer comes from ${quoted(pass.read)}; the line it starts on is ${quote(pass.typed[0])}.`;
    }
    return `This answer comes from ${quoted(pass.read)}, ${pass.rest ? 'the rest' : 'part'} of the line ${quote(pass.typed[0])}.`;
  };
  const anyOther = skipped !== null && !isSpace(skipped.char);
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
  #lines = []; // {text, newline}: the lines handed, split at '\n'
  #line = 0; // where gcd reads: a line, a code unit in it, a byte of that code point
  #offset = 0;
  #byte = 0;
  #solid = null; // [line, offset] just past the last character taken that is not white space
  #ended = false;
  #records = [];
  #mistyped = new Set(); // the lines where a pass did not read a pair the ordinary way
  #pass = null; // the pass under way, once its first character is found
  #partial = null; // the sign and digits taken so far of a number being read
  #blank = 0; // the empty lines passed over before the pass under way
  #ending = null;
  #done = false;
  #parser = this.#run();

  // Appends text handed to gcd.
  feed(text) {
    if (this.#ended) return;
    const parts = String(text).split('\n');
    const last = parts.pop();
    for (const part of parts) this.#lines.push({text: part, newline: true});
    if (last !== '') this.#lines.push({text: last, newline: false});
  }

  // The input has ended: what waited on more text is read to its end.
  end() {
    this.#ended = true;
  }

  // The k-th answer's record (0-based), or null while the text fed so far
  // does not complete it, or when the run ends first: {index, first, second,
  // typed, lines: [first, last], read, clean, note, kept: {first, second},
  // clamped}.
  answer(k) {
    while (this.#records.length <= k && this.#step());
    return this.#records[k] ?? null;
  }

  // How many answers the text fed so far completes.
  get count() {
    while (this.#step());
    return this.#records.length;
  }

  // How the run ended, once the text fed so far ends it, else null:
  // {reason: 'zeros', ...a record's fields, unread: a sentence on the text
  // handed after the zeros, or null} for a pair of zeros, which gets no
  // answer, or {reason: 'input', first, second} when the input ended.
  ending() {
    while (this.#step());
    if (this.#ending?.reason !== 'zeros') return this.#ending;
    // Asked for again as more text is fed: what gcd never read grows with it.
    const unread = this.#unread();
    return {...this.#ending, unread: unread === '' ? null : `It never read ${quote(unread)}.`};
  }

  // What gcd has of a pair while it waits for more of it, or null when it has
  // none, or does not wait: {first: the first number as typed so far, or as
  // read once its comma is, comma: whether its comma was read, second: the
  // second as typed so far, or null;
  // open: whether the number last read may go on}, or {blank: true} when
  // only empty lines were typed since the last pair.
  waiting() {
    while (this.#step());
    if (this.#done) return null;
    const pass = this.#pass;
    if (pass === null) return this.#blank > 0 ? {blank: true} : null;
    const partial = this.#partial;
    if (!pass.comma) return {first: partial, comma: false, second: null, open: true};
    return {first: String(pass.a.value), comma: true, second: partial, open: partial !== null};
  }

  // Runs the parser on to its next record; false when it waits or is done.
  #step() {
    if (this.#done) return false;
    const {value, done} = this.#parser.next();
    this.#done = done;
    return value === FOUND;
  }

  // The character whose byte gcd reads next, '\n' at a line end; null at the
  // end of the input, MORE while the text fed so far runs out.
  #peek() {
    const lines = this.#lines;
    while (this.#line < lines.length && !lines[this.#line].newline && this.#offset === lines[this.#line].text.length) {
      this.#line++;
      this.#offset = 0;
    }
    if (this.#line === lines.length) return this.#ended ? null : MORE;
    const {text} = lines[this.#line];
    if (this.#offset === text.length) return '\n';
    const code = text.codePointAt(this.#offset);
    return code < 0x80 ? text[this.#offset] : String.fromCodePoint(code);
  }

  // Takes the byte #peek() looked at, a character `c`.
  #take(c) {
    if (!isSpace(c)) this.#solid = [this.#line, this.#offset + c.length];
    if (c === '\n') {
      this.#line++;
      this.#offset = 0;
    } else if (++this.#byte === bytes(c)) {
      this.#offset += c.length;
      this.#byte = 0;
    }
  }

  // read_integer(): an optional sign and digits, clamped to the int32 range;
  // a sign alone is taken. {text, value (null for a sign alone), clamped,
  // joined (the digits run over a line handed without '\n')}, or null.
  *#integer() {
    let c;
    while ((c = this.#peek()) === MORE) yield MORE;
    const line = this.#line;
    let text = '';
    if (c === '-' || c === '+') {
      text = c;
      this.#take(c);
      this.#partial = text;
      while ((c = this.#peek()) === MORE) yield MORE;
    }
    this.#partial = null;
    if (!isDigit(c)) return text === '' ? null : {text, value: null};
    let magnitude = 0;
    let last;
    do {
      magnitude = Math.min(magnitude * 10 + Number(c), CAP);
      text += c;
      last = this.#line;
      this.#take(c);
      this.#partial = text;
      while ((c = this.#peek()) === MORE) yield MORE;
    } while (isDigit(c));
    this.#partial = null;
    const negative = text[0] === '-';
    const largest = negative ? -INT32_MIN : INT32_MAX;
    const value = Math.min(magnitude, largest);
    return {text, value: negative && value !== 0 ? -value : value, clamped: magnitude > largest, joined: last !== line};
  }

  *#skipSpace() {
    let c;
    for (;;) {
      while ((c = this.#peek()) === MORE) yield MORE;
      if (!isSpace(c)) return c;
      if (c === '\n' && this.#pass === null && /^\s*$/.test(this.#lines[this.#line].text)) this.#blank++;
      this.#take(c);
    }
  }

  // The prompt loop: a pass a pair, FOUND after each answer's record.
  *#run() {
    let first = 0;
    let second = 0;
    for (let earlier = false; ; earlier = true) {
      this.#pass = null;
      this.#blank = 0;
      let c = yield* this.#skipSpace();
      if (c === null) {
        this.#ending = {reason: 'input', first, second};
        return;
      }
      const pass = {
        before: [first, second],
        earlier,
        a: null,
        comma: false,
        b: null,
        skipped: null,
        start: [this.#line, this.#offset],
      };
      this.#pass = pass;
      pass.a = yield* this.#integer();
      if (pass.a?.value != null) {
        first = pass.a.value;
        while ((c = this.#peek()) === MORE) yield MORE;
        if (c === ',') {
          pass.comma = true;
          this.#take(c);
          yield* this.#skipSpace();
          pass.b = yield* this.#integer();
          if (pass.b?.value != null) second = pass.b.value;
        }
      }
      const solid = this.#solid;
      // discard_one(): whatever comes next.
      while ((c = this.#peek()) === MORE) yield MORE;
      if (c !== null) {
        pass.skipped = {char: c, byte: this.#byte, bytes: bytes(c), at: [this.#line, this.#offset]};
        this.#take(c);
        // A blank between the first number and its comma, on the line as typed.
        pass.spaced =
          !pass.comma && (c === ' ' || c === '\t') && /^[ \t]*,/.test(this.#lines[this.#line].text.slice(this.#offset));
      }
      const zeros = first === 0 && second === 0;
      const record = this.#record(pass, solid, first, second, zeros);
      if (zeros) {
        delete record.index;
        this.#ending = {reason: 'zeros', ...record};
        return;
      }
      this.#records.push(record);
      yield FOUND;
    }
  }

  // The text handed after the pass that ended gcd, which gcd never read, from
  // the next whole character; '' for white space only.
  #unread() {
    const [line, offset] =
      this.#byte > 0 ? [this.#line, this.#offset + this.#peek().length] : [this.#line, this.#offset];
    return this.#lines
      .slice(line)
      .map(({text}, i) => (i === 0 ? text.slice(offset) : text))
      .join('\n')
      .trim();
  }

  // Where a line's characters that are not white space begin and end, found
  // once a line, so that a long line costs no more for each answer it gives.
  #solidFrom(index) {
    const line = this.#lines[index];
    if (line.solid === undefined) {
      const {text} = line;
      let first = 0;
      while (first < text.length && SPACES.includes(text[first])) first++;
      let last = text.length - 1;
      while (last > first && SPACES.includes(text[last])) last--;
      line.solid = [first, last];
    }
    return line.solid;
  }

  // The record of a pass that read up to `solid` before it skipped a character.
  #record(pass, solid, first, second, zeros) {
    const {a, b, comma, skipped} = pass;
    const [startLine, startOffset] = pass.start;
    // The pass's characters run from its first that is not white space to the
    // one skipped after it, unless that is white space.
    const [endLine, endOffset] =
      skipped !== null && !isSpace(skipped.char) ? [skipped.at[0], skipped.at[1] + skipped.char.length] : solid;
    const lines =
      startLine === endLine
        ? [this.#lines[startLine].text]
        : this.#lines.slice(startLine, endLine + 1).map(({text}) => text);
    const typed = lines.length === 1 ? lines[0] : lines.join('\n');
    const read =
      lines.length === 1
        ? lines[0].slice(startOffset, endOffset)
        : [lines[0].slice(startOffset), ...lines.slice(1, -1), lines.at(-1).slice(0, endOffset)].join('\n');
    const converted = (n) => n !== null && n.value !== null;
    const kept = {first: !converted(a), second: !(comma && converted(b))};
    const clamped = Boolean(a?.clamped || b?.clamped);
    const clean =
      !kept.first && !kept.second && !clamped && !a.joined && !b.joined && (skipped === null || isSpace(skipped.char));
    // A pair read the ordinary way gets a note too when it shares a line
    // with a pass that was not: the learner typed that line as one.
    const mistyped = !clean || this.#mistyped.has(startLine);
    if (!clean) {
      for (let line = startLine; line <= endLine; line++) this.#mistyped.add(line);
    }
    let note = null;
    if (mistyped) {
      pass.clean = clean;
      pass.typed = lines;
      pass.read = read.split('\n');
      pass.whole = startOffset <= this.#solidFrom(startLine)[0];
      pass.rest = endOffset > this.#solidFrom(endLine)[1];
      const said = explain(pass);
      if (zeros) {
        said.push(
          kept.first || kept.second ? 'So gcd had 0 and 0, and ended, as 0,0 ends it.' : 'A pair of zeros ends gcd.',
        );
      }
      note = said.join(' ');
    }
    return {
      index: this.#records.length,
      first,
      second,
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

// The records of a whole input, handed at once and then ended:
// {answers: [record, ...], ending}.
export function readAll(text) {
  const reading = new Reading();
  reading.feed(text);
  reading.end();
  const answers = [];
  for (let record; (record = reading.answer(answers.length)) !== null;) answers.push(record);
  return {answers, ending: reading.ending()};
}
