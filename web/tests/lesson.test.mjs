// The lesson's views of an answer's working (the extended table, the modular
// inverses and every solution of a·x + b·y = c) checked against the answers
// gcd.wasm itself prints, exact in BigInt: edge pairs and 100,000 seeded
// random pairs, what a learner reads read back for a tenth of them.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {DIGITS, solve} from '../working/equation.js';
import {workOut} from '../working/work_out.js';
import {sides} from './arithmetic.mjs';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';
import {generator} from './random.mjs';

const abs = (n) => (n < 0n ? -n : n);
const gcd = (a, b) => (b === 0n ? abs(a) : gcd(b, a % b));
const K = [-3n, -1n, 0n, 1n, 2n, 7n];

// A line of the general form, "x = 35 − 9·k", read back at k.
const at = (line, k) => sides(line.replace(/^[xy] = /, '').replaceAll('k', `(${String(k).replace('-', '\u2212')})`))[0];

function checkTable(worked, g, label) {
  const {steps, identity, table} = worked;
  const [larger, smaller] = [BigInt(steps.larger), BigInt(steps.smaller)];
  const {rows} = table;
  assert.deepEqual(
    rows.slice(0, 2).map(({remainder, quotient, s, t, step}) => [remainder, quotient, s, t, step]),
    [
      [larger, null, 1n, 0n, null],
      [smaller, null, 0n, 1n, null],
    ],
    `${label}: the starting rows`,
  );
  assert.equal(rows.length, steps.divisions.length + 2, `${label}: a row a division`);
  steps.divisions.forEach((division, i) => {
    const row = rows[i + 2];
    assert.deepEqual(
      [row.step, row.quotient, row.remainder],
      [i, BigInt(division.quotient), BigInt(division.remainder)],
      `${label}: row of division ${i}`,
    );
  });
  for (const [i, {remainder, s, t}] of rows.entries()) {
    assert.equal(s * larger + t * smaller, remainder, `${label}: row ${i}, r = s·larger + t·smaller`);
  }
  assert.equal(rows.at(-1).remainder, 0n, `${label}: down to the remainder 0`);
  assert.equal(rows[table.last].remainder, g, `${label}: the last non-zero remainder is gcd's answer`);
  assert.ok(
    rows.slice(table.last + 1).every(({remainder}) => remainder === 0n),
    `${label}: the last non-zero row`,
  );
  assert.deepEqual([table.x, table.y], [identity.x, identity.y], `${label}: the table's x and y, working back's`);
}

function checkInverses(worked, g, label) {
  const {steps, inverses} = worked;
  assert.equal(inverses.exists, g === 1n, `${label}: inverses exactly when relatively prime`);
  assert.equal(inverses.items.length, g === 1n ? 2 : 0, label);
  for (const [i, {number, modulus, inverse}] of inverses.items.entries()) {
    const a = BigInt(number);
    const other = BigInt(i === 0 ? steps.second : steps.first);
    assert.equal(number, i === 0 ? steps.first : steps.second, label);
    assert.equal(modulus, abs(other), `${label}: modulo the other's magnitude`);
    if (modulus === 0n) {
      assert.equal(a * inverse, 1n, `${label}: ${a}·${inverse} = 1`);
    } else {
      assert.ok(inverse >= 0n && inverse < modulus, `${label}: ${inverse} in 0 … ${modulus - 1n}`);
      assert.equal(
        (((a * inverse - 1n) % modulus) + modulus) % modulus,
        0n,
        `${label}: ${a}·${inverse} ≡ 1 (mod ${modulus})`,
      );
    }
  }
}

function checkEquation(worked, g, c, read, label) {
  const [a, b] = [BigInt(worked.steps.first), BigInt(worked.steps.second)];
  const solved = solve(worked, String(c));
  if (c % g !== 0n) {
    assert.equal(solved.kind, 'none', `${label}, c = ${c}`);
    return;
  }
  assert.equal(solved.kind, 'solved', `${label}, c = ${c}`);
  const {x0, y0, stepX, stepY, lines} = solved;
  assert.equal(a * x0 + b * y0, c, `${label}: one solution for c = ${c}`);
  // The smallest steps, so that every solution is among them.
  assert.equal(gcd(stepX, stepY), 1n, `${label}: steps ${stepX}, ${stepY}`);
  for (const k of K) {
    const [x, y] = [x0 + k * stepX, y0 + k * stepY];
    assert.equal(a * x + b * y, c, `${label}: c = ${c}, k = ${k}`);
    if (read) assert.deepEqual([at(lines[1], k), at(lines[2], k)], [x, y], `${label}: ${lines} at k = ${k}`);
  }
  if (read) assert.deepEqual(new Set(sides(lines[0])), new Set([c]), `${label}: ${lines[0]}`);
}

test('edge pairs and 100,000 random pairs: the table, the inverses and a·x + b·y = c', async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(100000, 20261218)];
  const answers = await gcdAnswers(pairs);
  const next = generator(38);
  const limit = 10n ** BigInt(DIGITS);
  for (const [i, [first, second]] of pairs.entries()) {
    const worked = workOut(first, second);
    const g = BigInt(answers[i].result);
    const label = `${first},${second}`;
    checkTable(worked, g, label);
    checkInverses(worked, g, label);
    const read = i < EDGE_PAIRS.length || i % 10 === 0;
    if (read) {
      for (const {check} of worked.inverses.items) {
        assert.equal(new Set(sides(check)).size, 1, `${label}: ${check}`);
      }
    }
    // c: a multiple of g, a number near it, and one of up to 18 digits.
    const wide = ((BigInt(next()) << 32n) | BigInt(next())) % limit;
    for (const c of [g * BigInt((next() % 2001) - 1000), g * BigInt(next() % 7) + 1n, next() % 2 ? wide : -wide]) {
      checkEquation(worked, g, c, read, label);
    }
  }
});
