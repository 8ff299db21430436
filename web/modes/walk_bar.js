// The walk in the panel: its bar of controls (Back, Next, Leave), the step's
// sentence in a live region, and every view's part of the current division
// marked, what has not come yet hidden. modes/walk_steps.js says what each step is.
//
// Rule: the walk draws only on elements that carry `data-step` (and, for rows
// that come on the way back, sit in a `data-walk="back"` list), so a view
// joins the walk by marking its parts, not by changing this module.
import {hidden, walkThrough} from './walk_steps.js';

// A button with `text`, its words for screen readers `label` when given.
function button(document, text, label) {
  const made = Object.assign(document.createElement('button'), {type: 'button', textContent: text});
  if (label) made.setAttribute('aria-label', label);
  return made;
}

// The room left around a part scrolled into view, for its outline, in pixels.
const MARGIN = 6;

// Whether `part` is a row that comes on the way back.
const inBack = (part) => part.closest('[data-walk="back"]') !== null;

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

  // Builds the walk's bar, hidden, into `bar`, an element of `panel`;
  // `leave()` is called by the bar's Leave.
  constructor(document, panel, bar, leave) {
    this.#panel = panel;
    this.#bar = bar;
    this.#back = button(document, '\u2190 Back', 'Back a step');
    this.#next = button(document, 'Next \u2192', 'Next step');
    const out = button(document, 'Leave', 'Leave the walk');
    this.#count = Object.assign(document.createElement('span'), {className: 'walk-count'});
    // One sentence a step, heard once, as it comes.
    this.#said = Object.assign(document.createElement('p'), {className: 'walk-said'});
    this.#said.setAttribute('aria-live', 'polite');
    const keys = Object.assign(document.createElement('div'), {className: 'walk-keys'});
    keys.append(this.#back, this.#next, out, this.#count);
    bar.setAttribute('role', 'group');
    bar.setAttribute('aria-label', 'Step by step');
    bar.append(keys, this.#said);
    bar.hidden = true;
    this.#back.addEventListener('click', () => this.go(-1));
    this.#next.addEventListener('click', () => this.go(1));
    out.addEventListener('click', leave);
  }

  get on() {
    return this.#steps !== null;
  }

  // Starts a walk through `worked` (workOut()'s), at its first step.
  start(worked) {
    this.#steps = walkThrough(worked);
    this.#at = 0;
    // The sections that the walk goes through open with it, and close after.
    this.#opened = [...this.#panel.querySelectorAll('details:not([open])')].filter(
      (section) => section.querySelector('[data-step]') !== null,
    );
    for (const section of this.#opened) section.open = true;
    this.#panel.classList.add('walking');
    this.#bar.hidden = false;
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
    this.#bar.hidden = true;
    this.#said.textContent = '';
    for (const part of this.#panel.querySelectorAll('[data-step]')) {
      part.classList.remove('ahead', 'current');
      part.removeAttribute('aria-current');
    }
  }

  #draw() {
    const step = this.#steps[this.#at];
    const current = [];
    for (const part of this.#panel.querySelectorAll('[data-step]')) {
      const index = Number(part.dataset.step);
      // A view not shown, such as the table while the working back is
      // chosen, takes no part; asked of the part's parent, since a part
      // still to come is itself not shown.
      const shown = part.parentElement.checkVisibility();
      const ahead = shown && hidden(step, index, inBack(part));
      part.classList.toggle('ahead', ahead);
      const now = shown && index === step.current && !ahead;
      part.classList.toggle('current', now);
      if (now) {
        part.setAttribute('aria-current', 'step');
        current.push(part);
      } else {
        part.removeAttribute('aria-current');
      }
    }
    this.#count.textContent = `Step ${this.#at + 1} of ${this.#steps.length}`;
    this.#said.textContent = step.sentence;
    // Not disabled, which would drop the focus from a button pressed to the end.
    this.#back.setAttribute('aria-disabled', String(this.#at === 0));
    this.#next.setAttribute('aria-disabled', String(this.#at === this.#steps.length - 1));
    // The step's own row last, so that it is in view should not all fit: on
    // the way back, the row of the working back; else the division's row,
    // after its band.
    const own = current.filter((part) => (step.phase === 'back' ? inBack(part) : part.closest('.divisions') !== null));
    const order = step.phase === 'back' ? own : [...current.filter((part) => !own.includes(part)), ...own];
    for (const part of order) this.#reveal(part);
  }

  // Scrolls `part` into view below the bar, which sticks to the top of the
  // panel where the panel scrolls, else of the window. By hand: Firefox does
  // not scroll to an SVG group.
  #reveal(part) {
    const panel = this.#panel;
    const window = panel.ownerDocument.defaultView;
    const scrolls = window.getComputedStyle(panel).overflowY !== 'visible';
    const view = scrolls ? panel.getBoundingClientRect() : {top: 0, bottom: window.innerHeight};
    const top = view.top + this.#bar.offsetHeight + MARGIN;
    const bottom = view.bottom - MARGIN;
    const box = part.getBoundingClientRect();
    let by = Math.max(box.bottom - bottom, 0);
    if (box.top - by < top) by = box.top - top;
    if (by !== 0) (scrolls ? panel : window).scrollBy(0, by);
  }
}
