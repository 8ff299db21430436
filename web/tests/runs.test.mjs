// What the page keeps of each run for the panel: which run an answer of the
// transcript belongs to, what gcd read for it, and the lines a link types.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {ENDINGS, Reading} from '../reading/notes.js';
import {chosenInLatest, ended, latestLines, note, untyped} from '../reading/runs.js';
import {runPage} from './page_gcd.mjs';
import {speak} from './words.mjs';

speak();

// A run of the page's gcd on `handed`, one a read, as the Runner keeps it.
async function runOf(firstAnswer, handed, end = true) {
  const {record} = await runPage(handed, {end});
  return {...record, firstAnswer};
}

test('each answer is read in its own run', async () => {
  const runs = [await runOf(0, ['17,5\n', '1071 462\n', '0,0\n'])]; // answers 1 and 2: the comma is missing
  // A new run: nothing is kept from the one before.
  runs.push(await runOf(3, ['1071', ' 462\n'], false)); // the first as Ctrl-D hands it
  assert.equal(note(runs, 0, 17, 5, Reading), null);
  assert.match(note(runs, 1, 1071, 5, Reading), /Right after .1071., gcd found the blank, not a comma.*kept 5/);
  assert.match(note(runs, 2, 462, 5, Reading), /rest of the line/);
  assert.match(note(runs, 3, 1071, 0, Reading), /kept 0|no earlier pair/);
  // An answer that disagrees with the reading gets no note, and one not yet read neither.
  assert.equal(note(runs, 1, 1071, 6, Reading), null);
  assert.equal(note(runs, 9, 1, 1, Reading), null);
  assert.equal(note([], 0, 1, 1, Reading), null);
});

test('a link whose lines go past the 0,0 that ends gcd says which were not typed', async () => {
  const cases = [
    // [lines, rest, the sentences told at the end]
    [['12,18', '0,0'], '', []],
    [
      ['12,18', '0,0', '7,9'],
      '',
      ['Line 3 of the link, \u201c7,9\u201d, was not typed: gcd ended at line 2, which it read as 0,0.'],
    ],
    [
      ['12,18', '0,0'],
      '7,',
      ['Line 3 of the link, \u201c7,\u201d, was not typed: gcd ended at line 2, which it read as 0,0.'],
    ],
    [
      ['abc', '', '12,18', '5,5'],
      '',
      [
        /^You typed/,
        'It never read \u201cbc\u201d.',
        'Lines 2 to 4 of the link, from an empty line on, were not typed: gcd ended at line 1, which it read as 0,0.',
      ],
    ],
    [
      ['1,2', '0,', '0', '3,3'],
      '',
      ['Line 4 of the link, \u201c3,3\u201d, was not typed: gcd ended at line 3, which it read as 0,0.'],
    ],
    [
      ['0,0 5,5', '6,6'],
      '',
      [
        'It never read \u201c5,5\u201d.',
        'Line 2 of the link, \u201c6,6\u201d, was not typed: gcd ended at line 1, which it read as 0,0.',
      ],
    ],
  ];
  for (const [lines, rest, told] of cases) {
    // Typed as a link types them: a line a read, until gcd ends.
    const {record, left} = await runPage(lines.map((line) => `${line}\n`));
    record.untyped = [...left.map((line) => line.slice(0, -1)), ...(rest === '' ? [] : [rest])];
    const said = ended([{...record, firstAnswer: 0}], Reading);
    assert.equal(said.length, told.length, `${lines.join('|')}: ${said.join(' / ')}`);
    for (const [i, expected] of told.entries()) {
      if (typeof expected === 'string') assert.equal(said[i], expected, lines.join('|'));
      else assert.match(said[i], expected, lines.join('|'));
    }
  }
  assert.match(untyped(['x'.repeat(500)], 1), /\u201cx{20}\u2026x{19}\u201d/);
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

test('a run end that the page has no words for is said plainly, logged, and with what gcd never read', async (t) => {
  const logged = t.mock.method(console, 'error', () => {});
  const run = await runOf(0, ['12,18\n']);
  // As gcd would report a new kind of end, on a line holding "q 5,5", after the "q".
  run.handed.push('q 5,5\n');
  run.ending = [ENDINGS.length, 7];
  run.untyped = ['7,9', '0,0'];
  assert.deepEqual(ended([run], Reading), [
    'gcd ended in a way this page has no words for.',
    'It never read \u201c5,5\u201d.',
    'Lines 3 to 4 of the link, from \u201c7,9\u201d on, were not typed: gcd ended before them.',
  ]);
  run.untyped = ['7,9'];
  run.reading = undefined;
  assert.equal(ended([run], Reading)[2], 'Line 3 of the link, \u201c7,9\u201d, was not typed: gcd ended before it.');
  assert.ok(logged.mock.calls.length > 0, 'nothing logged');
  assert.match(
    logged.mock.calls[0].arguments[0],
    new RegExp(`the run end ${ENDINGS.length}, which this page has no words for`),
  );
});
