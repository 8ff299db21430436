// Which answer the panel shows when one is chosen, and how the panel names it,
// kept apart so that they are tested without a page.
//
// Rule: answers are counted from 0, the latest last. `count` is how many the
// transcript holds, at least one.
import {say} from '../words/words.js';

// The answer `step` places before (-1) or after (+1) the one at `at`, or after
// the latest when none is shown (null); never past the first or the latest.
export const movedTo = (at, step, count) => Math.min(Math.max((at ?? count) + step, 0), count - 1);

export const LATEST = {place: 'latest', index: '', count: ''};

// Where the answer at `index` stands, as the heading's values.
export const placeOf = (index, count) =>
  index === count - 1 ? LATEST : {place: 'earlier', index: String(index + 1), count: String(count)};

// The panel's heading for the answer `parsed`, {first, second, result}, at
// `place` (placeOf()). It leaves out the result while the learner works it out.
export function heading({first, second, result}, place, withResult = true) {
  const values = {...place, first: String(first), second: String(second), result: String(result)};
  return withResult ? say('panel-heading', values) : say('panel-heading-veiled', values);
}
