// Runs of gcd on the page, one after another. Each run's reads wait on the line
// discipline and its output goes to the console. It ends by itself or on
// Ctrl-C, and its end is told in words. gcd and the page take turns, gcd getting
// input once a frame, so that a long paste is drawn as it is answered and Ctrl-C
// reaches it in the middle.
//
// Rule: a Runner starts a run only when none is under way. What each run read
// is kept in `runs`, in order, for the panel's notes and Copy link.
import {LineDiscipline} from './line_discipline.js';
import {run} from './wasi.js';

export const INTERRUPTED = 130; // as a shell reports a program stopped by Ctrl-C

// The time that a turn of gcd's should take, its answers added to the page. The
// browser lays out and paints only the lines in view (style.css), so the frame
// after a turn costs about the same however many lines came. A longer turn
// gives gcd more of the page's time, and 20 ms with its frame still answers a
// key within some 50 ms.
const TURN_TIME = 20;

// Calls `then` once the next frame has been painted; a hidden page paints no
// frames, and its timers run once a second.
export const afterFrame = (then) => {
  let called = false;
  const once = () => {
    if (!called) then();
    called = true;
  };
  const timer = setTimeout(once, 100);
  requestAnimationFrame(() => {
    clearTimeout(timer);
    setTimeout(once, 0);
  });
};

// Resolves once `document` is shown: at once, or once another language's words
// are in, which index.html's `translating` class waits for. What comes after
// the first prompt waits for this, so that it never holds up those words.
export const pageShown = (document) =>
  new Promise((resolve) => {
    const html = document.documentElement;
    const shown = () => !html.classList.contains('translating');
    if (shown()) return resolve();
    const observer = new MutationObserver(() => {
      if (!shown()) return;
      observer.disconnect();
      resolve();
    });
    observer.observe(html, {attributes: true, attributeFilter: ['class']});
  });

// Bytes of input that gcd gets at a turn, {bytes}, fitted to TURN_TIME by
// each turn of a long paste that took `spent` ms. Not gcd's own 64 KiB: the
// answers to some 5,000 pairs would hold up the page for a tenth of a second
// or more.
const fit = (turn, spent) => {
  const scale = Math.min(Math.max(TURN_TIME / spent, 0.5), 2);
  turn.bytes = Math.round(Math.min(Math.max(turn.bytes * scale, 1024), 65536));
};

/**
 * A run's record, filled in as gcd reads and reports; reading/ words it.
 * gcd's reports are its numbers in the order src/page_main-wasi.cpp passes
 * them: a pass's as reading/notes.js's PASS names them, a wait's [stage,
 * from, at, first] and an end's [reason, at].
 * @typedef {object} RunRecord
 * @property {number} firstAnswer the transcript's answer count when the run began
 * @property {string[]} handed the texts handed to gcd, as it read them
 * @property {boolean} ended whether its input has ended
 * @property {number[][]} passes each pass's report
 * @property {number[] | null} wait what gcd last reported it has, before a wait
 * @property {number[] | null} waiting the same while gcd waits for more, else null
 * @property {number[] | null} ending the run's end, once gcd has reported it
 * @property {string[]} untyped a link's lines that were never typed
 * @property {import('../reading/notes.js').Reading} [reading] made once by reading/runs.js
 */

// A run's record, before gcd has read anything: its first answer's number in
// the transcript, the text handed to it and what gcd reported of it.
/** @type {(firstAnswer: number) => RunRecord} */
export const newRun = (firstAnswer) => ({
  firstAnswer,
  handed: [],
  ended: false,
  passes: [],
  wait: null,
  waiting: null,
  ending: null,
  untyped: [],
});

// The imports through which gcd reports its reading (src/page_main-wasi.cpp),
// keeping each report's numbers in `record`, one of the Runner's runs.
/** @param {RunRecord} record */
export const reportsInto = (record) => ({
  pass: (...pass) => record.passes.push(pass),
  waiting: (...wait) => {
    record.wait = wait;
  },
  ended: (...ending) => {
    record.ending = ending;
  },
});

// One run's turn-taking: gcd's reads and writes, as wasi.js's run() makes them.
class Session {
  #run; // the Runner's {lines, input, turn, shown, record}, whose shown(output, more) runs each turn
  #waiting = null; // the read gcd waits on: {size, resolve}
  #written = ''; // gcd's output since its last read
  #decoder = new TextDecoder();
  #turned = false; // whether gcd has had input since the last frame
  #turn = null; // when gcd's turn began, while more input waits than it got
  #stopped = false;
  #behind = false; // whether output was shown while more input waited

  // Lines to type, {lines, rest}, each as gcd waits for input, as a person
  // types after reading the answer. Then `rest` is left in the line.
  /** @type {import('../panel/share.js').Replay | null} */
  replay = null;

  constructor(run) {
    this.#run = run;
    this.reading = reportsInto(run.record);
  }

  write(bytes) {
    this.#written += this.#decoder.decode(bytes, {stream: true});
  }

  // Shows what gcd wrote at once, however many writes it took. `more` says
  // whether more input waits for gcd, and the page is told once none does, even
  // with nothing new to show.
  flush(more) {
    if (this.#written === '' && !(this.#behind && !more)) return;
    const text = this.#written;
    this.#written = '';
    this.#behind = more;
    this.#run.shown(text, more);
  }

  // gcd writes all it has before it reads: its turn is over.
  read(size) {
    const {lines, input, turn, record} = this.#run;
    this.flush(lines.ready);
    if (this.#turn !== null) fit(turn, performance.now() - this.#turn);
    this.#turn = null;
    if (this.replay !== null && !lines.ready) {
      if (this.replay.lines.length > 0) {
        lines.hand(this.replay.lines.shift(), '\n');
      } else {
        input.value = this.replay.rest;
        this.replay.done?.();
        this.replay = null;
      }
    }
    // gcd waits on what it told before this read only if nothing is there to read.
    record.waiting = lines.ready ? null : record.wait;
    return new Promise((resolve) => {
      this.#waiting = {size, resolve};
      this.wake();
    });
  }

  // Hands input to a waiting read, at gcd's turn; a stopped run's read ends it.
  wake() {
    const {lines, turn} = this.#run;
    if (this.#waiting === null || !(this.#stopped || (lines.ready && !this.#turned))) return;
    const {size, resolve} = this.#waiting;
    this.#waiting = null;
    if (this.#stopped) {
      resolve(INTERRUPTED);
      return;
    }
    const begun = performance.now();
    this.#run.record.waiting = null;
    const input = lines.read(Math.min(size, turn.bytes));
    resolve(input === LineDiscipline.END ? new Uint8Array(0) : input);
    this.#turn = lines.ready ? begun : null;
    this.#turned = true;
    afterFrame(() => {
      this.#turned = false;
      this.wake();
    });
  }

  // Stops gcd, dropping what it has not read, as a terminal does on Ctrl-C.
  interrupt() {
    this.#run.lines.drop();
    this.#stopped = true;
    this.wake();
  }

  get stopped() {
    return this.#stopped;
  }
}

export class Runner {
  #page; // {view, lines, input, document, compiled, route, shown, told}, as given
  #turn = {bytes: 4096};
  #session = null; // the run under way, if any

  // What each run read, one record a run, for the panel's notes and Copy link
  // (reading/runs.js). It holds the texts handed, gcd's reports of its reading
  // (reading/notes.js) with the last one while it waits for input, and the lines a link
  // had left to type.
  /** @type {RunRecord[]} */
  runs = [];

  // gcd runs on the Console `view`, reading from the LineDiscipline `lines`
  // typed into `input`. `compiled()` gives the route's module compiled.
  // `shown(more)` is called once each turn's output is in the console, where
  // `more` says whether more input waits for gcd, as in a long paste. `told(ending)`
  // gives the sentences that end a run: what ended it and its status, where
  // `ending` is gcd's exit status or the error that kept it from running.
  constructor(page) {
    this.#page = page;
  }

  // The run under way, or null.
  get session() {
    return this.#session;
  }

  get ended() {
    return this.#page.document.body.dataset.state === 'ended';
  }

  // A line handed to gcd, as gcd reads it: kept for the panel.
  handed(text) {
    this.runs.at(-1).handed.push(text);
  }

  // Ends the input, as Ctrl-D does on an empty line.
  endOfInput() {
    this.#page.lines.end();
    this.runs.at(-1).ended = true;
  }

  // Starts a new run of gcd and hands it `line` first when one is given. Then
  // it hands the lines that `replay` holds, each as gcd waits for it.
  async start(line = '', replay = null) {
    const {view, lines, input, document, compiled, route, shown, told} = this.#page;
    const state = document.body.dataset;
    const [loading, endInput, startAgain] = ['loading', 'end-input', 'start-again'].map((id) =>
      document.getElementById(id),
    );
    lines.reset();
    const record = newRun(view.answerCount);
    this.runs.push(record);
    if (line !== '') lines.hand(line, '\n');
    input.value = '';
    const current = new Session({
      lines,
      input,
      turn: this.#turn,
      record,
      shown: (text, more) => {
        view.write(text);
        shown(more);
      },
    });
    current.replay = replay;
    this.#session = current;
    state.state = 'running';
    delete state.status;
    endInput.disabled = false;
    startAgain.disabled = true;
    loading.hidden = false;
    let ending;
    try {
      const module = await compiled();
      loading.hidden = true;
      ending = current.stopped ? INTERRUPTED : await run(module, route, current);
    } catch (error) {
      ending = error;
    }
    current.flush();
    if (this.#session !== current) return;
    this.#session = null;
    loading.hidden = true;
    record.waiting = null;
    // What a link had left to type when gcd ended.
    const unfinished = current.replay;
    if (unfinished !== null)
      record.untyped = [...unfinished.lines, ...(unfinished.rest === '' ? [] : [unfinished.rest])];
    for (const said of await told(ending)) view.note(said);
    state.state = 'ended';
    state.status = String(ending);
    endInput.disabled = true;
    startAgain.disabled = false;
    unfinished?.done?.();
  }
}
