// What each run of gcd was handed, kept for the panel: what gcd read for any
// answer in the transcript, and the latest run's lines for Copy link.
//
// Rule: begin() each run before it is handed anything, with the number of
// answers the transcript holds then; answers are counted across runs, in the
// transcript's order.
import {LIMIT} from './share.js';

export class Runs {
  #runs = [];

  // A new run, whose first answer will be the transcript's `firstAnswer`th.
  begin(firstAnswer) {
    this.#runs.push({firstAnswer, unread: [], ended: false, reading: null, lines: [], line: '', kept: 0});
  }

  // Text handed to the run under way, as gcd reads it.
  hand(text) {
    const run = this.#runs.at(-1);
    if (run.reading === null) run.unread.push(text);
    else run.reading.feed(text);
    // Lines for a link, as far as one holds them.
    if (run.kept > LIMIT) return;
    const parts = (run.line + text).split('\n');
    run.line = parts.pop();
    for (const line of parts) {
      run.kept += line.length + 1;
      if (run.kept > LIMIT) break;
      run.lines.push(line);
    }
  }

  // The run under way has reached the end of its input.
  end() {
    const run = this.#runs.at(-1);
    run.ended = true;
    run.reading?.end();
  }

  // The latest run's lines, each handed with its line end, as many from the
  // first as a link holds; and whether there were more.
  latest() {
    const run = this.#runs.at(-1);
    return {lines: run?.lines ?? [], more: (run?.kept ?? 0) > LIMIT};
  }

  // What gcd read for the transcript's answer at `index`, which shows the
  // pair `first`, `second`, as a note in words, or null when it was one
  // clean pair. `Reading` is reading.js's, loaded with the panel. Null too
  // should the reading disagree with the answer gcd printed.
  note(index, first, second, Reading) {
    const run = this.#runs.findLast((candidate) => candidate.firstAnswer <= index);
    if (run === undefined) return null;
    if (run.reading === null) {
      run.reading = new Reading();
      for (const text of run.unread) run.reading.feed(text);
      run.unread = [];
      if (run.ended) run.reading.end();
    }
    const record = run.reading.answer(index - run.firstAnswer);
    if (record === null || record.first !== first || record.second !== second) return null;
    return record.note;
  }
}
