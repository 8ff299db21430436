// A link to the page that types given lines into gcd when it is opened: the
// "Copy link" control makes one from the lines of a run, and the page replays
// the one it was opened with. Loaded when either is needed.
//
// Rule: what a link carries is only ever handed to gcd as typed text, never put
// into the page as markup, and is at most LIMIT characters. A longer one is not
// typed at all.
import {fromFragment} from './link_fragment.js';
import {quote} from '../reading/notes.js';
import {say} from '../words/words.js';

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

// The lines that the fragment `hash` asks to type, as linesFrom() gives them,
// but a link refused has `refusal`, why in a word: 'damaged' or 'long'.
function linesOf(hash) {
  const read = fromFragment(hash, 'type');
  if (read === null) return null;
  if (read.damaged) return {lines: [], refusal: 'damaged'};
  const {text, answer, unread} = read;
  if (text.length > LIMIT) return {lines: [], refusal: 'long'};
  const lines = text.split(/\r\n|\r|\n/);
  // A last line with no line end is typed but not handed over.
  const replay = {lines: lines.slice(0, -1), rest: lines.at(-1), answer};
  return unread === undefined ? replay : {...replay, unread};
}

// What the page says of a link refused for `refusal` (see linesOf()).
const refusedFor = (refusal) =>
  refusal === 'damaged' ? say('share-link-damaged') : say('share-link-long', {limit: String(LIMIT)});

// The lines that the fragment `hash` (location.hash) asks to type, with a line
// end after each, as {lines, rest, answer}. `rest` is left in the line, and
// `answer` is the one to choose once they are answered (from 0), or null; with
// `unread`, the text the link gave for an answer that is no answer's number. It
// is {lines: [], refused}, the page's sentence, when it asks for too much or
// cannot be read, and null when it asks for nothing.
/**
 * A link's lines as the run types them (console/session.js's replay).
 * @typedef {object} Replay
 * @property {string[]} lines each handed with a line end, as gcd waits for it
 * @property {string} [rest] left in the line once they are typed
 * @property {number | null} [answer] the answer to choose, from 0, or null for the latest
 * @property {string} [unread] the link's text for an answer that is no answer's number
 * @property {string} [refused] what the page says of a link whose lines are not typed
 * @property {() => void} [done] called once the lines are typed
 * @returns {Replay | null}
 */
export function linesFrom(hash) {
  const replay = linesOf(hash);
  return replay?.refusal === undefined ? replay : {lines: [], refused: refusedFor(replay.refusal)};
}

// What the page says of the answer a link names when it cannot choose it:
// `asked`, its number from 0, of `count` answers; or `unread`, the text of
// one that is no answer's number. Null when there is nothing to say.
/** @param {Replay} link @param {number} count */
export function unchosen({answer: asked, unread}, count) {
  if (unread !== undefined) return say('share-answer-unread', {quoted: quote(unread)});
  if (asked === null || asked < count) return null;
  const values = {asked: String(asked + 1), count, 'count-digits': String(count)};
  return count === 0 ? say('share-answer-none', values) : say('share-answer-missing', values);
}

// Types the lines of the link the page was opened with, `hash`, into a new run
// through `start(replay)`. A refused link starts the run with no replay and is
// told in `note(text)`, once `words()` has the page's words in. Once its lines
// are answered, or gcd has ended before them, it chooses through
// `choose(answer)` the answer the link names in `transcript`. What was never
// typed is then told with the run's end.
export function openLink(hash, {start, note, transcript, choose, words}) {
  const replay = linesOf(hash);
  // Said when the words are in; where they cannot load, nothing is said.
  const told = (said) =>
    words().then(
      () => note(said()),
      () => {},
    );
  if (replay.refusal !== undefined) {
    told(() => refusedFor(replay.refusal)).then(() => start(null));
    return;
  }
  if (replay.answer !== null) {
    replay.done = () => {
      const answers = transcript.getElementsByClassName('answer');
      if (replay.answer < answers.length) choose(answers[replay.answer]);
      else told(() => unchosen(replay, answers.length));
    };
  }
  // An answer that is no answer's number is told at once, before the run, as
  // a refused link is.
  if (replay.unread !== undefined) told(() => unchosen(replay, 0)).then(() => start(replay));
  else start(replay);
}

// Copy link's word for a link of `count` of the run's `total` lines.
export function copied(count, total, clipboard) {
  const lines = count === 0 && total > 0 ? 'none' : count === total ? 'all' : 'some';
  const values = {lines, count: String(count), total, 'total-digits': String(total)};
  return clipboard ? say('share-copied', values) : say('share-to-copy', values);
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
