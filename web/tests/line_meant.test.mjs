// The line a learner probably meant, from the page's own gcd's reports: a
// comma where gcd found another character between two numbers, and no offer
// for any line that was not two numbers short of their comma.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Reading} from '../reading/notes.js';
import {meantLine} from '../reading/line_meant.js';
import {briefNote} from '../reading/runs.js';
import {runPage} from './page_gcd.mjs';
import {speak} from './words.mjs';

speak();

test('a line of two numbers without their comma is offered with one, where gcd found none', async () => {
  for (const [lines, expected] of [
    [['1071 462'], ['1071,462', '1071,462']],
    [
      ['17,5', '1071 462'],
      [null, '1071,462', '1071,462'],
    ],
    [['1071\t462'], ['1071,462', '1071,462']],
    // Where gcd found the first blank: the second is passed over before 462, as gcd reads it.
    [['1071  462'], ['1071, 462', '1071, 462']],
    [['-12 +18'], ['-12,+18', '-12,+18']],
    [[' 1071 462'], [' 1071,462', ' 1071,462']],
    // No offer: three numbers, a pair after the first number, letters, a clean pair, the comma missing at the end.
    [['12 18 24'], [null, null, null]],
    [['1071 462,7'], [null, null]],
    [['abc'], [null, null, null]],
    // Not white space where the comma was wanted: "1071.462" may be a decimal.
    [['1071x462'], [null, null]],
    [['1071.462'], [null, null]],
    [['12,18'], [null]],
    // gcd did not read up to the line's end: what follows might still start a pair.
    [['1071 462 '], [null, null]],
    [['12'], [null]],
  ]) {
    const {record} = await runPage(lines.map((line) => `${line}\n`));
    const runs = [{...record, firstAnswer: 0}];
    const found = expected.map((_, index) => meantLine(runs, index, Reading));
    assert.deepEqual(found, expected, lines.join(' | '));
  }
  assert.equal(meantLine([], 0, Reading), null);
});

test('what is heard of a note is its first two sentences, however long the note', async () => {
  const {record} = await runPage(['17,5\n', '\uff11\uff12,\uff11\uff18\n']);
  const runs = [{...record, firstAnswer: 0}];
  const reading = new Reading(runs[0]);
  for (let index = 1; index < reading.count; index++) {
    const {first, second, note, sentences} = reading.answer(index);
    const brief = briefNote(runs, index, first, second, Reading);
    assert.equal(brief, sentences.slice(0, 2).join(' '));
    assert.ok(note.startsWith(brief) && brief.length < 200, `answer ${index + 1}: ${brief}`);
  }
  assert.equal(briefNote(runs, 0, 17, 5, Reading), null, 'a clean pair has no note to hear');
});
