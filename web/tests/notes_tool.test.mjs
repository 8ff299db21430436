// tools/notes, which types lines into the page's gcd and prints the
// transcript, gcd's reports and the page's notes: each section holds what the
// page's own modules make of the lines typed, whether gcd ends or waits.
//
// GCD_SITE names the assembled site, as for page_gcd.mjs.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {test} from 'node:test';
import {fileURLToPath} from 'node:url';

const TOOL = fileURLToPath(new URL('../../tools/notes', import.meta.url));

// tools/notes's output on `args`, or on `input` as its standard input, as lines.
const notes = (args, input = '') => execFileSync(TOOL, args, {input, encoding: 'utf8'}).split('\n');

// The lines of `lines` from the one `title:` to the next heading.
function section(lines, title) {
  const from = lines.indexOf(`${title}:`);
  assert.ok(from >= 0, `no ${title}: in ${lines.join('\n')}`);
  const to = lines.findIndex((line, i) => i > from && !line.startsWith('  '));
  return lines.slice(from + 1, to).map((line) => line.slice(2));
}

test('tools/notes prints the transcript, each report and the notes of the lines typed', () => {
  const prompt = 'Input two integers or zeros to terminate (separated by a comma)';
  // [arguments, standard input, the sections expected, the last line]
  const cases = [
    [
      ['1071 462', '0,0 5,5', '7,9'],
      '',
      {
        transcript: [prompt, '1071 462', 'GCD(1071,0) = 1071', '', prompt, 'GCD(462,0) = 462', '', prompt, '0,0 5,5'],
        reports: [
          'pass 1, bytes 0-5: first in range [0,4), no comma, discarded 0x20 (white space); pair 1071,0',
          'pass 2, bytes 5-9: first in range [5,8), no comma, discarded 0x0a (white space); pair 462,0',
          'pass 3, bytes 9-13: first in range [9,10), comma at 10, second in range [11,12), discarded 0x20 (white space); pair 0,0',
          'ended: zeros at 13',
        ],
        notes: [
          'answer 1, 1071,0: You typed \u201c1071 462\u201d. Right after \u201c1071\u201d, gcd found the blank, not a comma, and discarded it, so it read 1071 as the first number and kept 0 as the second number (no earlier pair, so 0).',
          'answer 2, 462,0: This answer comes from \u201c462\u201d, the rest of the line \u201c1071 462\u201d. Right after \u201c462\u201d, gcd found the line end, not a comma, and discarded it, so it read 462 as the first number and kept 0, the second number of the pair before.',
          'at the end: It never read \u201c5,5\u201d.',
          'at the end: Line 3 of the link, \u201c7,9\u201d, was not typed: gcd ended at line 2, which it read as 0,0.',
        ],
      },
      'gcd ended with status 2',
    ],
    // Sent with Ctrl-D, from standard input: gcd waits with part of a pair.
    [
      [],
      '12,1^D\n',
      {
        transcript: [prompt, '12,1'],
        reports: ['waiting second digits, from 3, 4 read, first 12'],
        notes: [
          'while gcd waits: gcd has 12 and the comma, then 1 so far. Ctrl-D sent the line without ending it, so gcd waits to see whether more digits follow: press Enter to end the line.',
        ],
      },
      'gcd still waits (stopped here)',
    ],
    [
      ['--end', '12,18'],
      '',
      {reports: [/^pass 1, .* pair 12,18$/, 'ended: end of input at 6'], notes: ['(none)']},
      'gcd ended with status 0',
    ],
  ];
  for (const [args, input, sections, last] of cases) {
    const lines = notes(args, input);
    for (const [title, expected] of Object.entries(sections)) {
      const found = section(lines, title);
      assert.equal(found.length, expected.length, `${args.join(' ')}: ${title}: ${found.join('\n')}`);
      for (const [i, line] of expected.entries()) {
        if (typeof line === 'string') assert.equal(found[i], line, `${args.join(' ')}: ${title}`);
        else assert.match(found[i], line, `${args.join(' ')}: ${title}`);
      }
    }
    assert.equal(lines.filter((line) => line !== '').at(-1), last, args.join(' '));
  }
});
