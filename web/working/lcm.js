// The least common multiple of a pair gcd answered, from its greatest common
// divisor: lcm(a,b) = |a × b| / gcd(a,b), with the line that shows it.
//
// Rule: it takes euclid()'s steps of the pair, for their greatest common
// divisor. The multiple is a BigInt, as it passes 2^53.
import {divided, factor, integer, times} from './notation.js';
import {say} from '../words/words.js';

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
  const pair = say('formula-lcm', {numbers: say('formula-pair', {first: integer(first), second: integer(second)})});
  if (first === 0 || second === 0) {
    const other = integer(first === 0 ? second : first);
    return {
      first,
      second,
      result: 0n,
      line: `${pair} = 0`,
      sentences: [say('lcm-zero', {other})],
    };
  }
  const product = BigInt(first) * BigInt(second);
  const magnitude = product < 0n ? -product : product;
  const result = magnitude / divisor;
  return {
    first,
    second,
    result,
    line: `${pair} = |${factor(first)} ${times()} ${factor(second)}| ${divided()} ${divisor} = ${magnitude} ${divided()} ${divisor} = ${result}`,
    sentences: [
      say('lcm-why', {
        product: `|${factor(first)} ${times()} ${factor(second)}|`,
        first: integer(first),
        second: integer(second),
        divisor: String(divisor),
      }),
    ],
  };
}
