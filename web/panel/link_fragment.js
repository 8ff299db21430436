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
  // chosen answer are the lines alone. The lines are encoded, so a bare "&"
  // is never theirs.
  type: /^#?type=(.*?)(?:&answer=(.*))?$/s,
  practice: /^#?practice=(.*)$/s,
  result: /^#?result=(.*)$/s,
};

// An answer's number as a link names it, counted from 1.
const NUMBER = /^[1-9][0-9]{0,8}$/;

// What the fragment `hash` (location.hash) carries as a link of `kind`, as
// {text, answer}: `answer` is the one to choose (from 0), or null. A link that
// names as its answer what is no answer's number has `unread`, that text, and
// answer null. It is {damaged: true} when its text does not decode, and null
// when `hash` is no link of that kind.
export function fromFragment(hash, kind) {
  const match = KINDS[kind].exec(hash);
  if (match === null) return null;
  const [, encoded, answer] = match;
  try {
    const text = decodeURIComponent(encoded);
    if (answer === undefined) return {text, answer: null};
    if (NUMBER.test(answer)) return {text, answer: answer - 1};
    return {text, answer: null, unread: decodeURIComponent(answer)};
  } catch {
    return {damaged: true};
  }
}
