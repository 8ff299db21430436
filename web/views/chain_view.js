// More than two numbers: a field for them and Work it out, which has gcd
// answer each pair of their chain, gcd(a,b,c) = gcd(gcd(a,b),c), typed into
// its line a pair at a time, then the lcm's chain likewise. It shows the chain
// as a class writes it, each gcd with the line gcd printed for it. An offer by
// the note on a line of more than two numbers works out theirs.
//
// Rule: the field is the page's own. Only the chain's pairs, written out from
// their numbers, go to gcd's line, each once gcd has answered the one before.
import {MOST, chain, readNumbers} from '../working/chain.js';
import {element, paragraphs} from '../panel/elements.js';
import {typeAndRead} from '../panel/gcd_line.js';
import {INT32_MAX, INT32_MIN} from '../working/gcd_range.js';
import {divided, gcdOf, integer, lcmOf, times} from '../working/notation.js';
import {say} from '../words/words.js';

const NAMED = {gcd: gcdOf, lcm: lcmOf};

// "gcd(gcd(12, 18), 24)": the chain of `numbers` under `name`, gcd or lcm.
const nested = (name, numbers) =>
  numbers.slice(2).reduce((inner, n) => NAMED[name](inner, n), NAMED[name](...numbers.slice(0, 2)));

// The words, each message whole, with its values handed over.
const quoted = (text) => say('quoted', {text});
const SAY = {
  offer: (numbers) => say('chain-offer', {gcd: gcdOf(...numbers), lcm: lcmOf(...numbers)}),
  chain: (name, numbers) => `${NAMED[name](...numbers)} = ${nested(name, numbers)}`,
  result: (name, numbers, result) => `${NAMED[name](...numbers)} = ${result}`,
  // What a gcd step of the chain says.
  gcd: ({how, pair, typed, line, result}) =>
    say('chain-gcd', {
      how,
      pair: gcdOf(...pair),
      result: String(result),
      number: integer(pair[0]),
      typed: typed === null ? '' : quoted(typed.join(',')),
      line: line === null ? '' : quoted(line),
    }),
  multiple: ([l, n], d, result) => `${lcmOf(l, n)} = |${l} ${times()} ${integer(n)}| ${divided()} ${d} = ${result}`,
  zeroMultiple: (pair) => say('chain-lcm-zero', {pair: lcmOf(...pair)}),
  summary: (numbers, g, l) =>
    say('chain-summary', {gcd: SAY.result('gcd', numbers, g), lcm: SAY.result('lcm', numbers, l)}),
  noAnswer: (typed) => say('chain-no-answer', {typed: quoted(typed)}),
  otherAnswer: (typed, line) => say('chain-other-answer', {typed: quoted(typed), line: quoted(line)}),
};

export class ChainField {
  element;
  offer;
  #input;
  #go;
  #result;
  #said;
  #offered = [];
  #busy = false;

  constructor(document) {
    const make = (name, className, ...parts) => element(document, name, className, ...parts);
    this.#input = Object.assign(make('input', ''), {
      id: 'chain-numbers',
      type: 'text',
      autocomplete: 'off',
      spellcheck: false,
      enterKeyHint: 'go',
    });
    this.#input.setAttribute('autocapitalize', 'none');
    this.#input.setAttribute('aria-describedby', 'chain-bound');
    const label = make('label', '', say('chain-numbers'));
    label.htmlFor = 'chain-numbers';
    this.#go = Object.assign(make('button', '', say('chain-go')), {type: 'submit'});
    const range = {min: integer(INT32_MIN), max: String(INT32_MAX)};
    const bound = make('p', 'bound', say('chain-bound', {most: MOST, ...range}));
    bound.id = 'chain-bound';
    const form = make('form', 'entry', label, this.#input, this.#go);
    form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.#work();
    });
    this.#result = make('div', 'chain-steps');
    this.#said = make('p', 'chain-said');
    this.#said.setAttribute('role', 'status');
    this.element = make(
      'div',
      'chain',
      make('p', '', say('chain-lead', {example: SAY.chain('gcd', [12, 18, 24])})),
      form,
      bound,
      this.#said,
      this.#result,
    );
    const start = Object.assign(make('button', ''), {type: 'button'});
    start.addEventListener('click', () => {
      this.#input.value = this.#offered.map(String).join(', ');
      const details = this.element.closest('details');
      if (details !== null) details.open = true;
      this.#go.focus();
      this.element.scrollIntoView({block: 'nearest'});
      this.#work();
    });
    this.offer = make('p', 'chain-offer', start);
    this.offer.hidden = true;
  }

  // The field, for its section.
  show() {
    return this.element;
  }

  // Offers the chain of `numbers` (BigInts), those gcd read on the line of
  // the answer shown, when there are more than two; else hides the offer.
  offerFor(numbers) {
    this.#offered = numbers;
    this.offer.hidden = numbers.length < 3;
    if (!this.offer.hidden) this.offer.firstChild.textContent = SAY.offer(numbers);
  }

  async #work() {
    if (this.#busy) return;
    const read = readNumbers(this.#input.value);
    this.#input.setAttribute('aria-invalid', String(read.problem !== undefined));
    if (read.numbers === undefined) {
      this.#said.textContent = read.problem ?? '';
      this.#result.replaceChildren();
      return;
    }
    const document = this.element.ownerDocument;
    this.#busy = true;
    this.#go.setAttribute('aria-disabled', 'true');
    this.#said.textContent = say('chain-working');
    this.#result.replaceChildren();
    let worked;
    try {
      worked = await chain(read.numbers, (pair) => typeAndRead(document, pair));
    } finally {
      this.#busy = false;
      this.#go.removeAttribute('aria-disabled');
    }
    this.#draw(document, worked);
  }

  #draw(document, {numbers, gcd, lcm, stopped}) {
    const make = (name, className, ...parts) => element(document, name, className, ...parts);
    const rows = (items) => make('ol', 'rows', ...items.map((item) => make('li', '', ...item)));
    const lcmRows = lcm.steps.map((step) =>
      step.gcd === null
        ? [SAY.zeroMultiple(step.pair)]
        : [make('span', 'identity', SAY.multiple(step.pair, step.gcd.result, step.result)), ' ', SAY.gcd(step.gcd)],
    );
    const byPage = lcm.steps.some((step) => step.gcd?.how === 'page');
    // Two numbers make no chain: gcd(12, 18) = gcd(12, 18) says nothing.
    const chained = (name) => (numbers.length > 2 ? [make('p', 'identity', SAY.chain(name, numbers))] : []);
    this.#result.replaceChildren(
      ...chained('gcd'),
      rows(gcd.steps.map((step) => [SAY.gcd(step)])),
      ...(gcd.result === null ? [] : [make('p', 'identity', SAY.result('gcd', numbers, gcd.result))]),
      ...(gcd.result === null ? [] : [...chained('lcm'), rows(lcmRows)]),
      ...(lcm.result === null ? [] : [make('p', 'identity', SAY.result('lcm', numbers, lcm.result))]),
      ...paragraphs(document, byPage ? [say('chain-by-page')] : []),
    );
    if (stopped === null) this.#said.textContent = SAY.summary(numbers, gcd.result, lcm.result);
    else if (stopped.line === null) this.#said.textContent = SAY.noAnswer(stopped.typed.join(','));
    else this.#said.textContent = SAY.otherAnswer(stopped.typed.join(','), stopped.line);
  }
}
