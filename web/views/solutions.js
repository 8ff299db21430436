// The field where a learner types c, to see every solution of
// first·x + second·y = c for the answer shown, worked out on each entry.
//
// Rule: the field is the page's own, so nothing typed in it goes to gcd, and
// only its own sign button puts the focus in it. It is made once and kept
// across answers, so that what is typed stays and is worked out again for each
// answer.
import {DIGITS, solve} from '../working/equation.js';
import {breakable, element, paragraphs} from '../panel/elements.js';
import {MINUS, dot, factor} from '../working/notation.js';
import {signTurned} from '../working/whole.js';
import {say} from '../words/words.js';

export class EquationField {
  element;
  #input;
  #result;
  #equation;
  #worked = null;

  constructor(document) {
    const make = (name, className, ...parts) => element(document, name, className, ...parts);
    this.#input = make('input', '');
    // A phone's number pad, whose keys lack the minus sign on some phones:
    // the button beside it gives the sign.
    Object.assign(this.#input, {
      id: 'equation-c',
      type: 'text',
      inputMode: 'numeric',
      autocomplete: 'off',
      spellcheck: false,
      enterKeyHint: 'done',
    });
    this.#input.setAttribute('aria-describedby', 'equation-bound');
    const label = make('label', '', 'c = ');
    label.htmlFor = 'equation-c';
    const sign = make('button', 'sign', `+/${MINUS}`);
    Object.assign(sign, {type: 'button', id: 'equation-sign'});
    // Its name begins with what it shows, as speech input and screen readers expect.
    sign.setAttribute('aria-label', say('equation-c-sign', {sign: `+/${MINUS}`}));
    sign.addEventListener('click', () => {
      this.#input.value = signTurned(this.#input.value);
      this.#update();
      this.#input.focus();
    });
    this.#input.addEventListener('input', () => this.#update());
    this.#equation = make('p', 'identity');
    this.#result = make('div', 'solutions');
    this.#result.setAttribute('role', 'status');
    const bound = make('p', 'bound', say('equation-c-bound', {digits: DIGITS}));
    bound.id = 'equation-bound';
    this.element = make(
      'div',
      'equation',
      this.#equation,
      make('p', 'entry', label, this.#input, sign),
      bound,
      this.#result,
    );
  }

  // The c typed, as a BigInt, while it is one the field works out; else null.
  get c() {
    const made = solve(this.#worked, this.#input.value);
    return made.kind === 'solved' || made.kind === 'none' ? made.c : null;
  }

  // The field for `worked`, an answer's working (working/work_out.js). Returns the
  // element, for its section.
  /** @param {import('../working/work_out.js').Working} worked */
  show(worked) {
    this.#worked = worked;
    this.#update();
    return this.element;
  }

  #update() {
    const {first, second} = this.#worked.steps;
    this.#equation.textContent = `${factor(first)}${dot()}x + ${factor(second)}${dot()}y = c`;
    const made = solve(this.#worked, this.#input.value);
    const document = this.element.ownerDocument;
    this.#input.setAttribute('aria-invalid', String(made.kind === 'bad'));
    // On paper the section shows only with a c worked out (modes/walk.css).
    this.element.dataset.c = made.kind;
    if (made.kind === 'solved') {
      this.#result.replaceChildren(
        element(
          document,
          'ul',
          'rows',
          ...made.lines.map((line) => element(document, 'li', 'formula', ...breakable(document, line))),
        ),
        ...paragraphs(document, made.sentences),
      );
    } else {
      this.#result.replaceChildren(...paragraphs(document, made.kind === 'empty' ? [] : [made.message]));
    }
  }
}
