// What gcd read in each run, for the panel: the note on any answer of the
// transcript, and the latest run's lines for Copy link; from the record of
// the runs that main.js keeps from the first prompt on.
//
// Rule: `runs` is main.js's list, a run each, in order, of {firstAnswer, the
// transcript's answer count when the run began; handed, the texts gcd read,
// as it read them; ended, whether its input has ended}. Answers are counted
// across runs, in the transcript's order.

// What gcd read for the transcript's answer at `index`, which shows the pair
// `first`, `second`, as a note in words; null when it was one clean pair, and
// should the reading disagree with the answer gcd printed. `Reading` is
// reading.js's; each run's is made once and fed as the run goes on.
export function note(runs, index, first, second, Reading) {
  const run = runs.findLast((candidate) => candidate.firstAnswer <= index);
  if (run === undefined) return null;
  run.reading ??= {model: new Reading(), fed: 0, ended: false};
  const {reading} = run;
  while (reading.fed < run.handed.length) reading.model.feed(run.handed[reading.fed++]);
  if (run.ended && !reading.ended) {
    reading.model.end();
    reading.ended = true;
  }
  const record = reading.model.answer(index - run.firstAnswer);
  if (record === null || record.first !== first || record.second !== second) return null;
  return record.note;
}

// The lines of the latest run, each handed with its line end, in order.
export function latestLines(runs) {
  const lines = (runs.at(-1)?.handed ?? []).join('').split('\n');
  lines.pop();  // what follows the last line end, if anything
  return lines;
}

// The answer element `chosen` (one of `answers`, the transcript's, or null) as
// a place in the latest run, from 0; null when it is in an earlier run, or is
// the latest answer, which a link opens with anyway.
export function chosenInLatest(runs, answers, chosen) {
  const index = answers.indexOf(chosen);
  const first = runs.at(-1)?.firstAnswer ?? 0;
  return index >= first && index < answers.length - 1 ? index - first : null;
}
