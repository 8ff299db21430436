// The page's line editing on its own: what is echoed and what gcd receives.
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

test('edits a line and hands it over, with its line end, on Enter', () => {
  const cases = [
    // [typed, echo, handed]
    ['12,18\r', '12,18\r\n', ['12,18\n']],
    ['12,19\x7f8\r', '12,19\b \b8\r\n', ['12,18\n']],
    ['\x7f\x7f1\r', '1\r\n', ['1\n']],  // nothing to erase at the start
    ['99,99\x157,9\r', `99,99${'\b \b'.repeat(5)}7,9\r\n`, ['7,9\n']],
    ['\r', '\r\n', ['\n']],
    ['30,12\r8,12\r', '30,12\r\n8,12\r\n', ['30,12\n', '8,12\n']],  // a paste
    ['é,1\x7f2\r', 'é,1\b \b2\r\n', ['é,2\n']],  // one character, two bytes
    ['1\x1b[C2\x01\r', '12\r\n', ['12\n']],  // keys it has no use for
  ];
  for (const [typed, echo, expected] of cases) {
    const lines = new LineDiscipline();
    assert.equal(lines.feed(typed), echo, JSON.stringify(typed));
    assert.deepEqual(handed(lines), expected, JSON.stringify(typed));
  }
});

test('Ctrl-D hands over the line as it is, and ends the input on an empty one', () => {
  const lines = new LineDiscipline();
  assert.equal(lines.feed('12,18\x04'), '12,18');
  assert.deepEqual(handed(lines), ['12,18']);
  lines.feed('\x04');
  assert.deepEqual(handed(lines), [END]);
  assert.equal(lines.ready, false);
});

test('Ctrl-C drops the line and says so', () => {
  const lines = new LineDiscipline();
  let interrupted = 0;
  assert.equal(lines.feed('12\x03', () => interrupted++), '12^C\r\n');
  assert.equal(interrupted, 1);
  assert.deepEqual(handed(lines), []);
});

test('Up and Down walk the history and come back to the line being typed', () => {
  const lines = new LineDiscipline();
  lines.feed('1,2\r3,4\r3,4\r5,6\r');  // a repeated line is kept once
  handed(lines);
  const erase = (n) => '\b \b'.repeat(n);
  assert.equal(lines.feed('7'), '7');
  assert.equal(lines.feed('\x1b[A'), `${erase(1)}5,6`);
  assert.equal(lines.feed('\x1b[A'), `${erase(3)}3,4`);
  assert.equal(lines.feed('\x1bOA'), `${erase(3)}1,2`);  // the other cursor-key form
  assert.equal(lines.feed('\x1b[A'), '', 'nothing before the first');
  assert.equal(lines.feed('\x1b[B\x1b[B\x1b[B'), `${erase(3)}3,4${erase(3)}5,6${erase(3)}7`);
  assert.equal(lines.feed('\x1b[B'), '', 'nothing after the line being typed');
  lines.feed('\x1b[A\r');
  assert.deepEqual(handed(lines), ['5,6\n']);
});

test('a read takes no more than it asks for, and the rest comes next', () => {
  const lines = new LineDiscipline();
  lines.feed('123456\r');
  assert.equal(new TextDecoder().decode(lines.read(4)), '1234');
  assert.equal(new TextDecoder().decode(lines.read(4)), '56\n');
  assert.equal(lines.read(4), null);
});

test('reset() forgets unread input but keeps the history', () => {
  const lines = new LineDiscipline();
  lines.feed('1,2\r3');
  lines.reset();
  assert.equal(lines.ready, false);
  assert.equal(lines.feed('\x1b[A'), '1,2');
});
