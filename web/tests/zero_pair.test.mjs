// A practice pair with a zero: the learner's answer checked in sentences
// that are true and give nothing away.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {checkZero, zeroHint, zeroQuestion, zeroShown} from '../working/zero_pair.js';
import {gcdAnswers} from './gcd_wasm.mjs';

test("the answer asked for is gcd.wasm's, and each wrong one is told what is wrong, never the answer", async () => {
  const pairs = [
    [0, 7],
    [-12, 0],
    [0, 1],
    [0, -2147483648],
    [2147483647, 0],
    [0, 36],
  ];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const question = zeroQuestion(first, second);
    const g = BigInt(answers[i].result);
    assert.equal(question.answer, g);
    assert.equal(checkZero(question, String(g)).right, true);
    for (const text of ['', 'abc', '0', '-3', String(g + 1n), String(-g), '1', '2', '3']) {
      const checked = checkZero(question, text);
      if (BigInt(/^-?[0-9]+$/.test(text) ? text : '0') === g) continue;
      assert.equal(checked.right, false, `${first},${second}: ${text}`);
      assert.ok(!checked.sentence.includes(`= ${g}`), checked.sentence);
    }
    // Hints in steps after two wrong tries, neither saying which divisor is the answer.
    const hints = [1, 2, 3, 4].map((tries) => zeroHint(question, tries));
    assert.deepEqual(hints.slice(0, 1), [null]);
    assert.ok(hints[1] !== hints[2] && hints[2] === hints[3], `${first},${second}: ${hints}`);
    for (const text of hints.slice(1)) assert.ok(!text.includes('greatest') && !text.includes(`= ${g}`), text);
    assert.ok(zeroShown(question).endsWith(`= ${g}.`));
  });
  const q = zeroQuestion(0, -12);
  assert.equal(q.ask, 'One of the numbers is 0. What is GCD(0, \u221212)?');
  const said = (text) => checkZero(q, text).sentence;
  assert.equal(
    said('12'),
    'Right: every integer divides 0, so GCD(0, \u221212) = 12, the greatest divisor of \u221212.',
  );
  assert.equal(said(' \u221212 '), 'A greatest common divisor is at least 1.');
  assert.equal(said('5'), '5 does not divide \u221212.');
  assert.equal(said('24'), '24 does not divide \u221212.');
  assert.equal(said('4'), '4 divides both 0 and \u221212, but it is not the greatest that does.');
  assert.equal(said('1.5'), 'That is not a whole number.');
  assert.equal(said(' '), 'Enter the greatest common divisor.');
});
