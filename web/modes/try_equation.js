// Try it on a·x + b·y = c, for the c the learner chose. The learner's own
// solution comes first, checked by putting it in, or the learner says there is
// none. Then comes every solution from theirs, as steps in x and y that
// cancel, checked the same way.
//
// Rule: any x and y that make c are right, and so is either pair of steps that
// gives every solution. Whether there is one is the learner's to say: the
// question, its sentences and its hints read the same either way until then.
import {linear} from '../working/equation.js';
import {dot, factor, integer, separated, separator} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

// The unknowns whose steps lead from one solution to every other.
const STEPS = [{unknown: 'x'}, {unknown: 'y'}];

// The pair's a·x + b·y with `x` and `y` in it: "1071·3 + 462·(−7)".
const put = (a, b, x, y) => `${factor(a)}${dot()}${factor(x)} + ${factor(b)}${dot()}${factor(y)}`;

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
  const sum = `${factor(a)}${dot()}x + ${factor(b)}${dot()}y`;
  const given = {sum, a: integer(a), b: integer(b), c: integer(c)};
  const equation = `${factor(a)}${dot()}x + ${factor(b)}${dot()}y = ${integer(c)}`;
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
    ask: say('try-equation-ask', given),
    layout: [`${factor(a)}${dot()}`, 0, `+ ${factor(b)}${dot()}`, 1, `= ${integer(c)}`],
    written: (values) =>
      values === null
        ? say('try-equation-none', given)
        : `${put(a, b, ...values)} = ${integer(a * values[0] + b * values[1])}`,
    judge([x, y]) {
      const value = a * x + b * y;
      if (value === c) return {right: true, sentence: say('try-equation-right', {...given, put: put(a, b, x, y)})};
      return {
        right: false,
        sentence: say('try-equation-wrong', {...given, put: put(a, b, x, y), made: integer(value)}),
        wrong: [true, true],
      };
    },
    none: solvable
      ? {right: false, sentence: say('try-equation-there-are', given)}
      : {right: true, sentence: say('try-equation-right-none', given)},
    hints: [say('try-equation-hint-where', given), say('try-equation-hint-rule', given)],
  });
  if (!solvable) return [solution];
  // Every solution, from the learner's own (or the one shown).
  const every = (done) => {
    const [x0, y0] = done[0].values;
    const written = ([sx, sy]) => separated([`x = ${linear(x0, sx)}`, `y = ${linear(y0, sy)}`]);
    return Object.freeze({
      kind: 'steps',
      index: 1,
      labels: STEPS.map((unknown) => say('try-field-step', unknown)),
      signs: STEPS.map((unknown) => sayAttribute('try-field-step', 'sign', unknown)),
      enter: STEPS.map((unknown) => sayAttribute('try-field-step', 'enter', unknown)),
      answer: [stepX, stepY],
      pair: [a, b],
      ask: say('try-every-ask', {x: integer(x0), y: integer(y0)}),
      layout: [`x = ${integer(x0)} +`, 0, `${dot()}k${separator()}y =`, `${integer(y0)} +`, 1, `${dot()}k`],
      written,
      judge([sx, sy]) {
        const value = a * sx + b * sy;
        const said = {put: put(a, b, sx, sy), made: integer(value)};
        const wrong = [true, true];
        if (value !== 0n) {
          return {
            right: false,
            wrong,
            sentence: say('try-every-not-zero', said),
          };
        }
        if (sx === 0n && sy === 0n) {
          return {right: false, wrong, sentence: say('try-every-zero-steps', said)};
        }
        // Steps that cancel are a whole number of times (stepX, stepY). Only once or −1 times reaches every solution.
        const times = stepX !== 0n ? sx / stepX : sy / stepY;
        if (times !== 1n && times !== -1n) {
          return {
            right: false,
            wrong,
            sentence: say('try-every-smaller', said),
          };
        }
        return {right: true, sentence: say('try-every-right', {every: written([sx, sy])})};
      },
      hints: [
        say('try-every-hint-where', given),
        say('try-every-hint-rule', {...given, factorA: factor(a), factorB: factor(b)}),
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
      say('try-equation-closing-none', {printed: String(printed), c: integer(c)}),
      say('try-equation-closing-none-said', {whose: solution.shown ? 'shown' : 'yours'}),
    ];
  }
  const said = [say('try-equation-closing-some', {printed: String(printed), c: integer(c)})];
  said.push(
    say('try-equation-closing-solution', {
      whose: solution.shown ? 'shown' : 'yours',
      solution: solution.question.written(solution.values),
    }),
  );
  if (every !== undefined) {
    said.push(
      say('try-equation-closing-every', {
        whose: every.shown ? 'shown' : 'yours',
        every: every.question.written(every.values),
      }),
    );
  }
  return said;
}
