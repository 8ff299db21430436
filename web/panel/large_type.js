// The panel in a larger type, for a class at a projector. A button beside Step
// by step and Try it, and the key Alt-L, set it and set it back. The choice is
// kept for the next visit, as the panel's other choices are.
//
// Rule: the type is the panel's class `large-type`, by which large_type.css sizes
// the whole panel. It is made with the panel's first answer, so that nothing
// moves as the panel loads.
import {element} from './elements.js';
import {recall, remember} from './remembered.js';
import {say, sayAttribute} from '../words/words.js';

const KEY = 'type';

export class LargeType {
  #panel;
  #button;

  // Builds the button at the end of `row`, beside the panel's modes, and
  // takes Alt-L anywhere in `document`.
  constructor(document, panel, row) {
    this.#panel = panel;
    this.#button = element(document, 'button', 'type-choice', say('large-type'));
    this.#button.type = 'button';
    // Its key, said to screen readers and shown where a pointer rests on it.
    this.#button.setAttribute('aria-keyshortcuts', 'Alt+L');
    this.#button.title = sayAttribute('large-type', 'title');
    this.#button.addEventListener('click', () => this.#set(!this.on));
    row.append(this.#button);
    // By the key code: on a Mac, Option-L types a character of its own.
    document.addEventListener('keydown', (event) => {
      if (event.code !== 'KeyL' || !event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
      event.preventDefault();
      this.#set(!this.on);
    });
    this.#set(recall(KEY, '') === 'large', false);
  }

  get on() {
    return this.#panel.classList.contains('large-type');
  }

  #set(large, kept = true) {
    this.#panel.classList.toggle('large-type', large);
    this.#button.setAttribute('aria-pressed', String(large));
    if (kept) remember(KEY, large ? 'large' : '');
  }
}
