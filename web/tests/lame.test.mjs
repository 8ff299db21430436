// How long Euclid's method can take: the rule worked out from the Fibonacci
// numbers, confirmed by trying every pair up to a bound, and the words for
// an answer.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {euclid} from '../working/euclid.js';
import {LARGEST} from '../working/gcd_range.js';
import {lame, mostDivisions, smallestPair} from '../working/lame.js';
import {EDGE_PAIRS, MIN, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

// Every pair larger ≥ smaller ≥ 0 with larger up to `limit`, in order: the
// first that needs each number of divisions.
function search(limit) {
  const first = [];
  for (let larger = 1; larger <= limit; larger++) {
    for (let smaller = 0; smaller <= larger; smaller++) {
      let [a, b, n] = [larger, smaller, 0];
      while (b !== 0) [a, b, n] = [b, a % b, n + 1];
      first[n] ??= [larger, smaller];
    }
  }
  return first;
}

test('the smallest pair that needs n divisions, and the most, found by trying every pair up to 2,000', () => {
  const found = search(2000);
  found.forEach((pair, n) => assert.deepEqual(smallestPair(n), pair, `${n} divisions`));
  for (const limit of [1, 2, 3, 100, 987, 1596, 1597, 2000]) {
    const most = found.findLastIndex((pair) => pair[0] <= limit);
    assert.deepEqual(mostDivisions(limit), {divisions: most, pair: found[most]}, `up to ${limit}`);
  }
});

test("in gcd's range: 44 divisions at most, for 1836311903 and 1134903170", () => {
  assert.equal(LARGEST, -MIN);
  const {divisions, pair} = mostDivisions(LARGEST);
  assert.deepEqual([divisions, pair], [44, [1836311903, 1134903170]]);
  assert.equal(euclid(...pair).divisions.length, 44);
  const said = lame(euclid(270, 192));
  assert.deepEqual([said.divisions, said.most, said.pair], [4, 44, [1836311903, 1134903170]]);
  assert.match(
    said.why.join(' '),
    /divides both 270 and 192 also divides 270 \u2212 1 × 192 = 78.*divides 192 and 78 also divides 1 × 192 \+ 78 = 270.*the last divisor, 6,/,
  );
  assert.match(
    said.long.join(' '),
    /took 4 divisions\. The most .* is 44, for 1836311903 and 1134903170 .* 45 divisions would need the 47th, 2971215073, past 2147483648/,
  );
  assert.match(lame(euclid(5, 0)).why[0], /common divisors of 5 and 0 are just the divisors of 5/);
  assert.match(lame(euclid(0, 5)).long[0], /^This answer took no division\./);
  assert.match(lame(euclid(4, 12)).long[0], /^This answer took 1 division\./);
});

// The Fibonacci numbers from F(1) = 1, F(2) = 1, worked out here on their own.
const FIBONACCI = [0, 1, 1];
while (FIBONACCI.length < 50) FIBONACCI.push(FIBONACCI.at(-1) + FIBONACCI.at(-2));
const ORDINAL = (n) =>
  `${n}${n % 10 === 1 && n !== 11 ? 'st' : n % 10 === 2 && n !== 12 ? 'nd' : n % 10 === 3 && n !== 13 ? 'rd' : 'th'}`;

// Lamé's sentences for `pair` checked for truth: the rule, for the range of
// n it names, against every pair up to 2,000; what it says of the pair
// itself against its own divisions, counted here, and gcd.wasm's answer.
function checkTrue([first, second], result, found) {
  const label = `${first},${second}`;
  let [a, b, n] = [Math.abs(first), Math.abs(second), 0];
  if (a < b) [a, b] = [b, a];
  const larger = a;
  while (b !== 0) [a, b, n] = [b, a % b, n + 1];
  assert.equal(a, result, `${label}: the last divisor is gcd's answer`);
  const text = lame(euclid(first, second)).long.join(' ');
  const rule =
    /a pair needing n divisions(?:, for n of (\d+) or more,)? has a larger number of at least the \(n \+ 2\)th Fibonacci number/.exec(
      text,
    );
  assert.ok(rule, `${label}: Lamé's rule: ${text}`);
  const from = Number(rule[1] ?? 0);
  found.forEach(([smallest], k) => {
    if (k >= from) assert.ok(smallest >= FIBONACCI[k + 2], `${label}: the rule is untrue for ${k} divisions`);
  });
  const own =
    /This answer's (\d+) divisions need a larger number of at least the (\d+\w\w) Fibonacci number, (\d+): its larger number is (\d+)\./.exec(
      text,
    );
  assert.equal(own !== null, n >= from, `${label}, ${n} divisions: ${text}`);
  if (own !== null) {
    assert.deepEqual(
      own.slice(1).map(String),
      [String(n), ORDINAL(n + 2), String(FIBONACCI[n + 2]), String(larger)],
      label,
    );
    assert.ok(larger >= FIBONACCI[n + 2], `${label}: ${own[0]}`);
  }
  // No other claim of a Fibonacci number the larger must reach.
  assert.equal(text.match(/at least the/g).length, own === null ? 1 : 2, `${label}: ${text}`);
}

test("Lamé's sentences are true for 1,1, 1,−1, −1,−1, the edge pairs and 10,000 random pairs, against gcd.wasm", async () => {
  const found = search(2000);
  const pairs = [
    [1, 1],
    [1, -1],
    [-1, -1],
    [-1, 1],
    [2, 1],
    [3, 2],
    [12, 4],
    ...EDGE_PAIRS,
    ...randomPairs(10000, 19731122),
  ];
  const answers = await gcdAnswers(pairs);
  pairs.forEach((pair, i) => checkTrue(pair, answers[i].result, found));
  // One division: of a smaller number into a larger, or of a number into itself.
  for (const [first, second, said] of [
    [1, -1, /With 1 division both numbers are 1, and a number divides itself exactly; .* starts at 2 divisions\./],
    [12, 12, /With 1 division both numbers are 12, and a number divides itself exactly; .* starts at 2 divisions\./],
    [4, -12, /With 1 division the smaller number, 4, divides the larger, 12, exactly; .* starts at 2 divisions\./],
  ]) {
    const text = lame(euclid(first, second)).long.join(' ');
    assert.match(text, said, `${first},${second}`);
    assert.doesNotMatch(text, /smaller number, (\d+), divides the larger, \1,/, `${first},${second}`);
  }
});
