// The text a run handed gcd, as lines, and where in it a byte of gcd's input
// is. gcd counts its input in bytes of UTF-8 from the start of the run, the
// page in code units of the lines it typed; this maps the one to the other.
//
// Rule: `handed` is the run's list of texts, in the order gcd read them, and
// only ever grows. A text handed without '\n' (Ctrl-D, End input) still ends
// its line there, as the transcript shows it, though gcd reads straight on.

// How many bytes UTF-8 gives the code point `c` (a lone surrogate becomes
// U+FFFD, three bytes), as the page's TextEncoder does.
export function bytes(c) {
  const code = c.codePointAt(0);
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

// The character at code unit `offset` of `text`, whole.
const characterAt = (text, offset) => String.fromCodePoint(text.codePointAt(offset));

export class HandedText {
  #handed;
  #lines = []; // the lines handed, split at '\n', each {text, newline, start, size}, start and size in bytes
  #indexed = 0; // how many of the handed texts #lines holds

  constructor(handed) {
    this.#handed = handed;
  }

  // The lines handed so far, each {text, newline, start, size}: start and
  // size in bytes, newline whether '\n' ends it.
  get lines() {
    this.#index();
    return this.#lines;
  }

  // The handed texts not yet in #lines, split into them.
  #index() {
    const handed = this.#handed;
    for (; this.#indexed < handed.length; this.#indexed++) {
      const parts = handed[this.#indexed].split('\n');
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
  place(offset) {
    const lines = this.lines;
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
  text(from, to) {
    if (to <= from) return '';
    const first = this.place(from);
    const last = this.place(to - 1);
    let text = '';
    for (let line = first.line; line <= last.line; line++) {
      const {text: whole, newline} = this.#lines[line];
      const end = line < last.line ? whole.length : last.offset + (last.char === '\n' ? 0 : last.char.length);
      text += whole.slice(line === first.line ? first.offset : 0, end);
      if (newline && (line < last.line || last.char === '\n')) text += '\n';
    }
    return text;
  }

  // The text handed from byte `at` on, from the next whole character, its
  // lines joined by '\n'.
  after(at) {
    const place = this.place(at);
    if (place.char === null) return '';
    const offset = place.offset + (place.byte > 0 ? place.char.length : 0);
    return this.#lines
      .slice(place.line)
      .map(({text}, i) => (i === 0 ? text.slice(offset) : text))
      .join('\n');
  }
}
