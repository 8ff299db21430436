// A student's result, opened from its link on the teacher's page: a table of
// the pairs and how each was worked, at the top of the panel, with a plain
// word on what the link's check is worth. No server is asked: the link holds
// all of it.
//
// Rule: the table is built from the numbers and results that
// working/result_link.js read, as text, never from the link's own text.
import {element} from '../panel/elements.js';
import {integer} from '../working/notation.js';
import {resultsOfLink, summary} from '../working/result_link.js';
import {say} from '../words/words.js';

export class ResultTable {
  #document;
  #section;
  #heading;
  #body;

  // Builds the table's section, hidden, into `panel`, the steps panel, after
  // its heading.
  constructor(document, panel) {
    this.#document = document;
    this.#heading = element(document, 'h3', '', say('result-heading'));
    this.#heading.tabIndex = -1;
    this.#body = element(document, 'div', 'result-body');
    const close = Object.assign(document.createElement('button'), {type: 'button', textContent: say('result-close')});
    close.addEventListener('click', () => {
      this.#section.hidden = true;
      // Hidden, the button would take the focus with it; gcd's line has it next.
      document.getElementById('line').focus();
    });
    this.#section = element(
      document,
      'section',
      'class-result-table',
      this.#heading,
      this.#body,
      element(document, 'div', 'try-buttons', close),
    );
    this.#section.setAttribute('aria-label', say('result-heading'));
    this.#section.hidden = true;
    panel.querySelector('h2').after(this.#section);
  }

  // Shows the result that the fragment `hash` carries, or why it shows none;
  // the focus goes to its heading.
  open(hash) {
    const read = resultsOfLink(hash);
    if (read === null) return;
    const document = this.#document;
    const part = (name, className, ...parts) => element(document, name, className, ...parts);
    if (read.refused !== undefined) {
      this.#body.replaceChildren(part('p', 'result-refused', read.refused));
    } else {
      const cell = (name, text) => {
        const made = part(name, '', text);
        if (name === 'th') made.scope = 'col';
        return made;
      };
      const rows = read.results.map(({pair: [first, second], result}) =>
        part(
          'tr',
          `result-${result}`,
          cell('td', say('pair-asked', {first: integer(first), second: integer(second)})),
          cell('td', say('result-said', {result})),
        ),
      );
      this.#body.replaceChildren(
        part('p', 'result-summary', summary(read.results)),
        part(
          'table',
          '',
          part('caption', '', say('result-caption')),
          part('thead', '', part('tr', '', cell('th', say('result-pair')), cell('th', say('result-result')))),
          part('tbody', '', ...rows),
        ),
        part('p', 'result-honesty', say('result-honesty')),
      );
    }
    this.#section.hidden = false;
    this.#heading.focus();
  }
}
