// The page: gcd.wasm run on the page's line console, with a terminal's line
// editing and rlwrap's history, the end of a run told in words, a new run on
// request, and Euclid's steps of any answer beside it.
import {Console} from './console.js';
import {LineDiscipline} from './line_discipline.js';
import {keepOffline} from './offline.js';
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
const lines = new LineDiscipline();
// index.html's inline script chose the route and began downloading its module.
const {route} = document.documentElement.dataset;
const program = document.getElementById('program')?.getAttribute('href');
let session = null;  // the run under way, if any
let typed = [];  // the lines handed over with Enter in the latest run, for Copy link

// One run of gcd: its reads wait on the line discipline, its output goes to
// the console, and it ends by itself or on Ctrl-C.
class Session {
  #waiting = null;  // resolves the read gcd waits on
  #decoder = new TextDecoder();
  #interrupt = null;
  interrupted = new Promise((resolve) => {
    this.#interrupt = () => resolve(INTERRUPTED);
  });

  // Lines to type, {lines, rest}: each as gcd waits for input, as a person
  // types after reading the answer; then `rest` is left in the line.
  replay = null;

  write(bytes) {
    view.write(this.#decoder.decode(bytes, {stream: true}));
    withSteps((steps) => steps.showLatest());
  }

  read(size) {
    if (this.replay !== null && !lines.ready) {
      if (this.replay.lines.length > 0) {
        hand(this.replay.lines.shift(), '\n');
      } else {
        input.value = this.replay.rest;
        this.replay = null;
      }
    }
    return new Promise((resolve) => {
      this.#waiting = () => {
        const input = lines.read(size);
        resolve(input === LineDiscipline.END ? new Uint8Array(0) : input);
      };
      this.wake();
    });
  }

  // Hands finished input to a waiting read.
  wake() {
    if (this.#waiting !== null && lines.ready) {
      const deliver = this.#waiting;
      this.#waiting = null;
      deliver();
    }
  }

  interrupt() {
    this.#interrupt();
  }
}

// Euclid's steps are not needed for the first prompt, so they load after it,
// and the console works on should they not load.
let steps = null;
const withSteps = (use) => {
  steps ??= import('./steps.js').then(({Steps}) => {
    document.getElementById('share').hidden = false;
    return new Steps(document.getElementById('steps'), view);
  });
  steps.then(use, (error) => {
    steps = null;
    document.getElementById('steps-pair').textContent = `The steps did not load: ${error.message}`;
  });
};

// Each module is fetched and compiled once; a failure is tried again on the
// next start. Compiled from bytes, not streamed, because a plain file server
// may not send WebAssembly's content type.
const modules = new Map();
const compiled = (name) => {
  if (!modules.has(name)) {
    const module = fetch(name).then((response) => {
      if (!response.ok) throw new Error(`${name} did not load (${response.status} ${response.statusText})`);
      return response.arrayBuffer();
    }, () => {
      throw new Error(`${name} did not load (the connection failed)`);
    }).then((bytes) => WebAssembly.compile(bytes));
    module.catch(() => modules.delete(name));
    modules.set(name, module);
  }
  return modules.get(name);
};

async function start(replay = null) {
  lines.reset();
  typed = [];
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
    keepOffline();  // now, not before: gcd's own download comes first
    ending = await Promise.race([run(module, route, current), current.interrupted]);
  } catch (error) {
    ending = error;
  }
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

// Hands `line` to gcd and shows it in the transcript, as a terminal echoes it.
function hand(line, ending) {
  view.echo(line + ending);
  lines.hand(line, ending);
  if (ending === '\n') typed.push(line);
}

// Text selected in the page, as a mouse or a finger selects it.
const selectedOnPage = () => String(document.getSelection()) !== '';
// Ctrl-C copies where text is selected, as in any other page.
const selected = () => input.selectionStart !== input.selectionEnd || selectedOnPage();

document.getElementById('entry').addEventListener('submit', (event) => {
  event.preventDefault();
  if (session === null) {
    if (page.state === 'ended') start();
    return;
  }
  hand(input.value, '\n');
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
      lines.end();
    } else {
      hand(input.value, '');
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

// Pasted lines go in as if typed: each line end hands over a line.
input.addEventListener('paste', (event) => {
  const text = event.clipboardData?.getData('text/plain') ?? '';
  if (session === null || !/[\r\n]/.test(text)) return;
  event.preventDefault();
  const pasted = (input.value.slice(0, input.selectionStart) + text).split(/\r\n|\r|\n/);
  const rest = pasted.pop() + input.value.slice(input.selectionEnd);
  for (const line of pasted) hand(line, '\n');
  input.value = rest;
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
    if (input.value !== '') hand(input.value, '');
    input.value = '';
    lines.end();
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
    import('./share.js').then(({linesFrom}) => {
      const replay = linesFrom(location.hash);
      start(replay.refused === undefined ? replay : null);
      if (replay.refused !== undefined) view.note(`The link's lines were not typed: ${replay.refused}.`);
    });
  } else {
    start();
  }
} else {
  loading.hidden = true;
  document.getElementById('needs').hidden = false;
  document.body.classList.add('without-webassembly');
}

// Copy link: a link that types the latest run's lines again, shown as well as
// copied, for browsers that keep the clipboard to themselves.
document.getElementById('copy-link').addEventListener('click', async () => {
  const status = document.getElementById('share-status');
  const {linkFor} = await import('./share.js');
  const {url, count} = linkFor(location.href, typed);
  const link = Object.assign(document.createElement('a'), {href: url, textContent: url});
  const held = count === typed.length ? '' : ` (its first ${count} lines: a link holds no more)`;
  try {
    await navigator.clipboard.writeText(url);
    status.replaceChildren(`Copied a link that types this run's lines${held}: `, link);
  } catch {
    status.replaceChildren(`A link that types this run's lines${held}: `, link);
  }
});
document.getElementById('print').addEventListener('click', () => print());
