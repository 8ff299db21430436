// A link to the page that types given lines into gcd when it is opened: the
// "Copy link" control makes one from the lines of a run, and the page replays
// the one it was opened with. Loaded when either is needed.
//
// Rule: what a link carries is only ever handed to gcd as typed text, never put
// into the page as markup, and is at most LIMIT characters. A longer one is not
// typed at all.
import {fromFragment} from './link_fragment.js';
import {quote} from '../reading/notes.js';

export const LIMIT = 4096;

// The most characters of the link that Copy link's word shows; the whole is
// its address.
const SHOWN = 60;

// The page's address in the language `tag`, the page's own unless another is
// given, so that a link opens the page in the language it was made in.
export function pageAddress(document, tag = document.documentElement.lang) {
  const url = new URL(document.location.href);
  url.searchParams.set('lang', tag);
  url.hash = '';
  return url.href;
}

// The link on `base` (the page's address) that types as many whole lines of
// `lines` from the first as fit in LIMIT, each handed over with Enter, and how
// many lines it holds, in its fragment (link_fragment.js). It opens with the answer at `chosen` (from 0, or null
// for the latest) chosen.
export function linkFor(base, lines, chosen = null) {
  let text = '';
  let count = 0;
  for (const line of lines) {
    if (text.length + line.length + 1 > LIMIT) break;
    text += `${line}\n`;
    count += 1;
  }
  const url = new URL(base);
  url.hash = `type=${encodeURIComponent(text)}${chosen === null ? '' : `&answer=${chosen + 1}`}`;
  return {url: url.href, count};
}

// The lines that the fragment `hash` (location.hash) asks to type, with a line
// end after each, as {lines, rest, answer}. `rest` is left in the line, and
// `answer` is the one to choose once they are answered (from 0), or null; with
// `unread`, the text the link gave for an answer that is no answer's number. It
// is {lines: [], refused} when it asks for too much or cannot be read, and null
// when it asks for nothing.
/**
 * A link's lines as the run types them (console/session.js's replay).
 * @typedef {object} Replay
 * @property {string[]} lines each handed with a line end, as gcd waits for it
 * @property {string} [rest] left in the line once they are typed
 * @property {number | null} [answer] the answer to choose, from 0, or null for the latest
 * @property {string} [unread] the link's text for an answer that is no answer's number
 * @property {string} [refused] why nothing is typed
 * @property {() => void} [done] called once the lines are typed
 * @returns {Replay | null}
 */
export function linesFrom(hash) {
  const read = fromFragment(hash, 'type');
  if (read === null) return null;
  if (read.damaged) return {lines: [], refused: 'the link is damaged, so nothing was typed'};
  const {text, answer, unread} = read;
  if (text.length > LIMIT) {
    return {lines: [], refused: `the link holds more than ${LIMIT} characters, so nothing was typed`};
  }
  const lines = text.split(/\r\n|\r|\n/);
  // A last line with no line end is typed but not handed over.
  const replay = {lines: lines.slice(0, -1), rest: lines.at(-1), answer};
  return unread === undefined ? replay : {...replay, unread};
}

// What the page says of the answer a link names when it cannot choose it:
// `asked`, its number from 0, of `count` answers; or `unread`, the text of
// one that is no answer's number. Null when there is nothing to say.
/** @param {Replay} link @param {number} count */
export function unchosen({answer: asked, unread}, count) {
  if (unread !== undefined) {
    return `The link names its answer as ${quote(unread)}, which is no answer's number (they count from 1), so the latest answer is shown.`;
  }
  if (asked === null || asked < count) return null;
  if (count === 0) return `The link names answer ${asked + 1}, but its lines gave no answer.`;
  if (count === 1) return `The link names answer ${asked + 1}, but its lines gave one answer, so that one is shown.`;
  return `The link names answer ${asked + 1}, but its lines gave ${count} answers, so the latest is shown.`;
}

// Types the lines of the link the page was opened with, `hash`, into a new run
// through `start(replay)`. A refused link starts the run with no replay and is
// told in `note(text)`. Once its lines are answered, or gcd has ended before
// them, it chooses through `choose(answer)` the answer the link names in
// `transcript`. What was never typed is then told with the run's end.
export function openLink(hash, {start, note, transcript, choose}) {
  const replay = linesFrom(hash);
  if (replay.refused !== undefined) {
    start(null);
    note(`The link's lines were not typed: ${replay.refused}.`);
    return;
  }
  if (replay.answer !== null) {
    replay.done = () => {
      const answers = transcript.getElementsByClassName('answer');
      const said = unchosen(replay, answers.length);
      if (said !== null) note(said);
      else choose(answers[replay.answer]);
    };
  }
  start(replay);
  // An answer that is no answer's number is told at once, as a refused link is.
  if (replay.unread !== undefined) note(unchosen(replay, 0));
}

// Copy link's word for a link of `count` of the run's `total` lines.
export function copied(count, total, clipboard) {
  let lines =
    count === total
      ? `this run's ${total === 1 ? 'line' : `${total} lines`}`
      : `the first ${count} of this run's ${total} lines, as many as a link holds`;
  if (count === 0 && total > 0) lines = `none of this run's lines: its first is longer than a link holds`;
  return clipboard ? `Copied a link that types ${lines}: ` : `A link that types ${lines}, to copy from here: `;
}

// Shows Copy link and Print in `document`. Copy link copies the link on the
// page's address that types the lines `lines()` gives, opened with the answer
// `chosen()` gives chosen (see linkFor()). It also shows the link by the
// button, for browsers that keep the clipboard to themselves.
export function wireSharing(document, lines, chosen = () => null) {
  const status = document.getElementById('share-status');
  document.getElementById('copy-link').addEventListener('click', async () => {
    const typed = lines();
    const {url, count} = linkFor(pageAddress(document), typed, chosen());
    const text = url.length <= SHOWN ? url : `${url.slice(0, SHOWN - 1)}\u2026`;
    const link = Object.assign(document.createElement('a'), {href: url, textContent: text});
    let clipboard = true;
    try {
      await navigator.clipboard.writeText(url);
    } catch {
      clipboard = false;
    }
    status.replaceChildren(copied(count, typed.length, clipboard), link);
    status.scrollIntoView({block: 'nearest'});
  });
  // The buttons are laid out, disabled, from the start, so that nothing
  // moves when they come to work.
  const print = document.getElementById('print');
  print.addEventListener('click', () => document.defaultView.print());
  for (const button of [document.getElementById('copy-link'), print]) button.disabled = false;
}
