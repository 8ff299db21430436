// The page's line discipline on its own: what gcd receives, and the history.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {LineDiscipline} from '../line_discipline.js';

const END = LineDiscipline.END;

// Everything that `lines` has finished, as text, with END where input ended.
function handed(lines) {
  const out = [];
  for (let input; (input = lines.read(1 << 16)) !== null;) {
    out.push(input === END ? END : new TextDecoder().decode(input));
  }
  return out;
}

test('hands over lines with their endings, and the end of input, in order', () => {
  const lines = new LineDiscipline();
  lines.hand('12,18', '\n');
  lines.hand('é,2', '\n');  // one character, two bytes
  lines.hand('7,9', '');  // Ctrl-D on a line that is not empty
  lines.end();
  lines.hand('', '\n');
  assert.deepEqual(handed(lines), ['12,18\n', 'é,2\n', '7,9', END, '\n']);
  assert.equal(lines.ready, false);
});

test('a read takes no more than it asks for, and the rest comes next', () => {
  const lines = new LineDiscipline();
  lines.hand('123456', '\n');
  assert.equal(new TextDecoder().decode(lines.read(4)), '1234');
  assert.equal(new TextDecoder().decode(lines.read(4)), '56\n');
  assert.equal(lines.read(4), null);
  lines.hand('123', '\n');  // exactly what a read asks for
  assert.equal(new TextDecoder().decode(lines.read(4)), '123\n');
  assert.equal(lines.read(4), null, 'no empty read, which gcd would take for the end');
});

test('Up and Down walk the history and come back to the line being typed', () => {
  const lines = new LineDiscipline();
  // A repeated line is kept once, an empty one not at all.
  for (const line of ['1,2', '3,4', '3,4', '', '5,6']) lines.hand(line, '\n');
  const walk = (steps, typed = '') => steps.map((step) => lines.recall(step, typed));
  assert.deepEqual(walk([-1, -1, -1, -1], '7'), ['5,6', '3,4', '1,2', null]);
  assert.deepEqual(walk([1, 1, 1, 1]), ['3,4', '5,6', '7', null]);
  lines.recall(-1, '');
  lines.hand('5,6', '\n');
  assert.equal(lines.recall(-1, ''), '5,6', 'a handed-over line puts the walk back at the end');
});

test('reset() forgets unread input and the walk, but keeps the history', () => {
  const lines = new LineDiscipline();
  lines.hand('1,2', '\n');
  lines.hand('3,4', '\n');
  lines.recall(-1, 'draft');
  lines.recall(-1, '');
  lines.reset();
  assert.equal(lines.ready, false);
  assert.equal(lines.recall(-1, ''), '3,4');
});
