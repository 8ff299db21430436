// Try it: the learner works a part of an answer out, entry by entry. The part
// is each division's quotient and remainder and, should they go on, each row of
// the working back. It may instead be each row of the extended table, the
// inverses, a solution of a·x + b·y = c and every other, or the prime factor
// ladders of both numbers with their gcd and lcm. A wrong entry is
// answered in one plain sentence, with a hint after two wrong tries and the
// step shown when asked.
//
// Rule: it works from the answer's working (working/work_out.js) and the
// learner's text alone. Every sentence is true of what the learner typed and
// never names the value asked for, nor arithmetic that makes it. Hints come in
// steps, first where to look and then the rule, and name only numbers the
// learner already has; the value comes only with Show this step.
import {sum} from '../working/bezout.js';
import {divisionHints, divisionWrong} from './try_division.js';
import {equationClosing, equationQuestions} from './try_equation.js';
import {inverseClosing, inverseQuestions} from './try_inverse.js';
import {primeClosing, primeQuestions} from './try_primes.js';
import {tableClosing, tableQuestions} from './try_table.js';
import {MINUS, dot, factor, integer, times} from '../working/notation.js';
import {readWhole} from '../working/whole.js';
import {say, sayAttribute} from '../words/words.js';

// Wrong tries at one entry before the first hint comes with the sentence;
// each try after it brings the next hint, up to the last.
export const HINT_AFTER = 2;

// The parts of an answer a learner may try, and how the panel names them.
/** @type {Readonly<Record<string, () => string>>} */
const PART_NAMES = Object.freeze({
  divisions: () => say('try-part-divisions'),
  table: () => say('try-part-table'),
  inverse: () => say('try-part-inverse'),
  equation: () => say('try-part-equation'),
  primes: () => say('try-part-primes'),
});
export const PARTS = Object.freeze(Object.keys(PART_NAMES));

// A whole number as typed (working/whole.js), as a BigInt; else null.
export function whole(text) {
  return readWhole(text).value ?? null;
}

const division = ({dividend, quotient, divisor, remainder}) =>
  `${dividend} = ${quotient} ${times()} ${divisor} + ${remainder}`;
const subtracted = (put) => `${put.dividend} ${MINUS} ${put.quotient}${dot()}${put.divisor}`;

// A division to write out: dividend = [q] × divisor + [r].
function divisionQuestion(d, index) {
  const dividend = BigInt(d.dividend);
  const divisor = BigInt(d.divisor);
  const answer = [BigInt(d.quotient), BigInt(d.remainder)];
  const which = index === 0 ? 'first' : 'later';
  const given = {which, index: String(index + 1), dividend: String(dividend), divisor: String(divisor)};
  const written = ([q, r]) => `${dividend} = ${integer(q)} ${times()} ${divisor} + ${integer(r)}`;
  const numbered = {division: String(index + 1)};
  return Object.freeze({
    kind: 'division',
    index,
    dividend,
    divisor,
    labels: [say('try-field-quotient', numbered), say('try-field-remainder', numbered)],
    signs: [null, null],
    enter: [sayAttribute('try-field-quotient', 'enter'), sayAttribute('try-field-remainder', 'enter')],
    answer,
    ask: say('try-division-ask', given),
    layout: [`${dividend} =`, 0, `${times()} ${divisor} +`, 1],
    written,
    judge([q, r]) {
      const found = divisionWrong(dividend, divisor, q, r);
      if (found !== null) return {right: false, ...found};
      const right = {division: written([q, r]), divisor: String(divisor)};
      return {
        right: true,
        sentence: r === 0n ? say('try-division-right-last', right) : say('try-division-right', right),
      };
    },
    hints: divisionHints(dividend, divisor, 'division', which),
  });
}

// A row of the working back: g = [x]·a + [y]·b.
function rowQuestion(row, index, g, first) {
  const numbers = row.terms.map(({number}) => number);
  const [a, b] = numbers;
  const answer = row.terms.map(({coefficient}) => coefficient);
  const {put} = row;
  const written = ([x, y]) => {
    const terms = [
      {coefficient: x, number: a},
      {coefficient: y, number: b},
    ];
    return `${g} = ${sum(terms)}`;
  };
  // Two equal numbers are told apart by their place.
  const places = a === b ? ['first', 'second'] : ['only', 'only'];
  const fields = numbers.map((n, i) => ({number: String(n), row: String(index + 1), place: places[i]}));
  const gcd = String(g);
  const said =
    put === null
      ? {gcd, division: division(first)}
      : {
          gcd,
          step: String(row.step + 1),
          division: division(put),
          remainder: String(put.remainder),
          dividend: String(put.dividend),
          divisor: String(put.divisor),
        };
  let hints;
  if (put === null) hints = [say('try-back-hint-only-where', said), say('try-back-hint-only-rule', said)];
  else if (index === 0) hints = [say('try-back-hint-first-where', said), say('try-back-hint-first-rule')];
  else hints = [say('try-back-hint-put-where', said), say('try-back-hint-put-rule', said)];
  return Object.freeze({
    kind: 'row',
    index,
    step: row.step,
    numbers,
    labels: fields.map((field) => say('try-field-factor', field)),
    signs: fields.map((field) => sayAttribute('try-field-factor', 'sign', field)),
    enter: fields.map((field) => sayAttribute('try-field-factor', 'enter', field)),
    answer,
    put,
    g,
    ask:
      put === null
        ? say('try-back-ask-only', {gcd, a: String(a), b: String(b)})
        : index === 0
          ? say('try-back-ask-first', said)
          : say('try-back-ask-put', {row: String(index + 1), put: subtracted(put), remainder: String(put.remainder)}),
    layout: [`${g} =`, 0, `${dot()}${a} +`, 1, `${dot()}${b}`],
    written,
    judge([x, y]) {
      const value = x * a + y * b;
      // Any factors that make the answer are right, as the working's are.
      if (value === g) return {right: true, sentence: say('try-back-right', {written: written([x, y])})};
      const wrong = a === b ? [true, true] : [x !== answer[0], y !== answer[1]];
      return {
        right: false,
        sentence: say('try-back-wrong', {
          sum: `${factor(x)}${dot()}${a} + ${factor(y)}${dot()}${b}`,
          made: integer(value),
          gcd,
        }),
        wrong,
      };
    },
    hints,
  });
}

// The divisions, then each row of the working back.
/** @param {import('../working/work_out.js').Working} worked */
function divisionQuestions(worked) {
  const {divisions} = worked.steps;
  const {rows, result: g} = worked.identity;
  return [...divisions.map(divisionQuestion), ...rows.map((row, index) => rowQuestion(row, index, g, divisions[0]))];
}

// Each part's questions and closing sentences.
const MADE = {
  divisions: [divisionQuestions, closingDivisions],
  table: [tableQuestions, tableClosing],
  inverse: [inverseQuestions, inverseClosing],
  equation: [equationQuestions, equationClosing],
  primes: [primeQuestions, primeClosing],
};

/**
 * One thing the learner is asked. Values and answers are BigInts.
 * @typedef {object} Question
 * @property {string} kind
 * @property {number} index
 * @property {string} ask
 * @property {string[]} labels the fields' names with their row, for screen readers
 * @property {(string | null)[]} signs the names of their +/− buttons, null for a field with none
 * @property {string[]} enter what is said of each field left empty
 * @property {bigint[] | null} answer null where the right answer is that there is none
 * @property {(string | number)[]} layout the row to fill in, a field by its place
 * @property {(values: bigint[] | null) => string} written the step with `values` in it
 * @property {(values: bigint[]) => object} judge
 * @property {string[]} hints in the order they come
 * @property {{right: boolean, sentence: string}} [none] saying there is no solution
 * @property {number} [numbered] the number its step is shown by in the working
 */

// What the learner is asked in `part` (one of PARTS) of `worked`, in order: a
// question built on the entries done so far is a function of them that gives
// one. `options.c` is the c of a·x + b·y = c.
/** @param {import('../working/work_out.js').Working} worked @param {string} [part] @param {object} [options] */
export function questions(worked, part = 'divisions', options = {}) {
  return Object.freeze(MADE[part][0](worked, options));
}

// The parts of `worked` that have something to try: the inverses only with an
// inverse to find, the prime factors only without a 0.
const ONLY_WITH_QUESTIONS = ['inverse', 'primes'];
/** @param {import('../working/work_out.js').Working} worked */
export const partsOf = (worked) =>
  PARTS.filter((part) => !ONLY_WITH_QUESTIONS.includes(part) || questions(worked, part).length > 0).map((part) => [
    part,
    PART_NAMES[part](),
  ]);

// The step of `question` as written with `values` in it.
/** @param {Question} question @param {bigint[] | null} values */
export function written(question, values) {
  return question.written(values);
}

// What checking the learner's `texts` for `question` says, as {right, sentence,
// wrong, counts}. wrong flags each field whose entry is wrong. counts is false
// for a field left empty or unreadable, which is no try at the step.
export function check(question, texts) {
  const read = texts.map(readWhole);
  const empty = read.findIndex((entry) => entry.empty);
  if (empty >= 0) {
    return {
      right: false,
      sentence: question.enter[empty],
      wrong: read.map((entry) => !!entry.empty),
      counts: false,
    };
  }
  const bad = read.findIndex((entry) => entry.problem !== undefined);
  if (bad >= 0) {
    return {
      right: false,
      sentence: read[bad].problem,
      wrong: read.map((entry) => entry.problem !== undefined),
      counts: false,
    };
  }
  const values = read.map(({value}) => value);
  const judged = question.judge(values);
  const wrong = judged.wrong ?? values.map((value, i) => !judged.right && value !== question.answer[i]);
  return {
    right: judged.right,
    sentence: judged.sentence,
    wrong: judged.right ? values.map(() => false) : wrong,
    counts: true,
  };
}

// The hint for `question` after `tries` wrong tries, or null: it points the
// way and gives nothing of the entry.
export function hint(question, tries) {
  if (tries < HINT_AFTER) return null;
  return question.hints[Math.min(tries - HINT_AFTER, question.hints.length - 1)];
}

// The heading over the working done so far: "Your working" only where the
// learner entered a step, not where every step was shown.
export function workingTitle(done) {
  const whose = whoseWorking(done);
  return whose === null ? '' : say('try-working-title', {whose});
}

// The sentence that ends a try. Where no step was entered, as for a pair
// with a zero, it speaks of the working, not the learner's.
export function doneSentence(done) {
  return say('try-done', {whose: whoseWorking(done) === 'yours' ? 'yours' : 'shown'});
}

// Whose that working is: null before any step, 'shown' where every step was
// shown, else 'yours'.
export function whoseWorking(done) {
  if (done.length === 0) return null;
  return done.every(({shown}) => shown) ? 'shown' : 'yours';
}

// A learner's try at one part of an answer: the question at hand, the tries
// at it, and what has been entered or shown so far.
export class Trial {
  #at = 0;
  #tries = 0;
  #back = false; // whether the learner went on to the working back
  #finished = false;
  #asked;

  // `worked` is workOut()'s working of the answer; `part` one of PARTS.
  /** @param {import('../working/work_out.js').Working} worked @param {string} [part] @param {object} [options] */
  constructor(worked, part = 'divisions', options = {}) {
    this.part = part;
    this.#asked = [...questions(worked, part, options)];
    this.questions = this.#asked;
    // The divisions part stops after its divisions, for the learner to choose.
    this.divisions = part === 'divisions' ? worked.steps.divisions.length : this.#asked.length;
    this.worked = worked;
    this.options = options;
    this.done = []; // [{question, values, shown, tries}]
  }

  // 'ask', 'choose' (the divisions done, the working back still to come) or 'done'.
  get stage() {
    if (this.#finished || this.#at >= this.#asked.length) return 'done';
    if (this.#at < this.divisions || this.#back) return 'ask';
    return 'choose';
  }

  // The question at hand, or null.
  get question() {
    if (this.stage !== 'ask') return null;
    if (typeof this.#asked[this.#at] === 'function') this.#asked[this.#at] = this.#asked[this.#at](this.done);
    return this.#asked[this.#at];
  }

  get tries() {
    return this.#tries;
  }

  // Checks `texts` for the question at hand: {right, sentence, hint, wrong},
  // hint null before the HINT_AFTER-th wrong try.
  enter(texts) {
    const question = this.question;
    const checked = check(question, texts);
    const {right, sentence, wrong} = checked;
    if (right) {
      this.#record(texts.map(whole), false);
      return {right, sentence, wrong, hint: null};
    }
    if (checked.counts) this.#tries += 1;
    return {right, sentence, wrong, hint: hint(question, this.#tries)};
  }

  // The learner says the question at hand has no solution: {right, sentence,
  // hint}, as enter() gives them.
  claimNone() {
    const question = this.question;
    const {right, sentence} = question.none;
    if (right) {
      this.#record(null, false);
      return {right, sentence, hint: null};
    }
    this.#tries += 1;
    return {right, sentence, hint: hint(question, this.#tries)};
  }

  // Shows the step at hand, as the learner asked: its sentence.
  show() {
    const question = this.question;
    this.#record(question.answer, true);
    return say('try-step-shown', {step: written(question, question.answer)});
  }

  // On to the working back, once the divisions are done.
  goOn() {
    this.#back = true;
  }

  // Ends the try where it is.
  finish() {
    this.#finished = true;
  }

  #record(values, shown) {
    this.done.push({question: this.question, values, shown, tries: this.#tries});
    this.#at += 1;
    this.#tries = 0;
  }
}

const mine = (entry, whose, other) => (entry.shown ? other : whose);

// The learner's working of the divisions beside the answer gcd printed.
function closingDivisions(trial, printed) {
  const {steps, identity} = trial.worked;
  if (steps.zero) {
    return [say('try-divisions-closing-zero', {gcd: String(steps.result), printed: String(printed)})];
  }
  const divided = trial.done.filter(({question}) => question.kind === 'division');
  const said = [];
  if (divided.length === trial.divisions) {
    const last = divided.at(-1);
    const lastSaid = {
      whose: mine(last, 'yours', 'shown'),
      divisor: String(last.question.divisor),
      printed: String(printed),
    };
    said.push(
      last.question.divisor === BigInt(printed)
        ? say('try-divisions-closing-same', lastSaid)
        : say('try-divisions-closing-other', lastSaid),
    );
  } else {
    said.push(
      say('try-divisions-closing-some', {count: trial.divisions, done: divided.length, printed: String(printed)}),
    );
  }
  const back = trial.done.filter(({question}) => question.kind === 'row');
  if (back.length > 0 && back.length === identity.rows.length) {
    // The last row names the magnitudes in the pair's order; the signs are the pair's own.
    const {first, second} = steps;
    const [x, y] = back.at(-1).values.map((value, i) => ([first, second][i] < 0 ? -value : value));
    const line = `${factor(first)}${dot()}${factor(x)} + ${factor(second)}${dot()}${factor(y)} = ${identity.result}`;
    said.push(say('try-divisions-closing-identity', {whose: mine(back.at(-1), 'yours', 'shown'), identity: line}));
  }
  return said;
}

// The learner's working beside the answer gcd printed, `printed` (its number):
// the sentences that close a try.
// Each part's closing is (trial, printed) => sentences.
export function closing(trial, printed) {
  return MADE[trial.part][1](trial, printed);
}
