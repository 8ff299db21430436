// The rules every part of Try it keeps, checked on a whole try at one part of
// one answer: each right entry accepted, each wrong one refused with a sentence
// that names only the numbers the learner has, what they typed and what their
// entries make, and so never the value asked for; the wrong fields flagged;
// hints in steps after two wrong tries that name only numbers the learner has;
// and nowhere, unasked, the value of a wrong field or arithmetic that makes it.
//
// Rule: the caller gives, for each kind of question, the entries to try and
// how a sentence on them proves them wrong; this module gives neither.
import assert from 'node:assert/strict';
import {HINT_AFTER, Trial, check} from '../modes/try_checks.js';

// What a try at the walks below checked for a value given away: sentences
// and hints read, by the parts' tests, for the size of the table.
export const scanned = {texts: 0};

const MINUS = '\u2212';
export const big = (text) => BigInt(text.replace(MINUS, '-'));
export const abs = (n) => (n < 0n ? -n : n);
export const gcd = (a, b) => (b === 0n ? abs(a) : gcd(b, a % b));
export const N = `${MINUS}?\\d+`; // an integer as the panel writes it
export const F = `\\(?(${N})\\)?`; // a factor, bracketed when negative

// The magnitudes of the integers named in `text`: digits after "GCD(" count
// as the pair's own, and so do its signs.
export const numbersIn = (text) => (text.match(/\d+/g) ?? []).map((digits) => BigInt(digits));

// Every value that the written arithmetic of `text` makes: each number, and
// each sum, difference and product it writes out, brackets included, read with
// the usual precedence ("0 − 2·1" makes 0, 2, 1, 2·1 and −2). A word
// stands for an unknown, so "s·1071" makes 1071 alone; two operands in a row
// start a new piece of arithmetic.
export function valuesMadeIn(text) {
  const pieces = [[]];
  const at = () => pieces.at(-1);
  const operand = (token) => token.kind === 'number' || token.kind === 'unknown' || token.text === ')';
  for (const [, digits, op, , space, other] of text.matchAll(/(\d+)|([()+\u00d7\u00b7\u2212])|(\p{L}+)|(\s+)|(.)/gsu)) {
    if (space !== undefined) continue;
    const last = at().at(-1);
    if (other !== undefined) {
      pieces.push([]);
    } else if (op !== undefined) {
      at().push({kind: 'op', text: op});
    } else {
      const token = digits !== undefined ? {kind: 'number', value: BigInt(digits)} : {kind: 'unknown'};
      if (last !== undefined && operand(last)) pieces.push([]);
      at().push(token);
    }
  }
  const values = [];
  for (const piece of pieces) parsePiece(piece, values);
  return values;
}

// Reads one piece of arithmetic, adding the value of each part it makes to
// `values`; a part with an unknown in it has none (null).
function parsePiece(tokens, values) {
  let i = 0;
  const peek = () => tokens[i];
  const keep = (value) => {
    if (value !== null) values.push(value);
    return value;
  };
  const primary = () => {
    const token = peek();
    if (token === undefined) return null;
    if (token.kind === 'number') return (i++, keep(token.value));
    if (token.kind === 'unknown') return (i++, null);
    if (token.text === '\u2212') {
      i++;
      // A negative number, "−5", is one value: its magnitude is not written alone.
      if (peek()?.kind === 'number') return keep(-tokens[i++].value);
      const inner = primary();
      return inner === null ? null : keep(-inner);
    }
    if (token.text === '(') {
      i++;
      const inner = sum();
      if (peek()?.text === ')') i++;
      return inner;
    }
    return null; // an operator with nothing before it
  };
  const product = () => {
    let value = primary();
    while (peek()?.text === '\u00d7' || peek()?.text === '\u00b7') {
      i++;
      const right = primary();
      value = keep(value === null || right === null ? null : value * right);
    }
    return value;
  };
  const sum = () => {
    let value = product();
    while (peek()?.text === '+' || peek()?.text === '\u2212') {
      const minus = tokens[i++].text === '\u2212';
      const right = product();
      value = keep(value === null || right === null ? null : minus ? value - right : value + right);
    }
    return value;
  };
  while (i < tokens.length) {
    const before = i;
    sum();
    if (i === before) i++; // a stray bracket or operator
  }
}

// Throws if `text`, said about `question`, gives away the value asked for in
// a field that `open` flags (all of them, for a hint): the value itself or
// arithmetic that makes it. A value the learner has already gives nothing
// away: one of the `known` magnitudes, or one of `own`, the values the
// learner typed and what they make, sign and all.
export function assertNothingGiven(question, text, open, known, where, own = []) {
  scanned.texts += 1;
  if (question.answer === null) return;
  const made = valuesMadeIn(text);
  question.answer.forEach((value, i) => {
    if (!open[i] || known.has(abs(value)) || own.includes(value)) return;
    assert.ok(!made.includes(value), `${where}: gives away the ${question.labels[i]}, ${value}: ${text}`);
  });
}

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
  const labels = new Set(); // the fields' names for screen readers, each said once in a try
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
    // Each field named with its row, so no two fields of the try share a name,
    // and a field whose answer is negative has a minus to hand.
    question.labels.forEach((name, i) => {
      // What an empty field's sentence asks for is in its name, as is the name in its +/− button's.
      const asked = question.enter[i].replace(/^Enter the (.*)\.$/, '$1');
      assert.ok(name.includes(asked) && !labels.has(name), `${where}: a field named "${name}" for "${asked}"`);
      labels.add(name);
      const sign = question.signs[i];
      assert.ok(
        sign === null || sign === `+/\u2212, the sign of the ${name}`,
        `${where}: "${name}"'s +/\u2212 is "${sign}"`,
      );
      assert.ok((question.answer?.[i] ?? 0n) >= 0n || sign !== null, `${where}: "${name}" has no minus`);
    });
    learn(numbersIn(question.ask));
    if (thorough) {
      for (const texts of kind.wrong(question)) {
        const said = check(question, texts);
        const entry = `${where}: ${JSON.stringify(texts)}`;
        assert.equal(said.right, false, `${entry} accepted`);
        assert.equal(said.wrong.length, question.labels.length, entry);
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
          const own = [...values, ...kind.made(question, values)];
          assertNothingGiven(question, said.sentence, said.wrong, known, entry, own);
          kind.proves(question, values, said.sentence, entry);
          // A field flagged is one whose entry is not the answer's, where the answer is the only one.
          if (kind.unique) {
            said.wrong.forEach((flag, i) => assert.equal(flag, values[i] !== question.answer[i], `${entry}: flags`));
          }
        }
      }
      // Hints after HINT_AFTER wrong tries, one a try, the last kept: each
      // names only numbers the learner has, and gives away no entry.
      const counted = kind.wrong(question).filter((texts) => check(question, texts).counts);
      let said;
      for (let i = 0; i < HINT_AFTER; i++) {
        assert.equal(said?.hint ?? null, null, `${where}: a hint before ${HINT_AFTER} tries`);
        said = trial.enter(counted[i]);
      }
      assert.equal(trial.tries, HINT_AFTER, where);
      const hints = [said.hint];
      for (let i = 1; i <= question.hints.length; i++) hints.push(trial.enter(counted[i % counted.length]).hint);
      assert.deepEqual(hints, [...question.hints, question.hints.at(-1)], `${where}: the hints in their steps`);
      assert.ok(question.hints.length >= 2, `${where}: where to look, then the rule`);
      for (const text of question.hints) {
        const strange = numbersIn(text).filter((n) => !known.has(n));
        assert.deepEqual(strange, [], `${where}: ${text}`);
        assertNothingGiven(
          question,
          text,
          question.labels.map(() => true),
          known,
          where,
        );
      }
      if (question.none !== undefined && !question.none.right) {
        const claimed = trial.claimNone();
        assert.equal(claimed.right, false, `${where}: "there are none" accepted`);
        assertNothingGiven(
          question,
          claimed.sentence,
          question.labels.map(() => true),
          known,
          where,
        );
      }
      for (const values of kind.right?.(question) ?? []) {
        assert.ok(check(question, typed(values)).right, `${where}: ${values} refused`);
      }
    }
    if (question.answer === null) {
      const {right, sentence} = trial.claimNone();
      assert.ok(right, `${where}: "there are none" refused: ${sentence}`);
      continue;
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
  if (a < 0n) {
    assert.equal(
      sentence,
      `A quotient here is never negative: it counts how many whole times ${divisor} fits into ${dividend}.`,
      where,
    );
    return;
  }
  if (b < 0n) {
    assert.match(sentence, /^A remainder is never negative: /, where);
    return;
  }
  const found = new RegExp(
    `^(\\d+) \u00d7 (\\d+) = (\\d+), (?:which is more than (\\d+)|and (\\d+) \\+ (\\d+) = (\\d+)` +
      `(?:, not (\\d+)|, but (\\d+) is not smaller than (\\d+)))\\.$`,
  ).exec(sentence);
  assert.ok(found, `${where}: no such sentence: ${sentence}`);
  const [q, d, product] = found.slice(1, 4).map(big);
  assert.deepEqual([q, d, q * d], [a, divisor, product], where);
  if (found[4] !== undefined) {
    assert.ok(big(found[4]) === dividend && product > dividend, where);
    return;
  }
  const [p, r, made] = found.slice(5, 8).map(big);
  assert.deepEqual([p, r, made], [product, b, product + b], where);
  if (found[8] !== undefined) {
    assert.ok(big(found[8]) === dividend && made !== dividend, where);
  } else {
    assert.ok(made === dividend && big(found[9]) === b && big(found[10]) === divisor && b >= divisor, where);
  }
}
