// The walk in the panel: its bar of controls (Back, Next, Leave), the step's
// sentence in a live region under it, and every view's part of the current
// division marked, with what has not come yet hidden. modes/walk_steps.js says
// what each step is.
//
// Rule: the walk draws only on elements that carry `data-step` or, for what its
// last step shows, `data-walk="answer"`. Rows that come on the way back also
// sit in a `data-walk="back"` list. So a view joins the walk by marking its
// parts, not by changing this module. The way back is walked only where its
// list is shown, and with the table chosen the table's rows are walked instead.
import {say, sayAttribute} from '../words/words.js';
import {hidden, walkThrough} from './walk_steps.js';

// A button with `text`, its words for screen readers `label`.
function button(document, text, label) {
  const made = Object.assign(document.createElement('button'), {type: 'button', textContent: text});
  made.setAttribute('aria-label', label);
  return made;
}

// The parts a walk marks.
const PARTS = '[data-step], [data-walk="answer"]';

// The room left around a part scrolled into view, for its outline, in pixels.
const MARGIN = 6;

// Whether `part` is a row that comes on the way back.
const inBack = (part) => part.closest('[data-walk="back"]') !== null;

// The views by which a step's parts are kept in sight, first first. The row the
// step writes (of the working back, the answer's line, the table) comes first,
// then the division it comes from, then the rest, such as the picture's band.
const FIRST = ['[data-walk="back"]', '.identity', 'table', '.divisions'];
const rank = (part) => {
  const at = FIRST.findIndex((selector) => part.closest(selector) !== null);
  return at < 0 ? FIRST.length : at;
};

// The box inside `panel`, short of it, in which `part` scrolls by itself, or null.
function ownScroller(part, panel, window) {
  for (let box = part.parentElement; box !== panel && box !== null; box = box.parentElement) {
    if (box.scrollHeight > box.clientHeight && window.getComputedStyle(box).overflowY !== 'visible') return box;
  }
  return null;
}

export class Walk {
  #panel;
  #bar;
  #count;
  #said;
  #back;
  #next;
  #steps = null; // the walk's steps while it is on, else null
  #at = 0;
  #opened = []; // the closed sections that the walk opened

  // Builds the walk's bar, hidden, into `bar`, an element of `panel`, and its
  // sentence after it. The bar's Leave calls `leave()`. The bar sticks and
  // keeps one height, so the sentence, which may take a line or five, is not
  // in it.
  constructor(document, panel, bar, leave) {
    this.#panel = panel;
    this.#bar = bar;
    this.#back = button(document, say('walk-back'), sayAttribute('walk-back', 'aria-label'));
    this.#next = button(document, say('walk-next'), sayAttribute('walk-next', 'aria-label'));
    const out = button(document, say('walk-leave'), sayAttribute('walk-leave', 'aria-label'));
    this.#count = Object.assign(document.createElement('span'), {className: 'walk-count'});
    // One sentence a step, heard once, as it comes.
    this.#said = Object.assign(document.createElement('p'), {className: 'walk-said'});
    this.#said.setAttribute('aria-live', 'polite');
    const keys = Object.assign(document.createElement('div'), {className: 'walk-keys'});
    keys.append(this.#back, this.#next, out, this.#count);
    bar.setAttribute('role', 'group');
    bar.setAttribute('aria-label', sayAttribute('walk-bar', 'aria-label'));
    bar.append(keys);
    bar.after(this.#said);
    bar.hidden = true;
    this.#said.hidden = true;
    this.#back.addEventListener('click', () => this.go(-1));
    this.#next.addEventListener('click', () => this.go(1));
    out.addEventListener('click', leave);
  }

  get on() {
    return this.#steps !== null;
  }

  // Starts a walk through `worked` (workOut()'s), at its first step.
  /** @param {import('../working/work_out.js').Working} worked */
  start(worked) {
    this.#at = 0;
    // The sections that the walk goes through open with it, and close after.
    this.#opened = [...this.#panel.querySelectorAll('details:not([open])')].filter(
      (section) => section.querySelector('[data-step]') !== null,
    );
    for (const section of this.#opened) section.open = true;
    const back = [...this.#panel.querySelectorAll('[data-walk="back"]')].some((list) => list.checkVisibility());
    this.#steps = walkThrough(worked, back ? 'back' : 'table');
    this.#panel.classList.add('walking');
    this.#bar.hidden = false;
    this.#said.hidden = false;
    this.#draw();
    this.#next.focus({preventScroll: true});
  }

  // Goes `by` steps on (1) or back (-1), stopping at either end.
  go(by) {
    if (this.#steps === null) return;
    const at = Math.min(Math.max(this.#at + by, 0), this.#steps.length - 1);
    if (at === this.#at) return;
    this.#at = at;
    this.#draw();
  }

  // Ends the walk and shows the whole working again.
  stop() {
    if (this.#steps === null) return;
    this.#steps = null;
    for (const section of this.#opened) section.open = false;
    this.#opened = [];
    this.#panel.classList.remove('walking');
    delete this.#panel.dataset.walkPhase;
    this.#bar.hidden = true;
    this.#said.hidden = true;
    this.#said.textContent = '';
    for (const part of this.#panel.querySelectorAll(PARTS)) {
      part.classList.remove('ahead', 'current');
      part.removeAttribute('aria-current');
    }
  }

  #draw() {
    const step = this.#steps[this.#at];
    // What the step shows is the style sheet's to say: the answer's line only at the end.
    this.#panel.dataset.walkPhase = step.phase;
    const current = [];
    for (const part of this.#panel.querySelectorAll(PARTS)) {
      const index = part.dataset.step === undefined ? null : Number(part.dataset.step);
      // A view not shown, such as the table while the working back is chosen,
      // takes no part. This is asked of the part's parent, since a part still
      // to come is itself not shown.
      const shown = part.parentElement.checkVisibility();
      const ahead = shown && index !== null && hidden(step, index, inBack(part));
      part.classList.toggle('ahead', ahead);
      const now =
        shown &&
        !ahead &&
        (step.phase === 'answer' ? part.dataset.walk === 'answer' && part.checkVisibility() : index === step.current);
      part.classList.toggle('current', now);
      if (now) {
        part.setAttribute('aria-current', 'step');
        current.push(part);
      } else {
        part.removeAttribute('aria-current');
      }
    }
    this.#count.textContent = say('walk-count', {step: String(this.#at + 1), steps: String(this.#steps.length)});
    this.#said.textContent = step.sentence;
    // Not disabled, which would drop the focus from a button pressed to the end.
    this.#back.setAttribute('aria-disabled', String(this.#at === 0));
    this.#next.setAttribute('aria-disabled', String(this.#at === this.#steps.length - 1));
    // The sentence last: in sight where the window has room for it too.
    this.#reveal([...current.sort((one, other) => rank(one) - rank(other)), this.#said]);
  }

  // Scrolls `parts` into view below the bar, which sticks to the top of the
  // panel where the panel scrolls, else of the window. Each first comes into
  // view in a view that scrolls by itself, as a list does on a short screen.
  // Then the first comes into the panel's view, then each of the others that
  // fits with those before it. This is done by hand because Firefox does not
  // scroll to an SVG group.
  #reveal(parts) {
    if (parts.length === 0) return;
    const panel = this.#panel;
    const window = panel.ownerDocument.defaultView;
    for (const part of parts) {
      const box = ownScroller(part, panel, window);
      if (box === null) continue;
      const [inside, view] = [part.getBoundingClientRect(), box.getBoundingClientRect()];
      // Its own header, such as the table's, sticks at its top.
      const header = box.querySelector('thead')?.getBoundingClientRect().height ?? 0;
      const [top, bottom] = [view.top + header, view.top + box.clientHeight];
      let by = Math.max(inside.bottom - bottom, 0);
      if (inside.top - by < top) by = inside.top - top;
      if (by !== 0) box.scrollBy(0, by);
    }
    const scrolls = window.getComputedStyle(panel).overflowY !== 'visible';
    const view = scrolls ? panel.getBoundingClientRect() : {top: 0, bottom: window.innerHeight};
    const top = view.top + this.#bar.offsetHeight + MARGIN;
    const bottom = view.bottom - MARGIN;
    const [first, ...rest] = parts.map((part) => part.getBoundingClientRect());
    let [high, low] = [first.top, first.bottom];
    for (const box of rest) {
      const [above, below] = [Math.min(high, box.top), Math.max(low, box.bottom)];
      if (below - above <= bottom - top) [high, low] = [above, below];
    }
    let by = Math.max(low - bottom, 0);
    if (high - by < top) by = high - top;
    if (by !== 0) (scrolls ? panel : window).scrollBy(0, by);
  }
}
