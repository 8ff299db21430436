// Try it on a·x + b·y = c, for the c the learner chose. The learner's own
// solution comes first, checked by putting it in, or the learner says there is
// none. Then comes every solution from theirs, as steps in x and y that
// cancel, checked the same way.
//
// Rule: any x and y that make c are right, and so is either pair of steps that
// gives every solution. Whether there is one is the learner's to say: the
// question, its sentences and its hints read the same either way until then.
import {linear} from '../working/equation.js';
import {factor, integer} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

// The unknowns whose steps lead from one solution to every other.
const STEPS = [{unknown: 'x'}, {unknown: 'y'}];

// The pair's a·x + b·y with `x` and `y` in it: "1071·3 + 462·(−7)".
const put = (a, b, x, y) => `${factor(a)}\u00b7${factor(x)} + ${factor(b)}\u00b7${factor(y)}`;

// The questions for `worked`, with `options.c` (a BigInt, or null for none
// chosen, when it is twice the answer) for c.
/** @param {import('../working/work_out.js').Working} worked @param {{c?: bigint | null}} [options] */
export function equationQuestions(worked, {c: chosen = null} = {}) {
  const {first, second} = worked.steps;
  const [a, b] = [BigInt(first), BigInt(second)];
  const g = worked.identity.result;
  const c = chosen ?? 2n * g;
  const solvable = c % g === 0n;
  const [stepX, stepY] = [b / g, -a / g];
  const sum = `${factor(a)}·x + ${factor(b)}·y`;
  const divisor = `the greatest common divisor of ${integer(a)} and ${integer(b)}`;
  const none = `there are no whole numbers x and y with ${sum} = ${integer(c)}: ${divisor} does not divide ${integer(c)}`;
  const equation = `${factor(a)}·x + ${factor(b)}·y = ${integer(c)}`;
  const unknowns = ['x', 'y'].map((unknown) => ({unknown, equation}));
  const solution = Object.freeze({
    kind: 'solution',
    index: 0,
    labels: unknowns.map((unknown) => say('try-field-unknown', unknown)),
    signs: unknowns.map((unknown) => sayAttribute('try-field-unknown', 'sign', unknown)),
    enter: unknowns.map((unknown) => sayAttribute('try-field-unknown', 'enter', unknown)),
    answer: solvable ? [worked.identity.x * (c / g), worked.identity.y * (c / g)] : null,
    c,
    solvable,
    pair: [a, b],
    ask: `Find whole numbers x and y with ${sum} = ${integer(c)}, or say that there are none.`,
    layout: [`${factor(a)}\u00b7`, 0, `+ ${factor(b)}\u00b7`, 1, `= ${integer(c)}`],
    written: (values) =>
      values === null ? none : `${put(a, b, ...values)} = ${integer(a * values[0] + b * values[1])}`,
    judge([x, y]) {
      const value = a * x + b * y;
      if (value === c) return {right: true, sentence: `Right: ${put(a, b, x, y)} = ${integer(c)}.`};
      return {
        right: false,
        sentence: `${put(a, b, x, y)} = ${integer(value)}, not ${integer(c)}.`,
        wrong: [true, true],
      };
    },
    none: solvable
      ? {right: false, sentence: `There are: ${divisor} divides ${integer(c)}.`}
      : {
          right: true,
          sentence:
            `Right: there are none. Every ${sum} is a whole number of times ${divisor}, and ` + `${integer(c)} is not.`,
        },
    hints: [
      `Hint: look at ${divisor}, and at Bézout's identity for them, by working back or by the table.`,
      `Hint: every ${sum} is a whole number of times ${divisor}, and Bézout's identity makes it once. So when ` +
        `that divisor divides ${integer(c)}, Bézout's x and y taken as many times are a solution; when it does ` +
        'not, there is none.',
    ],
  });
  if (!solvable) return [solution];
  // Every solution, from the learner's own (or the one shown).
  const every = (done) => {
    const [x0, y0] = done[0].values;
    const written = ([sx, sy]) => `x = ${linear(x0, sx)}, y = ${linear(y0, sy)}`;
    return Object.freeze({
      kind: 'steps',
      index: 1,
      labels: STEPS.map((unknown) => say('try-field-step', unknown)),
      signs: STEPS.map((unknown) => sayAttribute('try-field-step', 'sign', unknown)),
      enter: STEPS.map((unknown) => sayAttribute('try-field-step', 'enter', unknown)),
      answer: [stepX, stepY],
      pair: [a, b],
      ask:
        `Every solution: from x = ${integer(x0)} and y = ${integer(y0)}, give the steps in x and in y, for any ` +
        'whole number k, that lead to every other solution and to no other pair.',
      layout: [`x = ${integer(x0)} +`, 0, '\u00b7k, y =', `${integer(y0)} +`, 1, '\u00b7k'],
      written,
      judge([sx, sy]) {
        const value = a * sx + b * sy;
        const said = `${put(a, b, sx, sy)} = ${integer(value)}`;
        const wrong = [true, true];
        if (value !== 0n) {
          return {
            right: false,
            wrong,
            sentence: `${said}, not 0: each step would change the sum by ${integer(value)}.`,
          };
        }
        if (sx === 0n && sy === 0n) {
          return {right: false, wrong, sentence: `${said}, but with steps of 0, x and y never change.`};
        }
        // Steps that cancel are a whole number of times (stepX, stepY). Only once or −1 times reaches every solution.
        const times = stepX !== 0n ? sx / stepX : sy / stepY;
        if (times !== 1n && times !== -1n) {
          return {
            right: false,
            wrong,
            sentence:
              `${said}, so these steps keep the sum, but smaller steps keep it ` +
              'too: the solutions between them are left out.',
          };
        }
        return {right: true, sentence: `Right: every solution is ${written([sx, sy])}, for any whole number k.`};
      },
      hints: [
        `Hint: a step in x and a step in y, taken together, must leave ${sum} as it was.`,
        `Hint: steps that cancel make ${factor(a)}·(step of x) + ${factor(b)}·(step of y) = 0: divide ` +
          `${integer(a)} and ${integer(b)} by their greatest common divisor, swap the two, and change the sign of ` +
          'one.',
      ],
    });
  };
  return [solution, every];
}

// The learner's solutions, or their word that there are none, beside the
// answer gcd printed.
export function equationClosing(trial, printed) {
  const [solution, every] = trial.done;
  const {c, solvable} = solution.question;
  if (!solvable) {
    return [
      `gcd printed ${printed}, which does not divide ${integer(c)}, so there are no solutions.`,
      solution.shown ? 'There are none, as the step shown says.' : 'There are none, as you said.',
    ];
  }
  const said = [`gcd printed ${printed}, which divides ${integer(c)}, so there are solutions.`];
  said.push(`${solution.shown ? 'The' : 'Your'} solution: ${solution.question.written(solution.values)}.`);
  if (every !== undefined) {
    said.push(`Every solution, ${every.shown ? 'shown' : 'as you wrote it'}: ${every.question.written(every.values)}.`);
  }
  return said;
}
