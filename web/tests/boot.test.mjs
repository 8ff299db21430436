// The page opened from disk: boot.js starts from_disk.js, whose notice's
// command serves the page's own folder, however the browser spelled it in the
// file: URL. The scripts run as the page runs them, classic scripts, on a
// document of just the elements they touch.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';
import {runInNewContext} from 'node:vm';

const [BOOT, FROM_DISK] = ['console/boot.js', 'console/from_disk.js'].map((file) =>
  readFileSync(new URL(`../${file}`, import.meta.url), 'utf8'),
);

// What the page shows once boot.js has run on the page at `url`.
function opened(url) {
  const elements = new Map();
  const element = (id) => {
    if (!elements.has(id)) elements.set(id, {id, hidden: true, textContent: ''});
    return elements.get(id);
  };
  const classes = new Set();
  const started = [];
  const document = {
    getElementById: element,
    body: {classList: {add: (name) => classes.add(name)}},
    documentElement: {lang: 'en'},
    createElement: () => ({}),
    head: {append: (script) => started.push(script)},
  };
  const location = new URL(url);
  runInNewContext(BOOT, {document, location});
  // from_disk.js, then the notices' words, each script as it is asked for.
  for (const script of started) {
    if (script.src === 'console/from_disk.js') runInNewContext(FROM_DISK, {document, location});
    else if (script.src === 'messages/notices-en.js') script.onload();
  }
  return {
    command: element('serve-command').textContent,
    notice: !element('from-disk').hidden,
    fromDisk: classes.has('from-disk'),
  };
}

test("opened from disk, the notice gives the command that serves the page's folder", () => {
  const serve = 'python3 -m http.server --bind 127.0.0.1 -d ';
  const cases = [
    ['file:///home/ann/gcd/index.html', '/home/ann/gcd'],
    ['file:///home/ann/gcd/', '/home/ann/gcd'], // the folder's own address
    ['file:///home/ann/gcd/index.html?route=asyncify#top', '/home/ann/gcd'],
    ['file:///home/ann/my%20gcd/index.html', '"/home/ann/my gcd"'],
    ['file:///home/ren%C3%A9/gcd/index.html', '"/home/rené/gcd"'],
    ['file:///home/ann/%24HOME%20%60x%60%20%22q%22%20a%5Cb/index.html', '"/home/ann/\\$HOME \\`x\\` \\"q\\" a\\\\b"'],
    ["file:///home/ann/Ann's%20files/index.html", '"/home/ann/Ann\'s files"'],
    ['file:///index.html', '/'],
    ['file:///C:/Users/Ann/gcd/index.html', 'C:/Users/Ann/gcd'],
    ['file:///C:/Users/Ann%20Lee/Ren%C3%A9%20$1/index.html', '"C:/Users/Ann Lee/René $1"'],
    ['file:///d:/index.html', 'd:/'], // not d:, which is the current folder of drive D
    ['file://server/share/gcd/index.html', '//server/share/gcd'],
  ];
  for (const [url, folder] of cases) {
    assert.deepEqual(opened(url), {command: serve + folder, notice: true, fromDisk: true}, url);
  }
});
