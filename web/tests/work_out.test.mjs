// An answer's working, computed once: every part of it agrees with the
// others and with the answer gcd.wasm itself prints.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {workOut} from '../working/work_out.js';
import {EDGE_PAIRS, gcdAnswers, randomPairs} from './gcd_wasm.mjs';

test("each part of the working agrees with gcd's answer, for edge pairs and random ones", async () => {
  const pairs = [...EDGE_PAIRS, ...randomPairs(2000, 20261217)];
  const answers = await gcdAnswers(pairs);
  pairs.forEach(([first, second], i) => {
    const worked = workOut(first, second);
    const g = answers[i].result;
    const label = `${first},${second}`;
    assert.equal(worked.steps.result, g, label);
    assert.equal(worked.identity.result, BigInt(g), label);
    assert.equal(BigInt(first) * worked.identity.x + BigInt(second) * worked.identity.y, BigInt(g), label);
    assert.equal(worked.primes.result, g, label);
    assert.equal(worked.geometry.bands.length, worked.steps.divisions.length, label);
    const product = BigInt(first) * BigInt(second);
    assert.equal(worked.multiple.result * BigInt(g), product < 0n ? -product : product, label);
    assert.ok(Object.isFrozen(worked), label);
  });
  assert.throws(() => workOut(0, 0), RangeError);
});
