// Bézout's identity worked out the two ways courses teach it: working back
// through the divisions, or the extended table with s and t beside each
// remainder. Both stay, the learner picks one, and the pick is kept.
//
// Rule: the element is made once and kept across answers. show() only changes
// what each way holds, so that the pick and the focus on it hold.
import {element} from '../panel/elements.js';
import {recall, remember} from '../panel/remembered.js';
import {say} from '../words/words.js';

// Each way, and its name in the page's words.
/** @type {[string, () => string][]} */
const WAYS = [
  ['back', () => say('bezout-back')],
  ['table', () => say('bezout-table')],
];

export class BezoutViews {
  element;
  #panes = new Map(); // way: its pane

  constructor(document) {
    const chosen = recall('bezout-way', 'back') === 'table' ? 'table' : 'back';
    const legend = element(document, 'legend', '', say('bezout-way-legend'));
    const choices = WAYS.map(([way, label]) => {
      const radio = element(document, 'input', '');
      Object.assign(radio, {
        type: 'radio',
        name: 'bezout-way',
        value: way,
        id: `bezout-${way}`,
        checked: way === chosen,
      });
      radio.addEventListener('change', () => {
        remember('bezout-way', way);
        this.#pick(way);
      });
      return element(document, 'label', 'way', radio, ` ${label()}`);
    });
    for (const [way] of WAYS) this.#panes.set(way, element(document, 'div', `way-${way}`));
    this.element = element(
      document,
      'div',
      'bezout-ways',
      element(document, 'fieldset', 'ways', legend, ...choices),
      ...this.#panes.values(),
    );
    this.#pick(chosen);
  }

  // The two ways for an answer: `back` and `table`, lists of elements.
  // Returns the element, for its section.
  show(back, table) {
    this.#panes.get('back').replaceChildren(...back);
    this.#panes.get('table').replaceChildren(...table);
    return this.element;
  }

  #pick(way) {
    for (const [name, pane] of this.#panes) pane.hidden = name !== way;
  }
}
