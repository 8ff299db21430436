// The page: gcd.wasm run on the page's line console, with a terminal's line
// editing and rlwrap's history, the end of a run told in words, a new run on
// request, and Euclid's steps of any answer beside it.
import {Console} from './console.js';
import {LineDiscipline} from './line_discipline.js';
import {run} from './wasi.js';

const INTERRUPTED = 130;  // as a shell reports a program stopped by Ctrl-C

const MEANINGS = new Map([
  [0, 'gcd ended with status 0: every pair was read whole.'],
  [2, 'gcd ended with status 2: some input did not fit.'],
  [1, 'gcd ended with status 1: reading its input or writing its output failed.'],
  [INTERRUPTED, 'gcd was stopped with Ctrl-C.'],
]);
const AGAIN = 'Press Enter or Start again to run it again.';

const page = document.body.dataset;
const box = document.getElementById('console');
const input = document.getElementById('line');
const loading = document.getElementById('loading');
const endInput = document.getElementById('end-input');
const startAgain = document.getElementById('start-again');

const view = new Console(box, document.getElementById('transcript'));
// Each line is shown, and kept for the panel, as gcd reads it.
const lines = new LineDiscipline((text) => {
  view.echo(text);
  runs.at(-1).handed.push(text);
});
// index.html's inline script chose the route and began downloading its module.
const {route} = document.documentElement.dataset;
const program = document.getElementById('program')?.getAttribute('href');
let session = null;  // the run under way, if any
let offline = null;  // the offline copy, asked for once
// What each run read, for the panel's notes and Copy link (runs.js): a run
// each, {firstAnswer, handed, ended}.
const runs = [];

// The time that a turn of gcd's should take, its answers added to the page:
// a frame is due every 16 ms, and the browser lays out and paints only the
// lines in view (style.css).
const TURN_TIME = 10;
// Bytes of input that gcd gets at a turn, fitted to TURN_TIME by each turn of
// a long paste. Not gcd's own 64 KiB: the answers to some 5,000 pairs would
// hold up the page for a tenth of a second or more.
let turnBytes = 4096;

// Calls `then` once the next frame has been painted; a hidden page paints no
// frames, and its timers run once a second.
const afterFrame = (then) => {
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

// Fits turnBytes to a turn of a long paste that took `spent` ms.
const fitTurn = (spent) => {
  const scale = Math.min(Math.max(TURN_TIME / spent, 0.5), 2);
  turnBytes = Math.round(Math.min(Math.max(turnBytes * scale, 1024), 65536));
};

// One run of gcd: its reads wait on the line discipline, its output goes to
// the console, and it ends by itself or on Ctrl-C. gcd and the page take
// turns: gcd gets input once a frame, so that a long paste is drawn as it is
// answered and Ctrl-C reaches it in the middle.
class Session {
  #waiting = null;  // the read gcd waits on: {size, resolve}
  #written = [];  // gcd's output since its last read, as Uint8Arrays
  #decoder = new TextDecoder();
  #turned = false;  // whether gcd has had input since the last frame
  #turn = null;  // when gcd's turn began, while more input waits than it got
  #stopped = false;

  // Lines to type, {lines, rest}: each as gcd waits for input, as a person
  // types after reading the answer; then `rest` is left in the line.
  replay = null;

  write(bytes) {
    this.#written.push(bytes);
  }

  // Shows what gcd wrote, decoded at once: it writes each answer apart.
  flush() {
    if (this.#written.length === 0) return;
    const bytes = new Uint8Array(this.#written.reduce((sum, piece) => sum + piece.length, 0));
    this.#written.reduce((at, piece) => {
      bytes.set(piece, at);
      return at + piece.length;
    }, 0);
    this.#written = [];
    view.write(this.#decoder.decode(bytes, {stream: true}));
    showLatestSteps();
    // Once the first prompt is drawn: the offline copy's downloads come after it.
    offline ??= new Promise(afterFrame).then(() => import('./offline.js'))
        .then(({keepOffline}) => keepOffline(), () => {});
  }

  // gcd writes all it has before it reads: its turn is over.
  read(size) {
    this.flush();
    if (this.#turn !== null) fitTurn(performance.now() - this.#turn);
    this.#turn = null;
    if (this.replay !== null && !lines.ready) {
      if (this.replay.lines.length > 0) {
        lines.hand(this.replay.lines.shift(), '\n');
      } else {
        input.value = this.replay.rest;
        this.replay = null;
      }
    }
    return new Promise((resolve) => {
      this.#waiting = {size, resolve};
      this.wake();
    });
  }

  // Hands input to a waiting read, at gcd's turn; a stopped run's read ends it.
  wake() {
    if (this.#waiting === null || !(this.#stopped || (lines.ready && !this.#turned))) return;
    const {size, resolve} = this.#waiting;
    this.#waiting = null;
    if (this.#stopped) {
      resolve(INTERRUPTED);
      return;
    }
    const begun = performance.now();
    const input = lines.read(Math.min(size, turnBytes));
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
    lines.drop();
    this.#stopped = true;
    this.wake();
  }

  get stopped() {
    return this.#stopped;
  }
}

// The steps of the latest answer, drawn once a frame at most.
let stepsDrawn = true;
const showLatestSteps = () => {
  if (!stepsDrawn) return;
  stepsDrawn = false;
  requestAnimationFrame(() => {
    stepsDrawn = true;
    withSteps((steps) => steps.showLatest());
  });
};

// Fetches `name`, one of the page's files; a failure says which, in words.
const fetched = (name) => fetch(name).then((response) => {
  if (!response.ok) throw new Error(`${name} did not load (${response.status} ${response.statusText})`);
  return response;
}, () => {
  throw new Error(`${name} did not load (the connection failed)`);
});

// The panel's modules: steps.js and reading.js, and those they import.
const STEPS = ['steps.js', 'choosing.js', 'euclid.js', 'working.js', 'picture.js', 'squares.js', 'bezout.js',
               'lcm.js', 'primes.js', 'notation.js', 'reading.js', 'runs.js'];

// Euclid's steps are not needed for the first prompt, so they load after it,
// and the console works on should they not load; the next answer or start
// tries again. Each file is fetched before the import, since Firefox keeps
// a module that failed to load failed for as long as the page is open. A use
// that joins a load begun before it tries once more should that load fail:
// its files were asked for before the use, and may be there now.
let steps = null;
const withSteps = (use, again = true) => {
  const joined = steps !== null && again;
  steps ??= Promise.allSettled(STEPS.map(fetched)).then((fetches) => {
    const failed = fetches.find(({status}) => status === 'rejected');
    if (failed) throw failed.reason;
    return Promise.all([import('./steps.js'), import('./reading.js'), import('./runs.js')]);
  }).then(([{Steps}, {Reading}, {note, latestLines, chosenInLatest}]) => {
    import('./share.js').then(({wireSharing}) => wireSharing(document, () => latestLines(runs),
        () => chosenInLatest(runs, view.answers, document.querySelector('#transcript .chosen'))), () => {});
    // What gcd read for an answer: the latest is counted, an earlier one found.
    const index = (answer) => (answer === view.latestAnswer ? view.answerCount - 1 : view.answers.indexOf(answer));
    return new Steps(document.getElementById('steps'), view,
                     (answer, {first, second}) => note(runs, index(answer), first, second, Reading));
  });
  const load = steps;
  load.then(use, (error) => {
    if (steps === load) steps = null;
    if (joined) return withSteps(use, false);
    document.getElementById('steps-pair').textContent =
        `The steps cannot be shown: ${error.message}. The next answer tries again.`;
  });
};

// Each module is fetched and compiled once; a failure is tried again on the
// next start. Compiled from bytes, not streamed, because a plain file server
// may not send WebAssembly's content type.
const modules = new Map();
const compiled = (name) => {
  if (!modules.has(name)) {
    const module = fetched(name).then((response) => response.arrayBuffer())
        .then((bytes) => WebAssembly.compile(bytes));
    module.catch(() => modules.delete(name));
    modules.set(name, module);
  }
  return modules.get(name);
};

// Starts a new run of gcd, handing it `line` first when one is given, and
// then, as it waits for them, the lines that `replay` holds.
async function start(line = '', replay = null) {
  lines.reset();
  runs.push({firstAnswer: view.answerCount, handed: [], ended: false});
  if (line !== '') lines.hand(line, '\n');
  input.value = '';
  const current = new Session();
  current.replay = replay;
  session = current;
  page.state = 'running';
  delete page.status;
  endInput.disabled = false;
  startAgain.disabled = true;
  loading.hidden = false;
  let ending;
  try {
    const module = await compiled(program);
    loading.hidden = true;
    ending = current.stopped ? INTERRUPTED : await run(module, route, current);
  } catch (error) {
    ending = error;
  }
  current.flush();
  if (session !== current) return;
  session = null;
  loading.hidden = true;
  view.note(typeof ending === 'number' ?
      MEANINGS.get(ending) ?? `gcd ended with status ${ending}.` :
      `gcd could not run: ${ending.message ?? ending}.`);
  view.note(AGAIN);
  page.state = 'ended';
  page.status = String(ending);
  endInput.disabled = true;
  startAgain.disabled = false;
}

// Ends the input, as Ctrl-D does on an empty line.
const endOfInput = () => {
  lines.end();
  runs.at(-1).ended = true;
};

// Text selected in the page, as a mouse or a finger selects it.
const selectedOnPage = () => String(document.getSelection()) !== '';
// Ctrl-C copies where text is selected, as in any other page.
const selected = () => input.selectionStart !== input.selectionEnd || selectedOnPage();

document.getElementById('entry').addEventListener('submit', (event) => {
  event.preventDefault();
  if (session === null) {
    if (page.state === 'ended') start(input.value);
    return;
  }
  lines.hand(input.value, '\n');
  input.value = '';
  session.wake();
});

box.addEventListener('keydown', (event) => {
  if (event.isComposing) return;
  const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
  const control = event.ctrlKey && !event.altKey && !event.metaKey;
  if (event.target === input && !event.ctrlKey && !event.metaKey &&
      (key === 'ArrowUp' || key === 'ArrowDown')) {
    event.preventDefault();
    const step = key === 'ArrowUp' ? -1 : 1;
    if (event.altKey) {
      withSteps((steps) => steps.move(step));
      return;
    }
    const recalled = lines.recall(step, input.value);
    if (recalled !== null) input.value = recalled;
  } else if (control && key === 'u') {
    event.preventDefault();
    input.value = '';
  } else if (control && key === 'd') {
    event.preventDefault();
    if (session === null) return;
    if (input.value === '') {
      endOfInput();
    } else {
      lines.hand(input.value, '');
      input.value = '';
    }
    session.wake();
  } else if (control && key === 'c' && !selected()) {
    event.preventDefault();
    if (session === null) return;
    view.echo(`${input.value}^C\n`);
    input.value = '';
    session.interrupt();
  }
});

// Pasted lines go in as if typed: each line end hands over a line, and what
// follows the last one is left to edit.
input.addEventListener('paste', (event) => {
  if (session === null) return;
  const left = lines.pasteOver(input.value, input.selectionStart, input.selectionEnd,
                               event.clipboardData?.getData('text/plain') ?? '');
  if (left === null) return;
  event.preventDefault();
  input.value = left;
  session.wake();
});

// A click in the console that selects nothing goes to the line being typed,
// as at a terminal; on an answer, it also shows that answer's steps.
box.addEventListener('click', (event) => {
  if (selectedOnPage()) return;
  const answer = event.target.closest('.answer');
  if (answer !== null) withSteps((steps) => steps.show(answer));
  input.focus({preventScroll: answer !== null});
});

endInput.addEventListener('click', () => {
  if (session !== null) {
    if (input.value !== '') lines.hand(input.value, '');
    input.value = '';
    endOfInput();
    session.wake();
  }
  input.focus();
});
startAgain.addEventListener('click', () => {
  if (session === null) start();
  input.focus();
});

if (typeof WebAssembly === 'object') {
  input.focus();
  // Opened from a link that Copy link made: its lines are typed into the first run.
  if (/^#type=/.test(location.hash)) {
    import('./share.js').then(({linesFrom, replayed, chooseWhenAnswered}) => {
      const replay = linesFrom(location.hash);
      start('', replay.refused === undefined ? replay : null);
      if (replay.refused !== undefined) {
        view.note(`The link's lines were not typed: ${replay.refused}.`);
        return;
      }
      const {answers, untyped} = replayed(replay);
      if (untyped !== null) view.note(untyped);
      if (replay.answer !== null) {
        chooseWhenAnswered(document.getElementById('transcript'), answers, replay.answer,
                           (answer) => withSteps((steps) => steps.show(answer)));
      }
    });
  } else {
    start();
  }
} else {
  loading.hidden = true;
  document.getElementById('needs').hidden = false;
  document.body.classList.add('without-webassembly');
}
