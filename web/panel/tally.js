// The tally of pairs practised on this device: how many were worked out, and
// how many of them without help (no step shown, no hint). It is kept in the
// browser's storage for the learner's next visit, until they reset it.
//
// Rule: a Tally never throws and never tells. Where storage is refused, it
// counts for this visit only and is forgotten without a word.
import {recall, remember} from './remembered.js';
import {say} from '../words/words.js';

const KEYS = {worked: 'practice.worked', alone: 'practice.alone'};

// A count as kept, else 0: what another page or a damaged store left is no count.
const count = (text) => (/^[0-9]{1,9}$/.test(text) ? Number(text) : 0);

export class Tally {
  #store;
  worked;
  alone;

  // `store` is remembered.js's {recall, remember}, or the tests' own.
  constructor(store = {recall, remember}) {
    this.#store = store;
    this.worked = count(store.recall(KEYS.worked, '0'));
    this.alone = Math.min(count(store.recall(KEYS.alone, '0')), this.worked);
  }

  // One more pair worked out, `helped` or not.
  add(helped) {
    this.worked += 1;
    if (!helped) this.alone += 1;
    this.#keep();
  }

  reset() {
    this.worked = 0;
    this.alone = 0;
    this.#keep();
  }

  // The tally in words.
  get said() {
    if (this.worked === 0) return say('tally-none');
    return say('tally', {alone: String(this.alone), worked: this.worked, 'worked-digits': String(this.worked)});
  }

  #keep() {
    this.#store.remember(KEYS.worked, String(this.worked));
    this.#store.remember(KEYS.alone, String(this.alone));
  }
}
