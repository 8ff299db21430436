// The numbers gcd read on an answer's line, from the page's own gcd's reports:
// every number typed on the line, in order, for each of its answers, and none
// that gcd kept from the pair before or found on another line.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Reading} from '../reading/notes.js';
import {numbersOnLine} from '../reading/line_numbers.js';
import {runPage} from './page_gcd.mjs';
import {speak} from './words.mjs';

speak();

test("the numbers of an answer's line, as gcd read them", async () => {
  for (const [lines, expected] of [
    [
      ['12,18,24'],
      [
        [12, 18, 24],
        [12, 18, 24],
      ],
    ],
    [
      ['12 18 24'],
      [
        [12, 18, 24],
        [12, 18, 24],
        [12, 18, 24],
      ],
    ],
    [
      ['12,18,24,30'],
      [
        [12, 18, 24, 30],
        [12, 18, 24, 30],
      ],
    ],
    [
      ['-12,18,-24'],
      [
        [-12, 18, -24],
        [-12, 18, -24],
      ],
    ],
    [
      ['12,18', '24,30,36'],
      [
        [12, 18],
        [24, 30, 36],
        [24, 30, 36],
      ],
    ],
    [
      ['17,5', '1071 462'],
      [
        [17, 5],
        [1071, 462],
        [1071, 462],
      ],
    ],
    [
      ['99999999999,1,2'],
      [
        [2147483647, 1, 2],
        [2147483647, 1, 2],
      ],
    ],
    [
      ['12,x,18'],
      [
        [12, 18],
        [12, 18],
      ],
    ],
    [
      ['7,5', 'a', '12,18,24'],
      [[7, 5], [], [12, 18, 24], [12, 18, 24]],
    ],
  ]) {
    const {record} = await runPage(lines.map((line) => `${line}\n`));
    const runs = [{...record, firstAnswer: 0}];
    const found = expected.map((_, index) => numbersOnLine(runs, index, Reading).map(Number));
    assert.deepEqual(found, expected, lines.join(' | '));
  }
  assert.deepEqual(numbersOnLine([], 0, Reading), []);
});
