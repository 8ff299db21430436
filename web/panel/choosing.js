// Which answer the panel shows when one is chosen, and how the panel names it,
// kept apart so that they are tested without a page.
//
// Rule: answers are counted from 0, the latest last. `count` is how many the
// transcript holds, at least one.

// The answer `step` places before (-1) or after (+1) the one at `at`, or after
// the latest when none is shown (null); never past the first or the latest.
export const movedTo = (at, step, count) => Math.min(Math.max((at ?? count) + step, 0), count - 1);

export const LATEST = 'the latest answer';

// Where the answer at `index` stands, in words.
export const placeOf = (index, count) => (index === count - 1 ? LATEST : `answer ${index + 1} of ${count}`);

// The panel's heading for the answer `parsed`, {first, second, result}, at
// `place`. It leaves out the result while the learner works it out.
export const heading = ({first, second, result}, place, withResult = true) =>
  `The steps of GCD(${first},${second})${withResult ? ` = ${result}` : ''}, ${place}:`;
