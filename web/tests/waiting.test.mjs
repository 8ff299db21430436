// The word under the line while gcd waits for the rest of a pair: what the
// page's gcd reports it has, in words, as lines are handed to it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Reading, STAGES} from '../reading/notes.js';
import {waitingWords} from '../reading/waiting.js';
import {runPage} from './page_gcd.mjs';
import {speak} from './words.mjs';

speak();

// The word while gcd waits after reading `texts`, one a read; '' when gcd
// ended instead.
async function wordAfter(texts) {
  let word = '';
  await runPage(texts, {
    end: false,
    look: (record) => {
      word = waitingWords(new Reading(record).waiting());
    },
  });
  return word;
}

const CTRL_D = 'Ctrl-D sent the line without ending it, so gcd waits to see whether more digits follow';

test('what gcd has while it waits, after each kind of handed text', async () => {
  // [texts handed, in order (without '\n': Ctrl-D), the word, or '' for none]
  const cases = [
    [['12,18\n'], ''],
    [['12,18 \n'], ''],
    [['12,18\n', '7,9 '], ''],
    [['5,\n'], 'gcd has 5 and the comma, and waits for the second number.'],
    [['+05,\n', '\n'], 'gcd has 5 and the comma, and waits for the second number.'],
    [['-5,\n'], 'gcd has \u22125 and the comma, and waits for the second number.'],
    [['\n'], 'gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.'],
    [
      ['12,18\n', '  \n'],
      'gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.',
    ],
    [['12'], `gcd has 12 so far. ${CTRL_D}: type a comma and the second number, then press Enter.`],
    [['-'], 'gcd has \u201c-\u201d and waits for the digits after it.'],
    [['12,1'], `gcd has 12 and the comma, then 1 so far. ${CTRL_D}: press Enter to end the line.`],
    [['12,18'], `gcd has 12 and the comma, then 18 so far. ${CTRL_D}: press Enter to end the line.`],
    [['12,-'], 'gcd has 12 and the comma, then \u201c-\u201d, and waits for the digits after it.'],
    [['12,1', '8\n'], ''],
    [['0,0\n'], ''],
    // A line that a pass read part of is not one gcd passed over.
    [['12,18x\n'], ''],
    [
      ['12,18x\n', '\n'],
      'gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.',
    ],
    [['abc\n'], ''],
  ];
  for (const [texts, words] of cases) {
    assert.equal(await wordAfter(texts), words, JSON.stringify(texts));
  }
  // The input ended: gcd waits no more, and says nothing.
  const ended = await runPage(['5,']);
  assert.equal(new Reading(ended.record).waiting(), null, 'the input ended: nothing waits');
});

test('a stage that the page has no words for is said plainly and logged', async (t) => {
  const logged = t.mock.method(console, 'error', () => {});
  let word = '';
  await runPage(['12,'], {
    end: false,
    look: (record) => {
      record.waiting = [STAGES.length, 0, 3, 12];
      word = waitingWords(new Reading(record).waiting());
    },
  });
  assert.equal(word, 'gcd waits for more input, at a point of its reading that this page has no words for.');
  assert.equal(logged.mock.calls.length, 1);
});
