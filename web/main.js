// The page: gcd.wasm run on the page's line console, with a terminal's line
// editing and rlwrap's history, and Euclid's steps of any answer beside it.
// This module wires the page's elements to the modules that do the work.
import {Console} from './console/console.js';
import {wireKeys} from './console/keys.js';
import {LineDiscipline} from './console/line_discipline.js';
import {Runner, afterFrame, pageShown} from './console/session.js';

const box = document.getElementById('console');
const input = document.getElementById('line');
const view = new Console(box, document.getElementById('transcript'));
// Each line is shown, and kept for the panel, as gcd reads it.
const lines = new LineDiscipline((text) => {
  view.echo(text);
  runner.handed(text);
});

// Fetches `name`, one of the page's files. A failure names the file, and the
// server's answer where one came: the page words it in its language.
const fetched = (name) =>
  fetch(name).then(
    (response) => {
      if (!response.ok) {
        const status = `${response.status} ${response.statusText}`;
        throw Object.assign(new Error(`${name}: ${status}`), {file: name, status});
      }
      return response;
    },
    () => {
      throw Object.assign(new Error(name), {file: name});
    },
  );

// index.html's inline script chose the route and began downloading its module.
const {route} = document.documentElement.dataset;
const program = document.getElementById('program')?.getAttribute('href');
// The module is fetched and compiled once; a failure is tried again on the
// next start. Compiled from bytes, not streamed, because a plain file server
// may not send WebAssembly's content type.
let module = null;
const compiled = () => {
  if (module === null) {
    module = fetched(program)
      .then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.compile(bytes));
    module.catch(() => {
      module = null;
    });
  }
  return module;
};

// The steps panel, whose loader comes after the first prompt as the panel does.
// It is fetched before its import, as the panel's own modules are, so that the
// console works on should it not load and the next answer tries again.
let loader = null;
// Its words come only then (console/notices.js).
const failed = (error) => {
  const pair = document.getElementById('steps-pair');
  const kind = error.file === undefined ? 'other' : error.status === undefined ? 'connection' : 'status';
  const values = {file: error.file, status: error.status, failure: error.message};
  import('./console/notices.js').then(
    ({tell}) => tell(document, pair, kind, values),
    () => (pair.textContent = `⚠ ${error.message}`),
  );
};
const loaded = () => {
  loader ??= fetched('panel/loader.js')
    .then(() => import('./panel/loader.js'))
    .then(({PanelLoader}) => new PanelLoader({document, view, runner, fetched, failed}));
  const load = loader;
  load.catch(() => {
    if (loader === load) loader = null;
  });
  return load;
};
const withSteps = (use) => loaded().then((panel) => panel.use(use), failed);

// Once the first prompt is drawn, and shown in the page's language: the
// panel's and the offline copy's downloads come after it.
let drawn = null;
let offline = null; // the offline copy, asked for once
const runner = new Runner({
  view,
  lines,
  input,
  document,
  compiled,
  route,
  shown: (more) => {
    drawn ??= pageShown(document).then(() => new Promise(afterFrame));
    drawn.then(loaded).then((panel) => panel.showLatest(more), failed);
    offline ??= drawn
      .then(() => import('./console/offline.js'))
      .then(
        ({keepOffline}) => keepOffline(),
        () => {},
      );
  },
  // A run that ends before the panel has loaded, as a quick paste's may, waits
  // for it, because the panel says what gcd never read.
  told: (ending) =>
    loaded()
      .then((panel) => panel.told(ending))
      .catch(() => []),
});
wireKeys({document, box, input, lines, view, runner, withSteps});

if (typeof WebAssembly === 'object') {
  input.focus();
  // Opened from a link that Copy link made: its lines are typed into the first run.
  if (/^#type=/.test(location.hash)) {
    import('./panel/share.js').then(({openLink}) =>
      openLink(location.hash, {
        start: (replay) => runner.start('', replay),
        note: (text) => view.note(text),
        transcript: document.getElementById('transcript'),
        choose: (answer) => withSteps((steps) => steps.show(answer)),
        words: () => loaded().then((panel) => panel.words()),
      }),
    );
  } else {
    runner.start();
  }
} else {
  document.getElementById('loading').hidden = true;
  import('./console/notices.js').then(
    ({show}) => show(document, 'needs'),
    () => (document.getElementById('needs').hidden = false),
  );
  document.body.classList.add('without-webassembly');
}
