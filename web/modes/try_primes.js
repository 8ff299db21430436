// Try it on prime factors and the lcm, as lower-secondary classes meet them:
// a factor ladder for each number, a rung at a time (the number = a prime ×
// what is left, down to 1), then the greatest common divisor and the least
// common multiple from the two ladders.
//
// Rule: a rung takes any prime factor of what is left, in any order, as a
// factor tree would. What is left is the product of the primes not yet taken,
// from the working's factorization, so nothing here factorizes again. A
// sentence names only the learner's entries, the numbers the ladder shows and
// what the entries make.
import {product} from '../working/primes.js';
import {integer} from '../working/notation.js';
import {say, sayAttribute} from '../words/words.js';

// The primes of `factors` ([{prime, exponent}]) one by one, smallest first,
// as BigInts: 3² × 7 as [3, 3, 7].
/** @type {(factors: {prime: number, exponent: number}[]) => bigint[]} */
const spread = (factors) => factors.flatMap(({prime, exponent}) => Array(exponent).fill(BigInt(prime)));

// [{prime, exponent}] of `primes`, BigInts in any order, for product().
function gathered(primes) {
  const counts = new Map();
  for (const p of [...primes].sort((a, b) => (a < b ? -1 : 1))) counts.set(p, (counts.get(p) ?? 0) + 1);
  return [...counts].map(([prime, exponent]) => ({prime, exponent}));
}

// The primes of `all` that are not among `taken`, each taken once for each time it is there.
/** @param {bigint[]} all @param {bigint[]} taken */
function left(all, taken) {
  const rest = [...all];
  for (const p of taken) rest.splice(rest.indexOf(p), 1);
  return rest;
}

// Rung `rung` of the ladder of `number` (primes.js's {number, magnitude,
// factors}), `ladder` 0 or 1, as a function of the entries done so far.
const rungQuestion = (number, ladder, rung, index) => (done) => {
  const {magnitude} = number;
  const all = spread(number.factors);
  const taken = done
    .filter(({question}) => question.kind === 'rung' && question.ladder === ladder)
    .map(({values}) => values[0]);
  const rest = left(all, taken);
  const n = rest.reduce((a, b) => a * b, 1n);
  const [smallest] = rest;
  const whose = number.number < 0 ? `${magnitude}, the magnitude of ${integer(number.number)}` : `${magnitude}`;
  const written = ([p, q]) => `${n} = ${integer(p)} \u00d7 ${integer(q)}`;
  const field = {number: String(n), rung: String(rung + 1), ladder: String(ladder + 1)};
  return Object.freeze({
    kind: 'rung',
    index,
    ladder,
    rung,
    number: n,
    magnitude: BigInt(magnitude),
    primes: Object.freeze(rest),
    labels: [say('try-field-prime', field), say('try-field-other', field)],
    signs: [null, null],
    enter: [sayAttribute('try-field-prime', 'enter', field), sayAttribute('try-field-other', 'enter', field)],
    answer: [smallest, n / smallest],
    ask:
      rung === 0
        ? `The ladder of ${whose}: at each rung write what is left as a prime times another whole number, ` +
          `until 1 is left. Rung 1: ${n}.`
        : `The ladder of ${magnitude}, rung ${rung + 1}: ${n}.`,
    layout: [`${n} =`, 0, '\u00d7', 1],
    written,
    /** @param {bigint[]} entries the learner's prime and other factor */
    judge([p, q]) {
      if (p < 2n) {
        return {
          right: false,
          wrong: [true, false],
          sentence: `${integer(p)} is not a prime: a prime is a whole number above 1 whose only factors are 1 and itself.`,
        };
      }
      if (n % p !== 0n) {
        return {
          right: false,
          wrong: [true, false],
          sentence: `${p} is not a factor of ${n}: ${n} \u00f7 ${p} is not a whole number.`,
        };
      }
      if (!rest.includes(p)) {
        return {
          right: false,
          wrong: [true, false],
          sentence: `${p} divides ${n}, but ${p} is not a prime: it has a factor other than 1 and itself.`,
        };
      }
      if (p * q !== n) {
        return {
          right: false,
          wrong: [false, true],
          sentence: `${p} \u00d7 ${integer(q)} = ${integer(p * q)}, not ${n}.`,
        };
      }
      if (q !== 1n) return {right: true, sentence: `Right: ${written([p, q])}.`};
      return {
        right: true,
        sentence: `Right: ${written([p, q])}, and 1 ends the ladder: ${magnitude} = ${product(number.factors)}.`,
      };
    },
    hints: [
      `Hint: try dividing ${n} by each prime in turn, from the smallest.`,
      `Hint: the first prime that divides ${n} with nothing left over is a prime factor, and the other factor is ` +
        `${n} divided by it. If no prime up to the square root of ${n} divides it, ${n} is itself a prime, and ` +
        'the other factor is 1.',
    ],
  });
};

// The greatest common divisor or the least common multiple, `kind` 'gcd' or
// 'lcm', of the magnitudes `a` and `b` from their ladders.
/** @param {'gcd' | 'lcm'} kind @param {bigint} a @param {bigint} b */
function endQuestion(kind, a, b, answer, index, shown) {
  const gcd = kind === 'gcd';
  const name = gcd ? 'greatest common divisor' : 'least common multiple';
  const written = ([value]) => `${kind}(${a}, ${b}) = ${integer(value)}`;
  const pair = {a: String(a), b: String(b)};
  return Object.freeze({
    kind,
    index,
    a,
    b,
    labels: [say(gcd ? 'try-field-gcd' : 'try-field-lcm', pair)],
    signs: [null],
    enter: [sayAttribute(gcd ? 'try-field-gcd' : 'try-field-lcm', 'enter')],
    answer: [answer],
    ask: `The ${name} of ${a} and ${b}, from their two ladders.`,
    layout: [`${kind}(${a}, ${b}) =`, 0],
    written,
    judge([value]) {
      if (value <= 0n) {
        return {right: false, sentence: `${integer(value)} is not positive, and the ${name} of ${a} and ${b} is.`};
      }
      for (const n of [a, b]) {
        if (gcd && n % value !== 0n) {
          return {
            right: false,
            sentence: `${value} is not a factor of ${n}: ${n} \u00f7 ${value} is not a whole number.`,
          };
        }
        if (!gcd && value % n !== 0n) {
          return {
            right: false,
            sentence: `${value} is not a multiple of ${n}: ${value} \u00f7 ${n} is not a whole number.`,
          };
        }
      }
      if (value !== answer) {
        return {
          right: false,
          sentence: gcd
            ? `${value} divides both ${a} and ${b}, but it is not the greatest: it leaves out a prime that both ` +
              'ladders have, or takes a prime fewer times than both ladders have it.'
            : `${value} is a multiple of both ${a} and ${b}, but not the least: it takes a prime more times than ` +
              'either ladder has it, or one that neither has.',
        };
      }
      return {right: true, sentence: `Right: ${written([value])}${shown === null ? '' : ` = ${shown}`}.`};
    },
    hints: gcd
      ? [
          'Hint: look for the primes that are on both ladders.',
          'Hint: take each prime that is on both ladders, as many times as the ladder with fewer of it has it, and ' +
            'multiply them; with no prime on both, the answer is 1.',
        ]
      : [
          'Hint: look at every prime that is on either ladder.',
          'Hint: take each prime that is on either ladder, as many times as the ladder with more of it has it, and ' +
            'multiply them.',
        ],
  });
}

// Whether a pair has ladders to climb: a 0 has no factorization.
export const hasLadders = (worked) => worked.primes.numbers.every(({factors}) => factors !== null);

// The rungs of both ladders, then the gcd and the lcm: none for a pair with a 0.
export function primeQuestions(worked) {
  if (!hasLadders(worked)) return [];
  const {numbers, common, result} = worked.primes;
  const asked = [];
  numbers.forEach((number, ladder) => {
    spread(number.factors).forEach((_, rung) => asked.push(rungQuestion(number, ladder, rung, asked.length)));
  });
  const [a, b] = numbers.map(({magnitude}) => BigInt(magnitude));
  const both = spread(common);
  const either = [...spread(numbers[0].factors), ...left(spread(numbers[1].factors), both)];
  // The product that makes the answer, where it has more than one prime.
  const shown = (primes) => (primes.length > 1 ? product(gathered(primes)) : null);
  asked.push(endQuestion('gcd', a, b, BigInt(result), asked.length, shown(both)));
  asked.push(endQuestion('lcm', a, b, worked.multiple.result, asked.length, shown(either)));
  return asked;
}

// The learner's ladders, gcd and lcm beside the answer gcd printed.
/** @param {import('./try_checks.js').Trial} trial @param {number} printed */
export function primeClosing(trial, printed) {
  const {numbers} = trial.worked.primes;
  const whose = (entries) => (entries.length > 0 && entries.every(({shown}) => shown) ? 'The' : 'Your');
  const said = numbers.map((number, ladder) => {
    const rungs = trial.done.filter(({question}) => question.kind === 'rung' && question.ladder === ladder);
    if (number.factors.length === 0) return `1 has no prime factors, so its ladder has no rungs.`;
    if (rungs.length < spread(number.factors).length) {
      return `The ladder of ${number.magnitude} has ${rungs.length} of its ${spread(number.factors).length} rungs.`;
    }
    return `${whose(rungs)} ladder of ${number.magnitude}: ${number.magnitude} = ${product(gathered(rungs.map(({values}) => values[0])))}.`;
  });
  const [a, b] = numbers.map(({magnitude}) => BigInt(magnitude));
  const end = (kind) => trial.done.find(({question}) => question.kind === kind);
  const gcd = end('gcd');
  const lcm = end('lcm');
  const g = BigInt(printed);
  if (gcd !== undefined) {
    const [value] = gcd.values;
    said.push(
      value === g
        ? `${whose([gcd])} greatest common divisor, ${value}, is the answer gcd printed, ${printed}.`
        : `${whose([gcd])} greatest common divisor, ${value}, is not gcd's ${printed}.`,
    );
  } else {
    said.push(`gcd printed ${printed}.`);
  }
  if (lcm !== undefined) {
    const [value] = lcm.values;
    said.push(
      `${whose([lcm])} least common multiple, ${value}; from gcd's answer, ${a} \u00d7 ${b} / ${printed} = ` +
        `${(a * b) / g}.`,
    );
  }
  return said;
}
