// The terminal's line discipline that gcd gets on this page, as a terminal in
// canonical mode gives it, with the history that rlwrap adds: what the user
// types is echoed and edited on its line, and the program receives a line only
// when it is finished.
//
// Rule: feed() takes input as the terminal hands it over (keys, escape
// sequences, pasted text) and returns the text to echo; finished input waits
// until the program takes it with read().

const ERASE = '\b \b';
const ESCAPE = '\x1b';

export class LineDiscipline {
  #line = [];  // the line being edited, one character an element
  #ready = [];  // finished input: Uint8Array chunks, or END
  #history = [];
  #recalled = 0;  // index into #history of the line shown; its length when none
  #draft = [];  // the line that was being typed before the history was recalled
  #escape = '';  // an escape sequence not yet complete
  #encoder = new TextEncoder();

  static END = Symbol('end of input');

  // Takes typed or pasted text; returns what the terminal echoes. Calls
  // `onInterrupt` on Ctrl-C.
  feed(data, onInterrupt = () => {}) {
    let echo = '';
    for (const char of data) {
      if (this.#escape) {
        this.#escape += char;
        if (this.#escape.length > 2 && char >= '@' && char <= '~') {
          echo += this.#control(this.#escape);
          this.#escape = '';
        } else if (this.#escape.length === 2 && char !== '[' && char !== 'O') {
          this.#escape = '';  // Alt with a key: not an editing key here
        }
        continue;
      }
      switch (char) {
        case ESCAPE:
          this.#escape = char;
          break;
        case '\r':
        case '\n':
          echo += '\r\n';
          this.#finish('\n');
          break;
        case '\x7f':  // Backspace
        case '\b':
          if (this.#line.length > 0) {
            this.#line.pop();
            echo += ERASE;
          }
          break;
        case '\x15':  // Ctrl-U
          echo += ERASE.repeat(this.#line.length);
          this.#line = [];
          break;
        case '\x04':  // Ctrl-D: hands over the line as it is; on an empty line, the end
          if (this.#line.length === 0) {
            this.#ready.push(LineDiscipline.END);
          } else {
            this.#finish('');
          }
          break;
        case '\x03':  // Ctrl-C
          echo += '^C\r\n';
          this.#line = [];
          onInterrupt();
          break;
        default:
          // Other control characters are editing keys this line does not have.
          if (char >= ' ' || char === '\t') {
            this.#line.push(char);
            echo += char;
          }
      }
    }
    return echo;
  }

  // Whether finished input waits to be read.
  get ready() {
    return this.#ready.length > 0;
  }

  // Takes up to `size` bytes of finished input: a Uint8Array, END once for
  // each end of input typed, or null when nothing is finished yet.
  read(size) {
    const next = this.#ready[0];
    if (next === undefined) return null;
    if (next === LineDiscipline.END || next.length <= size) {
      this.#ready.shift();
      return next;
    }
    this.#ready[0] = next.subarray(size);
    return next.subarray(0, size);
  }

  // Forgets unread input and the line being typed, for a new run; the history stays.
  reset() {
    this.#line = [];
    this.#ready = [];
    this.#escape = '';
    this.#recalled = this.#history.length;
  }

  #finish(ending) {
    const text = this.#line.join('');
    if (text !== '' && text !== this.#history.at(-1)) this.#history.push(text);
    this.#recalled = this.#history.length;
    this.#line = [];
    this.#ready.push(this.#encoder.encode(text + ending));
  }

  // Up and Down walk the history; other keys with escape sequences do nothing.
  #control(sequence) {
    const key = sequence.at(-1);
    if (sequence.length !== 3 || (key !== 'A' && key !== 'B')) return '';
    const recalled = this.#recalled + (key === 'A' ? -1 : 1);
    if (recalled < 0 || recalled > this.#history.length) return '';
    if (this.#recalled === this.#history.length) this.#draft = this.#line;
    this.#recalled = recalled;
    const erase = ERASE.repeat(this.#line.length);
    this.#line =
        recalled === this.#history.length ? this.#draft : [...this.#history[recalled]];
    return erase + this.#line.join('');
  }
}
