// Try it: the learner works an answer out, each division's quotient and
// remainder, then, should they go on, each row of the working back; each
// entry checked and, when wrong, answered in one plain sentence, with a hint
// after two wrong tries, or the step shown when asked.
//
// Rule: it works from the answer's working (working/work_out.js) and the learner's
// text alone; every sentence is true of what the learner typed, and a hint
// names only numbers the learner already has, never the entry it asks for.
import {sum} from '../working/bezout.js';
import {MINUS, factor, integer} from '../working/notation.js';

// Wrong tries at one entry before a hint comes with the sentence.
export const HINT_AFTER = 2;

// A whole number as typed, with blanks around it and a sign (a hyphen, the
// minus sign or a plus), as a BigInt; else null.
export function whole(text) {
  const found = /^\s*([-+\u2212]?)\s*([0-9]+)\s*$/.exec(text);
  if (found === null) return null;
  const magnitude = BigInt(found[2]);
  return found[1] === '-' || found[1] === MINUS ? -magnitude : magnitude;
}

const division = ({dividend, quotient, divisor, remainder}) =>
  `${dividend} = ${quotient} \u00d7 ${divisor} + ${remainder}`;
const subtracted = (put) => `${put.dividend} ${MINUS} ${put.quotient}\u00b7${put.divisor}`;

// What the learner is asked, in order: each division, then each row of the
// working back. A division: {kind: 'division', index, dividend, divisor,
// names, answer: [quotient, remainder]}; a row: {kind: 'row', index, step,
// numbers: [a, b], names, answer: [x, y], put, g}, where g = x·a + y·b. All
// numbers are BigInts.
export function questions(worked) {
  const {divisions} = worked.steps;
  const asked = divisions.map((d, index) =>
    Object.freeze({
      kind: 'division',
      index,
      ask:
        index === 0
          ? `Division 1: divide the larger number, ${d.dividend}, by the smaller, ${d.divisor}.`
          : `Division ${index + 1}: divide ${d.dividend} by ${d.divisor}.`,
      dividend: BigInt(d.dividend),
      divisor: BigInt(d.divisor),
      names: ['quotient', 'remainder'],
      answer: [BigInt(d.quotient), BigInt(d.remainder)],
    }),
  );
  const g = worked.identity.result;
  const {rows} = worked.identity;
  rows.forEach((row, index) => {
    const numbers = row.terms.map(({number}) => number);
    const ask =
      row.put === null
        ? `Back: write ${g} as whole numbers of ${numbers[0]} and ${numbers[1]}.`
        : index === 0
          ? `Back, row 1: turn ${division(row.put)} round, to give ${g}.`
          : `Back, row ${index + 1}: put ${subtracted(row.put)} in for ${row.put.remainder}.`;
    asked.push(
      Object.freeze({
        kind: 'row',
        index,
        step: row.step,
        ask,
        numbers,
        names: numbers.map((n) => `factor of ${n}`),
        answer: row.terms.map(({coefficient}) => coefficient),
        put: row.put,
        g,
        first: divisions[0],
      }),
    );
  });
  return Object.freeze(asked);
}

// The step of `question` as written with `values` in it.
export function written(question, [a, b]) {
  if (question.kind === 'division') {
    return `${question.dividend} = ${integer(a)} \u00d7 ${question.divisor} + ${integer(b)}`;
  }
  const [first, second] = question.numbers;
  const terms = [
    {coefficient: a, number: first},
    {coefficient: b, number: second},
  ];
  return `${question.g} = ${sum(terms)}`;
}

// What checking the learner's `texts` for `question` says: {right, sentence}.
export function check(question, texts) {
  const values = texts.map(whole);
  const bad = values.indexOf(null);
  if (bad >= 0) {
    const text = texts[bad].trim();
    return {
      right: false,
      sentence: text === '' ? `Enter the ${question.names[bad]}.` : `\u201c${text}\u201d is not a whole number.`,
    };
  }
  const [a, b] = values;
  const [x, y] = question.answer;
  if (question.kind === 'division') {
    const {dividend, divisor} = question;
    if (a === x && b === y) {
      const end =
        y === 0n ? `, and the remainder 0 ends the divisions: the last divisor, ${divisor}, is the answer` : '';
      return {right: true, sentence: `Right: ${written(question, values)}${end}.`};
    }
    const product = a * divisor;
    const said = `${integer(a)} \u00d7 ${divisor} = ${integer(product)}`;
    if (product > dividend) return {right: false, sentence: `${said}, which is more than ${dividend}.`};
    const left = dividend - product;
    if (b !== left) return {right: false, sentence: `${said}, which leaves ${left}, not ${integer(b)}.`};
    return {right: false, sentence: `${said}, which leaves ${left}, and ${left} is not smaller than ${divisor}.`};
  }
  const [first, second] = question.numbers;
  const value = a * first + b * second;
  // With the two numbers equal, any factors that make the answer are as good.
  if ((a === x && b === y) || (value === question.g && first === second)) {
    return {right: true, sentence: `Right: ${written(question, values)}.`};
  }
  const said = `${factor(a)}\u00b7${first} + ${factor(b)}\u00b7${second} = ${integer(value)}`;
  if (value !== question.g) return {right: false, sentence: `${said}, not ${question.g}.`};
  const {put} = question;
  const from =
    put === null
      ? `the one division, ${division(question.first)},`
      : question.index === 0
        ? `turning ${division(put)} round`
        : `putting in ${subtracted(put)} for ${put.remainder}`;
  return {right: false, sentence: `${said} too, but it is not what ${from} gives.`};
}

// A hint for `question`, which points the way and gives nothing of the entry.
export function hint(question, before) {
  if (question.kind === 'division') {
    const {dividend, divisor} = question;
    const which =
      question.index === 0
        ? `the larger number, ${dividend}, by the smaller, ${divisor}`
        : `${dividend}, the divisor before, by ${divisor}, the remainder before`;
    return (
      `Hint: divide ${which}; the quotient is how many whole times ${divisor} fits into ${dividend}, ` +
      `and the remainder is what is left over, at least 0 and smaller than ${divisor}.`
    );
  }
  const {put, g} = question;
  if (put === null) {
    return (
      `Hint: ${division(question.first)} leaves nothing over, so ${g}, the answer, is one of the ` + 'two numbers.'
    );
  }
  if (question.index === 0) {
    return (
      `Hint: take ${put.quotient} \u00d7 ${put.divisor} from both sides of ${division(put)}, ` +
      `so that ${g} stands alone.`
    );
  }
  return (
    `Hint: in ${written(before, before.answer)}, write (${subtracted(put)}) where ${put.remainder} ` +
    `stands, then gather the terms in ${put.divisor}.`
  );
}

// A learner's try at one answer: the question at hand, the tries at it, and
// what has been entered or shown so far.
export class Trial {
  #at = 0;
  #tries = 0;
  #back = false; // whether the learner went on to the working back
  #finished = false;

  // `worked` is workOut()'s working of the answer.
  constructor(worked) {
    this.questions = questions(worked);
    this.divisions = worked.steps.divisions.length;
    this.worked = worked;
    this.done = []; // [{question, values, shown, tries}]
  }

  // 'divide', 'choose' (the divisions done, the working back still to come),
  // 'back' or 'done'.
  get stage() {
    if (this.#finished || this.#at >= this.questions.length) return 'done';
    if (this.#at < this.divisions) return 'divide';
    return this.#back ? 'back' : 'choose';
  }

  // The question at hand, or null.
  get question() {
    return this.stage === 'divide' || this.stage === 'back' ? this.questions[this.#at] : null;
  }

  get tries() {
    return this.#tries;
  }

  // Checks `texts` for the question at hand: {right, sentence, hint}, hint
  // null before the HINT_AFTER-th wrong try.
  enter(texts) {
    const question = this.question;
    const checked = check(question, texts);
    if (checked.right) {
      this.#record(texts.map(whole), false);
      return {...checked, hint: null};
    }
    this.#tries += 1;
    return {...checked, hint: this.#tries >= HINT_AFTER ? hint(question, this.questions[this.#at - 1]) : null};
  }

  // Shows the step at hand, as the learner asked: its sentence.
  show() {
    const question = this.question;
    this.#record(question.answer, true);
    return `The step: ${written(question, question.answer)}.`;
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

// The learner's working beside the answer gcd printed, `printed` (its number):
// the sentences that close a try.
export function closing(trial, printed) {
  const {steps, identity} = trial.worked;
  if (steps.zero) {
    return [
      `There is no division to do: every integer divides 0, so the answer is ${steps.result}, ` +
        `and gcd printed ${printed}.`,
    ];
  }
  const divided = trial.done.filter(({question}) => question.kind === 'division');
  const said = [];
  if (divided.length === trial.divisions) {
    const last = divided.at(-1);
    const same = last.question.divisor === BigInt(printed) ? 'the answer gcd printed' : `not gcd's ${printed}`;
    said.push(`Your last divisor, ${last.question.divisor}, is ${same}.`);
  } else {
    said.push(`You did ${divided.length} of the ${trial.divisions} divisions; gcd printed ${printed}.`);
  }
  const back = trial.done.filter(({question}) => question.kind === 'row');
  if (back.length > 0 && back.length === identity.rows.length) {
    said.push(`In the pair's own order and signs, your last row gives ${identity.line}.`);
  }
  return said;
}
