// a·x + b·y = c as the panel answers what is typed for c: a solution and
// every other, none, c = 0, and the words for what is not a usable c.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {solve} from '../working/equation.js';
import {workOut} from '../working/work_out.js';

const worked = workOut(270, 192);

test('the solutions of 270·x + 192·y = c, as the panel writes them', () => {
  const cases = [
    ['12', ['270·10 + 192·(\u221214) = 12', 'x = 10 + 32·k', 'y = \u221214 \u2212 45·k']],
    ['\u221218', ['270·(\u221215) + 192·21 = \u221218', 'x = \u221215 + 32·k', 'y = 21 \u2212 45·k']],
    ['-18', ['270·(\u221215) + 192·21 = \u221218', 'x = \u221215 + 32·k', 'y = 21 \u2212 45·k']],
    [' +006 ', ['270·5 + 192·(\u22127) = 6', 'x = 5 + 32·k', 'y = \u22127 \u2212 45·k']],
    ['0', ['270·0 + 192·0 = 0', 'x = 32·k', 'y = \u221245·k']],
  ];
  for (const [typed, lines] of cases) assert.deepEqual(solve(worked, typed).lines, lines, typed);
  assert.match(
    solve(worked, '12').sentences.join(' '),
    /6 divides 12, so Bézout's x = 5 and y = \u22127, each taken 12\/6 = 2 times/,
  );
  assert.deepEqual(solve(workOut(0, 5), '10').lines, ['0·0 + 5·2 = 10', 'x = k', 'y = 2']);
  assert.deepEqual(solve(workOut(7, -7), '14').lines, [
    '7·0 + (\u22127)·(\u22122) = 14',
    'x = \u2212k',
    'y = \u22122 \u2212 k',
  ]);
});

test('no solution, nothing typed, and a c that cannot be used', () => {
  assert.match(
    solve(worked, '7').message,
    /^270·x \+ 192·y = 7 has no solution in whole numbers: 270·x and 192·y are both multiples of 6, and so is their sum, but 7 is not\.$/,
  );
  assert.equal(solve(worked, '  ').kind, 'empty');
  // Each says what is wrong, in the words every whole-number field uses.
  for (const [typed, wrong] of [
    ['abc', 'is not a whole number written in digits'],
    ['1e5', 'is not a whole number written in digits'],
    ['--3', 'is not a whole number written in digits'],
    ['3-', 'is not a whole number written in digits'],
    ['12,18', 'is not a whole number written in digits'],
    ['\u221e', 'is not a whole number written in digits'],
    ['4 2', 'has a space between its digits'],
    [' 1 000 ', 'has a space between its digits'],
    ['1.5', 'has a decimal point'],
    ['2.0', 'has a decimal point'],
    ['.5', 'has a decimal point'],
  ]) {
    const {kind, message} = solve(worked, typed);
    assert.equal(kind, 'bad', typed);
    assert.ok(message.startsWith(`\u201c${typed.trim()}\u201d ${wrong}`), `${typed}: ${message}`);
    assert.ok(
      message.endsWith('For c, type digits, with a minus sign before them if it is negative, such as 12 or \u221230.'),
      message,
    );
  }
  assert.deepEqual(solve(worked, '- 18').lines, solve(worked, '-18').lines, 'a blank after the sign');
  assert.equal(solve(worked, '999999999999999996').kind, 'solved', '18 digits');
  assert.match(solve(worked, '-1000000000000000000').message, /^c may have at most 18 digits; this one has 19/);
});
