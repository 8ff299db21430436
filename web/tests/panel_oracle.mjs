// The panel's whole working for a pair, worked out again here in BigInt by
// the textbook's arithmetic, and checked against the text a visitor reads:
// the divisions, each row of the working back and of the table, the row
// marked last, x and y, the least common multiple, the prime factors in the
// pair's order, the inverses and every solution of a·x + b·y = c.
//
// Rule: nothing here comes from the page's modules; checkPanel() takes the
// text as read (readPanel() gives its shape) and returns the problems found,
// [] when every number holds.
import {evaluate, sides} from './arithmetic.mjs';

const abs = (n) => (n < 0n ? -n : n);
const MINUS = '\u2212';
// A number as the panel writes it: −12, or (−12) where it is multiplied.
const read = (text) => BigInt(text.replace(/[()]/g, '').replace(MINUS, '-'));

// Euclid's divisions on the magnitudes, the extended table beside them, and
// what follows from them, for the pair a, b (BigInts, not both 0).
export function workedAgain(a, b) {
  const [larger, smaller] = abs(a) >= abs(b) ? [abs(a), abs(b)] : [abs(b), abs(a)];
  const divisions = [];
  const rows = [
    {r: larger, q: null, s: 1n, t: 0n},
    {r: smaller, q: null, s: 0n, t: 1n},
  ];
  for (let [d, v] = [larger, smaller]; v !== 0n; [d, v] = [v, d % v]) {
    divisions.push([d, d / v, v, d % v]);
    const [before, above] = rows.slice(-2);
    const q = d / v;
    rows.push({r: d % v, q, s: before.s - q * above.s, t: before.t - q * above.t});
  }
  const last = rows.findLastIndex(({r}) => r !== 0n);
  const g = rows[last].r;
  // The first counts as the larger when the magnitudes are equal; a typed sign turns its factor.
  const firstLarger = abs(a) >= abs(b);
  const sign = (n, k) => (n < 0n ? -k : k);
  const x = sign(a, firstLarger ? rows[last].s : rows[last].t);
  const y = sign(b, firstLarger ? rows[last].t : rows[last].s);
  return {larger, smaller, divisions, rows, last, g, x, y, lcm: a === 0n || b === 0n ? 0n : abs(a * b) / g};
}

// Whether n > 1 is prime, by trial division.
function prime(n) {
  if (n < 2n) return false;
  for (let p = 2n; p * p <= n; p++) if (n % p === 0n) return false;
  return true;
}

// The text of the panel as a visitor reads it, every section open, in the
// browser: each part's innerText, of the parts shown. `table` is read only
// where that way is chosen.
export const readPanel = () => {
  // The marks that isolate a right-to-left language's numbers are not seen.
  const text = (element) =>
    element.innerText
      .replace(/[\u200e\u200f\u2066-\u2069]/g, '')
      .replace(/\s+/g, ' ')
      .trim();
  const shown = (selector) => [...document.querySelectorAll(selector)].filter((e) => e.checkVisibility()).map(text);
  return {
    pair: text(document.getElementById('steps-pair')),
    // Each row's cells, as shown; screen readers hear the row as one sentence instead.
    divisions: [...document.querySelectorAll('#steps-divisions li')]
      .filter((row) => row.checkVisibility())
      .map((row) => [...row.querySelectorAll('[aria-hidden="true"]')].map(text).join(' ')),
    sentences: shown('#steps-sentences p'),
    why: shown('#part-why p'),
    identity: shown('#part-bezout > .part-body > p.identity'),
    back: shown('#part-bezout .way-back li'),
    table: [...document.querySelectorAll('#part-bezout .extended tbody tr')]
      .filter((row) => row.checkVisibility())
      .map((row) => ({
        cells: [...row.cells].map(text),
        bold: Number(getComputedStyle(row.cells[0]).fontWeight) >= 600,
      })),
    inverses: shown('#part-inverses p'),
    lcm: shown('#part-lcm p'),
    factors: shown('#part-primes li'),
    primes: shown('#part-primes p'),
    solutions: shown('#part-equation .solutions li, #part-equation .solutions p'),
  };
};

// The problems with the numbers of `shown`, readPanel()'s text for the pair
// a, b (BigInts) with `c` typed for c, in the way `way` ('back' or 'table'),
// in any language: each formula a learner reads, worked out again. The words
// around them are the language's, and so is its multiplication sign, so · and
// × read alike here.
export function checkNumbers(a, b, c, way, shown) {
  const problems = [];
  const expect = (ok, what) => {
    if (!ok) problems.push(what);
  };
  const times = (text) => text.replace(/\s*[\u00b7\u00d7]\s*/g, '\u00b7');
  const {larger, smaller, divisions, rows, last, g, x, y, lcm} = workedAgain(a, b);
  const pair = `GCD(${a},${b}) = ${g}`;
  expect(shown.pair.includes(pair), `the heading is "${shown.pair}", not of ${pair}`);

  // Euclid's divisions.
  const written = divisions.map(([d, q, v, r]) => `${d} = ${q}\u00b7${v} + ${r}`);
  expect(
    JSON.stringify(shown.divisions.map(times)) === JSON.stringify(written),
    `the divisions read ${JSON.stringify(shown.divisions)}, not ${JSON.stringify(written)}`,
  );

  // Bézout's identity in the pair's order and signs.
  const identity = /^(\S+)·(\S+) \+ (\S+)·(\S+) = (\d+)$/.exec(times(shown.identity[0] ?? ''));
  expect(
    shown.identity.length === 1 &&
      identity !== null &&
      read(identity[1]) === a &&
      read(identity[3]) === b &&
      read(identity[2]) === x &&
      read(identity[4]) === y &&
      BigInt(identity[5]) === g,
    `the identity reads ${JSON.stringify(shown.identity)}, not ${a}·${x} + ${b}·${y} = ${g}`,
  );

  if (way === 'back') {
    // Each row is true; each puts in the division before the last one's, and
    // the last has only the two magnitudes, in the pair's order.
    const rowsFor = smaller === 0n ? 0 : Math.max(divisions.length - 1, 1);
    const back = shown.back.map(times);
    expect(back.length === rowsFor, `the working back has ${back.length} rows, not ${rowsFor}`);
    back.forEach((row, i) => {
      let values = [];
      try {
        values = sides(row);
      } catch (error) {
        problems.push(`the working back's row "${row}" cannot be read: ${error.message}`);
      }
      expect(
        values.every((value) => value === g),
        `the working back's row "${row}" is not ${g} throughout`,
      );
      if (divisions.length > 1) {
        const [d, q, v] = divisions[divisions.length - 2 - i];
        const put = i === 0 ? `${g} = ${d} ${MINUS} ${q}·${v}` : `(${d} ${MINUS} ${q}·${v})`;
        expect(row.includes(put), `the working back's row ${i + 1}, "${row}", does not put in ${put}`);
      }
    });
    if (rowsFor > 0) {
      const end = back.at(-1).split(' = ').at(-1);
      // The first row's dividend stands alone, taken once.
      const terms = new RegExp(`^(?:(${MINUS}?\\d+)·)?(\\d+) ([+${MINUS}]) (\\d+)·(\\d+)$`).exec(end);
      const ok =
        terms !== null &&
        BigInt(terms[2]) === abs(a) &&
        BigInt(terms[5]) === abs(b) &&
        (terms[1] === undefined ? 1n : read(terms[1])) === (a < 0n ? -x : x) &&
        (terms[3] === '+' ? 1n : -1n) * BigInt(terms[4]) === (b < 0n ? -y : y);
      expect(ok, `the working back ends "${end}", not ${a < 0n ? -x : x}·${abs(a)} and ${b < 0n ? -y : y}·${abs(b)}`);
    }
  } else {
    // Every row as worked out, r = s·larger + t·smaller in each, and only
    // the last with a remainder in bold.
    const cells = rows.map(({r, q, s, t}) =>
      [r, q, s, t].map((n) => (n === null ? '' : String(n).replace('-', MINUS))),
    );
    const got = shown.table.map((row) => row.cells);
    expect(
      JSON.stringify(got) === JSON.stringify(cells),
      `the table reads ${JSON.stringify(got)}, not ${JSON.stringify(cells)}`,
    );
    for (const [r, , s, t] of got) {
      try {
        expect(
          read(r) === read(s) * larger + read(t) * smaller,
          `the table's row ${r}, ${s}, ${t} is not r = s·${larger} + t·${smaller}`,
        );
      } catch {
        problems.push(`the table's row ${r}, ${s}, ${t} cannot be read`);
      }
    }
    const bold = shown.table.flatMap(({bold}, i) => (bold ? [i] : []));
    expect(JSON.stringify(bold) === JSON.stringify([last]), `the table's rows in bold are ${bold}, not row ${last}`);
  }

  // The inverses, with the answer 1: a's modulo |b| and then b's modulo |a|,
  // each followed by its check.
  const inverseLines = shown.inverses.filter((p) => p.includes('\u207b\u00b9'));
  if (g === 1n) {
    const wanted = [
      [a, abs(b), x],
      [b, abs(a), y],
    ];
    expect(inverseLines.length === 2, `the inverses read ${JSON.stringify(shown.inverses)}`);
    inverseLines.forEach((text, i) => {
      const [n, m, k] = wanted[i];
      const inverse = m === 0n ? n : m === 1n ? 0n : ((k % m) + m) % m;
      const parts = /^(\S+)\u207b\u00b9 [≡=] (\S+) \(\S+ (\d+)\)$/.exec(text);
      expect(
        parts !== null && read(parts[1]) === n && read(parts[2]) === inverse && BigInt(parts[3]) === m,
        `the inverse reads "${text}", not ${n}⁻¹ ≡ ${inverse} (mod ${m})`,
      );
      expect(
        m < 2n || (n * inverse) % m === 1n || (n * inverse) % m === 1n - m,
        `${inverse} is no inverse of ${n} modulo ${m}`,
      );
      // The check's words before its first number, and its full stop, are the language's.
      const check = shown.inverses[shown.inverses.indexOf(text) + 1] ?? '';
      const formula = times(check.replace(/^[^\d(\u2212]*/, '').replace(/[^\d)]+$/, ''));
      let values = [];
      try {
        values = sides(formula);
      } catch {
        problems.push(`the check "${check}" cannot be read`);
      }
      expect(
        values.length >= 2 &&
          values.every((value) => value === values[0]) &&
          formula.startsWith(`${n < 0n ? `(${String(n).replace('-', MINUS)})` : n}·`),
        `the check after "${text}" reads "${check}"`,
      );
    });
  } else {
    expect(inverseLines.length === 0, `with the answer ${g} the inverses read ${JSON.stringify(shown.inverses)}`);
  }

  // The least common multiple, after its name, its division signed / or as the language signs it.
  const lcmLine = shown.lcm[0] ?? '';
  let lcmSides = [];
  try {
    lcmSides = times(lcmLine.replace(/ [\u00f7:] /g, ' / '))
      .split(' = ')
      .slice(1)
      .map(evaluate);
  } catch {
    problems.push(`the least common multiple's line "${lcmLine}" cannot be read`);
  }
  expect(
    lcmSides.length > 0 && lcmSides.every((value) => value === lcm),
    `the least common multiple reads "${lcmLine}", not ${lcm}`,
  );

  // The prime factors, the first number's line first: a product of primes in
  // increasing order, where the number has one.
  expect(shown.factors.length === 2, `the prime factors read ${JSON.stringify(shown.factors)}`);
  [abs(a), abs(b)].forEach((n, i) => {
    const text = shown.factors[i] ?? '';
    const factored = n > 1n && !prime(n);
    expect(text.includes(' = ') === factored, `the line for ${n} reads "${text}"`);
    if (!factored) return;
    const [whole, product] = times(text).split(' = ');
    let value = null;
    let primes = [];
    try {
      value = evaluate(product ?? '');
      primes = (product ?? '').split('·').map((f) => evaluate(f.replace(/[\u2070-\u2079\u00b2\u00b3\u00b9]+$/, '')));
    } catch {
      problems.push(`the line for ${n}, "${text}", cannot be read`);
    }
    expect(
      whole === String(n) && value === n && primes.every(prime) && primes.every((p, j) => j === 0 || primes[j - 1] < p),
      `the line for ${n} reads "${text}"`,
    );
  });

  // a·x + b·y = c for the c typed: Bézout's x and y taken c/g times, then
  // steps that cancel, as small as they can be.
  if (c % g === 0n) {
    const [one, xs, ys] = shown.solutions.map(times);
    const first = /^(\S+)·(\S+) \+ (\S+)·(\S+) = (\S+)$/.exec(one ?? '');
    const at = (line, k) =>
      evaluate(
        line
          .replace(/^[xy] = /, '')
          .replace(/k/g, `(${k})`)
          .replace(/\((\d+)\)/g, '$1'),
      );
    try {
      const [x0, y0] = [read(first[2]), read(first[4])];
      expect(
        read(first[1]) === a &&
          read(first[3]) === b &&
          read(first[5]) === c &&
          a * x0 + b * y0 === c &&
          x0 === x * (c / g) &&
          y0 === y * (c / g),
        `the first solution reads "${one}"`,
      );
      const [dx, dy] = [at(xs, 1) - at(xs, 0), at(ys, 1) - at(ys, 0)];
      expect(
        at(xs, 0) === x0 &&
          at(ys, 0) === y0 &&
          a * dx + b * dy === 0n &&
          abs(dx) === abs(b) / g &&
          abs(dy) === abs(a) / g,
        `every solution reads "${xs}", "${ys}"`,
      );
    } catch (error) {
      problems.push(`the solutions for c = ${c} cannot be read: ${JSON.stringify(shown.solutions)} (${error.message})`);
    }
  } else {
    expect(
      shown.solutions.length === 1 && shown.solutions[0].includes(String(c).replace('-', MINUS)),
      `for c = ${c}, not a multiple of ${g}, the solutions read ${JSON.stringify(shown.solutions)}`,
    );
  }
  return problems;
}

// The problems with `shown` in English: its numbers, as checkNumbers() reads
// them, and the sentences and names around them.
export function checkPanel(a, b, c, way, shown) {
  const problems = checkNumbers(a, b, c, way, shown);
  const expect = (ok, what) => {
    if (!ok) problems.push(what);
  };
  const {larger, smaller, divisions, g} = workedAgain(a, b);
  expect(shown.pair.startsWith(`The steps of GCD(${a},${b}) = ${g}`), `the heading is "${shown.pair}"`);

  // Euclid's divisions with English's sign, and the sentences on signs and on the larger first.
  const written = divisions.map(([d, q, v, r]) => `${d} = ${q} × ${v} + ${r}`);
  expect(
    JSON.stringify(shown.divisions) === JSON.stringify(written),
    `the divisions read ${JSON.stringify(shown.divisions)}, not ${JSON.stringify(written)}`,
  );
  const signed = a < 0n || b < 0n;
  const magnitudes = shown.sentences.filter((s) => s.startsWith('Signs do not change the answer'));
  expect(
    JSON.stringify(magnitudes) ===
      JSON.stringify(
        signed ? [`Signs do not change the answer, so the working uses the magnitudes, ${larger} and ${smaller}.`] : [],
      ),
    `the sentences on signs read ${JSON.stringify(magnitudes)} for ${a},${b}`,
  );
  const swapped = shown.sentences.filter((s) => s.startsWith('Dividing the smaller number by the larger'));
  expect(
    swapped.length === (smaller !== 0n && abs(a) < abs(b) ? 1 : 0) &&
      swapped.every((s) => s.includes(`(${smaller} = 0 × ${larger} + ${smaller})`)),
    `the sentences on starting with the larger read ${JSON.stringify(swapped)} for ${a},${b}`,
  );
  // Why it works, in the first division's numbers, and how long it takes.
  const why = shown.why.join(' ');
  const took = why.match(/This answer took (no|\d+) division/);
  expect(
    took !== null && (took[1] === 'no' ? 0 : Number(took[1])) === divisions.length,
    `"Why it works" counts ${took?.[1]} divisions, not ${divisions.length}`,
  );
  if (divisions.length > 0) {
    const [d, q, v, r] = divisions[0];
    expect(
      why.includes(`divides both ${d} and ${v} also divides ${d} ${MINUS} ${q} × ${v} = ${r}:`) &&
        why.includes(`divides ${v} and ${r} also divides ${q} × ${v} + ${r} = ${d}.`),
      `"Why it works" is not in the numbers of ${d} = ${q} × ${v} + ${r}: ${why}`,
    );
  }
  const most = why.match(/needs is (\d+), for (\d+) and (\d+)/);
  expect(
    most !== null && workedAgain(BigInt(most[2]), BigInt(most[3])).divisions.length === Number(most[1]),
    `"Why it works" says ${most?.[0]}`,
  );

  // The inverses' words.
  const inverseLines = shown.inverses.filter((p) => p.includes('\u207b\u00b9'));
  if (g === 1n) {
    for (const text of inverseLines) {
      const check = shown.inverses[shown.inverses.indexOf(text) + 1] ?? '';
      expect(/^Check: .*\.$/.test(check), `the check after "${text}" reads "${check}"`);
      expect(text.includes(' (mod '), `the inverse reads "${text}"`);
    }
  } else {
    expect(
      shown.inverses.some((p) => p.startsWith('Neither has an inverse')),
      `with the answer ${g} the inverses read ${JSON.stringify(shown.inverses)}`,
    );
  }

  // The names of the least common multiple and of a prime, and English's sign.
  expect(
    (shown.lcm[0] ?? '').startsWith(`lcm(${String(a).replace('-', MINUS)},${String(b).replace('-', MINUS)}) = `),
    `the least common multiple reads "${shown.lcm[0]}"`,
  );
  [abs(a), abs(b)].forEach((n, i) => {
    const text = shown.factors[i] ?? '';
    if (n === 0n || n === 1n) expect(text.startsWith(`${n} has no`), `the line for ${n} reads "${text}"`);
    else if (prime(n)) expect(text === `${n} is prime`, `the line for ${n}, a prime, reads "${text}"`);
    else expect(!text.includes('\u00b7'), `the line for ${n} reads "${text}", not with ×`);
  });
  const factorSigns = shown.primes.filter((s) => s.startsWith('Signs do not change the answer'));
  expect(
    JSON.stringify(factorSigns) ===
      JSON.stringify(
        signed
          ? [`Signs do not change the answer, so the factorizations are of the magnitudes, ${abs(a)} and ${abs(b)}.`]
          : [],
      ),
    `By prime factors, the sentences on signs read ${JSON.stringify(factorSigns)} for ${a},${b}`,
  );
  if (c % g !== 0n) {
    expect(
      shown.solutions.length === 1 && shown.solutions[0].includes(`= ${String(c).replace('-', MINUS)} has no solution`),
      `for c = ${c}, not a multiple of ${g}, the solutions read ${JSON.stringify(shown.solutions)}`,
    );
  }
  return problems;
}
