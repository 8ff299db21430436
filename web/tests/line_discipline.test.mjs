// The page's line discipline on its own: what gcd receives, what is echoed,
// and the history.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {LineDiscipline} from '../console/line_discipline.js';

const END = LineDiscipline.END;
const text = (bytes) => new TextDecoder().decode(bytes);

// Each read of `size` bytes until none is left, as text, with END where input
// ended; and what was echoed meanwhile.
function reads(lines, size = 1 << 16, echoed = []) {
  const out = [];
  for (let input; (input = lines.read(size)) !== null;) out.push(input === END ? END : text(input));
  return {out, echoed};
}
function withEcho() {
  const echoed = [];
  return {lines: new LineDiscipline((shown) => echoed.push(shown)), echoed};
}

test('hands over lines with their endings, and the end of input, in order, each echoed once', () => {
  const {lines, echoed} = withEcho();
  lines.hand('12,18', '\n');
  lines.hand('é,2', '\n'); // one character, two bytes
  lines.hand('7,9', ''); // Ctrl-D on a line that is not empty
  lines.end();
  lines.hand('', '\n');
  assert.deepEqual(echoed, [], 'nothing is echoed before it is read');
  assert.deepEqual(reads(lines).out, ['12,18\né,2\n7,9', END, '\n']);
  assert.deepEqual(echoed, ['12,18\né,2\n7,9', '\n']);
  assert.equal(lines.ready, false);
});

test('a read takes no more than it asks for, and the rest comes next', () => {
  const {lines, echoed} = withEcho();
  lines.hand('123456', '\n');
  assert.equal(text(lines.read(4)), '1234');
  assert.equal(text(lines.read(4)), '56\n');
  assert.equal(lines.read(4), null);
  lines.hand('123', '\n'); // exactly what a read asks for
  assert.equal(text(lines.read(4)), '123\n');
  assert.equal(lines.read(4), null, 'no empty read, which gcd would take for the end');
  assert.deepEqual(echoed, ['123456\n', '123\n']);
});

test('a paste is handed over and echoed a read at a time, in whole lines, behind what came before', () => {
  // [what is handed over, the read's size, what each read gets]
  const cases = [
    [['1,2\r\n3,4\r5,6\n'], 64, ['1,2\n3,4\n5,6\n']],
    // A CR LF at the end of a read's room stays whole: no empty line after it.
    [['1,2\r\n3,4\r\n'], 4, ['1,2\n', '3,4\n']],
    [['1,2\r3,4\r'], 4, ['1,2\n', '3,4\n']],
    [['1,2\n3,4\n5,6\n'], 8, ['1,2\n3,4\n', '5,6\n']],
    [['1,2\n3,4\n5,6\n'], 9, ['1,2\n3,4\n', '5,6\n']],
    // A line longer than the read: handed over whole, read in pieces.
    [['123456789\n1,2\n'], 4, ['1234', '5678', '9\n', '1,2\n']],
    // A typed line waits behind the paste, and the paste behind it.
    [['1,2\n3,4\n', ['5,6', '\n'], '7,8\n'], 8, ['1,2\n3,4\n', '5,6\n7,8\n']],
    [['1,2\n', 'END', '3,4\n'], 64, ['1,2\n', END, '3,4\n']],
  ];
  for (const [given, size, expected] of cases) {
    const {lines, echoed} = withEcho();
    for (const item of given) {
      if (item === 'END') lines.end();
      else if (Array.isArray(item)) lines.hand(...item);
      else lines.paste(item);
    }
    const {out} = reads(lines, size, echoed);
    assert.deepEqual(out, expected, JSON.stringify(given));
    assert.equal(echoed.join(''), out.filter((read) => read !== END).join(''), JSON.stringify(given));
  }
});

test('a paste into the line being typed: its whole lines handed over, the rest left to edit', () => {
  // [the line, the selection's start and end, the text pasted, what gcd reads, what is left]
  const cases = [
    ['12', 2, 2, ',18\n7,9', '12,18\n', '7,9'],
    // Over a selection: the selected characters are gone, those after it follow the rest.
    ['1X,Y8', 1, 4, '2,1\n', '12,1\n', '8'],
    ['', 0, 0, '1,2\r\n3,4\r\n', '1,2\n3,4\n', ''],
    ['', 0, 0, '1,2\r3,4', '1,2\n', '3,4'],
    ['abc', 0, 3, '\n', '\n', ''],
    // No line end: the line takes the paste itself.
    ['12', 2, 2, ',18', null, null],
  ];
  for (const [line, start, end, pasted, read, left] of cases) {
    const lines = new LineDiscipline();
    assert.equal(lines.pasteOver(line, start, end, pasted), left, JSON.stringify([line, pasted]));
    assert.deepEqual(reads(lines).out, read === null ? [] : [read], JSON.stringify([line, pasted]));
  }
});

test('drop() forgets what is unread, pasted or handed over; the next line is read', () => {
  const lines = new LineDiscipline();
  lines.paste('1,2\n3,4\n5,6\n');
  assert.equal(text(lines.read(2)), '1,', 'the rest of the line waits, handed over');
  lines.hand('7,8', '\n');
  lines.end();
  lines.drop();
  assert.equal(lines.ready, false);
  lines.hand('9,10', '\n');
  assert.deepEqual(reads(lines).out, ['9,10\n']);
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

test('pasted lines join the history as they are read, and a long paste leaves the latest 1,000 or more', () => {
  const lines = new LineDiscipline();
  lines.hand('typed', '\n');
  const pairs = Array.from({length: 5000}, (_, i) => `${i},1`);
  lines.paste(`${pairs.join('\n')}\n`);
  assert.equal(lines.recall(-1, ''), 'typed', 'not before they are read');
  lines.recall(1, '');
  reads(lines, 1000);
  const recalled = [];
  for (let line; (line = lines.recall(-1, '')) !== null;) recalled.push(line);
  assert.ok(recalled.length >= 1000 && recalled.length <= 2000, `${recalled.length} lines kept`);
  assert.deepEqual(recalled, pairs.slice(-recalled.length).reverse());
});

test('reset() forgets unread input and the walk, but keeps the history', () => {
  const lines = new LineDiscipline();
  lines.hand('1,2', '\n');
  lines.hand('3,4', '\n');
  lines.paste('5,6\n');
  lines.recall(-1, 'draft');
  lines.recall(-1, '');
  lines.reset();
  assert.equal(lines.ready, false);
  assert.equal(lines.recall(-1, ''), '3,4');
});
