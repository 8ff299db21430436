// New pairs to practise on, at a level the learner chooses: a few, some or
// many of Euclid's divisions, with signs and zeros at the harder levels, as a
// class is set them.
//
// Rule: a pair is built backwards from its divisions, so the number of
// divisions it takes is chosen, not hoped for. `random()` gives unsigned 32-bit
// numbers (crypto.getRandomValues on the page, a seeded generator in the
// tests), and the same numbers give the same pairs.

// Each level's divisions, least to most, with the largest magnitude of its
// numbers and how often a pair has a negative number or a zero ("1 in N", 0 for
// never). A pair with a zero takes no division at all. `said` is the level as
// its messages know it, since few and many would be taken for plural forms.
export const LEVELS = Object.freeze(
  [
    {name: 'few', said: 'fewest', least: 1, most: 3, largest: 100, negative: 0, zero: 0},
    {name: 'some', said: 'more', least: 4, most: 6, largest: 1000, negative: 4, zero: 10},
    // A pair with a zero takes no division, so it has no place among many.
    {name: 'many', said: 'most', least: 7, most: 10, largest: 10000, negative: 3, zero: 0},
  ].map((level) => Object.freeze(level)),
);

export const levelNamed = (name) => LEVELS.find((level) => level.name === name) ?? LEVELS[0];

// The numbers of divisions a pair of `level` may take.
export function divisionCounts(level) {
  const counts = level.zero > 0 ? [0] : [];
  for (let count = level.least; count <= level.most; count++) counts.push(count);
  return counts;
}

// Quotients as Euclid's method meets them: mostly 1, 2 and 3.
const QUOTIENTS = [1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 5, 6, 7, 9];
// The greatest common divisors a level's pairs have: small, so that the
// pairs stay small, but not always 1.
const DIVISORS = [1, 1, 1, 2, 2, 3, 4, 5, 6, 7, 8, 12];
// Draws before a pair that fits is made of the smallest quotients.
const DRAWS = 40;

const pick = (list, random) => list[random() % list.length];
const chance = (odds, random) => odds > 0 && random() % odds === 0;

// The larger and the smaller magnitude of a pair whose divisions take `count`
// steps, built from the last divisor up. Each number is its quotient times the
// next plus the one after. The last quotient is 2 or more, else the last two
// numbers would be equal.
function built(count, random, smallest) {
  let smaller = smallest ? 1 : pick(DIVISORS, random);
  let larger = smaller * (smallest ? 2 : Math.max(2, pick(QUOTIENTS, random)));
  for (let step = 1; step < count; step++) {
    [larger, smaller] = [(smallest ? 1 : pick(QUOTIENTS, random)) * larger + smaller, larger];
  }
  return [larger, smaller];
}

// The key a visit knows a pair by: its two magnitudes, in either order, since
// (1,2), (2,1) and (−1,2) are worked out alike.
export const pairKey = ([first, second]) => [Math.abs(first), Math.abs(second)].sort((a, b) => a - b).join(',');

// A pair of `level` that `taken(pair)` does not refuse, drawn up to `draws`
// times; after that the last one drawn, since a level's pairs are many but not
// endless.
export function freshPair(level, random, taken, draws = 100) {
  let pair = practicePair(level, random);
  for (let draw = 1; taken(pair) && draw < draws; draw++) pair = practicePair(level, random);
  return pair;
}

// A pair of `level` (one of LEVELS), [first, second], two integers whose
// divisions take one of divisionCounts(level).
export function practicePair(level, random) {
  const count = level.least + (random() % (level.most - level.least + 1));
  let pair = null;
  for (let draw = 0; pair === null; draw++) {
    const made = built(count, random, draw === DRAWS);
    if (made[0] <= level.largest) pair = made;
  }
  if (chance(level.zero, random)) pair = [pair[random() % 2], 0];
  if (random() % 2 === 1) pair.reverse();
  if (chance(level.negative, random)) {
    const which = random() % 3; // the first, the second or both
    pair = pair.map((n, i) => (which === i || which === 2 ? -n : n) || 0); // || 0: no -0
  }
  return pair;
}
