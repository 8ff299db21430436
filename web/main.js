// The page: gcd in an xterm.js terminal, with a terminal's line editing, the
// end of a run told in words, and a new run on request.
import {Terminal} from './vendor/xterm.mjs';
import {FitAddon} from './vendor/addon-fit.mjs';
import {LineDiscipline} from './line_discipline.js';
import {keepOffline} from './offline.js';
import {hasJspi, moduleFor, run} from './wasi.js';

const INTERRUPTED = 130;  // as a shell reports a program stopped by Ctrl-C

const MEANINGS = new Map([
  [0, 'gcd ended with status 0: every pair was read whole.'],
  [2, 'gcd ended with status 2: some input did not fit.'],
  [1, 'gcd ended with status 1: reading its input or writing its output failed.'],
  [INTERRUPTED, 'gcd was stopped with Ctrl-C.'],
]);

const page = document.body.dataset;
const endInput = document.getElementById('end-input');
const startAgain = document.getElementById('start-again');
const status = document.getElementById('status');

const terminal = new Terminal({
  convertEol: true,  // the program writes bare line feeds
  screenReaderMode: true,
  fontFamily: 'ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace',
  fontSize: 15,
  scrollback: 5000,
  theme: {background: '#1b1e24', foreground: '#e6e6e6', cursor: '#8fd18f'},
});
const fit = new FitAddon();
terminal.loadAddon(fit);
terminal.open(document.getElementById('terminal'));
new ResizeObserver(() => fit.fit()).observe(document.getElementById('terminal'));
// Tab leaves the terminal, so that the page can be used with the keyboard alone.
terminal.attachCustomKeyEventHandler((event) => event.key !== 'Tab');
terminal.write('\x1b[?45h');  // Backspace may go back over a wrapped line

const lines = new LineDiscipline();
const route = new URLSearchParams(location.search).get('route') ?? (hasJspi() ? 'jspi' : 'asyncify');
page.route = route;
let session = null;  // the run under way, if any

// One run of gcd: its reads wait on the line discipline, its output goes to
// the terminal, and it ends by itself or on Ctrl-C.
class Session {
  #waiting = null;  // resolves the read gcd waits on
  #decoder = new TextDecoder();
  #interrupt = null;
  interrupted = new Promise((resolve) => {
    this.#interrupt = () => resolve(INTERRUPTED);
  });

  write(bytes) {
    terminal.write(this.#decoder.decode(bytes, {stream: true}));
  }

  read(size) {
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

// Each module is fetched and compiled once; a failure is tried again on the
// next start. Compiled from bytes, not streamed, because a plain file server
// may not send WebAssembly's content type.
const modules = new Map();
const compiled = (name) => {
  if (!modules.has(name)) {
    const module = fetch(name).then((response) => {
      if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
      return response.arrayBuffer();
    }).then((bytes) => WebAssembly.compile(bytes));
    module.catch(() => modules.delete(name));
    modules.set(name, module);
  }
  return modules.get(name);
};

async function start() {
  if (typeof WebAssembly !== 'object') {
    document.getElementById('needs').hidden = false;
    document.querySelector('main').classList.add('without-webassembly');
    return;
  }
  lines.reset();
  const current = new Session();
  session = current;
  page.state = 'running';
  delete page.status;
  endInput.disabled = false;
  startAgain.disabled = true;
  status.textContent = 'gcd is running.';
  terminal.focus();
  let ending;
  try {
    const module = await compiled(moduleFor(route));
    keepOffline();  // now, not before: gcd's own download comes first
    ending = await Promise.race([run(module, route, current), current.interrupted]);
  } catch (error) {
    ending = error;
  }
  if (session !== current) return;
  session = null;
  const message = typeof ending === 'number' ?
      MEANINGS.get(ending) ?? `gcd ended with status ${ending}.` :
      `gcd stopped with an error: ${ending.message ?? ending}`;
  // The terminal parses what it is given later; the cursor is known once it has.
  await new Promise((parsed) => terminal.write('', parsed));
  if (terminal.buffer.active.cursorX !== 0) terminal.write('\r\n');
  terminal.write(`\x1b[2m${message}\r\nPress Enter or Start again to run it again.\x1b[0m\r\n`);
  status.textContent = message;
  page.state = 'ended';
  page.status = String(ending);
  endInput.disabled = true;
  startAgain.disabled = false;
}

terminal.onData((data) => {
  if (session === null) {
    if (page.state === 'ended' && /[\r\n]/.test(data)) start();
    return;
  }
  const current = session;
  terminal.write(lines.feed(data, () => current.interrupt()));
  current.wake();
});

endInput.addEventListener('click', () => {
  if (session !== null) {
    lines.feed('\x04');
    session.wake();
  }
  terminal.focus();
});
startAgain.addEventListener('click', () => start());

start();
