// Try it on the divisions and the working back: each entry a learner may make
// checked, against the answers gcd.wasm itself prints: every right entry
// accepted, every wrong one answered with a sentence whose arithmetic holds
// and which never names the value asked for, and hints that name only what
// the learner already has.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {HINT_AFTER, Trial, closing, doneSentence, partsOf, whole, workingTitle} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {F, N, big, provesDivision, walkTry} from './try_rules.mjs';
import {speak} from './words.mjs';

speak();

// The divisions' and rows' entries to try, and how their sentences prove them wrong.
const DIVIDING = {
  division: {
    unique: true,
    given: ({dividend, divisor}) => [dividend, divisor],
    wrong({answer: [x, y], divisor}) {
      const text = (values) => values.map(String);
      return [
        text([x + 1n, y]),
        text([x - 1n, y]),
        text([x, y + 1n]),
        text([x, y - 1n]),
        text([x - 1n, y + divisor]),
        text([0n, 0n]),
        text([-x, y]),
        text([x, -y - 1n]),
        text([x, divisor]),
        ['', String(y)],
        [String(x), ''],
        [`${x}.5`, String(y)],
        [String(x), 'six'],
        [String(x), '1e3'],
        [`${x}.0`, String(y)],
        [String(x), `${y} 0`],
      ];
    },
    made: ({divisor}, [a, b]) => [a * divisor, a * divisor + b],
    proves(question, [a, b], sentence, where) {
      provesDivision(question.dividend, question.divisor, a, b, sentence, where);
    },
  },
  row: {
    unique: false,
    given: ({g, numbers, put}) => [g, ...numbers, ...(put ? Object.values(put) : [])],
    wrong({answer: [x, y], numbers: [first, second], g}) {
      const text = (values) => values.map(String);
      const entries = [
        text([x + 1n, y]),
        text([x, y - 1n]),
        text([y, x]),
        text([-x, -y]),
        ['', String(y)],
        [String(x), '--1'],
      ];
      // Any factors that make the answer are right.
      return entries.filter((texts) => {
        const [a, b] = texts.map(whole);
        return a === null || b === null || a * first + b * second !== g;
      });
    },
    // Other factors that make the answer, as the learner may find them.
    right: ({answer: [x, y], numbers: [first, second], g}) => [
      [x + second / g, y - first / g],
      [x - 2n * (second / g), y + 2n * (first / g)],
    ],
    made: ({numbers: [first, second]}, [a, b]) => [a * first + b * second],
    proves(question, [a, b], sentence, where) {
      const found = new RegExp(`^${F}·(\\d+) \\+ ${F}·(\\d+) = (${N}), not (\\d+)\\.$`).exec(sentence);
      assert.ok(found, `${where}: no such sentence: ${sentence}`);
      const [x, first, y, second, value] = found.slice(1, 6).map(big);
      assert.deepEqual(
        [x, first, y, second, x * first + y * second],
        [a, question.numbers[0], b, question.numbers[1], value],
        where,
      );
      assert.ok(big(found[6]) === question.g && value !== question.g, where);
    },
  },
};

test('1071,462: sentences for wrong entries, a hint after two, the step shown, the working back', () => {
  const trial = new Trial(workOut(1071, 462));
  assert.deepEqual(trial.enter(['2', '147']), {
    right: true,
    sentence: 'Right: 1071 = 2 \u00d7 462 + 147.',
    hint: null,
    wrong: [false, false],
  });
  assert.equal(trial.enter(['2', '21']).sentence, '2 \u00d7 147 = 294, and 294 + 21 = 315, not 462.');
  // The hints come in steps: where to look, then the rule; the step itself only when asked.
  assert.deepEqual(trial.enter(['4', '0']), {
    right: false,
    sentence: '4 \u00d7 147 = 588, which is more than 462.',
    wrong: [true, true],
    hint:
      'Hint: divide 462, the divisor before, by 147, the remainder before: the quotient is how many whole times ' +
      '147 fits into 462.',
  });
  assert.equal(
    trial.enter(['2', '168']).hint,
    'Hint: the quotient is the largest whole number whose product with 147 is not more than 462, and the ' +
      'remainder is what that product leaves of 462: at least 0 and smaller than 147.',
  );
  assert.equal(trial.show(), 'The step: 462 = 3 \u00d7 147 + 21.');
  assert.equal(
    trial.enter(['6', '21']).sentence,
    '6 \u00d7 21 = 126, and 126 + 21 = 147, but 21 is not smaller than 21.',
  );
  assert.equal(trial.enter(['7', '21']).sentence, '7 \u00d7 21 = 147, and 147 + 21 = 168, not 147.');
  // A negative quotient is answered with the rule, not with arithmetic that only hints at it.
  assert.equal(
    trial.enter(['-1', '168']).sentence,
    'A quotient here is never negative: it counts how many whole times 21 fits into 147.',
  );
  trial.enter(['7', '0']);
  assert.equal(trial.stage, 'choose');
  trial.goOn();
  assert.equal(trial.question.ask, 'Back, row 1: turn 462 = 3 \u00d7 147 + 21 round, to give 21.');
  assert.equal(trial.enter(['1', '3']).sentence, '1·462 + 3·147 = 903, not 21.');
  assert.equal(trial.enter(['1', '4']).hint, 'Hint: 21 is the remainder of division 2, 462 = 3 \u00d7 147 + 21.');
  assert.doesNotMatch(trial.enter(['1', '5']).hint, /\b3 \u00d7 147\b|\u22123/, 'the rule, not the step');
  trial.enter(['1', '-3']);
  // The last row names the two numbers in the pair's order.
  assert.equal(trial.enter(['7', '-3']).sentence, '7·1071 + (\u22123)·462 = 6111, not 21.');
  assert.equal(
    trial.enter(['7', '-4']).hint,
    'Hint: the 147 in the row above is the remainder of division 1, 1071 = 2 \u00d7 462 + 147.',
  );
  assert.equal(trial.enter(['-3', '7']).right, true);
  assert.deepEqual(
    trial.done.map(({shown, tries}) => [shown, tries]),
    [
      [false, 0],
      [true, 3],
      [false, 3],
      [false, 3],
      [false, 2],
    ],
  );
  assert.deepEqual(closing(trial, 21), [
    'Your last divisor, 21, is the answer gcd printed.',
    "In the pair's own order and signs, your last row gives 1071·(\u22123) + 462·7 = 21.",
  ]);
  // Another identity that makes the answer is right too, and the closing gives the learner's own.
  const other = new Trial(workOut(1071, 462));
  while (other.stage === 'ask') other.show();
  other.goOn();
  assert.deepEqual(other.enter(['8', '-25']), {
    right: true,
    sentence: 'Right: 21 = 8·462 \u2212 25·147.',
    wrong: [false, false],
    hint: null,
  });
  assert.equal(other.enter(['-25', '58']).right, true);
  assert.equal(
    closing(other, 21)[1],
    "In the pair's own order and signs, your last row gives 1071·(\u221225) + 462·58 = 21.",
  );
  const equal = new Trial(workOut(7, -7));
  equal.enter(['1', '0']);
  equal.goOn();
  assert.equal(equal.enter(['1', '0']).right, true, 'with equal numbers, either one taken once');
  assert.equal(new Trial(workOut(0, 5)).stage, 'done');
});

test('a right quotient with a wrong remainder: the sentence names what is wrong, never the remainder', () => {
  const trial = new Trial(workOut(1071, 462));
  for (const wrong of ['168', '146', '0', '462', '924']) {
    const {sentence, wrong: flags} = trial.enter(['2', wrong]);
    assert.equal(sentence, `2 \u00d7 462 = 924, and 924 + ${wrong} = ${924 + Number(wrong)}, not 1071.`);
    assert.ok(!/\b147\b|1071 \u2212 924/.test(sentence), sentence);
    assert.deepEqual(flags, [false, true], `${wrong}: only the remainder is flagged`);
  }
  assert.deepEqual(trial.enter(['2', '-1']).wrong, [false, true], 'a negative remainder');
  // A quotient too small: the remainder it leaves is the learner's own.
  assert.deepEqual(trial.enter(['1', '609']), {
    right: false,
    hint:
      'Hint: the quotient is the largest whole number whose product with 462 is not more than 1071, and the ' +
      'remainder is what that product leaves of 1071: at least 0 and smaller than 462.',
    sentence: '1 \u00d7 462 = 462, and 462 + 609 = 1071, but 609 is not smaller than 462.',
    wrong: [true, true],
  });
});

test('an empty or unreadable field is no try: it is named, flagged, and the message before it replaced', () => {
  const trial = new Trial(workOut(1071, 462));
  assert.deepEqual(trial.enter(['abc', '147']), {
    right: false,
    sentence: '\u201cabc\u201d is not a whole number ' + 'written in digits.',
    wrong: [true, false],
    hint: null,
  });
  assert.deepEqual(trial.enter(['', '']), {
    right: false,
    sentence: 'Enter the quotient.',
    wrong: [true, true],
    hint: null,
  });
  assert.deepEqual(trial.enter(['2', ' ']), {
    right: false,
    sentence: 'Enter the remainder.',
    wrong: [false, true],
    hint: null,
  });
  // "4 2" and "2.0" are refused as the c field refuses them, not read as 42 and 2.
  assert.match(trial.enter(['2', '14 7']).sentence, /^\u201c14 7\u201d has a space between its digits/);
  assert.match(trial.enter(['2.0', '147']).sentence, /^\u201c2\.0\u201d has a decimal point/);
  assert.equal(trial.tries, 0, 'none of these counts as a wrong try');
  assert.equal(trial.enter(['2', '147']).right, true);
});

test('"Your" only for what the learner did: every step shown is the working shown', () => {
  const trial = new Trial(workOut(1071, 462));
  assert.equal(workingTitle(trial.done), '');
  while (trial.stage === 'ask') trial.show();
  assert.equal(workingTitle(trial.done), 'The working shown');
  trial.goOn();
  while (trial.stage === 'ask') trial.show();
  assert.deepEqual(closing(trial, 21), [
    'The last divisor, 21, is the answer gcd printed.',
    "In the pair's own order and signs, the last row gives 1071·(\u22123) + 462·7 = 21.",
  ]);
  const mixed = new Trial(workOut(1071, 462));
  mixed.show();
  mixed.enter(['3', '21']);
  assert.equal(workingTitle(mixed.done), 'Your working');
  // A try with no step, as a pair with a zero ends, is "the working".
  assert.equal(doneSentence([]), 'Done: the working, beside the answer gcd printed.');
  assert.equal(doneSentence(trial.done), 'Done: the working, beside the answer gcd printed.');
  assert.equal(doneSentence(mixed.done), 'Done: your working, beside the answer gcd printed.');
  assert.deepEqual(
    partsOf(workOut(1071, 462)).map(([part]) => part),
    ['divisions', 'table', 'equation', 'primes'],
  );
  assert.deepEqual(
    partsOf(workOut(7, 26)).map(([part]) => part),
    ['divisions', 'table', 'inverse', 'equation', 'primes'],
  );
  // A 0 has no prime factors to climb down.
  assert.deepEqual(
    partsOf(workOut(5, 0)).map(([part]) => part),
    ['divisions', 'table', 'equation'],
  );
});

test('edge pairs and 10,000 random pairs: every entry checked truly, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261219)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const printed = answers[i].result;
    const label = `${first},${second}`;
    const trial = walkTry(workOut(first, second), 'divisions', DIVIDING, label, i < EDGE_PAIRS.length || i % 10 === 0);
    const last = trial.done.filter(({question}) => question.kind === 'division').at(-1);
    if (last !== undefined) {
      assert.ok(
        last.question.judge(last.values).sentence.endsWith(`the last divisor, ${printed}, is the answer.`),
        label,
      );
    }
    const end = closing(trial, printed).join(' ');
    assert.ok(
      trial.divisions === 0
        ? end.includes(`the answer is ${printed}, and gcd printed ${printed}.`)
        : end.startsWith(`Your last divisor, ${printed}, is the answer gcd printed.`),
      `${label}: ${end}`,
    );
  });
  assert.equal(HINT_AFTER, 2);
});
