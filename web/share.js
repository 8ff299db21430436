// A link to the page that types given lines into gcd when it is opened: the
// "Copy link" control makes one from the lines of a run, and the page replays
// the one it was opened with. Loaded when either is needed.
//
// Rule: what a link carries is only ever handed to gcd as typed text, never
// put into the page as markup, and is at most LIMIT characters; a longer one
// is not typed at all.
export const LIMIT = 4096;

// In the fragment, which browsers send to no server, and which the offline
// copy serves like the bare page.
const KEY = 'type';

// The link on `base` (the page's address) that types `lines`, each a line
// handed over with Enter, as many whole lines from the first as fit in LIMIT;
// and how many of them it holds.
export function linkFor(base, lines) {
  let text = '';
  let count = 0;
  for (const line of lines) {
    if (text.length + line.length + 1 > LIMIT) break;
    text += `${line}\n`;
    count += 1;
  }
  const url = new URL(base);
  url.hash = `${KEY}=${encodeURIComponent(text)}`;
  return {url: url.href, count};
}

// The lines that the fragment `hash` (location.hash) asks to type, with a line
// end after each, as {lines}; {lines: [], refused} when it asks for too much or
// cannot be read; null when it asks for nothing.
export function linesFrom(hash) {
  const match = /^#?type=(.*)$/s.exec(hash);
  if (match === null) return null;
  let text;
  try {
    text = decodeURIComponent(match[1]);
  } catch {
    return {lines: [], refused: 'the link is damaged, so nothing was typed'};
  }
  if (text.length > LIMIT) {
    return {lines: [], refused: `the link holds more than ${LIMIT} characters, so nothing was typed`};
  }
  const lines = text.split(/\r\n|\r|\n/);
  // A last line with no line end is typed but not handed over.
  return {lines: lines.slice(0, -1), rest: lines.at(-1)};
}

// Shows Copy link and Print, in `document`: Copy link copies the link that
// types the lines `lines()` gives on top of the page's address, and shows it
// too, for browsers that keep the clipboard to themselves.
export function wireSharing(document, lines) {
  const status = document.getElementById('share-status');
  document.getElementById('copy-link').addEventListener('click', async () => {
    const typed = lines();
    const {url, count} = linkFor(document.location.href, typed);
    const link = Object.assign(document.createElement('a'), {href: url, textContent: url});
    const held = count === typed.length ? '' : ` (its first ${count} lines: a link holds no more)`;
    try {
      await navigator.clipboard.writeText(url);
      status.replaceChildren(`Copied a link that types this run's lines${held}: `, link);
    } catch {
      status.replaceChildren(`A link that types this run's lines${held}: `, link);
    }
  });
  document.getElementById('print').addEventListener('click', () => document.defaultView.print());
  document.getElementById('share').hidden = false;
}
