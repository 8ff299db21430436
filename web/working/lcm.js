// The least common multiple of a pair gcd answered, from its greatest common
// divisor: lcm(a,b) = |a × b| / gcd(a,b), with the line that shows it.
//
// Rule: it takes euclid()'s steps of the pair, for their greatest common
// divisor. The multiple is a BigInt, as it passes 2^53.
import {factor, integer} from './notation.js';

// {first, second, result, line, sentences}, where result is the least common multiple, a
// BigInt. line reads e.g. "lcm(270,192) = |270 × 192| / 6 = 51840 / 6 = 8640".
/**
 * @typedef {{first: number, second: number, result: bigint, line: string, sentences: string[]}} Multiple
 * @param {import('./euclid.js').Steps} steps
 * @returns {Multiple}
 */
export function lcm(steps) {
  const {first, second} = steps;
  const divisor = BigInt(steps.result);
  const pair = `lcm(${integer(first)},${integer(second)})`;
  if (first === 0 || second === 0) {
    const other = integer(first === 0 ? second : first);
    return {
      first,
      second,
      result: 0n,
      line: `${pair} = 0`,
      sentences: [
        `0 is the only multiple of 0, so it is the only common multiple of 0 and ${other}, ` + 'and the least.',
      ],
    };
  }
  const product = BigInt(first) * BigInt(second);
  const magnitude = product < 0n ? -product : product;
  const result = magnitude / divisor;
  return {
    first,
    second,
    result,
    line: `${pair} = |${factor(first)} × ${factor(second)}| / ${divisor} = ${magnitude} / ${divisor} = ${result}`,
    sentences: [
      `|${factor(first)} × ${factor(second)}| is a common multiple of ${integer(first)} and ` +
        `${integer(second)}; divided by their greatest common divisor, ${divisor}, it is the least.`,
    ],
  };
}
