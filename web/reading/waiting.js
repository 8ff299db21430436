// A word near the line, while gcd waits with part of a pair read, on what it
// has and what it waits for. It is loaded with the panel, after the first
// prompt.
//
// Rule: the word is a status, heard once as it comes. It is rewritten only when
// what gcd has changes, and cleared as soon as gcd goes on.
import {integer} from '../working/notation.js';

// What to say of `state`, reading/notes.js's waiting(), or '' for nothing.
/** @param {import('./notes.js').Waiting | null} state */
export function waitingWords(state) {
  if (state === null) return '';
  if (state.unworded) return 'gcd waits for more input, at a point of its reading that this page has no words for.';
  if (state.blank) {
    return 'gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.';
  }
  const {stage, text, first} = state;
  const sent = 'Ctrl-D sent the line without ending it, so gcd waits to see whether more digits follow';
  const had = `gcd has ${integer(first)} and the comma`;
  const words = {
    'first sign': `gcd has \u201c${text}\u201d and waits for the digits after it.`,
    'first digits': `gcd has ${text} so far. ${sent}: type a comma and the second number, then press Enter.`,
    'after first': `gcd has ${integer(first)} and waits to see whether a comma follows.`,
    'after comma': `${had}, and waits for the second number.`,
    'second sign': `${had}, then \u201c${text}\u201d, and waits for the digits after it.`,
    'second digits': `${had}, then ${text} so far. ${sent}: press Enter to end the line.`,
  };
  return words[stage] ?? '';
}

// Shows, right under the console of `document`, what `state()` says gcd
// has while it waits, checked once a frame after the transcript changes.
/** @param {Document} document @param {() => import('./notes.js').Waiting | null} state */
export function watchWaiting(document, state) {
  const box = document.getElementById('console');
  const word = Object.assign(document.createElement('p'), {id: 'waiting', className: 'waiting', hidden: true});
  word.setAttribute('role', 'status');
  // Below the console's box, not in it, so that it is never scrolled away.
  box.after(word);
  let due = false;
  const check = () => {
    due = false;
    const said = document.body.dataset.state === 'running' ? waitingWords(state()) : '';
    if (word.textContent === said) return;
    word.textContent = said;
    // Empty, it takes no room: nothing below it moves while gcd reads.
    word.hidden = said === '';
    // The word comes after a line handed over and takes room from the console.
    // The console's end, with that line and the one being typed, stays in view.
    if (said !== '') box.scrollTop = box.scrollHeight;
  };
  new MutationObserver(() => {
    if (!due) requestAnimationFrame(check);
    due = true;
  }).observe(document.getElementById('transcript'), {childList: true, subtree: true, characterData: true});
  check();
}
