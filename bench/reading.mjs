#!/usr/bin/env node
// Times web/reading/notes.js, which words what the page's gcd reported of its
// reading, at 100,000, 200,000 and 400,000 answers: a run must cost in
// proportion to its text, so the time an answer stays flat as the run doubles.
// gcd itself runs once a shape and size (web/tests/page_gcd.mjs, the site of
// build-wasi or GCD_SITE), outside the time taken.
//
// usage: node bench/reading.mjs [--runs N]   (median of N runs, 5 by default)
import {Reading} from '../web/reading/notes.js';
import {runPage} from '../web/tests/page_gcd.mjs';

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

// `lines` joined into pieces of about 60,000 characters.
function pastes(lines) {
  const pieces = [''];
  for (const line of lines) {
    if (pieces.at(-1).length > 60000) pieces.push('');
    pieces[pieces.length - 1] += line;
  }
  return pieces;
}

// The record of gcd's run on `lines` grown again a line at a time, each line
// with the passes that end within what was handed so far, answered as it grows.
function time(lines, {passes, ending}) {
  const encoder = new TextEncoder();
  const start = process.hrtime.bigint();
  const record = {handed: [], passes: [], ending: null, waiting: null};
  const reading = new Reading(record);
  let count = 0;
  let bytes = 0;
  for (const line of lines) {
    record.handed.push(line);
    bytes += encoder.encode(line).length;
    while (record.passes.length < passes.length && passes[record.passes.length][1] <= bytes) {
      record.passes.push(passes[record.passes.length]);
    }
    while (reading.answer(count) !== null) count++;
  }
  record.passes.push(...passes.slice(record.passes.length));
  record.ending = ending;
  while (reading.answer(count) !== null) count++;
  return {ms: Number(process.hrtime.bigint() - start) / 1e6, count};
}

console.log('shape        answers   median ms   ns an answer');
for (const [shape, make] of Object.entries(SHAPES)) {
  for (const n of [100000, 200000, 400000]) {
    const lines = make(n);
    // gcd reads them as a paste hands them, many lines a read: the same bytes, sooner.
    const {record} = await runPage(pastes(lines));
    const times = [];
    let count;
    for (let i = 0; i < runs; i++) ({ms: times[i], count} = time(lines, record));
    const median = times.sort((a, b) => a - b)[Math.floor(runs / 2)];
    console.log(
      `${shape.padEnd(12)} ${String(count).padStart(7)} ${median.toFixed(1).padStart(11)} ${((median * 1e6) / count).toFixed(0).padStart(14)}`,
    );
  }
}
