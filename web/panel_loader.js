// The steps panel, loaded after the first prompt, since the first prompt
// does not need it, and handed to whatever asks for it: the latest answer,
// a click on an answer, Alt-Up and Alt-Down. A load that fails is told, and
// the next use tries again.
//
// Rule: every module the panel imports is in STEPS, so that each is fetched
// before the import: Firefox keeps a module that failed to load failed for as
// long as the page is open.
export const STEPS = ['steps.js', 'choosing.js', 'euclid.js', 'worked.js', 'working.js', 'picture.js',
                      'squares.js', 'bezout.js', 'lcm.js', 'primes.js', 'notation.js', 'reading.js', 'runs.js',
                      'waiting.js', 'back_to_line.js', 'modes.js', 'walking.js', 'walk.js', 'trying.js',
                      'tryit.js', 'table.js', 'inverse.js', 'lame.js', 'equation.js', 'elements.js',
                      'remembered.js', 'sections.js', 'bezout_views.js', 'lesson.js', 'equation_field.js'];

export class PanelLoader {
  #document;
  #view;
  #runs;
  #fetched;
  #failed;
  #steps = null;  // the load under way or done: a promise of the panel
  #drawn = true;  // whether the latest answer's steps have been drawn
  #more = false;  // whether more input waits for gcd

  // `runner` is session.js's Runner, whose record of what each run read the
  // panel explains, and whose runs' ends it tells; `fetched(name)` fetches
  // one of the page's files, failing in words; `failed(error)` tells of a
  // load that failed.
  constructor({document, view, runner, fetched, failed}) {
    this.#document = document;
    this.#view = view;
    this.#runs = runner.runs;
    this.#fetched = fetched;
    this.#failed = failed;
    // A run's end waits for the panel's words on it, or its failure to load.
    runner.told = () => {
      this.#steps ??= this.#load();
      const load = this.#steps;
      return load.then(() => this.#told(), () => {
        if (this.#steps === load) this.#steps = null;
        return [];
      });
    };
  }

  #told = () => [];

  // Calls `use(steps)` with the panel once it has loaded. A use that joins a
  // load begun before it tries once more should that load fail: its files
  // were asked for before the use, and may be there now.
  use(use, again = true) {
    const joined = this.#steps !== null && again;
    this.#steps ??= this.#load();
    const load = this.#steps;
    load.then(use, (error) => {
      if (this.#steps === load) this.#steps = null;
      if (joined) return this.use(use, false);
      this.#failed(error);
    });
  }

  // The steps of the latest answer, drawn once a frame at most, and only
  // once gcd has answered all it was given (`more` false): a long paste's
  // answers go by too fast to read, and only what gcd read is kept up with.
  showLatest(more = false) {
    this.#more = more;
    if (!this.#drawn) return;
    this.#drawn = false;
    requestAnimationFrame(() => {
      this.#drawn = true;
      const more = this.#more;
      this.use((steps) => (more ? steps.keepUp() : steps.showLatest()));
    });
  }

  #load() {
    const document = this.#document;
    const view = this.#view;
    const runs = this.#runs;
    return Promise.allSettled(STEPS.map(this.#fetched)).then((fetches) => {
      const failed = fetches.find(({status}) => status === 'rejected');
      if (failed) throw failed.reason;
      return Promise.all([import('./steps.js'), import('./reading.js'), import('./runs.js'), import('./waiting.js'),
                          import('./back_to_line.js')]);
    }).then(([{Steps}, {Reading}, {note, notes, ended, waiting, latestLines, chosenInLatest}, {watchWaiting}, {backToLine}]) => {
      import('./share.js').then(({wireSharing}) => wireSharing(document, () => latestLines(runs),
          () => chosenInLatest(runs, view.answers, document.querySelector('#transcript .chosen'))), () => {});
      this.#told = () => ended(runs, Reading);
      watchWaiting(document, () => waiting(runs, Reading));
      const panel = document.getElementById('steps');
      backToLine(panel, document.getElementById('line'));
      // What gcd read for an answer: the latest is counted, an earlier one found.
      const index = (answer) => (answer === view.latestAnswer ? view.answerCount - 1 : view.answers.indexOf(answer));
      return new Steps(panel, view, {
        readingOf: (answer, {first, second}) => note(runs, index(answer), first, second, Reading),
        notesOf: (from, to) => notes(runs, from, to, Reading),
      });
    });
  }
}
