// A word near the line, while gcd waits with part of a pair read, on what it
// has and what it waits for. It is loaded with the panel, after the first
// prompt.
//
// Rule: the word is a status, heard once as it comes. It is rewritten only when
// what gcd has changes, and cleared as soon as gcd goes on.
import {integer} from '../working/notation.js';
import {say} from '../words/words.js';

// The stages of gcd's reading at which the word says what it has.
const STAGES = new Set(['first sign', 'first digits', 'after first', 'after comma', 'second sign', 'second digits']);

// What to say of `state`, reading/notes.js's waiting(), or '' for nothing.
/** @param {import('./notes.js').Waiting | null} state */
export function waitingWords(state) {
  if (state === null) return '';
  if (state.unworded) return say('waiting-unworded');
  if (state.blank) return say('waiting', {stage: 'blank'});
  const {stage, text, first} = state;
  if (!STAGES.has(stage)) return '';
  return say('waiting', {stage: stage.replace(' ', '-'), text, first: first === undefined ? '' : integer(first)});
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
