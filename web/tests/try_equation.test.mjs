// Try it on a·x + b·y = c: any solution accepted by substitution, then every
// solution as steps that cancel, either sign; against gcd.wasm's answers for
// edge pairs and 10,000 random pairs, c twice the answer gcd printed.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Trial, closing} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {F, N, big, gcd, walkTry} from './try_rules.mjs';
import {speak} from './words.mjs';

speak();

const pairOf = ({pair}) => pair;
const SUM = `^${F}·${F} \\+ ${F}·${F} = (${N})`;

const EQUATION = {
  solution: {
    unique: false,
    given: (question) => [...pairOf(question), question.c],
    wrong({answer, pair: [a, b], c}) {
      // With no solution, any entries are wrong.
      if (answer === null)
        return [
          ['0', '0'],
          ['1', '-1'],
          [String(c), '1'],
          ['', '1'],
        ];
      const [x, y] = answer;
      return [
        [String(x + 1n), String(y)],
        [String(x), String(y - 1n)],
        ['0', '0'],
        [String(-x), String(-y)],
        ['', String(y)],
        [String(x), '2.0'],
      ].filter((texts) => texts[0] === '' || texts[1] === '2.0' || a * BigInt(texts[0]) + b * BigInt(texts[1]) !== c);
    },
    made: (question, [x, y]) => {
      const [a, b] = pairOf(question);
      return [a * x + b * y];
    },
    proves(question, [x, y], sentence, where) {
      const found = new RegExp(`${SUM}, not (${N})\\.$`).exec(sentence);
      assert.ok(found, `${where}: no such sentence: ${sentence}`);
      const [a, xs, b, ys, value, c] = found.slice(1).map(big);
      assert.deepEqual([[a, b], xs, ys, a * xs + b * ys, c], [pairOf(question), x, y, value, question.c], where);
      assert.notEqual(value, c, where);
    },
  },
  steps: {
    unique: false,
    given: (question) => [...question.ask.match(/\u2212?\d+/g).map(big), ...pairOf(question)],
    wrong: ({answer: [sx, sy]}) =>
      [
        [String(sx + 1n), String(sy)],
        [String(2n * sx), String(2n * sy)],
        ['0', '0'],
        [String(sy), String(sx)],
        [String(3n * sx), String(-3n * sy)],
        ['', '1'],
      ].filter((texts) => texts[0] === '' || !isEvery(texts.map(BigInt), [sx, sy])),
    made: (question, [sx, sy]) => {
      const [a, b] = pairOf(question);
      return [a * sx + b * sy];
    },
    proves(question, [sx, sy], sentence, where) {
      const found = new RegExp(
        `${SUM}(, not 0: each step would change the sum by (${N})|, but with steps of 0, x and y ` +
          'never change|, so these steps keep the sum, but smaller steps keep it too: the solutions ' +
          'between them are left out)\\.$',
      ).exec(sentence);
      assert.ok(found, `${where}: no such sentence: ${sentence}`);
      const [a, xs, b, ys, value] = found.slice(1, 6).map(big);
      assert.deepEqual([[a, b], xs, ys, a * xs + b * ys], [pairOf(question), sx, sy, value], where);
      if (found[7] !== undefined) assert.ok(value !== 0n && big(found[7]) === value, where);
      else if (found[6].includes('steps of 0')) assert.ok(value === 0n && sx === 0n && sy === 0n, where);
      else assert.ok(value === 0n && gcd(sx, sy) > 1n, where);
    },
    right: ({answer: [sx, sy]}) => [[-sx, -sy]],
  },
};

// Whether steps (sx, sy) give every solution: they cancel, and no smaller steps do.
const isEvery = ([sx, sy], [stepX, stepY]) => sx * stepY === sy * stepX && gcd(sx, sy) === 1n;

test('1071,462: a solution of 1071·x + 462·y = 42 by substitution, then every solution', () => {
  const trial = new Trial(workOut(1071, 462), 'equation');
  assert.equal(trial.question.ask, 'Find whole numbers x and y with 1071·x + 462·y = 42, or say that there are none.');
  assert.equal(trial.enter(['-6', '15']).sentence, '1071·(\u22126) + 462·15 = 504, not 42.');
  assert.deepEqual(trial.claimNone(), {
    right: false,
    sentence: 'There are: the greatest common divisor of 1071 and 462 divides 42.',
    hint: "Hint: look at the greatest common divisor of 1071 and 462, and at Bézout's identity for them, by working back or by the table.",
  });
  // Any solution is right, not only the one the lesson finds.
  assert.equal(trial.enter(['16', '-37']).sentence, 'Right: 1071·16 + 462·(\u221237) = 42.');
  assert.equal(
    trial.question.ask,
    'Every solution: from x = 16 and y = \u221237, give the steps in x and in y, for any ' +
      'whole number k, that lead to every other solution and to no other pair.',
  );
  assert.equal(
    trial.enter(['44', '-102']).sentence,
    '1071·44 + 462·(\u2212102) = 0, so these steps keep the sum, but ' +
      'smaller steps keep it too: the solutions between them are left out.',
  );
  assert.equal(
    trial.enter(['22', '51']).sentence,
    '1071·22 + 462·51 = 47124, not 0: each step would change the sum by 47124.',
  );
  assert.equal(
    trial.enter(['-22', '51']).sentence,
    'Right: every solution is x = 16 \u2212 22·k, y = \u221237 + 51·k, ' + 'for any whole number k.',
  );
  assert.deepEqual(closing(trial, 21), [
    'gcd printed 21, which divides 42, so there are solutions.',
    'Your solution: 1071·16 + 462·(\u221237) = 42.',
    'Every solution, as you wrote it: x = 16 \u2212 22·k, y = \u221237 + 51·k.',
  ]);
  assert.equal(
    new Trial(workOut(1071, 462), 'equation', {c: 63n}).question.ask,
    'Find whole numbers x and y with 1071·x + 462·y = 63, or say that there are none.',
  );
});

test('12,-18 and a c with no solution: the learner says there is none', () => {
  const trial = new Trial(workOut(12, -18), 'equation', {c: 7n});
  assert.equal(
    trial.question.ask,
    'Find whole numbers x and y with 12·x + (\u221218)·y = 7, or say that there are none.',
  );
  assert.equal(trial.enter(['2', '1']).sentence, '12·2 + (\u221218)·1 = 6, not 7.');
  // The sign as the page writes it, in the hint as in the question: gcd's own text is not quoted.
  const {hint} = trial.enter(['1', '1']);
  assert.equal(
    hint,
    "Hint: look at the greatest common divisor of 12 and \u221218, and at Bézout's identity for them, by working back or by the table.",
  );
  assert.doesNotMatch(trial.enter(['0', '0']).hint, /GCD|-18/);
  assert.equal(
    trial.show(),
    'The step: there are no whole numbers x and y with 12·x + (\u221218)·y = 7: the greatest common divisor of 12 and \u221218 does not divide 7.',
  );
  assert.equal(trial.stage, 'done');
  assert.deepEqual(closing(trial, 6), [
    'gcd printed 6, which does not divide 7, so there are no solutions.',
    'There are none, as the step shown says.',
  ]);
  const said = new Trial(workOut(12, -18), 'equation', {c: -20n});
  assert.deepEqual(said.claimNone(), {
    right: true,
    sentence:
      'Right: there are none. Every 12·x + (\u221218)·y is a whole number of times the greatest common divisor of 12 and \u221218, and \u221220 is not.',
    hint: null,
  });
  assert.deepEqual(closing(said, 6)[1], 'There are none, as you said.');
  // No c chosen: twice the answer, which has solutions.
  assert.equal(new Trial(workOut(12, -18), 'equation', {c: null}).question.c, 12n);
});

test('edge pairs and 10,000 random pairs: solutions checked by substitution, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261222)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const printed = BigInt(answers[i].result);
    const label = `${first},${second}`;
    const [a, b] = [BigInt(first), BigInt(second)];
    const worked = workOut(first, second);
    // Other solutions, right as well: the lesson's moved k steps.
    const kinds = {
      ...EQUATION,
      solution: {
        ...EQUATION.solution,
        right: ({answer}) =>
          answer === null ? [] : [1n, -2n].map((k) => [answer[0] + k * (b / printed), answer[1] - k * (a / printed)]),
      },
    };
    const thorough = i < EDGE_PAIRS.length || i % 10 === 0;
    // A c with no solution, where there is one: the learner says so, and the try ends.
    if (printed > 1n) {
      const c = printed * BigInt(i % 7) + 1n;
      const none = walkTry(worked, 'equation', kinds, `${label}, c = ${c}`, thorough, {c});
      assert.deepEqual(
        none.done.map(({values}) => values),
        [null],
        label,
      );
    }
    const trial = walkTry(worked, 'equation', kinds, label, thorough);
    const [
      {
        values: [x, y],
      },
      {
        values: [sx, sy],
      },
    ] = trial.done;
    assert.equal(a * x + b * y, 2n * printed, `${label}: c is twice gcd's answer`);
    assert.ok(a * sx + b * sy === 0n && gcd(sx, sy) === 1n, label);
  });
});
