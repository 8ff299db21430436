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
import {factor, gcdOf, integer, lcmOf, times} from '../working/notation.js';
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
  const written = ([p, q]) => `${n} = ${integer(p)} ${times()} ${integer(q)}`;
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
        ? say('try-rung-ask-first', {
            negative: number.number < 0 ? 'yes' : 'no',
            magnitude: String(magnitude),
            signed: integer(number.number),
            number: String(n),
          })
        : say('try-rung-ask', {magnitude: String(magnitude), rung: String(rung + 1), number: String(n)}),
    layout: [`${n} =`, 0, times(), 1],
    written,
    /** @param {bigint[]} entries the learner's prime and other factor */
    judge([p, q]) {
      if (p < 2n) {
        return {
          right: false,
          wrong: [true, false],
          sentence: say('try-rung-not-prime', {prime: integer(p)}),
        };
      }
      if (n % p !== 0n) {
        return {
          right: false,
          wrong: [true, false],
          sentence: say('try-rung-not-factor', {prime: String(p), number: String(n)}),
        };
      }
      if (!rest.includes(p)) {
        return {
          right: false,
          wrong: [true, false],
          sentence: say('try-rung-divides-not-prime', {prime: String(p), number: String(n)}),
        };
      }
      if (p * q !== n) {
        return {
          right: false,
          wrong: [false, true],
          sentence: say('try-rung-not-product', {
            prime: String(p),
            other: factor(q),
            product: integer(p * q),
            number: String(n),
          }),
        };
      }
      if (q !== 1n) return {right: true, sentence: say('try-rung-right', {rungWritten: written([p, q])})};
      return {
        right: true,
        sentence: say('try-rung-right-last', {
          rungWritten: written([p, q]),
          magnitude: String(magnitude),
          factors: product(number.factors),
        }),
      };
    },
    hints: [say('try-rung-hint-where', {number: String(n)}), say('try-rung-hint-rule', {number: String(n)})],
  });
};

// The greatest common divisor or the least common multiple, `kind` 'gcd' or
// 'lcm', of the magnitudes `a` and `b` from their ladders.
/** @param {'gcd' | 'lcm'} kind @param {bigint} a @param {bigint} b */
function endQuestion(kind, a, b, answer, index, shown) {
  const gcd = kind === 'gcd';
  const formula = gcd ? gcdOf(a, b) : lcmOf(a, b);
  const written = ([value]) => `${formula} = ${integer(value)}`;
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
    ask: gcd ? say('try-end-ask-gcd', pair) : say('try-end-ask-lcm', pair),
    layout: [`${formula} =`, 0],
    written,
    judge([value]) {
      if (value <= 0n) {
        const said = {...pair, value: integer(value)};
        return {
          right: false,
          sentence: gcd ? say('try-end-not-positive-gcd', said) : say('try-end-not-positive-lcm', said),
        };
      }
      for (const n of [a, b]) {
        if (gcd && n % value !== 0n) {
          return {
            right: false,
            sentence: say('try-end-not-factor', {value: String(value), number: String(n)}),
          };
        }
        if (!gcd && value % n !== 0n) {
          return {
            right: false,
            sentence: say('try-end-not-multiple', {value: String(value), number: String(n)}),
          };
        }
      }
      if (value !== answer) {
        return {
          right: false,
          sentence: gcd
            ? say('try-end-not-greatest', {...pair, value: String(value)})
            : say('try-end-not-least', {...pair, value: String(value)}),
        };
      }
      const right = {endWritten: written([value]), factors: shown ?? ''};
      return {
        right: true,
        sentence: shown === null ? say('try-end-right', right) : say('try-end-right-factors', right),
      };
    },
    hints: gcd
      ? [say('try-end-hint-gcd-where'), say('try-end-hint-gcd-rule')]
      : [say('try-end-hint-lcm-where'), say('try-end-hint-lcm-rule')],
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
  const whose = (entries) => (entries.length > 0 && entries.every(({shown}) => shown) ? 'shown' : 'yours');
  const said = numbers.map((number, ladder) => {
    const rungs = trial.done.filter(({question}) => question.kind === 'rung' && question.ladder === ladder);
    if (number.factors.length === 0) return say('try-primes-closing-one');
    if (rungs.length < spread(number.factors).length) {
      return say('try-primes-closing-some', {
        magnitude: String(number.magnitude),
        done: rungs.length,
        rungs: spread(number.factors).length,
      });
    }
    return say('try-primes-closing-ladder', {
      whose: whose(rungs),
      magnitude: String(number.magnitude),
      factors: product(gathered(rungs.map(({values}) => values[0]))),
    });
  });
  const [a, b] = numbers.map(({magnitude}) => BigInt(magnitude));
  const end = (kind) => trial.done.find(({question}) => question.kind === kind);
  const gcd = end('gcd');
  const lcm = end('lcm');
  const g = BigInt(printed);
  if (gcd !== undefined) {
    const [value] = gcd.values;
    const ended = {whose: whose([gcd]), value: String(value), printed: String(printed)};
    said.push(value === g ? say('try-primes-closing-gcd-same', ended) : say('try-primes-closing-gcd-other', ended));
  } else {
    said.push(say('try-primes-closing-printed', {printed: String(printed)}));
  }
  if (lcm !== undefined) {
    const [value] = lcm.values;
    said.push(
      say('try-primes-closing-lcm', {
        whose: whose([lcm]),
        value: String(value),
        a: String(a),
        b: String(b),
        printed: String(printed),
        made: String((a * b) / g),
      }),
    );
  }
  return said;
}
