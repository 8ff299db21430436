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
import {integer} from '../working/notation.js';

const list = (numbers) => numbers.map(integer).join(', ');

// "gcd(gcd(12, 18), 24)": the chain of `numbers` under `name`.
const nested = (name, numbers) =>
  numbers.slice(2).reduce((inner, n) => `${name}(${inner}, ${integer(n)})`, `${name}(${list(numbers.slice(0, 2))})`);

// The words, each message whole, with its values handed over.
const SAY = {
  offer: (numbers) => `Work out gcd(${list(numbers)}) and lcm(${list(numbers)}) as a chain`,
  chain: (name, numbers) => `${name}(${list(numbers)}) = ${nested(name, numbers)}`,
  result: (name, numbers, result) => `${name}(${list(numbers)}) = ${result}`,
  asked: ([x, y], typed, line, d) =>
    `gcd(${integer(x)}, ${integer(y)}) = ${d}: the page typed \u201c${typed}\u201d into gcd's line, and gcd printed ` +
    `\u201c${line}\u201d.`,
  signed: ([x, y], typed, line, d) =>
    `gcd(${integer(x)}, ${integer(y)}) = ${d}: ${x} is one more than gcd takes, so the page typed ` +
    `\u201c${typed}\u201d, as \u22122147483648 has the same magnitude and signs do not change a gcd; gcd ` +
    `printed \u201c${line}\u201d.`,
  again: ([x, y], typed, line, d) => `gcd(${integer(x)}, ${integer(y)}) = ${d}: gcd printed \u201c${line}\u201d above.`,
  page: ([x, y], typed, line, d) =>
    `gcd(${integer(x)}, ${integer(y)}) = ${d}: ${integer(x)} is past the 32 bits of the numbers gcd takes, so the ` +
    'page worked this one out itself, by the same divisions.',
  zeros: () =>
    'gcd(0, 0): the page did not type 0,0, which ends gcd. Every number divides 0, so the chain goes on with 0.',
  multiple: ([l, n], d, result) => `lcm(${l}, ${integer(n)}) = |${l} \u00d7 ${integer(n)}| / ${d} = ${result}`,
  zeroMultiple: ([l, n]) => `lcm(${l}, ${integer(n)}) = 0: 0 is the only multiple of 0.`,
  byPage: "The page worked out the lcm's gcds past gcd's 32 bits itself; gcd answered every other pair.",
  summary: (numbers, g, l) => `gcd(${list(numbers)}) = ${g} and lcm(${list(numbers)}) = ${l}.`,
  working: 'gcd is answering the pairs of the chain.',
  noAnswer: (typed) =>
    `gcd gave no answer to \u201c${typed}\u201d, so the chain stops there; the transcript says why. Work it out ` +
    'again once gcd runs.',
  otherAnswer: (typed, line) =>
    `gcd's next answer was \u201c${line}\u201d, not one to \u201c${typed}\u201d, as it had part of a pair already, ` +
    "so the chain stops there. Finish that pair in gcd's line, then work it out again.",
};

// What a gcd step of the chain says.
const gcdSaid = (step) => SAY[step.how](step.pair, step.typed?.join(','), step.line, step.result);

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
    const label = make('label', '', 'Numbers: ');
    label.htmlFor = 'chain-numbers';
    this.#go = Object.assign(make('button', '', 'Work it out'), {type: 'submit'});
    const bound = make(
      'p',
      'bound',
      `Two to ${MOST} whole numbers between commas, each from \u22122147483648 to 2147483647.`,
    );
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
      make(
        'p',
        '',
        'gcd(12, 18, 24) = gcd(gcd(12, 18), 24), and the same for the lcm: gcd answers each pair, typed into its line.',
      ),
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
    this.#said.textContent = SAY.working;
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
        : [make('span', 'identity', SAY.multiple(step.pair, step.gcd.result, step.result)), ' ', gcdSaid(step.gcd)],
    );
    const byPage = lcm.steps.some((step) => step.gcd?.how === 'page');
    this.#result.replaceChildren(
      make('p', 'identity', SAY.chain('gcd', numbers)),
      rows(gcd.steps.map((step) => [gcdSaid(step)])),
      ...(gcd.result === null ? [] : [make('p', 'identity', SAY.result('gcd', numbers, gcd.result))]),
      ...(gcd.result === null ? [] : [make('p', 'identity', SAY.chain('lcm', numbers)), rows(lcmRows)]),
      ...(lcm.result === null ? [] : [make('p', 'identity', SAY.result('lcm', numbers, lcm.result))]),
      ...paragraphs(document, byPage ? [SAY.byPage] : []),
    );
    if (stopped === null) this.#said.textContent = SAY.summary(numbers, gcd.result, lcm.result);
    else if (stopped.line === null) this.#said.textContent = SAY.noAnswer(stopped.typed.join(','));
    else this.#said.textContent = SAY.otherAnswer(stopped.typed.join(','), stopped.line);
  }
}
