// Two boxes for a pair, under gcd's line, for those who find its prompt
// daunting. Ask gcd types what the boxes hold into gcd's line as
// "first,second", so that gcd reads and answers it as any typed line, its
// prompt and answer in the transcript.
//
// Rule: the boxes' text goes to gcd as typed, never read by the page: gcd
// alone reads a line, and its notes say what it made of one that surprised it.
import {element, typedField} from './elements.js';
import {typeLine} from './gcd_line.js';
import {MINUS} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

// The box for one number, with its +/− button, since a phone's number pad
// lacks the minus sign on some phones. `which` is 'first' or 'second'.
function box(document, id, which) {
  const input = typedField(document, 'numeric', {id, enterKeyHint: 'send'});
  const name = element(document, 'label', '', say('pair-box', {which}));
  name.htmlFor = id;
  const sign = Object.assign(element(document, 'button', 'sign', `+/${MINUS}`), {type: 'button'});
  sign.setAttribute('aria-label', sayAttribute('pair-box', 'sign', {which}));
  sign.addEventListener('click', () => {
    const typed = input.value.trim();
    input.value = /^[-\u2212]/.test(typed) ? typed.slice(1) : `-${typed}`;
    input.focus();
  });
  return {input, part: element(document, 'span', 'pair-box', name, input, sign)};
}

// Wires the Two boxes button of `document`, laid out disabled until now.
export function wirePairBoxes(document) {
  const toggle = document.getElementById('two-boxes');
  const first = box(document, 'box-first', 'first');
  const second = box(document, 'box-second', 'second');
  const said = element(document, 'p', 'pair-said');
  said.setAttribute('role', 'status');
  const form = element(
    document,
    'form',
    'pair-boxes',
    first.part,
    second.part,
    Object.assign(element(document, 'button', '', say('pair-ask')), {type: 'submit'}),
    said,
  );
  form.id = 'pair-boxes';
  form.hidden = true;
  document.querySelector('.controls').after(form);
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    const empty = [first, second].find(({input}) => input.value.trim() === '');
    if (empty !== undefined) {
      said.textContent = say('pair-empty');
      empty.input.focus();
      return;
    }
    said.textContent = '';
    typeLine(document, `${first.input.value},${second.input.value}`);
    first.input.select();
    first.input.focus();
  });
  toggle.addEventListener('click', () => {
    form.hidden = !form.hidden;
    toggle.setAttribute('aria-expanded', String(!form.hidden));
    if (!form.hidden) first.input.focus();
  });
  toggle.disabled = false;
}
