#!/usr/bin/env node
// Times web/reading/notes.js, the page's model of what gcd read, at 100,000,
// 200,000 and 400,000 answers: a run must cost in proportion to its text, so
// the time an answer stays flat as the run doubles.
//
// usage: node bench/reading.mjs [--runs N]   (median of N runs, 5 by default)
import {Reading} from '../web/reading/notes.js';

const runs = Number(process.argv[process.argv.indexOf('--runs') + 1]) || 5;

// Each shape hands the page's lines one at a time and asks for the answers
// each line completes, as the panel does while a paste runs.
const SHAPES = {
  // pairs typed the ordinary way, a line each
  typed: (n) => Array.from({length: n}, (_, i) => `${i + 1},${((i * 7919) % 100003) + 1}\n`),
  // one pair, then one line of n letters: n answers from the same line
  letters: (n) => ['12,18\n', `${'x'.repeat(n - 1)}\n`],
  // one pair, then its second number n lines below the comma, each line
  // handed alone, and pairs to follow
  'blank lines': (n) => ['12,', ...Array(n).fill('\n'), '18\n', ...Array.from({length: n - 1}, () => '1,2\n')],
};

function time(lines) {
  const start = process.hrtime.bigint();
  const reading = new Reading();
  let count = 0;
  for (const line of lines) {
    reading.feed(line);
    while (reading.answer(count) !== null) count++;
  }
  reading.end();
  while (reading.answer(count) !== null) count++;
  return {ms: Number(process.hrtime.bigint() - start) / 1e6, count};
}

console.log('shape        answers   median ms   ns an answer');
for (const [shape, make] of Object.entries(SHAPES)) {
  for (const n of [100000, 200000, 400000]) {
    const lines = make(n);
    const times = [];
    let count;
    for (let i = 0; i < runs; i++) ({ms: times[i], count} = time(lines));
    const median = times.sort((a, b) => a - b)[Math.floor(runs / 2)];
    console.log(
      `${shape.padEnd(12)} ${String(count).padStart(7)} ${median.toFixed(1).padStart(11)} ${((median * 1e6) / count).toFixed(0).padStart(14)}`,
    );
  }
}
