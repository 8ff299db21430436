// How long Euclid's method can take: the rule worked out from the Fibonacci
// numbers, confirmed by trying every pair up to a bound, and the words for
// an answer.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {euclid} from '../working/euclid.js';
import {LARGEST, lame, mostDivisions, smallestPair} from '../working/lame.js';
import {MIN} from './gcd_wasm.mjs';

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
