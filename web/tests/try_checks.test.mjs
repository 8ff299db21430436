// Try it: each entry a learner may make checked, against the answers gcd.wasm
// itself prints: every right entry accepted, every wrong one answered with a
// sentence whose arithmetic holds, and hints that name only what the learner
// already has.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {HINT_AFTER, Trial, check, closing, hint, whole, written} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

const MINUS = '\u2212';
const big = (text) => BigInt(text.replace(MINUS, '-'));
const N = `${MINUS}?\\d+`; // an integer as the panel writes it
const F = `\\(?(${N})\\)?`; // a factor, bracketed when negative

// Throws unless `sentence`, said of the wrong `texts` for `question`, is one
// of the sentences Try it has and its arithmetic holds.
function provesWrong(question, texts, sentence, label) {
  const values = texts.map(whole);
  const where = `${label}: ${JSON.stringify(texts)}: ${sentence}`;
  let found;
  if ((found = /^Enter the (.+)\.$/.exec(sentence))) {
    assert.equal(texts[question.names.indexOf(found[1])].trim(), '', where);
  } else if ((found = /^\u201c(.*)\u201d is not a whole number\.$/.exec(sentence))) {
    const at = texts.findIndex((text) => text.trim() === found[1]);
    assert.ok(at >= 0 && !/^[-+\u2212]?\s*[0-9]+$/.test(found[1]), where);
  } else if (question.kind === 'division') {
    found = new RegExp(
      `^(${N}) \u00d7 (\\d+) = (${N}), which (?:is more than (\\d+)|leaves (\\d+), ` +
        `(?:not (${N})|and \\5 is not smaller than (\\d+)))\\.$`,
    ).exec(sentence);
    assert.ok(found, `${where}: no such sentence`);
    const [a, divisor, product] = found.slice(1, 4).map(big);
    assert.deepEqual([a, divisor, a * divisor], [values[0], question.divisor, product], where);
    if (found[4] !== undefined) {
      assert.ok(big(found[4]) === question.dividend && product > question.dividend, where);
    } else {
      assert.equal(big(found[5]), question.dividend - product, where);
      if (found[6] !== undefined) assert.ok(big(found[6]) === values[1] && values[1] !== big(found[5]), where);
      else assert.ok(big(found[7]) === question.divisor && big(found[5]) >= question.divisor, where);
    }
  } else {
    found = new RegExp(
      `^${F}·(\\d+) \\+ ${F}·(\\d+) = (${N})(?:, not (\\d+)| too, but it is not what .+ gives)\\.$`,
    ).exec(sentence);
    assert.ok(found, `${where}: no such sentence`);
    const [a, first, b, second, value] = found.slice(1, 6).map(big);
    assert.deepEqual(
      [a, first, b, second, a * first + b * second],
      [values[0], question.numbers[0], values[1], question.numbers[1], value],
      where,
    );
    if (found[6] !== undefined) assert.ok(big(found[6]) === question.g && value !== question.g, where);
    else assert.ok(value === question.g && (a !== question.answer[0] || b !== question.answer[1]), where);
  }
}

// Wrong entries for `question`, as texts: near misses, other answers that
// make the sum, signs, blanks and letters.
function wrongEntries(question) {
  const [x, y] = question.answer;
  const text = (values) => values.map(String);
  if (question.kind === 'division') {
    const {divisor} = question;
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
    ];
  }
  const [first, second] = question.numbers;
  const g = question.g;
  const entries = [
    text([x + 1n, y]),
    text([x, y - 1n]),
    text([y, x]),
    text([-x, -y]),
    text([x + second / g, y - first / g]),
    ['', String(y)],
    [String(x), '--1'],
  ];
  // With equal numbers, any factors that make the answer are right.
  return entries.filter((texts) => {
    const [a, b] = texts.map(whole);
    return a === null || b === null || (first === second ? a * first + b * second !== g : a !== x || b !== y);
  });
}

// The integers named in `sentence`, as BigInts.
const numbersIn = (sentence) => (sentence.match(new RegExp(N, 'g')) ?? []).map(big);

function tryPair([first, second], printed, thorough) {
  const label = `${first},${second}`;
  const trial = new Trial(workOut(first, second));
  const known = new Set();
  const learn = (...numbers) => numbers.forEach((n) => known.add(BigInt(n)));
  learn(0);
  for (const question of trial.questions) {
    const where = `${label}: ${question.kind} ${question.index + 1}`;
    assert.equal(trial.question, question, where);
    if (question.kind === 'division') learn(question.dividend, question.divisor);
    else learn(question.g, ...question.numbers, ...(question.put ? Object.values(question.put) : []));
    if (thorough) {
      for (const texts of wrongEntries(question)) {
        const {right, sentence} = check(question, texts);
        assert.equal(right, false, `${where}: ${JSON.stringify(texts)} accepted`);
        provesWrong(question, texts, sentence, where);
      }
      // A hint after HINT_AFTER wrong tries, naming only numbers the learner
      // has; never the entry itself.
      const entries = wrongEntries(question);
      let said;
      for (let i = 0; i < HINT_AFTER; i++) said = trial.enter(entries[i]);
      assert.equal(trial.tries, HINT_AFTER, where);
      assert.equal(said.hint, hint(question, trial.questions[question.index + trial.divisions - 1]), where);
      const strange = numbersIn(said.hint).filter((n) => !known.has(n < 0n ? -n : n));
      assert.deepEqual(strange, [], `${where}: ${said.hint}`);
      assert.ok(!said.hint.includes(written(question, question.answer).split(' = ')[1]), `${where}: ${said.hint}`);
    }
    // The right entry, as typed with blanks, a plus or the true minus sign.
    const [x, y] = question.answer;
    const {right, sentence} = trial.enter([` ${String(x).replace('-', MINUS)} `, y >= 0n ? `+${y}` : String(y)]);
    assert.ok(right, `${where}: the right entry refused: ${sentence}`);
    assert.equal(
      sentence
        .replace(/^Right: /, '')
        .split(/[.,]/)[0]
        .replace(/\.$/, ''),
      written(question, [x, y]),
      where,
    );
    learn(x < 0n ? -x : x, y < 0n ? -y : y);
    if (question.index === trial.divisions - 1 && question.kind === 'division') {
      assert.ok(sentence.endsWith(`the last divisor, ${printed}, is the answer.`), `${where}: ${sentence}`);
      if (trial.stage === 'choose') trial.goOn();
    }
  }
  assert.equal(trial.stage, 'done', label);
  const end = closing(trial, printed).join(' ');
  assert.ok(
    trial.divisions === 0
      ? end.includes(`the answer is ${printed}, and gcd printed ${printed}.`)
      : end.startsWith(`Your last divisor, ${printed}, is the answer gcd printed.`),
    `${label}: ${end}`,
  );
}

test('1071,462: sentences for wrong entries, a hint after two, the step shown, the working back', () => {
  const trial = new Trial(workOut(1071, 462));
  assert.deepEqual(trial.enter(['2', '147']), {right: true, sentence: 'Right: 1071 = 2 \u00d7 462 + 147.', hint: null});
  assert.equal(trial.enter(['2', '21']).sentence, '2 \u00d7 147 = 294, which leaves 168, not 21.');
  assert.equal(trial.enter(['4', '0']).sentence, '4 \u00d7 147 = 588, which is more than 462.');
  assert.match(trial.enter(['2', '168']).hint, /^Hint: divide 462, the divisor before, by 147, the remainder before;/);
  assert.equal(trial.show(), 'The step: 462 = 3 \u00d7 147 + 21.');
  assert.equal(trial.enter(['6', '21']).sentence, '6 \u00d7 21 = 126, which leaves 21, and 21 is not smaller than 21.');
  assert.equal(trial.enter(['7', '21']).sentence, '7 \u00d7 21 = 147, which leaves 0, not 21.');
  trial.enter(['7', '0']);
  assert.equal(trial.stage, 'choose');
  trial.goOn();
  assert.equal(trial.question.ask, 'Back, row 1: turn 462 = 3 \u00d7 147 + 21 round, to give 21.');
  assert.equal(trial.enter(['1', '3']).sentence, '1·462 + 3·147 = 903, not 21.');
  trial.enter(['1', '-3']);
  // The last row names the two numbers in the pair's order.
  assert.equal(trial.enter(['7', '-3']).sentence, '7·1071 + (\u22123)·462 = 6111, not 21.');
  assert.equal(
    trial.enter(['19', '-44']).sentence,
    '19·1071 + (\u221244)·462 = 21 too, but it is not what putting in 1071 \u2212 2·462 for 147 gives.',
  );
  assert.equal(trial.enter(['-3', '7']).right, true);
  assert.deepEqual(
    trial.done.map(({shown, tries}) => [shown, tries]),
    [
      [false, 0],
      [true, 3],
      [false, 2],
      [false, 1],
      [false, 2],
    ],
  );
  assert.deepEqual(closing(trial, 21), [
    'Your last divisor, 21, is the answer gcd printed.',
    "In the pair's own order and signs, your last row gives 1071·(\u22123) + 462·7 = 21.",
  ]);
  const equal = new Trial(workOut(7, -7));
  equal.enter(['1', '0']);
  equal.goOn();
  assert.equal(equal.enter(['1', '0']).right, true, 'with equal numbers, either one taken once');
  assert.equal(new Trial(workOut(0, 5)).stage, 'done');
});

test('edge pairs and 10,000 random pairs: every entry checked truly, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261219)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach((pair, i) => tryPair(pair, answers[i].result, i < EDGE_PAIRS.length || i % 10 === 0));
});
