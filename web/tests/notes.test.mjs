// What gcd read, in words, from the page's own gcd's reports of its reading,
// checked against what that gcd printed on seeded random input streams (the
// same numbers, in the same order, the kept and clamped numbers the notes
// name, and the exit status), handed whole and a piece at a time; and its
// notes on the inputs that surprise.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {parseAnswer} from '../working/euclid.js';
import {integer} from '../working/notation.js';
import {CONVERSIONS, PASS, Reading} from '../reading/notes.js';
import {resultLines} from './gcd_wasm.mjs';
import {runPage} from './page_gcd.mjs';
import {generator} from './random.mjs';
import {speak} from './words.mjs';

speak();

// The records of gcd's run on `pieces`, one a read, then the end of the
// input: {answers, ending, output, status}.
async function readAll(pieces) {
  const {output, status, record} = await runPage(typeof pieces === 'string' ? [pieces] : pieces);
  const reading = new Reading(record);
  const answers = [];
  for (let record; (record = reading.answer(answers.length)) !== null;) answers.push(record);
  return {answers, ending: reading.ending(), output, status};
}

// Pieces of input, a piece at least for every rule of input: pairs typed the
// ordinary way, each kind of white space, empty lines and CR LF; signs, a sign
// alone; commas, one with a blank before it; letters and characters of 2, 3
// and 4 bytes, NUL (the byte discarded after a pair); long digit strings and
// the ends of the range (clamping); a number alone (values kept from before).
const PIECES = [
  '\n',
  '\n',
  '\r\n',
  ' ',
  '  ',
  '\t',
  '\v',
  '\f',
  ',',
  ',',
  '-',
  '+',
  '- ',
  'a',
  'x',
  '.',
  'quit',
  '\u00e9',
  '\u20ac',
  '\u{1f600}',
  '\0',
  '0',
  '00',
  '-0',
  '99999999999',
  '-99999999999',
  '2147483647',
  '2147483648',
  '-2147483648',
  '-2147483649',
  '000000000000000000012',
  '123456789012345678901234567890',
];

function randomStream(next) {
  const number = () => {
    const kind = next() % 6;
    if (kind === 0) return String(next() | 0);
    if (kind === 1) return PIECES[22 + (next() % 10)];
    return String((next() % 200) - 50);
  };
  let text = '';
  for (let count = 5 + (next() % 60); count > 0; count--) {
    const kind = next() % 10;
    if (kind < 4) text += `${number()},${number()}\n`;
    else if (kind < 5) text += `${number()},${PIECES[next() % 8]}${number()}${PIECES[next() % PIECES.length]}`;
    else if (kind < 7) text += number();
    else text += PIECES[next() % PIECES.length];
  }
  return text;
}

// The first and second of each answer of readAll(text), as gcd writes them.
const pairs = (records) => records.map(({first, second}) => `${first},${second}`);

// What a note must say of the numbers gcd printed for its answer: the ones
// kept from before, and those clamped, by their values.
function checkNote(record, label) {
  const {first, second, kept, clamped, note} = record;
  if (kept.first) {
    assert.ok(note.includes(`kept ${integer(first)} and ${integer(second)}`) || note.includes('kept 0 and 0'), label);
  } else if (kept.second) {
    assert.ok(note.includes(`kept ${integer(second)}`) || note.includes('kept 0 as the second number'), label);
  }
  if (clamped)
    assert.ok(note.includes(`so gcd used ${integer(first)}`) || note.includes(`so gcd used ${integer(second)}`), label);
  if (kept.first || kept.second || clamped) assert.notEqual(note, null, label);
}

test('random input streams: the numbers gcd printed, in order, the notes on them, and its exit status', async () => {
  const next = generator(20261219);
  const streams = Array.from({length: 500}, () => randomStream(next));
  streams.push('12,18\n\u00e9\u20ac\u{1f600}\ud800x\n', '12,18\n- 5,10\n', '5,0\n0\n', '1,2', '1,2,', '1,', '-');
  let answers = 0;
  for (const text of streams) {
    const {answers: records, ending, output, status} = await readAll(text);
    const label = JSON.stringify(text);
    assert.deepEqual(pairs(records), pairs(resultLines(output).map(parseAnswer)), label);
    for (const record of records) checkNote(record, `${label}: ${record.note}`);
    // Status 2 says some pass, the one that ends gcd on zeros too, kept a number or clamped one.
    const misfit = [...records, ...(ending.reason === 'zeros' ? [ending] : [])].some(
      ({kept, clamped}) => kept.first || kept.second || clamped,
    );
    assert.equal(status, misfit ? 2 : 0, label);
    answers += records.length;
  }
  assert.ok(answers > 5000, `${answers} answers: the streams run long enough`);
});

test('handed a piece at a time, as lines handed with Ctrl-D: the same numbers', async () => {
  const next = generator(20261220);
  for (let round = 0; round < 200; round++) {
    const text = randomStream(next);
    const pieces = [];
    for (let at = 0; at < text.length;) {
      let end = at + 1 + (next() % 6);
      if (/[\udc00-\udfff]/.test(text[end] ?? '')) end++; // the page hands whole characters
      pieces.push(text.slice(at, end));
      at = end;
    }
    const whole = await readAll(text);
    const given = await readAll(pieces);
    assert.deepEqual(pairs(given.answers), pairs(whole.answers), JSON.stringify(text));
    assert.equal(given.status, whole.status, JSON.stringify(text));
  }
});

test('a number that runs over a line handed with Ctrl-D is one number to gcd', async () => {
  const {answers} = await readAll(['12,18\n', '30\n', '12,1', '8\n', '7,9']);
  assert.deepEqual(pairs(answers), ['12,18', '30,18', '12,18', '7,9']);
  assert.match(
    answers[2].note,
    /The line before was sent with Ctrl-D, which does not end a line, so gcd read straight on into the next: \u201c18\u201d is one number to it, 18\./,
  );
  assert.deepEqual(answers[2].typed, '12,1\n8');
  assert.deepEqual([answers[3].clean, answers[3].note], [true, null]);
});

// [input, answers as [first, second, note: a RegExp, or null for clean]]
const EXAMPLES = [
  [
    '17,5\n1071 462\n',
    [
      [17, 5, null],
      [
        1071,
        5,
        /^You typed \u201c1071 462\u201d\. Right after \u201c1071\u201d, gcd found the blank, not a comma, and discarded it, so it read 1071 as the first number and kept 5, the second number of the pair before\.$/,
      ],
      [
        462,
        5,
        /^This answer comes from \u201c462\u201d, the rest of the line \u201c1071 462\u201d\. Right after \u201c462\u201d, gcd found the line end, not a comma.*kept 5, the second number of the pair before\.$/,
      ],
    ],
  ],
  [
    '1,071,462\n',
    [
      [1, 71, /The comma after \u201c071\u201d is the one character gcd skips after a pair.*\u201c071\u201d is 71\./],
      [462, 71, /Right after \u201c462\u201d, gcd found the line end, not a comma.*kept 71/],
    ],
  ],
  [
    '12,18,24\n',
    [
      [12, 18, /The comma after \u201c18\u201d is the one character gcd skips/],
      [24, 18, /kept 18/],
    ],
  ],
  [
    '99999999999,6\n-99999999999,+06\n',
    [
      [2147483647, 6, /^\u201c99999999999\u201d is beyond \u22122147483648 to 2147483647, so gcd used 2147483647\.$/],
      [-2147483648, 6, /\u201c-99999999999\u201d is beyond .* so gcd used \u22122147483648\. \u201c\+06\u201d is 6\.$/],
    ],
  ],
  // The exact ends of the range, however typed, are no clamp.
  [
    '2147483647,-2147483648\n-2147483648,2147483647\n',
    [
      [2147483647, -2147483648, null],
      [-2147483648, 2147483647, null],
    ],
  ],
  ['+02147483647,-02147483648\n', [[2147483647, -2147483648, null]]],
  [
    '2147483648,-2147483649\n',
    [
      [
        2147483647,
        -2147483648,
        /\u201c2147483648\u201d is beyond .* used 2147483647\. \u201c-2147483649\u201d is beyond .* used \u22122147483648\.$/,
      ],
    ],
  ],
  [
    '12,18\nabc\n',
    [
      [12, 18, null],
      ...'abc'
        .split('')
        .map((c, i) => [
          12,
          18,
          new RegExp(
            `^${
              [
                'You typed \u201cabc\u201d',
                'This answer comes from \u201cb\u201d, part of the line \u201cabc\u201d',
                'This answer comes from \u201cc\u201d, the rest of the line \u201cabc\u201d',
              ][i]
            }\\. \u201c${c}\u201d is not a number, so gcd found no number and kept 12 and 18 from the pair before\\.$`,
          ),
        ]),
    ],
  ],
  // Digits of another script look like digits, and are called what they are.
  [
    '12,\uff11\n',
    [
      [
        12,
        0,
        /After the comma comes \u201c\uff11\u201d, not a number.*\u201c\uff11\u201d looks like a digit, but gcd did not read it as one\./,
      ],
      [12, 0, /\u201c\uff11\u201d looks like a digit, but gcd did not read it as one, so it found no number/],
      [12, 0, /here the third of the 3\.$/],
    ],
  ],
  [
    '7 x\n',
    [
      [7, 0, /kept 0 as the second number \(no earlier pair, so 0\)/],
      [7, 0, /kept 7 and 0 from the pair before/],
    ],
  ],
  ['12,18x\n', [[12, 18, /gcd skips one character, whatever it is: here \u201cx\u201d after \u201c18\u201d\./]]],
  // A clean pair on a mistyped line, the line's last answer, has its note too.
  [
    '1.5,3\n',
    [
      [1, 0, /Right after \u201c1\u201d, gcd found \u201c\.\u201d, not a comma, and discarded it, so it read 1/],
      [
        5,
        3,
        /^This answer comes from \u201c5,3\u201d, the rest of the line \u201c1\.5,3\u201d\. gcd read this part as an ordinary pair\.$/,
      ],
    ],
  ],
  [
    '12,18 7,9\n',
    [
      [12, 18, null],
      [7, 9, null],
    ],
  ],
  [
    '12,\n\n  18\n+012,-0018 7,9\r\n5,6',
    [
      [12, 18, null],
      [12, -18, null],
      [7, 9, null],
      [5, 6, null],
    ],
  ],
  [
    '12,18\u00e9\n',
    [
      [
        12,
        18,
        /here \u201c\u00e9\u201d after \u201c18\u201d\. To gcd, \u201c\u00e9\u201d is 2 bytes, not one character: only plain letters, digits and signs are one byte each\. It skips one byte at a time, here the first of the 2\./,
      ],
      [12, 18, /\u201c\u00e9\u201d is not a number.*here the second of the 2\.$/],
    ],
  ],
  [
    '12,-x\n',
    [
      [
        12,
        0,
        /After the comma comes \u201c-\u201d with no digit after it, not a number.*it dropped the \u201c-\u201d and skipped \u201cx\u201d after it\./,
      ],
    ],
  ],
  [
    '12,18\n-\n',
    [
      [12, 18, null],
      [12, 18, /\u201c-\u201d with no digit after it is not a number.*skipped the line end after it\./],
    ],
  ],
  ['12,', [[12, 0, /The input ended after the comma/]]],
  ['12', [[12, 0, /The input ended after \u201c12\u201d with no comma/]]],
  [
    '12,18\n\0',
    [
      [12, 18, null],
      [12, 18, /The character U\+0000 is not a number/],
    ],
  ],
  // White space before a comma: what gcd found after the number, and the next
  // pass's start. Two blanks get the words of one: the note quotes what gcd
  // read, not the blanks it skipped before it.
  ...[
    ['12 ,18\n', 'blank'],
    ['12  ,18\n', 'blank'],
    ['12\t,18\n', 'tab'],
    ['12\v,18\n', 'vertical tab'],
  ].map(([text, name]) => [
    text,
    [
      [
        12,
        0,
        new RegExp(
          `^You typed \u201c${text.trim()}\u201d\\. Right after \u201c12\u201d, gcd found the ${name}, not a comma, and discarded it, so it read 12 as the first number and kept 0 as the second number \\(no earlier pair, so 0\\)\\.$`,
        ),
      ],
      [12, 0, /^This answer comes from \u201c,\u201d, part of the line .*\. The comma is not a number/],
      [18, 0, /Right after \u201c18\u201d, gcd found the line end, not a comma/],
    ],
  ]),
];

test('what gcd read, in words, for the inputs that surprise', async () => {
  for (const [text, expected] of EXAMPLES) {
    const {answers} = await readAll(text);
    assert.equal(answers.length, expected.length, JSON.stringify(text));
    for (const [k, [first, second, note]] of expected.entries()) {
      const record = answers[k];
      const label = `${JSON.stringify(text)}, answer ${k}: ${record.note}`;
      assert.deepEqual([record.first, record.second, record.note === null], [first, second, note === null], label);
      if (note === null) assert.equal(record.note, null, label);
      else assert.match(record.note, note, label);
    }
  }
});

// A pass as gcd reports it, from its fields by name.
const reported = (fields) => PASS.map((name) => fields[name] ?? 0);

test('the notes follow what gcd reports, not a rule of their own', () => {
  // As a reader that passed over blanks before the comma would report "12 \v,18".
  const run = {
    handed: ['12 \v,18\n'],
    passes: [
      reported({
        begin: 0,
        end: 4,
        firstConversion: 1,
        firstTo: 2,
        commaAt: -1,
        discarded: 11,
        discardedSpace: 1,
        first: 12,
      }),
    ],
    ending: null,
    waiting: null,
  };
  assert.equal(
    new Reading(run).answer(0).note,
    'You typed \u201c12 \v,18\u201d. After \u201c12\u201d, gcd passed over the blank and found the vertical tab, not a comma, and discarded it, so it read 12 as the first number and kept 0 as the second number (no earlier pair, so 0).',
  );
});

test('a pass whose numbers the page has no words for is said plainly and logged', async (t) => {
  const logged = t.mock.method(console, 'error', () => {});
  const {record} = await runPage(['12,18\n']);
  record.passes[0][PASS.indexOf('secondConversion')] = CONVERSIONS.length;
  const answer = new Reading(record).answer(0);
  assert.deepEqual(
    [answer.clean, answer.note],
    [false, 'gcd read the numbers of this answer in a way this page has no words for.'],
  );
  assert.equal(logged.mock.calls.length, 1);
});

test('how a run ends: two zeros, kept or typed, or the end of the input', async () => {
  const cases = [
    // Letters at the first prompt: what was typed, no number, 0 and 0 kept, and so the end.
    [
      'abc\n',
      'zeros',
      /^You typed \u201cabc\u201d\. \u201ca\u201d is not a number, so gcd found no number and kept 0 and 0 \(no earlier pair, so 0\)\. So gcd had 0 and 0, and ended, as 0,0 ends it\.$/,
      'It never read \u201cbc\u201d.',
    ],
    [
      '\uff11\uff12\n',
      'zeros',
      /^You typed \u201c\uff11\uff12\u201d\. \u201c\uff11\u201d looks like a digit, but gcd did not read it as one, so it found no number and kept 0 and 0/,
      'It never read \u201c\uff12\u201d.',
    ],
    [
      '5,0\n0\n',
      'zeros',
      /Right after \u201c0\u201d, gcd found the line end, not a comma.*kept 0, the second number of the pair before\. So gcd had 0 and 0, and ended, as 0,0 ends it\.$/,
      null,
    ],
    ['0,0x\n', 'zeros', /skips one character.*\u201cx\u201d after \u201c0\u201d\. A pair of zeros ends gcd\.$/, null],
    ['12,18\n-0,+0\n7,9\n', 'zeros', null, 'It never read \u201c7,9\u201d.'],
    ['0,0 12,18', 'zeros', null, 'It never read \u201c12,18\u201d.'],
    ['12,18\n\n  \n', 'end of input', undefined, undefined],
  ];
  for (const [text, reason, note, unread] of cases) {
    const {ending} = await readAll(text);
    assert.equal(ending.reason, reason, text);
    assert.equal(ending.unread, unread, text);
    if (note === undefined) assert.equal(ending.note, undefined, text);
    else if (note === null) assert.deepEqual([ending.note, ending.clean], [null, true], text);
    else assert.match(ending.note, note, text);
  }
});

test('what gcd never read: all that was handed after the zeros, in whichever reads', async () => {
  // The last: gcd ends in the first read, so the second is never handed.
  for (const [pieces, unread] of [
    [['1,2\n0,0\n5,6\n'], '5,6'],
    [['1,2\n', '0,0\n5,6\n'], '5,6'],
    [['1,2\n0,0\n5,', '6\n'], '5,'],
  ]) {
    const {ending} = await readAll(pieces);
    assert.equal(ending.unread, `It never read \u201c${unread}\u201d.`, JSON.stringify(pieces));
  }
});

test('typed and read: the lines the pass came from, and its own characters', async () => {
  const {answers} = await readAll('1,2 3,\n\n4x\n5\n');
  assert.deepEqual(
    answers.map(({typed, read, lines}) => [typed, read, lines]),
    [
      ['1,2 3,', '1,2', [0, 0]],
      ['1,2 3,\n\n4x', '3,\n\n4x', [0, 2]],
      ['5', '5', [3, 3]],
    ],
  );
  assert.match(
    answers[1].note,
    /^This answer comes from \u201c3,\u201d then an empty line then \u201c4x\u201d; the line it starts on is \u201c1,2 3,\u201d\./,
  );
  const long = `1,2 ${'x'.repeat(100)}\n`;
  const {answers: longAnswers} = await readAll(long);
  assert.match(longAnswers[50].note, /part of the line|is not a number/);
  assert.ok(
    longAnswers.every(({note}) => note === null || note.length < 200),
    'long lines are quoted short',
  );
});

test('a note on a long line or a long number quotes it short: nothing in it wider than a short quote', async () => {
  const digits = '9'.repeat(300);
  for (const text of [
    digits,
    `${digits},`,
    `-${digits} ,5`,
    `+${digits}a,3`,
    `${digits},x`,
    `12,${digits}x`,
    `${digits},5x`,
    `12,18 ${'x'.repeat(500)}`,
    `${'\u00e9'.repeat(300)},1`,
  ]) {
    for (const {note} of [...(await readAll(`${text}\n`)).answers, (await readAll(`${text}\n0,0\n`)).ending]) {
      const widest = Math.max(...(note ?? '').split(/\s+/).map((word) => word.length));
      assert.ok(widest <= 45, `${JSON.stringify(text.slice(0, 12))}: ${note}`);
    }
  }
});
