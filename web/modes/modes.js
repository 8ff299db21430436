// The panel's ways through an answer besides reading it whole, and their keys.
// Step by step is a walk for a class (modes/walk_bar.js), and Try it checks the
// learner's own working (modes/try_row.js). In a walk Space or → go on and ←
// goes back, and in either mode Escape leaves.
//
// Rule: the keys are the panel's own, taken only from inside the panel, never
// from gcd's line. Escape during a mode only leaves the mode, so the panel's
// own Escape waits for the next press.
import {Try} from './try_row.js';
import {Walk} from './walk_bar.js';
import {say} from '../words/words.js';

// Keys that type or move in a field are the field's own.
const typing = (target) => target.closest('input, textarea, select, [contenteditable]') !== null;

export class Modes {
  #walk;
  #try;
  #starts;
  #startWalk;
  #startTry;
  #started = null; // the start of the mode that is on
  #worked = null; // the working of the answer shown
  #printed = null; // and the answer gcd printed for it
  #left;
  #optionsFor;

  // Builds the modes' controls into `panel` after `after`, one of its elements.
  // `left()` is called when the learner leaves a mode, so that the panel can
  // catch up with answers that came meanwhile. `veil(hidden)` is called when
  // Try it hides the answer while the learner works it out, and when it shows
  // it again. `optionsFor(part)` gives a part's options as the panel holds them.
  /** @param {(hidden: boolean) => void} [veil] @param {(part: string) => object} [optionsFor] */
  constructor(document, panel, after, left, veil = () => {}, optionsFor = () => ({})) {
    this.#optionsFor = optionsFor;
    this.#left = left;
    this.#starts = Object.assign(document.createElement('div'), {className: 'modes'});
    this.#startWalk = Object.assign(document.createElement('button'), {type: 'button', textContent: say('modes-walk')});
    this.#startTry = Object.assign(document.createElement('button'), {type: 'button', textContent: say('modes-try')});
    this.#starts.append(this.#startWalk, this.#startTry);
    this.#starts.hidden = true;
    const bar = Object.assign(document.createElement('div'), {className: 'walk-bar'});
    const area = Object.assign(document.createElement('section'), {className: 'try'});
    after.after(this.#starts, bar, area);
    this.#walk = new Walk(document, panel, bar, () => this.leave());
    this.#try = new Try(document, panel, area, () => this.leave(), veil, optionsFor);
    this.#startWalk.addEventListener('click', () => {
      if (this.#worked === null) return;
      this.#started = this.#startWalk;
      this.#walk.start(this.#worked);
    });
    this.#startTry.addEventListener('click', () => this.tryIt());
    // Before the panel's own keys, which see none of what a mode takes.
    panel.addEventListener('keydown', (event) => this.#key(event), {capture: true});
  }

  // Whether a mode is on: the panel then holds its answer.
  get busy() {
    return this.#walk.on || this.#try.on;
  }

  // The answer shown is now the one worked out as `worked`, whose answer gcd
  // printed as `printed`, a number.
  /** @param {import('../working/work_out.js').Working} worked @param {number} printed */
  show(worked, printed) {
    this.#worked = worked;
    this.#printed = printed;
    this.#starts.hidden = false;
  }

  // Starts Try it on `part` (one of modes/try_checks.js's PARTS) of the answer shown,
  // with `options` for it (modes/try_checks.js's questions(), by default the
  // panel's); Leave gives the focus back to the Try it button.
  tryIt(part = 'divisions', options = this.#optionsFor(part)) {
    if (this.#worked === null) return;
    this.#walk.stop();
    this.#started = this.#startTry;
    this.#try.start(this.#worked, this.#printed, part, options);
  }

  // Ends any mode, as when another answer is chosen.
  stop() {
    this.#walk.stop();
    this.#try.stop();
  }

  // Ends the mode the learner was in, and gives the focus back to its start.
  leave() {
    const was = this.busy;
    this.stop();
    if (!was) return;
    this.#started?.focus();
    this.#left();
  }

  #key(event) {
    if (!this.busy || event.altKey || event.ctrlKey || event.metaKey || event.isComposing) return;
    if (event.key === 'Escape') {
      this.leave();
    } else if (!this.#walk.on || typing(event.target)) {
      return;
    } else if (event.key === 'ArrowRight' || (event.key === ' ' && event.target.closest('button') === null)) {
      this.#walk.go(1);
    } else if (event.key === 'ArrowLeft') {
      this.#walk.go(-1);
    } else {
      return;
    }
    event.preventDefault();
    event.stopPropagation();
  }
}
