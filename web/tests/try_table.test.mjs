// Try it on the extended table: each row's q, r, s and t, against the answers
// gcd.wasm prints, for edge pairs and 10,000 random pairs: right rows
// accepted, wrong ones refused by sentences that hold and give nothing away.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {Trial, closing} from '../modes/try_checks.js';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {F, N, big, provesDivision, walkTry} from './try_rules.mjs';
import {speak} from './words.mjs';

speak();

// The numbers of the rows above, which the question shows.
const above = (question) => question.ask.match(/\u2212?\d+/g).map(big);

const TABLE = {
  table: {
    unique: true,
    given: above,
    wrong({answer: [q, r, s, t]}) {
      const text = (values) => values.map(String);
      return [
        text([q + 1n, r, s, t]),
        text([q - 1n, r, s, t]),
        text([q, r + 1n, s, t]),
        text([q, r, s + 1n, t]),
        text([q, r, s, t - 1n]),
        text([q, r, -s - 1n, -t]),
        text([q, r, t, s + 7n]),
        ['', String(r), '1', '0'],
        [String(q), String(r), '1.0', String(t)],
        [String(q), String(r), String(s), `${t} 1`],
      ];
    },
    // What the learner's entries make: q times the r above, that and r, and
    // s and t put into r = s·a + t·b, a and b the first two rows' r.
    made: (question, [q, r, s, t], [a, b] = question.start) => [
      q * above(question)[4],
      q * above(question)[4] + r,
      s * a + t * b,
    ],
    proves(question, values, sentence, where) {
      const [rBefore, sBefore, tBefore, rAbove, sAbove, tAbove] = above(question).slice(1);
      const [q, r, s, t] = values;
      if (sentence.startsWith('For q and r: ')) {
        provesDivision(rBefore, rAbove, q, r, sentence.slice('For q and r: '.length), where);
        return;
      }
      const [a, b] = question.start;
      const found = new RegExp(
        `^(?:In every row r = s·(\\d+) \\+ t·(\\d+), and here )?${F}·(\\d+) \\+ ${F}·(\\d+) = (${N})` +
          "(, not (\\d+)| too, but a row's s and t come from the two rows above it, as its r does)\\.$",
      ).exec(sentence);
      assert.ok(found, `${where}: no such sentence: ${sentence}`);
      const [xs, one, ys, other, made] = found.slice(3, 8).map(big);
      assert.deepEqual([xs, one, ys, other, made], [s, a, t, b, s * a + t * b], where);
      if (found[9] !== undefined) {
        assert.deepEqual([big(found[1]), big(found[2]), big(found[9])], [a, b, r], where);
        assert.notEqual(made, r, where);
      } else {
        assert.equal(found[1], undefined, where);
        assert.equal(made, r, where);
      }
      // q and r were right, and s or t is wrong.
      assert.ok(rBefore / rAbove === q && rBefore % rAbove === r, where);
      assert.ok(s !== sBefore - q * sAbove || t !== tBefore - q * tAbove, where);
    },
  },
};

// The table's entries as Try it writes them, each name kept on one line with
// its value: "s\u00a0=\u00a0\u22123".
const tight = (text) => text.replaceAll(' = ', '\u00a0=\u00a0');

test('1071,462: each row worked from the two above it', () => {
  const trial = new Trial(workOut(1071, 462), 'table');
  assert.equal(
    trial.question.ask,
    tight('Row 3: the rows above hold r = 1071, s = 1, t = 0, then r = 462, s = 0, t = 1.'),
  );
  assert.deepEqual(trial.enter(['2', '168', '1', '-2']), {
    right: false,
    hint: null,
    wrong: [false, true, false, false],
    sentence: 'For q and r: 2 \u00d7 462 = 924, and 924 + 168 = 1092, not 1071.',
  });
  // A wrong t is put into the identity of every row, never worked out from the rows above.
  const said = trial.enter(['2', '147', '1', '2']);
  assert.equal(said.sentence, 'In every row r = s·1071 + t·462, and here 1·1071 + 2·462 = 1995, not 147.');
  assert.equal(
    said.hint,
    'Hint: divide 1071 by 462: the q is how many whole times 462 fits into 1071; s and t come from the two rows ' +
      'above, as r does.',
  );
  const other = trial.enter(['2', '147', '-21', '49']);
  assert.equal(
    other.sentence,
    "(\u221221)·1071 + 49·462 = 147 too, but a row's s and t come from the two rows above it, as its r does.",
  );
  assert.deepEqual(other.wrong, [false, false, true, true]);
  // The rule's numbers in the order it uses them: what is divided, then what divides it.
  assert.equal(
    other.hint,
    'Hint: the q is the largest whole number whose product with 462 is not more than 1071, and the r is what that ' +
      'product leaves of 1071: at least 0 and smaller than 462; each of r, s and t is the one two rows above less ' +
      'q times the one just above.',
  );
  assert.equal(trial.enter(['2', '147', '1', '-2']).sentence, tight('Right: q = 2, r = 147, s = 1, t = \u22122.'));
  assert.equal(trial.show(), tight('The step: q = 3, r = 21, s = \u22123, t = 7.'));
  assert.match(trial.enter(['7', '0', '22', '-51']).sentence, /the remainder 0 ends the table/);
  assert.deepEqual(closing(trial, 21), [
    tight(
      'The last row with a remainder other than 0 holds r = 21, the answer gcd printed, with s = \u22123 and t = 7.',
    ),
    "In the pair's own order and signs: 1071·(\u22123) + 462·7 = 21.",
  ]);
  const zero = new Trial(workOut(0, -7), 'table');
  assert.equal(zero.stage, 'done');
  assert.ok(
    closing(zero, 7)[0].startsWith(tight('With a 0 there is no division: the first row, r = 7, s = 1, t = 0,')),
  );
});

test('edge pairs and 10,000 random pairs: every row of the table checked truly, against gcd.wasm', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(10000, 20261220)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const printed = BigInt(answers[i].result);
    const label = `${first},${second}`;
    const trial = walkTry(workOut(first, second), 'table', TABLE, label, i < EDGE_PAIRS.length || i % 10 === 0);
    const end = closing(trial, printed);
    if (trial.done.length > 0) {
      assert.ok(end[0].includes(tight(`holds r = ${printed}, the answer gcd printed`)), `${label}: ${end}`);
      const found = /^In the pair's own order and signs: (.+)·(.+) \+ (.+)·(.+) = (\d+)\.$/.exec(end[1]);
      const [a, x, b, y, g] = found.slice(1).map((n) => big(n.replace(/[()]/g, '')));
      assert.deepEqual([a, b, a * x + b * y, g], [BigInt(first), BigInt(second), printed, printed], label);
    }
  });
});
