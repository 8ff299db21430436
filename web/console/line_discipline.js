// What a terminal in canonical mode, with rlwrap's history, keeps between the
// line being typed and the program: the lines typed or pasted and not yet
// read, the end of input, and the history that Up and Down walk.
//
// Rule: the page edits the line itself, in a text input, and a line reaches the
// program only once hand() or paste() hands it over. The program takes it with
// read(), which echoes each line as it goes, so a long paste is echoed a read
// at a time.

// Lines kept for Up and Down: plenty to walk, and a long paste is not kept twice.
const HISTORY = 1000;

// The end of the last whole line in the first `room` characters of `text`, else
// of its first line, else its length. A CR LF stays whole.
function cutAt(text, room) {
  if (text.length <= room) return text.length;
  let cut = Math.max(text.lastIndexOf('\n', room - 1), text.lastIndexOf('\r', room - 1)) + 1;
  if (cut === 0) cut = text.search(/[\r\n]/) + 1 || text.length;
  return text[cut - 1] === '\r' && text[cut] === '\n' ? cut + 1 : cut;
}

export class LineDiscipline {
  #typed = []; // not yet read: {text, pasted} of whole lines (but for Ctrl-D's), or END
  #ready = []; // echoed and encoded, not yet read: Uint8Array chunks
  #history = [];
  #recalled = 0; // index into #history of the line shown; its length when none
  #draft = ''; // the line that was being typed before the history was recalled
  #encoder = new TextEncoder();
  #echo;

  static END = Symbol('end of input');

  // `echo(text)` shows the lines a read hands over, line ends included.
  /** @param {(text: string) => void} [echo] */
  constructor(echo = () => {}) {
    this.#echo = echo;
  }

  // Hands over `line` followed by `ending`: '\n' for Enter, '' for Ctrl-D on a
  // line that is not empty. A line that is not empty joins the history.
  hand(line, ending) {
    this.#remember(line);
    this.#recalled = this.#history.length;
    this.#typed.push({text: line + ending, pasted: false});
  }

  // Hands over pasted `text`, whole lines that each end in CR LF, CR or LF,
  // which gcd reads as LF. The lines join the history as they are read. The
  // text is kept as it came, since a read takes its lines a batch at a time.
  paste(text) {
    this.#recalled = this.#history.length;
    if (text !== '') this.#typed.push({text, pasted: true});
  }

  // Pastes `text` over `line`'s characters from `start` to `end`, as the line
  // being typed: the whole lines that this makes are handed over as a paste.
  // Returns what is left to edit after the last line end, or null when `text`
  // holds none, which the line takes as it is.
  pasteOver(line, start, end, text) {
    const last = Math.max(text.lastIndexOf('\n'), text.lastIndexOf('\r'));
    if (last === -1) return null;
    this.paste(line.slice(0, start) + text.slice(0, last + 1));
    return text.slice(last + 1) + line.slice(end);
  }

  // Ends the input, as Ctrl-D does on an empty line: the next read gets nothing.
  end() {
    this.#typed.push(LineDiscipline.END);
  }

  // The line that Up (-1) or Down (+1) shows in place of `line`, the one being
  // typed; null when the history has nothing further that way.
  recall(step, line) {
    const recalled = this.#recalled + step;
    if (recalled < 0 || recalled > this.#history.length) return null;
    if (this.#recalled === this.#history.length) this.#draft = line;
    this.#recalled = recalled;
    return recalled === this.#history.length ? this.#draft : this.#history[recalled];
  }

  // Whether input waits to be read.
  get ready() {
    return this.#ready.length > 0 || this.#typed.length > 0;
  }

  // Takes up to `size` bytes of input as a Uint8Array, END once for each end of
  // input, or null when there is none. Lines not yet echoed are echoed now,
  // about `size` characters of whole lines at a time and one line at least.
  read(size) {
    if (this.#ready.length === 0) {
      const next = this.#typed[0];
      if (next === undefined) return null;
      if (next === LineDiscipline.END) {
        this.#typed.shift();
        return next;
      }
      this.#ready.push(this.#encoder.encode(this.#handOver(size)));
    }
    const next = this.#ready[0];
    if (next.length <= size) {
      this.#ready.shift();
      return next;
    }
    this.#ready[0] = next.subarray(size);
    return next.subarray(0, size);
  }

  // Drops the input not yet read, as a terminal does on an interrupt.
  drop() {
    this.#typed = [];
    this.#ready = [];
  }

  // Drops unread input for a new run and puts the walk through the history back
  // at its end. The history stays.
  reset() {
    this.drop();
    this.#recalled = this.#history.length;
  }

  // Takes whole lines from the front of #typed, up to `size` characters, echoes
  // them and returns their text.
  #handOver(size) {
    let text = '';
    while (this.#typed.length > 0 && this.#typed[0] !== LineDiscipline.END) {
      const next = this.#typed[0];
      const room = size - text.length;
      const cut = cutAt(next.text, room);
      if (text !== '' && cut > room) break;
      const taken = next.text.slice(0, cut).replace(/\r\n?/g, '\n');
      if (next.pasted) {
        for (const line of taken.split('\n').slice(0, -1)) this.#remember(line);
      }
      text += taken;
      if (cut === next.text.length) {
        this.#typed.shift();
      } else {
        next.text = next.text.slice(cut);
        break;
      }
    }
    this.#echo(text);
    return text;
  }

  // Adds `line` to the history, unless it is empty or repeats the last one; a
  // walk that was at the end stays there.
  #remember(line) {
    if (line === '' || line === this.#history.at(-1)) return;
    if (this.#recalled === this.#history.length) this.#recalled++;
    this.#history.push(line);
    // Trimmed once in a while, not at every line: the walk keeps its place.
    if (this.#history.length > 2 * HISTORY) {
      this.#history.splice(0, HISTORY);
      this.#recalled = Math.max(0, this.#recalled - HISTORY);
    }
  }
}
