// The rules every part of Try it keeps, checked on a whole try at one part of
// one answer: each right entry accepted, each wrong one refused with a sentence
// that names only the numbers the learner has, what they typed and what their
// entries make, and so never the value asked for; the wrong fields flagged;
// a hint after two wrong tries that names only numbers the learner has.
//
// Rule: the caller gives, for each kind of question, the entries to try and
// how a sentence on them proves them wrong; this module gives neither.
import assert from 'node:assert/strict';
import {HINT_AFTER, Trial, check} from '../modes/try_checks.js';

const MINUS = '\u2212';
export const big = (text) => BigInt(text.replace(MINUS, '-'));
export const abs = (n) => (n < 0n ? -n : n);
export const gcd = (a, b) => (b === 0n ? abs(a) : gcd(b, a % b));
export const N = `${MINUS}?\\d+`; // an integer as the panel writes it
export const F = `\\(?(${N})\\)?`; // a factor, bracketed when negative

// The magnitudes of the integers named in `text`: digits after "GCD(" count
// as the pair's own, and so do its signs.
export const numbersIn = (text) => (text.match(/\d+/g) ?? []).map((digits) => BigInt(digits));

// The texts a learner types for `values`: with blanks, a plus or the true minus sign.
export const typed = (values) =>
  values.map((v, i) => (i % 2 ? ` ${String(v).replace('-', MINUS)} ` : v >= 0n ? `+${v}` : String(v)));

// Walks a try at `part` of `worked` to its end, entering for each question
// the entries of `kinds[question.kind]`: {given(question): numbers the
// question shows, wrong(question): [texts] refused, right(question):
// [[values]] accepted besides the answer, made(question, values): what the
// learner's numbers make, proves(question, values, sentence): throws unless
// the sentence holds}. `thorough` tries every wrong entry and the hint;
// else only the answer. Returns the trial, done.
export function walkTry(worked, part, kinds, label, thorough, options) {
  const trial = new Trial(worked, part, options);
  const known = new Set([0n, 1n]);
  const learn = (numbers) => numbers.forEach((n) => known.add(abs(BigInt(n))));
  for (let guard = 0; trial.stage !== 'done'; guard++) {
    assert.ok(guard < 200, `${label}: the try never ends`);
    if (trial.stage === 'choose') {
      trial.goOn();
      continue;
    }
    const question = trial.question;
    const kind = kinds[question.kind];
    const where = `${label}: ${part} ${question.kind} ${question.index + 1}`;
    learn(kind.given(question));
    learn(numbersIn(question.ask));
    if (thorough) {
      for (const texts of kind.wrong(question)) {
        const said = check(question, texts);
        const entry = `${where}: ${JSON.stringify(texts)}`;
        assert.equal(said.right, false, `${entry} accepted`);
        assert.equal(said.wrong.length, question.names.length, entry);
        assert.ok(
          said.wrong.some((flag) => flag),
          `${entry}: no field flagged`,
        );
        const values = texts.map((text) => {
          try {
            return big(text.trim().replace(/^\+/, ''));
          } catch {
            return null;
          }
        });
        if (values.every((v) => v !== null) && said.counts) {
          // Never the value asked for: only what the learner has, typed or made.
          const allowed = new Set([...known, ...values.map(abs), ...kind.made(question, values).map(abs)]);
          const strange = numbersIn(said.sentence).filter((n) => !allowed.has(n));
          assert.deepEqual(strange, [], `${entry}: ${said.sentence}`);
          kind.proves(question, values, said.sentence, entry);
          // A field flagged is one whose entry is not the answer's, where the answer is the only one.
          if (kind.unique) {
            said.wrong.forEach((flag, i) => assert.equal(flag, values[i] !== question.answer[i], `${entry}: flags`));
          }
        }
      }
      // A hint after HINT_AFTER wrong tries, naming only numbers the learner has.
      const counted = kind.wrong(question).filter((texts) => check(question, texts).counts);
      let said;
      for (let i = 0; i < HINT_AFTER; i++) {
        assert.equal(said?.hint ?? null, null, `${where}: a hint before ${HINT_AFTER} tries`);
        said = trial.enter(counted[i]);
      }
      assert.equal(trial.tries, HINT_AFTER, where);
      assert.equal(said.hint, question.hint(), where);
      const strange = numbersIn(said.hint).filter((n) => !known.has(n));
      assert.deepEqual(strange, [], `${where}: ${said.hint}`);
      for (const values of kind.right?.(question) ?? []) {
        assert.ok(check(question, typed(values)).right, `${where}: ${values} refused`);
      }
    }
    const {right, sentence, wrong} = trial.enter(typed(question.answer));
    assert.ok(right, `${where}: the right entry refused: ${sentence}`);
    assert.ok(
      wrong.every((flag) => !flag),
      `${where}: a right entry flagged`,
    );
    learn(question.answer);
  }
  return trial;
}

// Throws unless `sentence` is one of the sentences on a wrong division of
// `dividend` by `divisor` into `a` and `b`, and its arithmetic holds.
export function provesDivision(dividend, divisor, a, b, sentence, where) {
  const found = new RegExp(
    `^(${N}) \u00d7 (\\d+) = (${N}), (?:which is more than (\\d+)|and (\\d+) \u2212 ${F} ` +
      `(?:is not (${N})|= (${N}), which is not smaller than (\\d+)))\\.$`,
  ).exec(sentence);
  assert.ok(found, `${where}: no such sentence: ${sentence}`);
  const [q, d, product] = found.slice(1, 4).map(big);
  assert.deepEqual([q, d, q * d], [a, divisor, product], where);
  if (found[4] !== undefined) {
    assert.ok(big(found[4]) === dividend && product > dividend, where);
    return;
  }
  assert.deepEqual([big(found[5]), big(found[6])], [dividend, product], where);
  if (found[7] !== undefined) {
    assert.ok(big(found[7]) === b && dividend - product !== b, where);
  } else {
    assert.ok(big(found[8]) === b && dividend - product === b && big(found[9]) === divisor && b >= divisor, where);
  }
}
