// Choosing an earlier answer for the panel, and the panel's words for it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {heading, movedTo, placeOf} from '../panel/choosing.js';
import {speak} from './words.mjs';

speak();

test('Alt-Up and Alt-Down walk the answers, from the latest, and stop at either end', () => {
  // [the answer shown (null: none yet), the step, how many answers, the one chosen]
  const cases = [
    [null, -1, 3, 2],
    [null, +1, 3, 2],
    [2, -1, 3, 1],
    [1, -1, 3, 0],
    [0, -1, 3, 0],
    [0, +1, 3, 1],
    [2, +1, 3, 2],
    [null, -1, 1, 0],
  ];
  for (const [at, step, count, chosen] of cases) {
    assert.equal(movedTo(at, step, count), chosen, JSON.stringify([at, step, count]));
  }
});

test('the panel names an answer by its place, and the latest as such', () => {
  const parsed = {first: 12, second: 18, result: 6};
  const cases = [
    [0, 3, 'answer 1 of 3'],
    [1, 3, 'answer 2 of 3'],
    [2, 3, 'the latest answer'],
    [0, 1, 'the latest answer'],
  ];
  for (const [index, count, words] of cases) {
    assert.equal(heading(parsed, placeOf(index, count)), `The steps of GCD(12,18) = 6, ${words}:`);
    assert.equal(heading(parsed, placeOf(index, count), false), `The steps of GCD(12,18), ${words}:`);
  }
  assert.equal(
    heading({first: -12, second: 18, result: 6}, placeOf(0, 2)),
    'The steps of GCD(-12,18) = 6, answer 1 of 2:',
  );
});
