// What the page keeps of each run for the panel: which run an answer of the
// transcript belongs to, what gcd read for it, and the lines a link types.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {Reading} from '../reading/notes.js';
import {chosenInLatest, latestLines, note} from '../reading/runs.js';

test('each answer is read in its own run, however the runs were handed their text', () => {
  const runs = [{firstAnswer: 0, handed: ['17,5\n'], ended: false}];
  assert.equal(note(runs, 0, 17, 5, Reading), null);
  // Handed after the reading began: fed as the run goes on.
  runs[0].handed.push('1071 462\n', '0,0\n'); // answers 1 and 2: the comma is missing
  runs[0].ended = true;
  // A new run: nothing is kept from the one before.
  runs.push({firstAnswer: 3, handed: ['1071', ' 462\n'], ended: false}); // the first as Ctrl-D hands it
  assert.match(note(runs, 1, 1071, 5, Reading), /no comma after .1071.*kept 5/);
  assert.match(note(runs, 2, 462, 5, Reading), /rest of the line/);
  assert.match(note(runs, 3, 1071, 0, Reading), /kept 0|no earlier pair/);
  // An answer that disagrees with the reading gets no note, and one not yet read neither.
  assert.equal(note(runs, 1, 1071, 6, Reading), null);
  assert.equal(note(runs, 9, 1, 1, Reading), null);
  assert.equal(note([], 0, 1, 1, Reading), null);
});

test("the latest run's lines for a link: whole lines only", () => {
  assert.deepEqual(latestLines([]), []);
  const runs = [
    {firstAnswer: 0, handed: ['1,1\n'], ended: true},
    {firstAnswer: 1, handed: ['12,18\n7,'], ended: false},
  ];
  assert.deepEqual(latestLines(runs), ['12,18']);
  runs[1].handed.push('9\n', '\n', '5');
  assert.deepEqual(latestLines(runs), ['12,18', '7,9', '']);
});

test("the answer chosen, as a place in the latest run: none for an earlier run's, or for the latest", () => {
  const runs = [{firstAnswer: 0}, {firstAnswer: 2}];
  const answers = ['a', 'b', 'c', 'd', 'e'];
  for (const [chosen, place] of [
    ['a', null],
    ['b', null],
    ['c', 0],
    ['d', 1],
    ['e', null],
    [null, null],
  ]) {
    assert.equal(chosenInLatest(runs, answers, chosen), place, chosen);
  }
  assert.equal(chosenInLatest([], [], null), null);
});
