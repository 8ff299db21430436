// How every whole-number field of the page reads what is typed: a sign and
// digits together; "4 2" and "2.0" refused, each with a sentence saying why,
// in Try it's fields and in the c field alike.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {solve} from '../working/equation.js';
import {check, questions} from '../modes/try_checks.js';
import {readWhole, signTurned} from '../working/whole.js';
import {workOut} from '../working/work_out.js';
import {speak} from './words.mjs';

speak();

test('whole numbers read, and what is not one refused with its reason', () => {
  const read = [
    ['42', 42n],
    [' -7 ', -7n],
    ['\u22127', -7n],
    ['+007', 7n],
    ['- 3', -3n],
    ['0', 0n],
    ['00', 0n],
  ];
  for (const [text, value] of read) assert.equal(readWhole(text).value, value, text);
  assert.equal(readWhole('+007').digits, '7');
  assert.deepEqual(readWhole('   '), {empty: true});
  const refused = [
    ['4 2', 'has a space between its digits'],
    ['1 000', 'has a space between its digits'],
    ['2.0', 'has a decimal point'],
    ['2.5', 'has a decimal point'],
    ['.5', 'has a decimal point'],
    ['abc', 'is not a whole number written in digits'],
    ['1e3', 'is not a whole number written in digits'],
    ['--1', 'is not a whole number written in digits'],
    ['2,0', 'is not a whole number written in digits'],
  ];
  const worked = workOut(1071, 462);
  const [division] = questions(worked);
  for (const [text, why] of refused) {
    const {problem} = readWhole(text);
    assert.ok(problem.startsWith(`\u201c${text}\u201d ${why}`), `${text}: ${problem}`);
    // The same sentence in Try it and, with what c takes after it, in the c field.
    assert.equal(check(division, [text, '147']).sentence, problem, text);
    assert.ok(solve(worked, text).message.startsWith(problem), text);
  }
});

test("a field's +/− button turns the sign of what is typed, whatever its sign was", () => {
  for (const [text, turned] of [
    ['42', '−42'],
    [' -7 ', '7'],
    ['−7', '7'],
    ['+007', '−007'],
    ['- 3', '3'],
    ['', '−'],
    ['−', ''],
  ]) {
    assert.equal(signTurned(text), turned, text);
    // Pressed twice, the number reads as it did.
    assert.equal(readWhole(signTurned(turned)).value, readWhole(text).value, text);
  }
});
