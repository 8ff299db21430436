// What a terminal in canonical mode, with rlwrap's history, keeps between the
// line being typed and the program: the lines handed over and not yet read,
// the end of input, and the history that Up and Down walk.
//
// Rule: the page edits the line itself (a text input does); a line reaches the
// program only once it is handed over with hand(), and the program takes it
// with read().

export class LineDiscipline {
  #ready = [];  // finished input: Uint8Array chunks, or END
  #history = [];
  #recalled = 0;  // index into #history of the line shown; its length when none
  #draft = '';  // the line that was being typed before the history was recalled
  #encoder = new TextEncoder();

  static END = Symbol('end of input');

  // Hands over `line` followed by `ending`: '\n' for Enter, '' for Ctrl-D on a
  // line that is not empty. A line that is not empty joins the history.
  hand(line, ending) {
    if (line !== '' && line !== this.#history.at(-1)) this.#history.push(line);
    this.#recalled = this.#history.length;
    this.#ready.push(this.#encoder.encode(line + ending));
  }

  // Ends the input, as Ctrl-D does on an empty line: the next read gets nothing.
  end() {
    this.#ready.push(LineDiscipline.END);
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

  // Whether finished input waits to be read.
  get ready() {
    return this.#ready.length > 0;
  }

  // Takes up to `size` bytes of finished input: a Uint8Array, END once for
  // each end of input, or null when nothing is finished yet.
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

  // Forgets unread input, for a new run, and puts the walk through the
  // history back at its end; the history stays.
  reset() {
    this.#ready = [];
    this.#recalled = this.#history.length;
  }
}
