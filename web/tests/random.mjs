// Numbers that look random and repeat, for tests and benchmarks: a failure
// found with them is found again.
//
// Rule: the same seed gives the same numbers, on every machine.

// A seeded 32-bit generator (mulberry32): each call gives the next unsigned
// 32-bit number.
export function generator(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = Math.imul(state ^ (state >>> 15), state | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return (t ^ (t >>> 14)) >>> 0;
  };
}
