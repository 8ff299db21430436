// The panel's sections below Euclid's divisions, each a <details> that a
// learner opens and that stays open, on this visit and the next, so that a
// phone's panel starts with the divisions and not with a wall of working.
// On paper every section is open.
//
// Rule: each section is made once, the first time its key is shown, and after
// that only its content changes, so that a control in it keeps the focus as
// answers come and go.
import {element} from './elements.js';
import {recall, remember} from './remembered.js';

// `parts` as the children of `body`, in order, moving none that is already
// there, since a moved element would lose the focus.
function place(body, parts) {
  const kept = new Set(parts);
  for (const child of [...body.childNodes]) if (!kept.has(child)) child.remove();
  parts.forEach((part, i) => {
    if (body.childNodes[i] !== part) body.insertBefore(part, body.childNodes[i] ?? null);
  });
}

export class Sections {
  #document;
  #container;
  #bodies = new Map(); // key: the section's content

  constructor(document, container) {
    this.#document = document;
    this.#container = container;
    // Printed, every section shows; afterwards each is as the learner left it.
    let before = [];
    addEventListener('beforeprint', () => {
      before = [...container.querySelectorAll('details')].map((details) => [details, details.open]);
      for (const [details] of before) details.open = true;
    });
    addEventListener('afterprint', () => {
      for (const [details, open] of before) details.open = open;
    });
  }

  // Shows `list`, [{key, title, parts}], each section's parts elements.
  show(list) {
    for (const {key, title, parts} of list) {
      if (!this.#bodies.has(key)) this.#make(key, title);
      place(this.#bodies.get(key), parts);
    }
  }

  #make(key, title) {
    const document = this.#document;
    const body = element(document, 'div', 'part-body');
    const details = element(
      document,
      'details',
      'part',
      element(document, 'summary', '', element(document, 'h3', '', title)),
      body,
    );
    details.id = `part-${key}`;
    details.open = recall(`open.${key}`, '') === 'open';
    details.addEventListener('toggle', () => remember(`open.${key}`, details.open ? 'open' : ''));
    this.#container.append(details);
    this.#bodies.set(key, body);
  }
}
