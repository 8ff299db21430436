// Try it on a·x + b·y = c. The learner's own solution comes first, checked by
// putting it in. Then comes every solution from theirs, as steps in x and y
// that cancel, checked the same way.
//
// Rule: any x and y that make c are right, and so is either pair of steps that
// gives every solution. c is a multiple of the answer, twice it unless the
// caller names another, so that a solution exists.
import {linear} from '../working/equation.js';
import {factor, integer} from '../working/notation.js';

// The pair's a·x + b·y with `x` and `y` in it: "1071·3 + 462·(−7)".
const put = (a, b, x, y) => `${factor(a)}\u00b7${factor(x)} + ${factor(b)}\u00b7${factor(y)}`;

// The questions for `worked`, with `options.c` (a BigInt multiple of the
// answer) for c.
export function equationQuestions(worked, {c = 2n * worked.identity.result} = {}) {
  const {first, second} = worked.steps;
  const [a, b] = [BigInt(first), BigInt(second)];
  const g = worked.identity.result;
  const [stepX, stepY] = [b / g, -a / g];
  const pair = `GCD(${first},${second})`;
  const solution = Object.freeze({
    kind: 'solution',
    index: 0,
    names: ['x', 'y'],
    answer: [worked.identity.x * (c / g), worked.identity.y * (c / g)],
    numeric: [false, false],
    c,
    pair: [a, b],
    ask: `Find whole numbers x and y with ${factor(a)}·x + ${factor(b)}·y = ${integer(c)}.`,
    layout: [`${factor(a)}\u00b7`, 0, `+ ${factor(b)}\u00b7`, 1, `= ${integer(c)}`],
    written: ([x, y]) => `${put(a, b, x, y)} = ${integer(a * x + b * y)}`,
    judge([x, y]) {
      const value = a * x + b * y;
      if (value === c) return {right: true, sentence: `Right: ${put(a, b, x, y)} = ${integer(c)}.`};
      return {
        right: false,
        sentence: `${put(a, b, x, y)} = ${integer(value)}, not ${integer(c)}.`,
        wrong: [true, true],
      };
    },
    hint: () =>
      `Hint: first find whole numbers x and y with ${factor(a)}·x + ${factor(b)}·y = ${pair}, ` +
      `Bézout's identity, by working back or by the table; ${integer(c)} is a whole number of times ${pair}, so ` +
      'take that x and that y as many times.',
  });
  // Every solution, from the learner's own (or the one shown).
  const every = (done) => {
    const [x0, y0] = done[0].values;
    const written = ([sx, sy]) => `x = ${linear(x0, sx)}, y = ${linear(y0, sy)}`;
    return Object.freeze({
      kind: 'steps',
      index: 1,
      names: ['step of x', 'step of y'],
      answer: [stepX, stepY],
      numeric: [false, false],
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
      hint: () =>
        `Hint: steps that cancel make ${factor(a)}·(step of x) + ${factor(b)}·(step of y) = 0: divide ` +
        `${integer(a)} and ${integer(b)} by ${pair}, swap the two, and change the sign of one.`,
    });
  };
  return [solution, every];
}

// The learner's solutions beside the answer gcd printed.
export function equationClosing(trial, printed) {
  const [solution, every] = trial.done;
  const said = [`gcd printed ${printed}, which divides ${integer(solution.question.c)}, so there are solutions.`];
  said.push(`${solution.shown ? 'The' : 'Your'} solution: ${solution.question.written(solution.values)}.`);
  if (every !== undefined) {
    said.push(`Every solution, ${every.shown ? 'shown' : 'as you wrote it'}: ${every.question.written(every.values)}.`);
  }
  return said;
}
