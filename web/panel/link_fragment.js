// What a link to the page carries in its fragment, which browsers send to no
// server and which the offline copy serves like the bare page: `#KIND=TEXT`,
// TEXT percent-encoded. Copy link makes links of the kind `type`, lines to
// type; a teacher's link is of the kind `practice`, pairs to practise on; a
// student's result for those pairs is of the kind `result`.
//
// Rule: a fragment whose text does not decode is damaged, and nothing of it
// may be used.

const KINDS = {
  // Where an answer other than the run's latest was chosen, the lines are
  // followed by which one, counted from 1. Links made before there was a
  // chosen answer are the lines alone.
  type: /^#?type=(.*?)(?:&answer=([1-9][0-9]{0,8}))?$/s,
  practice: /^#?practice=(.*)$/s,
  result: /^#?result=(.*)$/s,
};

// What the fragment `hash` (location.hash) carries as a link of `kind`, as
// {text, answer}: `answer` is the one to choose (from 0), or null. It is
// {damaged: true} when its text does not decode, and null when `hash` is no
// link of that kind.
export function fromFragment(hash, kind) {
  const match = KINDS[kind].exec(hash);
  if (match === null) return null;
  const [, encoded, answer] = match;
  try {
    return {text: decodeURIComponent(encoded), answer: answer === undefined ? null : answer - 1};
  } catch {
    return {damaged: true};
  }
}
