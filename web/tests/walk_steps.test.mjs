// The walk through an answer's working, step by step: the order in which it
// goes over every view (divisions, their bands of squares, the rows of the
// working back), what each step shows and hides, and its sentences, against
// the answers gcd.wasm itself prints.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {hidden, walkThrough} from '../modes/walk_steps.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {speak} from './words.mjs';

speak();

// The parts of each view of `worked` as the panel marks them: [index, back].
const views = (worked) => ({
  divisions: worked.steps.divisions.map((_, i) => [i, false]),
  bands: worked.geometry.bands.map((_, i) => [i, false]),
  back: worked.identity.rows.map(({step}) => [step, true]),
});

// The number written "a = q × b + r" in `sentence`, as four BigInts, or null.
const divisionIn = (sentence) => {
  const found = /(\d+) = (\d+) \u00d7 (\d+) \+ (\d+)/.exec(sentence);
  return found && found.slice(1).map(BigInt);
};

function check([first, second], g) {
  const label = `${first},${second}`;
  const worked = workOut(first, second);
  const {divisions} = worked.steps;
  const {rows} = worked.identity;
  const walk = walkThrough(worked);
  assert.ok(Object.isFrozen(walk) && walk.every(Object.isFrozen), `${label}: frozen`);
  // Each division in order, then each row back, last division first, then the answer.
  assert.deepEqual(
    walk.map(({phase}) => phase),
    [...divisions.map(() => 'divide'), ...rows.map(() => 'back'), 'answer'],
    label,
  );
  const backOrder = divisions.length === 1 ? [0] : divisions.slice(0, -1).map((_, i) => divisions.length - 2 - i);
  assert.deepEqual(
    walk.map(({current}) => current),
    [...divisions.map((_, i) => i), ...(divisions.length === 0 ? [] : backOrder), null],
    label,
  );
  const parts = views(worked);
  walk.forEach((step, at) => {
    const where = `${label}, step ${at + 1}`;
    // One sentence a step, heard once.
    assert.match(step.sentence, /^[A-Z][^]*\.$/, where);
    assert.doesNotMatch(step.sentence.slice(0, -1), /\.\s/, `${where}: one sentence: ${step.sentence}`);
    // What shows: the divisions so far, with their bands; the rows back so far.
    for (const [view, list] of Object.entries(parts)) {
      const shown = list.filter(([index, back]) => !hidden(step, index, back)).map(([index]) => index);
      const expected =
        view !== 'back'
          ? list.map(([index]) => index).slice(0, step.divided)
          : step.phase === 'divide'
            ? []
            : step.phase === 'answer'
              ? backOrder.slice(0, rows.length)
              : backOrder.slice(0, at - divisions.length + 1);
      assert.deepEqual(shown, expected, `${where}: ${view} shown`);
      // The current step is in every view that has a part of it, and shown there.
      if (step.current !== null && (view !== 'back' || step.phase === 'back')) {
        assert.ok(shown.includes(step.current), `${where}: the current step in ${view}`);
      }
    }
    const division = divisionIn(step.sentence);
    if (step.phase === 'divide') {
      const d = divisions[step.current];
      assert.deepEqual(division, [d.dividend, d.quotient, d.divisor, d.remainder].map(BigInt), where);
      if (d.remainder === 0) assert.ok(step.sentence.endsWith(`the last divisor, ${g}, is the answer.`), where);
    } else if (step.phase === 'back') {
      // The row's division, put in or turned round, is the current one's.
      const {put, terms} = rows[at - divisions.length];
      if (put !== null) {
        const d = divisions[step.current];
        assert.deepEqual(
          [put.dividend, put.quotient, put.divisor, put.remainder],
          [d.dividend, d.quotient, d.divisor, d.remainder].map(BigInt),
          where,
        );
      }
      const value = terms.reduce((sum, {coefficient, number}) => sum + coefficient * number, 0n);
      assert.equal(value, BigInt(g), where);
      assert.match(step.sentence, new RegExp(`(: |so )${g} = `), where);
    } else {
      assert.ok(step.sentence.includes(`the answer is ${g}, `), `${where}: ${step.sentence}`);
      assert.ok(step.sentence.includes(worked.identity.line), where);
    }
  });
}

// The walk of `worked` with the table chosen: each division with its row of
// the table, whose arithmetic is checked from the sentence's own numbers,
// then the answer, gcd's `g`; nothing of the working back.
function checkTable(worked, g, label) {
  const {divisions, larger, smaller} = worked.steps;
  const walk = walkThrough(worked, 'table');
  assert.deepEqual(
    walk.map(({phase, current}) => [phase, current]),
    [...divisions.map((_, i) => ['divide', i]), ['answer', null]],
    label,
  );
  const number = (text) => BigInt(text.replace('\u2212', '-').replace(/[()]/g, ''));
  const N = '(\\(?\u2212?\\d+\\)?)';
  walk.forEach((step, at) => {
    const where = `${label}, the table's step ${at + 1}`;
    assert.doesNotMatch(step.sentence, /Back|turned round|put /, `${where}: ${step.sentence}`);
    assert.doesNotMatch(step.sentence.slice(0, -1), /\.\s/, `${where}: one sentence: ${step.sentence}`);
    if (step.phase === 'answer') {
      assert.ok(step.sentence.includes(`the answer is ${g}, `) && step.sentence.includes(worked.identity.line), where);
      return;
    }
    const d = divisions[step.current];
    assert.deepEqual(divisionIn(step.sentence), [d.dividend, d.quotient, d.divisor, d.remainder].map(BigInt), where);
    if (d.remainder === 0) assert.ok(step.sentence.includes(`the last divisor, ${g}, is the answer; `), where);
    // s and t, each the one two rows above less q times the one just above.
    const said = {};
    for (const name of ['s', 't']) {
      const found = new RegExp(`${name} = ${N} \u2212 (\\d+)\u00b7${N} = ${N}`).exec(step.sentence);
      assert.ok(found, `${where}: no ${name} in ${step.sentence}`);
      const [before, q, above, value] = found.slice(1).map(number);
      assert.equal(q, BigInt(d.quotient), where);
      assert.equal(before - q * above, value, `${where}: ${found[0]}`);
      said[name] = value;
    }
    // And the remainder they give: r = s·larger + t·smaller.
    const sum = new RegExp(`so (\\d+) = (\u2212?\\d+)\u00b7${larger} ([+\u2212]) (\\d+)\u00b7${smaller}\\.$`).exec(
      step.sentence,
    );
    assert.ok(sum, `${where}: no remainder as a sum: ${step.sentence}`);
    const t = (sum[3] === '+' ? 1n : -1n) * BigInt(sum[4]);
    assert.deepEqual([number(sum[2]), t], [said.s, said.t], where);
    assert.equal(said.s * BigInt(larger) + said.t * BigInt(smaller), BigInt(d.remainder), where);
    assert.equal(BigInt(sum[1]), BigInt(d.remainder), where);
  });
}

test('270,192: four divisions, three rows back, the answer', () => {
  assert.deepEqual(
    walkThrough(workOut(270, 192)).map(({sentence}) => sentence),
    [
      'Division 1 of 4, 270 = 1 \u00d7 192 + 78: 1 square of 192, and a strip 78 wide is left.',
      'Division 2 of 4, 192 = 2 \u00d7 78 + 36: 2 squares of 78, and a strip 36 wide is left.',
      'Division 3 of 4, 78 = 2 \u00d7 36 + 6: 2 squares of 36, and a strip 6 wide is left.',
      'Division 4 of 4, 36 = 6 \u00d7 6 + 0: 6 squares of 6 fill the rest exactly, so the last divisor, 6, is the answer.',
      'Back, row 1 of 3: division 3, 78 = 2 \u00d7 36 + 6, turned round: 6 = 1·78 \u2212 2·36.',
      'Back, row 2 of 3: put 192 \u2212 2·78, from division 2, in for 36: 6 = 5·78 \u2212 2·192.',
      'Back, row 3 of 3: put 270 \u2212 1·192, from division 1, in for 78: 6 = 5·270 \u2212 7·192, ' +
        'which leaves only the two numbers.',
      "So the answer is 6, as gcd printed, and in the pair's own order and signs 270·5 + 192·(\u22127) = 6.",
    ],
  );
  assert.deepEqual(
    walkThrough(workOut(0, -5)).map(({sentence}) => sentence),
    ['With a 0 there is no division: every integer divides 0, so the answer is 5, and 0·0 + (\u22125)·(\u22121) = 5.'],
  );
  assert.match(walkThrough(workOut(7, -7))[0].sentence, /1 square of 7 fills the rest exactly/);
});

test('edge pairs and 10,000 random pairs: every view in step, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261218)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach((pair, i) => check(pair, answers[i].result));
});

test('with the table chosen: each division with its row of the table, no working back, against gcd.wasm', async () => {
  assert.deepEqual(
    walkThrough(workOut(270, 192), 'table')
      .map(({sentence}) => sentence)
      .slice(2),
    [
      'Division 3 of 4, 78 = 2 \u00d7 36 + 6: 2 squares of 36, and a strip 6 wide is left; in the table, ' +
        's = 1 \u2212 2·(\u22122) = 5 and t = \u22121 \u2212 2·3 = \u22127, so 6 = 5·270 \u2212 7·192.',
      'Division 4 of 4, 36 = 6 \u00d7 6 + 0: 6 squares of 6 fill the rest exactly, so the last divisor, 6, is the ' +
        'answer; in the table, s = \u22122 \u2212 6·5 = \u221232 and t = 3 \u2212 6·(\u22127) = 45, so 0 = \u221232·270 + 45·192.',
      "So the answer is 6, as gcd printed, and in the pair's own order and signs 270·5 + 192·(\u22127) = 6.",
    ],
  );
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20270103)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach((pair, i) => checkTable(workOut(...pair), answers[i].result, pair.join()));
});
