// New pairs to practise on: at each level, every pair takes one of the
// level's numbers of divisions by the page's own working, whose answers are
// gcd.wasm's, and stays in gcd's range; signs and zeros come at the harder
// levels only, and every count of a level comes.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import './words.mjs';
import {workOut} from '../working/work_out.js';
import {LEVELS, divisionCounts, freshPair, levelNamed, pairKey, practicePair} from '../working/practice_pairs.js';
import {MAX, MIN, gcdAnswers} from './gcd_wasm.mjs';
import {generator} from './random.mjs';

const PER_LEVEL = 10000;

test("each level's pairs take its numbers of divisions, gcd.wasm agreeing, within gcd's range", async () => {
  for (const level of LEVELS) {
    const random = generator(46 + level.least);
    const pairs = Array.from({length: PER_LEVEL}, () => practicePair(level, random));
    const answers = await gcdAnswers(pairs);
    const counts = new Map();
    let negatives = 0;
    let zeros = 0;
    let largerSecond = 0;
    pairs.forEach(([first, second], i) => {
      const label = `${level.name}: ${first},${second}`;
      assert.ok(
        Number.isInteger(first) && Number.isInteger(second) && !Object.is(first, -0) && !Object.is(second, -0),
        label,
      );
      assert.ok(first >= MIN && first <= MAX && second >= MIN && second <= MAX, label);
      assert.ok(Math.max(Math.abs(first), Math.abs(second)) <= level.largest, label);
      const worked = workOut(first, second);
      assert.equal(worked.steps.result, answers[i].result, label);
      const count = worked.steps.divisions.length;
      assert.ok(divisionCounts(level).includes(count), `${label} takes ${count} divisions`);
      assert.equal(count === 0, first === 0 || second === 0, label);
      counts.set(count, (counts.get(count) ?? 0) + 1);
      if (first < 0 || second < 0) negatives += 1;
      if (first === 0 || second === 0) zeros += 1;
      if (Math.abs(second) > Math.abs(first)) largerSecond += 1;
    });
    // Every count of the level comes, and signs and zeros come as often as
    // the level says, give or take a good margin.
    assert.deepEqual(
      [...counts.keys()].sort((a, b) => a - b),
      divisionCounts(level),
      level.name,
    );
    const near = (seen, odds) => (odds === 0 ? seen === 0 : Math.abs(seen / PER_LEVEL - 1 / odds) < 0.03);
    assert.ok(near(zeros, level.zero), `${level.name}: ${zeros} zeros`);
    // The larger number comes second about half the time, a zero first as often.
    assert.ok(near(largerSecond, 2), `${level.name}: the larger second in ${largerSecond} pairs`);
    const signed = level.negative === 0 ? 0 : (1 / level.negative) * (1 - (level.zero ? 1 / level.zero / 3 : 0));
    assert.ok(
      level.negative === 0 ? negatives === 0 : Math.abs(negatives / PER_LEVEL - signed) < 0.03,
      `${level.name}: ${negatives} negatives`,
    );
  }
});

test('the levels go from few divisions to many, without overlapping; a name not known is the first level', () => {
  for (const [i, level] of LEVELS.entries()) {
    assert.ok(level.least >= 1 && level.least <= level.most, level.name);
    if (i > 0) assert.equal(level.least, LEVELS[i - 1].most + 1, level.name);
    assert.equal(levelNamed(level.name), level);
  }
  assert.equal(levelNamed('hardest'), LEVELS[0]);
  assert.equal(LEVELS[0].negative + LEVELS[0].zero, 0, 'the first level has no signs and no zeros');
});

test('a source that gives the largest quotients still makes a pair of the level, in its range', () => {
  // Always the last of each list: the largest quotients and divisors, each
  // pair past the level's largest until the smallest one is made.
  for (const level of LEVELS) {
    const worst = () => 0xffffffff;
    const [first, second] = practicePair(level, worst);
    const count = workOut(first, second).steps.divisions.length;
    assert.ok(
      divisionCounts(level).includes(count) && Math.max(Math.abs(first), Math.abs(second)) <= level.largest,
      `${level.name}: ${first},${second}`,
    );
  }
});

test('a visit meets no pair twice, in either order or sign, and many divisions no zero', () => {
  for (const level of LEVELS) {
    const random = generator(61 + level.least);
    const seen = new Set();
    for (let draw = 0; draw < 200; draw++) {
      const pair = freshPair(level, random, (made) => seen.has(pairKey(made)));
      assert.ok(!seen.has(pairKey(pair)), `${level.name}: ${pair} came twice in ${draw + 1} draws`);
      seen.add(pairKey(pair));
    }
  }
  assert.equal(pairKey([2, 1]), pairKey([1, -2]));
  assert.notEqual(pairKey([2, 1]), pairKey([2, 3]));
  const many = levelNamed('many');
  const random = generator(10);
  for (let draw = 0; draw < PER_LEVEL; draw++) {
    const pair = practicePair(many, random);
    assert.ok(!pair.includes(0), `many divisions gave ${pair}, which takes none`);
  }
});

test('the same numbers give the same pairs', () => {
  const made = () => {
    const random = generator(7);
    return LEVELS.map((level) => practicePair(level, random));
  };
  assert.deepEqual(made(), made());
});
