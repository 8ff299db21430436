// The steps panel, loaded in parts after the first prompt, which needs none
// of it. First comes what the console asks of it before any answer (what gcd
// read, the word while it waits, a run's end, Copy link and Print, the two
// boxes for a pair, the panel's styles). Euclid's steps with the rest of an
// answer's working come once a line is typed or an answer asks for them.
// Practice comes after them, only once New pair or a teacher's link asks. Each
// is handed to whatever asks for it, such as the latest answer, a click on an
// answer, Alt-Up and Alt-Down. A load that fails is told, and the next use
// tries again.
//
// Rule: every module a part imports is in its list, BASE, STEPS or PRACTICE, by
// its path in the site, so that each is fetched before the import. Firefox
// keeps a module that failed to load failed for as long as the page is open.
// tests/site.test.mjs holds the lists to the imports.
export const BASE = [
  'words/language.js',
  'words/words.js',
  'words/later.js',
  'words/chooser.js',
  'messages/languages.js',
  'vendor/@fluent/bundle/esm/index.js',
  'vendor/@fluent/bundle/esm/bundle.js',
  'vendor/@fluent/bundle/esm/resource.js',
  'vendor/@fluent/bundle/esm/types.js',
  'vendor/@fluent/bundle/esm/resolver.js',
  'vendor/@fluent/bundle/esm/scope.js',
  'vendor/@fluent/bundle/esm/builtins.js',
  'vendor/@fluent/bundle/esm/memoizer.js',
  'panel/share.js',
  'panel/remembered.js',
  'reading/notes.js',
  'reading/handed_text.js',
  'working/notation.js',
  'working/gcd_range.js',
  'reading/runs.js',
  'reading/waiting.js',
  'reading/line_numbers.js',
  'reading/line_meant.js',
  'panel/back_to_line.js',
  'panel/answer_wrap.js',
  'panel/link_fragment.js',
  'panel/pair_boxes.js',
  'panel/elements.js',
  'panel/gcd_line.js',
];
export const STEPS = [
  'panel/panel.js',
  'panel/choosing.js',
  'working/euclid.js',
  'working/work_out.js',
  'views/rest_of_working.js',
  'views/picture.js',
  'working/squares.js',
  'working/bezout.js',
  'working/lcm.js',
  'working/primes.js',
  'modes/modes.js',
  'modes/walk_bar.js',
  'modes/walk_steps.js',
  'modes/try_row.js',
  'modes/try_checks.js',
  'working/table.js',
  'working/inverse.js',
  'working/lame.js',
  'working/equation.js',
  'views/chain_view.js',
  'working/chain.js',
  'panel/sections.js',
  'views/identity.js',
  'views/lesson.js',
  'views/solutions.js',
  'panel/large_type.js',
  'panel/console_end.js',
  'modes/try_division.js',
  'modes/try_table.js',
  'modes/try_inverse.js',
  'modes/try_equation.js',
  'modes/try_primes.js',
  'working/whole.js',
];
export const PRACTICE = [
  'modes/practice.js',
  'views/practice_view.js',
  'working/practice_pairs.js',
  'working/practice_link.js',
  'working/zero_pair.js',
  'panel/tally.js',
  'views/qr_dialog.js',
  'modes/link_result.js',
  'working/result_link.js',
  'views/result_table.js',
];
// The panel's style sheets, one a view, all loaded with the first part. In this
// order: of two rules of the same weight, the later sheet's wins.
export const STYLES = [
  'panel/panel.css',
  'views/sections.css',
  'panel/paper.css',
  'views/picture.css',
  'modes/walk.css',
  'modes/try.css',
  'panel/large_type.css',
  'views/practice.css',
  'panel/pair_boxes.css',
  'views/chain.css',
  'views/class.css',
];

// Resolves in a task of its own, after whatever else waits. It uses a message,
// not a timer, since a tab in the background would slow a timer to one a
// second.
const nextTask = () =>
  new Promise((next) => {
    const {port1, port2} = new MessageChannel();
    port1.onmessage = () => next();
    port2.postMessage(null);
  });

// Calls each of `calls` in a task of its own, one after another, and gives what
// they promise, or fails as the first that failed. On a phone each request
// costs the page milliseconds, and all at once they would hold up typing.
async function inTurn(calls) {
  const made = [];
  for (const call of calls) {
    if (made.length > 0) await nextTask();
    made.push(call());
  }
  for (const settled of await Promise.allSettled(made)) {
    if (settled.status === 'rejected') throw settled.reason;
  }
  return Promise.all(made);
}
const fetchAll = (names, fetched) => inTurn(names.map((name) => () => fetched(name)));

// `load()`, shared by all who ask while it is under way or done, and asked anew
// by the next after it fails. `.begun()` says whether one is under way or done.
function shared(load) {
  let promise = null;
  const get = () => {
    promise ??= load();
    const made = promise;
    made.catch(() => {
      if (promise === made) promise = null;
    });
    return made;
  };
  get.begun = () => promise !== null;
  return get;
}

export class PanelLoader {
  #view;
  #failed;
  #base; // () => a promise of what gcd read, told in words
  #steps; // () => a promise of the panel
  #practice; // () => a promise of practice
  #drawn = true; // whether the latest answer's steps have been drawn
  #more = false; // whether more input waits for gcd

  // `runner` is session.js's Runner, whose record of what each run read the
  // panel explains and whose runs' ends it tells. `fetched(name)` fetches one
  // of the page's files, failing in words. `failed(error)` tells of a load that
  // failed.
  constructor({document, view, runner, fetched, failed}) {
    this.#view = view;
    this.#failed = failed;
    const {runs} = runner;
    this.#base = shared(() =>
      fetchAll(BASE, fetched)
        .then(() => import('../words/language.js'))
        .then(({loadWords}) => loadWords(document, fetched))
        .then(() =>
          inTurn([
            () => import('../reading/notes.js'),
            () => import('../reading/runs.js'),
            () => import('../reading/waiting.js'),
            () => import('../reading/line_numbers.js'),
            () => import('../reading/line_meant.js'),
            () => import('./back_to_line.js'),
            () => import('./answer_wrap.js'),
            () => import('./pair_boxes.js'),
            () => import('../words/chooser.js'),
          ]),
        )
        .then(
          ([
            {Reading},
            {note, notes, briefNote, ended, endOfRun, waiting, latestLines, chosenInLatest},
            {watchWaiting},
            {numbersOnLine},
            {meantLine},
            {backToLine},
            {wrapAt},
            {wirePairBoxes},
            {wireChooser},
          ]) => {
            // The panel's own styles, the waiting word's among them.
            document.head.append(
              ...STYLES.map((href) => Object.assign(document.createElement('link'), {rel: 'stylesheet', href})),
            );
            nextTask()
              .then(() => import('./share.js'))
              .then(
                ({wireSharing}) =>
                  wireSharing(
                    document,
                    () => latestLines(runs),
                    () => chosenInLatest(runs, view.answers, document.querySelector('#transcript .chosen')),
                  ),
                () => {},
              );
            wireChooser(
              document,
              () => latestLines(runs),
              () => chosenInLatest(runs, view.answers, document.querySelector('#transcript .chosen')),
            );
            watchWaiting(document, () => waiting(runs, Reading));
            backToLine(document.getElementById('steps'), document.getElementById('line'));
            wirePairBoxes(document);
            // Each answer from now on, and those that came before.
            view.onAnswer = wrapAt;
            for (const answer of view.answers) wrapAt(answer);
            // What gcd read for an answer: the latest is counted, an earlier one found.
            const index = (answer) =>
              answer === view.latestAnswer ? view.answerCount - 1 : view.answers.indexOf(answer);
            return /** @satisfies {import('./panel.js').PanelBase} */ ({
              told: (ending) => [...ended(runs, Reading), ...endOfRun(ending)],
              readingOf: (answer, {first, second}) => note(runs, index(answer), first, second, Reading),
              notesOf: (from, to) => notes(runs, from, to, Reading),
              numbersOf: (answer) => numbersOnLine(runs, index(answer), Reading),
              briefOf: (answer, {first, second}) => briefNote(runs, index(answer), first, second, Reading),
              meantOf: (answer) => meantLine(runs, index(answer), Reading),
            });
          },
        ),
    );
    this.#steps = shared(() =>
      this.#base().then((base) =>
        fetchAll(STEPS, fetched)
          .then(() => import('./panel.js'))
          .then(async ({Steps}) => {
            await nextTask(); // the modules' own work done, the panel made in a task of its own
            return new Steps(document.getElementById('steps'), view, base);
          }),
      ),
    );
    this.#practice = shared(() =>
      this.#steps()
        .then(() => fetchAll(PRACTICE, fetched))
        .then(() => import('../modes/practice.js'))
        .then(({Practice}) => new Practice(document)),
    );
    // New pair is laid out disabled from the start. Practice loads once it or a
    // teacher's link, opened or followed, asks for it.
    const practise = (use) => this.#practice().then(use, failed);
    const newPair = document.getElementById('new-pair');
    newPair.addEventListener('click', () => practise((practice) => practice.newPair()));
    newPair.disabled = false;
    const fromLink = () => {
      const {hash} = document.location;
      if (/^#practice=/.test(hash)) practise((practice) => practice.openLink(hash));
      if (/^#result=/.test(hash)) practise((practice) => practice.openResult(hash));
    };
    fromLink();
    document.defaultView.addEventListener('hashchange', fromLink);
    // The steps load while the first line is typed, ready for its answer.
    document.getElementById('line').addEventListener('input', () => this.#steps().catch(() => {}), {once: true});
  }

  // Resolves once the page's words are in; fails when their part of the
  // panel fails to load.
  words() {
    return this.#base().then(() => {});
  }

  // The sentences that end the latest run, `ending` its exit status or the
  // error that kept it from running; fails when their part of the panel fails
  // to load.
  told(ending) {
    return this.#base().then((base) => base.told(ending));
  }

  // Calls `use(steps)` with the panel once it has loaded. A use that joins a
  // load begun before it tries once more should that load fail: its files
  // were asked for before the use, and may be there now.
  use(use, again = true) {
    const joined = this.#steps.begun() && again;
    this.#steps().then(use, (error) => {
      if (joined) return this.use(use, false);
      this.#failed(error);
    });
  }

  // The steps of the latest answer, drawn once a frame at most and only once
  // gcd has answered all it was given (`more` false). A long paste's answers go
  // by too fast to read, so only what gcd read is kept up with. Before any
  // answer, only what the console asks of the panel loads.
  showLatest(more = false) {
    this.#more = more;
    if (!this.#drawn) return;
    this.#drawn = false;
    requestAnimationFrame(() => {
      this.#drawn = true;
      const more = this.#more;
      if (this.#view.latestAnswer === null) {
        this.#base().catch(this.#failed);
        return;
      }
      this.use((steps) => (more ? steps.keepUp() : steps.showLatest()));
    });
  }
}
