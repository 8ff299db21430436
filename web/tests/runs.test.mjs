// What the page keeps of each run for the panel: which run an answer of the
// transcript belongs to, what gcd read for it, and the lines a link types;
// and the panel's modules, which main.js fetches before it imports them.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {Reading} from '../reading.js';
import {Runs} from '../runs.js';
import {LIMIT} from '../share.js';

test('each answer is read in its own run, however the runs were handed their text', () => {
  const runs = new Runs();
  runs.begin(0);
  runs.hand('17,5\n');
  runs.hand('1071 462\n');  // answers 1 and 2: the comma is missing
  runs.hand('0,0\n');
  runs.end();
  runs.begin(3);  // a new run: nothing is kept from the one before
  runs.hand('1071');  // handed without its line end, as Ctrl-D hands it
  runs.hand(' 462\n');
  assert.equal(runs.note(0, 17, 5, Reading), null);
  assert.match(runs.note(1, 1071, 5, Reading), /no comma after .1071.*kept 5/);
  assert.match(runs.note(2, 462, 5, Reading), /rest of the line/);
  // The second run starts from 0, not from 5.
  assert.match(runs.note(3, 1071, 0, Reading), /kept 0|no earlier pair/);
  assert.equal(runs.note(4, 462, 0, Reading), runs.note(4, 462, 0, Reading));
  // An answer that disagrees with the reading gets no note, and one not yet read neither.
  assert.equal(runs.note(1, 1071, 6, Reading), null);
  assert.equal(runs.note(9, 1, 1, Reading), null);
});

test('a run\'s lines for a link: whole lines only, as many as a link holds', () => {
  const runs = new Runs();
  assert.deepEqual(runs.latest(), {lines: [], more: false});
  runs.begin(0);
  runs.hand('12,18\n7,');
  assert.deepEqual(runs.latest(), {lines: ['12,18'], more: false});
  runs.hand('9\n');
  assert.deepEqual(runs.latest(), {lines: ['12,18', '7,9'], more: false});
  const line = 'x'.repeat(99);
  for (let i = 0; i < 100; i++) runs.hand(`${line}\n`);
  const {lines, more} = runs.latest();
  assert.equal(more, true);
  assert.equal(lines.length, 2 + Math.floor((LIMIT - 10) / 100));
  runs.begin(5);
  assert.deepEqual(runs.latest(), {lines: [], more: false});
});

test('main.js fetches every module the panel imports, before importing it', () => {
  const source = (file) => readFileSync(new URL(`../${file}`, import.meta.url), 'utf8');
  const listed = /const STEPS = \[([^\]]*)\]/.exec(source('main.js'))[1].match(/'[^']+'/g).map((name) => name.slice(1, -1));
  const imported = new Set();
  const visit = (file) => {
    if (imported.has(file)) return;
    imported.add(file);
    for (const [, name] of source(file).matchAll(/^import .* from '\.\/([^']+)';$/gm)) visit(name);
  };
  visit('steps.js');
  visit('reading.js');
  assert.deepEqual([...listed].sort(), [...imported].sort());
});
