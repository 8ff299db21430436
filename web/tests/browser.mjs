#!/usr/bin/env node
// The web page in Debian's Chromium and Firefox ESR, headless, used as people
// use it: by typing into it, with a keyboard or as a phone's keyboard types.
// Serves the page with a plain static server, from the root and from a
// subfolder, and runs every case by both ways of pausing gcd (JSPI and
// Asyncify). Fails on any console error, failed request or request to another
// origin.
//
// usage: node web/tests/browser.mjs SITE [SCREENSHOTS]
//   SITE is the assembled page (build-wasi/site, or an unpacked release);
//   screenshots go to SCREENSHOTS (default: a temporary folder);
//   GCD_BROWSERS=firefox (or chromium) runs one browser only, GCD_CASES=REGEX
//   the cases whose names match.
import {cpSync, mkdtempSync, mkdirSync, readFileSync, renameSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import puppeteer, {KnownDevices} from 'puppeteer-core';
import {BROWSERS, chosen, wanted} from './browsers.mjs';
import {serve} from './static_server.mjs';

const [site, shots = mkdtempSync(join(tmpdir(), 'gcd-shots-'))] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/tests/browser.mjs SITE [SCREENSHOTS]');
  process.exit(2);
}
mkdirSync(shots, {recursive: true});
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const PATIENCE = 5000;  // ms for the page to show what is expected
const FIRST_VISIT_BYTES = 50000;  // on the wire, headers included, until the first answer's steps

const P = 'Input two integers or zeros to terminate (separated by a comma)';
const answer = (line) => [line, '', P];
const coprime = (line) => answer(`${line}     (relatively prime)`);
const AGAIN = 'Press Enter or Start again to run it again.';
const ENDED_0 = ['gcd ended with status 0: every pair was read whole.', AGAIN];
const ENDED_2 = ['gcd ended with status 2: some input did not fit.', AGAIN];

// A page with every problem it meets recorded in `problems`; `expected`
// matches failures that the case itself brings about.
async function openPage(browser, origin, problems,
                        {viewport = {width: 1000, height: 900}, expected = null} = {}) {
  const page = await browser.newPage();
  if (viewport !== null) await page.setViewport(viewport);
  const problem = (text) => {
    if (expected === null || !expected.test(text)) problems.push(text);
  };
  page.on('console', (message) => {
    if (message.type() === 'error') problem(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problem(`page error: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol !== 'data:' && url.origin !== origin) {
      problems.push(`request to another origin: ${request.url()}`);
    }
  });
  page.on('requestfailed', (request) => problem(`failed request: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problem(`${response.status()}: ${response.url()}`);
  });
  return page;
}

// The transcript as shown, without the blanks and empty lines at its end.
const screen = (page) => page.evaluate(() =>
  document.getElementById('transcript').textContent.trimEnd());

// Waits until `check()` is true; fails with `what()` when it never is.
async function waitUntil(check, what) {
  const deadline = Date.now() + PATIENCE;
  while (!(await check())) {
    if (Date.now() > deadline) throw new Error(await what());
    await new Promise((wait) => setTimeout(wait, 50));
  }
}

// Waits until the transcript shows `lines`, exactly.
async function expectScreen(page, lines, what) {
  const expected = lines.join('\n');
  let shown = '';
  await waitUntil(async () => (shown = await screen(page)) === expected,
                  () => `${what}: the transcript shows\n${shown}\n--- instead of\n${expected}`);
}

async function expectState(page, state, what) {
  let shown = '';
  await waitUntil(async () => (shown = await page.evaluate(() => document.body.dataset.state)) === state,
                  () => `${what}: gcd is ${shown}, not ${state}`);
}

const value = (page) => page.$eval('#line', (input) => input.value);
const visible = (page, selector) => page.$eval(selector, (element) => element.checkVisibility());

async function start(page, url) {
  await page.goto(url);
  await page.waitForSelector('#line');
  await expectScreen(page, [P], 'the first prompt');
  if (await visible(page, '#needs')) throw new Error('the page says it needs WebAssembly, which it has');
  if (await visible(page, '#loading')) throw new Error('the page still says that gcd is loading');
}

const ctrl = async (page, key) => {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
};
const line = async (page, text) => {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
};
const press = async (page, ...keys) => {
  for (const key of keys) await page.keyboard.press(key);
};
// Pastes `text` into the line as the browser does with the clipboard's text.
// Firefox leaves out the data given to a ClipboardEvent made by a script, so
// the event carries it as a property of its own.
const paste = (page, text) => page.evaluate((text) => {
  const data = new DataTransfer();
  data.setData('text/plain', text);
  const event = new ClipboardEvent('paste', {bubbles: true, cancelable: true});
  Object.defineProperty(event, 'clipboardData', {value: data});
  document.getElementById('line').dispatchEvent(event);
}, text);

// The steps panel's text: which answer, the divisions and the sentences.
const panel = (page) => page.evaluate(() => ({
  pair: document.getElementById('steps-pair').textContent,
  divisions: [...document.querySelectorAll('#steps-divisions li')]
      .map((item) => item.textContent.replace(/\s+/g, ' ').trim()),
  sentences: document.getElementById('steps-sentences').textContent,
}));

// `count` pairs as a spreadsheet's column holds them (CR LF line ends, signs,
// one to ten digits), the same each run, and gcd's answer to each.
function column(count) {
  let seed = 2024;
  const next = (limit) => {
    seed = (seed * 1103515245 + 12345) % 2147483648;
    return seed % limit;
  };
  const number = () => {
    const magnitude = next(Math.min(10 ** (1 + next(10)), 2147483647));
    return magnitude !== 0 && next(4) === 0 ? -magnitude : magnitude;
  };
  const pairs = [];
  const answers = [];
  while (pairs.length < count) {
    const [first, second] = [number(), number()];
    if (first === 0 && second === 0) continue;
    let [a, b] = [Math.abs(first), Math.abs(second)];
    while (b !== 0) [a, b] = [b, a % b];
    pairs.push(`${first},${second}`);
    answers.push(`GCD(${first},${second}) = ${a}${a === 1 ? '     (relatively prime)' : ''}`);
  }
  return {pairs, answers, text: pairs.map((pair) => `${pair}\r\n`).join('')};
}

// The transcript's answers and its other lines but prompts and the page's notes.
const sorted = (text) => {
  const lines = text.split('\n').filter((line) => line !== '' && line !== P && line !== '^C' && !line.startsWith('gcd ') &&
                                                   line !== AGAIN);
  return {answers: lines.filter((line) => line.startsWith('GCD(')),
          echoed: lines.filter((line) => !line.startsWith('GCD('))};
};
const LONG_PATIENCE = 120000;  // ms for a long paste to be answered on a busy machine

// Each case: a name and what it does to a page at `url`.
const CASES = [
  ['the answers, as the end-to-end tests type them', async (page, url) => {
    await start(page, url);
    const seen = [P];
    const step = async (typed, shown, what) => {
      for (const text of typed) await line(page, text);
      seen.push(...shown);
      await expectScreen(page, seen, what);
    };
    await step(['12,18'], ['12,18', ...answer('GCD(12,18) = 6')], 'a pair');
    await step(['7,9'], ['7,9', ...coprime('GCD(7,9) = 1')], 'the relatively-prime suffix');
    await step(['12, 18'], ['12, 18', ...answer('GCD(12,18) = 6')], 'a blank after the comma');
    await step(['12,18 7,9'], ['12,18 7,9', ...answer('GCD(12,18) = 6'),
                               ...coprime('GCD(7,9) = 1')], 'two pairs on one line');
    await step(['12,', '18'], ['12,', '18', ...answer('GCD(12,18) = 6')],
               'a pair split over two lines, with no prompt between them');
    await step(['', '5,5'], ['', '5,5', ...answer('GCD(5,5) = 5')], 'an empty line');
    await step(['12,18', '30 40'], ['12,18', ...answer('GCD(12,18) = 6'), '30 40',
                                    ...answer('GCD(30,18) = 6'), ...answer('GCD(40,18) = 2')],
               'kept values after 30 40');
    await step(['99999999999,6'], ['99999999999,6', ...coprime('GCD(2147483647,6) = 1')],
               'a clamped number');
    await step(['0,0'], ['0,0', ...ENDED_2], '0,0 after input that did not fit');
    await page.keyboard.press('Enter');  // starts again
    seen.push(P);
    await step(['12,18', '0,0'], ['12,18', ...answer('GCD(12,18) = 6'), '0,0', ...ENDED_0],
               'Enter starts again; 0,0 ends with status 0');
  }],

  ['editing, Ctrl-D, pasting, history, Ctrl-C and starting again', async (page, url) => {
    await start(page, url);
    const seen = [P];
    await page.keyboard.type('12,19');
    await page.keyboard.press('Backspace');
    await line(page, '8');
    seen.push('12,18', ...answer('GCD(12,18) = 6'));
    await expectScreen(page, seen, 'Backspace');
    // The browser's own editing keys, and the keys typed after them.
    await page.keyboard.type('912,1x');
    await press(page, 'Home', 'Delete', 'End', 'Backspace');
    await line(page, '8');
    seen.push('12,18', ...answer('GCD(12,18) = 6'));
    await expectScreen(page, seen, 'Home, Delete, End and Backspace');
    await page.keyboard.type('99,99');
    await ctrl(page, 'u');
    await line(page, '7,9');
    seen.push('7,9', ...coprime('GCD(7,9) = 1'));
    await expectScreen(page, seen, 'Ctrl-U');

    await page.keyboard.type('1');
    await paste(page, '30,12\n8,12\n2');
    seen.push('130,12', '8,12', ...answer('GCD(130,12) = 2'), ...answer('GCD(8,12) = 4'));
    await expectScreen(page, seen, 'a pasted block');
    if (await value(page) !== '2') throw new Error('the paste\'s unfinished line is not left to edit');
    await page.keyboard.press('Backspace');

    // An empty line is not kept in the history.
    await page.keyboard.press('Enter');
    seen.push('');
    await press(page, 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowDown', 'Enter');
    seen.push('130,12', ...answer('GCD(130,12) = 2'));
    await expectScreen(page, seen, 'an empty line, then Up three times and Down once');

    // Ctrl-D hands over the unfinished line; on an empty line it ends the input.
    await page.keyboard.type('12,18');
    await ctrl(page, 'd');
    await press(page, 'ArrowUp', 'ArrowUp');  // walked away from the history's end
    await page.keyboard.down('Control');
    await press(page, 'u', 'd');
    await page.keyboard.up('Control');
    seen.push('12,18GCD(12,18) = 6', '', P, ...ENDED_0);
    await expectScreen(page, seen, 'Ctrl-D after a pair, then at the start of a line');

    // Start again: the history lives on, recalled from its end.
    await page.click('#start-again');
    await press(page, 'ArrowUp', 'Enter');
    seen.push(P, '12,18', ...answer('GCD(12,18) = 6'));
    await expectScreen(page, seen, 'the history after Start again');
    await page.keyboard.type('5');
    await ctrl(page, 'c');
    seen.push('5^C', 'gcd was stopped with Ctrl-C.', AGAIN);
    await expectScreen(page, seen, 'Ctrl-C');

    // End input hands over what is typed and ends the input, in one tap.
    await page.click('#start-again');
    await page.keyboard.type('8,12');
    await page.click('#end-input');
    seen.push(P, '8,12GCD(8,12) = 4', '', P, ...ENDED_0);
    await expectScreen(page, seen, 'the End input button');
    const focus = await page.evaluate(() => document.activeElement.id);
    if (focus !== 'line') throw new Error(`the button left the focus on "${focus}"`);
    await page.keyboard.press('Tab');
    const next = await page.evaluate(() => document.activeElement.id);
    if (next !== 'start-again') throw new Error(`Tab moved the focus to "${next}"`);
  }],

  ['a new run: no unread input carried over, the end on a line of its own', async (page, url) => {
    await start(page, url);
    const seen = [P];
    await paste(page, '1,2\n0,0\n5,6\n');
    seen.push('1,2', '0,0', '5,6', ...coprime('GCD(1,2) = 1'), ...ENDED_0);
    await expectScreen(page, seen, 'a paste with 0,0 in the middle');
    await page.keyboard.press('Enter');
    await expectState(page, 'running', 'Enter after the end');
    seen.push(P);
    await expectScreen(page, seen, 'the new run, which must not read 5,6');
    // 0,0 without a line end: gcd waits for the character after the pair
    // until the input ends.
    await page.keyboard.type('0,0');
    await ctrl(page, 'd');
    await ctrl(page, 'd');
    seen.push('0,0', ...ENDED_0);
    await expectScreen(page, seen, 'the end after a line with no line end');
  }],

  ['Euclid\'s steps of the latest answer, and of one chosen', async (page, url) => {
    await start(page, url);
    await line(page, '270,192');
    await line(page, '-2147483648,6');
    await line(page, '7,-9');
    await waitUntil(async () => (await panel(page)).pair.includes('GCD(7,-9) = 1'),
                    async () => `the panel shows ${JSON.stringify(await panel(page))}`);
    const coprimeSteps = await panel(page);
    if (!coprimeSteps.sentences.includes('relatively prime') ||
        !coprimeSteps.sentences.includes('Signs do not change the answer')) {
      throw new Error(`for 7,-9 the panel says: ${coprimeSteps.sentences}`);
    }
    // An earlier answer by a click, then by the keyboard: the typing goes on.
    await page.click('#transcript .answer');
    const first = await panel(page);
    const expected = ['270 = 1 × 192 + 78', '192 = 2 × 78 + 36', '78 = 2 × 36 + 6', '36 = 6 × 6 + 0'];
    if (JSON.stringify(first.divisions) !== JSON.stringify(expected) ||
        !first.pair.includes('GCD(270,192) = 6, answer 1 of 3')) {
      throw new Error(`a click on the first answer shows ${JSON.stringify(first)}`);
    }
    await page.keyboard.type('1');
    await page.keyboard.down('Alt');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.up('Alt');
    const second = await panel(page);
    if (JSON.stringify(second.divisions) !== JSON.stringify(['2147483648 = 357913941 × 6 + 2', '6 = 3 × 2 + 0'])) {
      throw new Error(`Alt-Down shows ${JSON.stringify(second)}`);
    }
    const where = await page.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (where.join() !== 'line,1') throw new Error(`choosing answers left the focus and line as ${where}`);
  }],
  ['Enter after the end starts a new run and hands it the typed line', async (page, url) => {
    await start(page, url);
    await line(page, '0,0');
    await expectState(page, 'ended', '0,0');
    await line(page, '12,18');
    await expectScreen(page, [P, '0,0', ...ENDED_0, P, '12,18', ...answer('GCD(12,18) = 6')],
                       'the line typed after the end, after the new run\'s prompt');
  }],

  ['a paste of 10,000 pairs: every answer, once and in order', async (page, url) => {
    await start(page, url);
    const {pairs, answers, text} = column(10000);
    await paste(page, `${text}0,0\r\n`);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', {timeout: LONG_PATIENCE, polling: 100});
    const shown = sorted(await screen(page));
    if (JSON.stringify(shown.answers) !== JSON.stringify(answers) ||
        JSON.stringify(shown.echoed) !== JSON.stringify([...pairs, '0,0'])) {
      const at = shown.answers.findIndex((shownAnswer, i) => shownAnswer !== answers[i]);
      throw new Error(`${shown.answers.length} answers and ${shown.echoed.length} echoed lines for ` +
                      `${pairs.length} pairs; answer ${at + 1} is ${shown.answers[at]}, not ${answers[at]}`);
    }
    const status = await page.evaluate(() => document.body.dataset.status);
    if (status !== '0') throw new Error(`the paste ended with status ${status}`);
  }],

  ['Ctrl-C in the middle of a long paste stops gcd and drops the rest', async (page, url) => {
    await start(page, url);
    const {pairs, answers, text} = column(200000);
    await paste(page, text);
    await page.waitForSelector('#transcript .answer');
    await ctrl(page, 'c');
    await expectState(page, 'ended', 'Ctrl-C during the paste');
    const ended = await screen(page);
    const shown = sorted(ended);
    const count = shown.answers.length;
    if (count === pairs.length) throw new Error('the whole paste was answered before Ctrl-C reached gcd');
    if (JSON.stringify(shown.answers) !== JSON.stringify(answers.slice(0, count)) ||
        JSON.stringify(shown.echoed) !== JSON.stringify(pairs.slice(0, count))) {
      throw new Error(`${count} answers and ${shown.echoed.length} echoed lines are not the paste's first ${count}`);
    }
    const end = ended.split('\n').slice(-4);
    const status = await page.evaluate(() => document.body.dataset.status);
    if (JSON.stringify(end) !== JSON.stringify([P, '^C', 'gcd was stopped with Ctrl-C.', AGAIN]) || status !== '130') {
      throw new Error(`the transcript ends ${JSON.stringify(end)}, with status ${status}`);
    }
    await page.keyboard.press('Enter');
    await line(page, '12,18');
    await expectScreen(page, [...ended.split('\n'), P, '12,18', ...answer('GCD(12,18) = 6')],
                       'a new run, which must not read the rest of the paste');
  }],
];

// The transcript's latest answer and the line being typed are in the window,
// and the page does not scroll sideways.
const inView = (page) => page.evaluate(() => {
  const inside = (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
  };
  const answers = document.querySelectorAll('#transcript .answer');
  return {line: inside(document.getElementById('line')),
          answer: inside(answers[answers.length - 1]),
          sideways: document.documentElement.scrollWidth > innerWidth};
});

// A run that ends, then what a screen reader hears as it comes (text in a
// live region whose nearest aria-live is not "off"), and axe-core's rules.
async function checkReaders(page, origin, problems, scheme) {
  await start(page, `${origin}/`);
  await line(page, '12,18');
  await line(page, '7,9');
  await page.keyboard.type('0,0');
  await ctrl(page, 'd');
  await ctrl(page, 'd');
  await expectState(page, 'ended', 'the run');
  const announced = await page.evaluate(() => {
    const heard = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode());) {
      if (!node.parentElement.checkVisibility()) continue;
      const live = node.parentElement.closest('[aria-live], [role="log"], [role="status"]');
      const politeness = live?.getAttribute('aria-live') ?? (live === null ? 'off' : 'polite');
      if (politeness !== 'off' && node.textContent.trim() !== '') heard.push(node.textContent.trim());
    }
    return heard;
  });
  const expected = ['GCD(12,18) = 6', 'GCD(7,9) = 1     (relatively prime)', ...ENDED_0];
  if (JSON.stringify(announced) !== JSON.stringify(expected)) {
    throw new Error(`screen readers would hear ${JSON.stringify(announced)}`);
  }
  await page.evaluate(AXE);
  const {violations} = await page.evaluate(() => axe.run());
  for (const violation of violations) {
    problems.push(`axe-core, ${scheme}: ${violation.id}: ${violation.help} ` +
                  `(${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
  }
}

// Once a browser: every screen size, the live regions and axe-core's rules,
// copying, a failed download, and browsers without JSPI, WebAssembly or JavaScript.
const ONCE = [
  ['short and narrow windows', async (browser, origin, problems) => {
    for (const size of [{width: 393, height: 430}, {width: 851, height: 393},
                        {width: 320, height: 568}, {width: 800, height: 600}]) {
      const page = await openPage(browser, origin, problems, {viewport: size});
      await start(page, `${origin}/`);
      for (const pair of ['12,18', '7,9', '30,12', '8,12', '2147483647,-2147483648']) await line(page, pair);
      await page.waitForFunction(() => document.getElementById('transcript').textContent
          .includes('GCD(2147483647,-2147483648) = 1'), {timeout: PATIENCE});
      await page.focus('#line');
      const shown = await inView(page);
      await page.screenshot({path: join(shots, `${size.width}x${size.height}-${browser.name}.png`)});
      if (!shown.line || !shown.answer || shown.sideways) {
        throw new Error(`at ${size.width}x${size.height}: ${JSON.stringify(shown)}`);
      }
      await page.close();
    }
  }],

  ['screen readers: answers announced alone, and axe-core', async (browser, origin, problems, _, setup) => {
    // Firefox takes the colour scheme from a preference, for a browser of its own.
    const dark = setup.browser === 'firefox' ?
        await puppeteer.launch({...setup, headless: true,
                                extraPrefsFirefox: {'layout.css.prefers-color-scheme.content-override': 0}}) :
        null;
    try {
      for (const scheme of ['light', 'dark']) {
        const page = await openPage(scheme === 'dark' ? dark ?? browser : browser, origin, problems);
        if (dark === null) await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        await checkReaders(page, origin, problems, scheme);
        await page.screenshot({path: join(shots, `${scheme}-${setup.name}.png`)});
        await page.close();
      }
    } finally {
      await dark?.close();
    }
  }],

  ['copy with a selection, and Ctrl-C without one', async (browser, origin, problems) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await line(page, '12,18');
    const box = await (await page.waitForSelector('#transcript .answer')).boundingBox();
    await page.evaluate(() => {
      document.addEventListener('copy', () => {
        document.body.dataset.copied = String(document.getSelection());
      });
    });
    await page.mouse.move(box.x + 1, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width - 1, box.y + box.height / 2, {steps: 5});
    await page.mouse.up();
    await ctrl(page, 'c');
    const copied = await page.evaluate(() => document.body.dataset.copied);
    if (!copied?.startsWith('GCD(12,18)')) throw new Error(`Ctrl-C on a selection copied "${copied}"`);
    if (await page.evaluate(() => document.body.dataset.state) !== 'running') {
      throw new Error('Ctrl-C on a selection stopped gcd');
    }
    // Text selected in the line being typed is copied too.
    await page.click('#line');
    await page.keyboard.type('7,9');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Home');
    await page.keyboard.up('Shift');
    await ctrl(page, 'c');
    const inLine = await page.evaluate(() => [document.body.dataset.state, document.getElementById('line').value]);
    if (inLine.join() !== 'running,7,9') throw new Error(`Ctrl-C on the typed line's selection left ${inLine}`);
    await page.keyboard.press('End');
    await ctrl(page, 'c');
    await expectState(page, 'ended', 'Ctrl-C with nothing selected');
    await page.close();
  }],

  ['a long transcript copied whole, its lines out of view included', async (browser, origin, problems) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    const {text} = column(3000);
    await paste(page, `${text}0,0\r\n`);
    await page.waitForFunction(() => document.body.dataset.state === 'ended', {timeout: LONG_PATIENCE, polling: 100});
    await page.evaluate(() => {
      document.addEventListener('copy', (event) => {
        document.body.dataset.copied = event.clipboardData.getData('text/plain');
      });
      document.getSelection().selectAllChildren(document.getElementById('transcript'));
    });
    await ctrl(page, 'c');
    const [copied, shown] = await page.evaluate(() => [document.body.dataset.copied,
                                                      document.getElementById('transcript').textContent]);
    if (copied !== shown) {
      throw new Error(`the copy holds ${copied?.split('\n').length} lines of the transcript's ${shown.split('\n').length}`);
    }
    await page.close();
  }],

  ['a file that fails to load, then Start again', async (browser, origin, problems, folder) => {
    for (const [file, words] of [['gcd.wasm', 'gcd could not run: gcd.wasm did not load (404'],
                                 ['console.js', 'gcd could not start: console.js did not load (404']]) {
      const path = join(folder, file);
      renameSync(path, `${path}.away`);
      // A browser of its own, whose cache has not seen the file.
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {expected: new RegExp(`404|${file}`)});
      try {
        await page.goto(`${origin}/?route=jspi`);
        await waitUntil(() => page.evaluate((words) => document.body.textContent.includes(words), words),
                        async () => `with ${file} missing the page says: ${await page.$eval('main', (m) => m.innerText)}`);
      } finally {
        renameSync(`${path}.away`, path);
      }
      await page.click('#start-again');
      await page.waitForSelector('#line');
      await waitUntil(async () => (await screen(page)).endsWith(P),
                      async () => `Start again after ${file} came back shows: ${await screen(page)}`);
      await context.close();
    }
  }],

  ['without JSPI, WebAssembly or JavaScript', async (browser, origin, problems, _, setup) => {
    const noJspi = await openPage(browser, origin, problems);
    await noJspi.evaluateOnNewDocument(() => {
      delete WebAssembly.Suspending;
    });
    await start(noJspi, `${origin}/`);
    await line(noJspi, '12,18');
    await expectScreen(noJspi, [P, '12,18', ...answer('GCD(12,18) = 6')], 'without JSPI');
    const route = await noJspi.evaluate(() => document.documentElement.dataset.route);
    if (route !== 'asyncify') throw new Error(`without JSPI the page took the ${route} route`);
    await noJspi.close();

    const noWasm = await openPage(browser, origin, problems);
    await noWasm.evaluateOnNewDocument(() => {
      delete globalThis.WebAssembly;
    });
    await noWasm.goto(`${origin}/`);
    await noWasm.waitForSelector('#needs:not([hidden])', {visible: true, timeout: PATIENCE});
    await noWasm.close();

    // Firefox turns JavaScript off by a preference, for a browser of its own.
    const withoutScript = setup.browser === 'firefox' ?
        await puppeteer.launch({...setup, headless: true,
                                extraPrefsFirefox: {'javascript.enabled': false}}) :
        null;
    try {
      // Chromium starts fetching the modules before it knows it will not run them.
      const noScript = await openPage(withoutScript ?? browser, origin, problems, {expected: /\.js$/});
      if (withoutScript === null) await noScript.setJavaScriptEnabled(false);
      await noScript.goto(`${origin}/`);
      const text = await noScript.$eval('body', (body) => body.innerText);
      if (!text.includes('needs JavaScript and WebAssembly')) {
        throw new Error('without JavaScript the page does not say what it needs');
      }
      await noScript.close();
    } finally {
      await withoutScript?.close();
    }
  }],
  ['a file that fails to load: the steps panel\'s euclid.js named, then loaded with the next answer',
    async (browser, origin, problems, folder) => {
      const path = join(folder, 'euclid.js');
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {expected: /404|euclid\.js/});
      const pair = () => page.$eval('#steps-pair', (element) => element.textContent);
      renameSync(path, `${path}.away`);
      try {
        await start(page, `${origin}/`);
        await line(page, '12,18');
        const words = 'The steps cannot be shown: euclid.js did not load (404 File not found). The next answer tries again.';
        await waitUntil(async () => await pair() === words, async () => `with euclid.js missing the panel says: ${await pair()}`);
      } finally {
        renameSync(`${path}.away`, path);
      }
      await line(page, '7,9');
      await waitUntil(async () => (await pair()).startsWith('The steps of GCD(7,9) = 1'),
                      async () => `the next answer after euclid.js came back shows: ${await pair()}`);
      await context.close();
    }],
];

// Types `text` as a phone's keyboard does through Chromium's input method:
// for each character a key down that names no key, the text, and a key up.
async function typeAsPhone(cdp, text) {
  for (const char of text) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229});
    await cdp.send('Input.insertText', {text: char});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229});
  }
}
// A word composed, as a keyboard with suggestions builds it, then committed.
async function composeAsPhone(cdp, word) {
  for (let end = 1; end <= word.length; end++) {
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key: 'Unidentified', windowsVirtualKeyCode: 229});
    await cdp.send('Input.imeSetComposition', {text: word.slice(0, end), selectionStart: end, selectionEnd: end});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 'Unidentified', windowsVirtualKeyCode: 229});
  }
  await cdp.send('Input.insertText', {text: word});
}
async function enterAsPhone(cdp) {
  for (const type of ['rawKeyDown', 'char', 'keyUp']) {
    await cdp.send('Input.dispatchKeyEvent', {type, key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13,
                                              ...(type === 'char' ? {text: '\r'} : {})});
  }
}

// Chromium only, through its DevTools protocol: phones' keyboards, and the
// first visit's bytes on the wire and time on a slow connection.
const CHROMIUM_ONLY = [
  ['typed as phones\' keyboards type, in Pixel 5 and iPhone 15', async (browser, origin, problems) => {
    for (const device of ['Pixel 5', 'iPhone 15']) {
      const page = await openPage(browser, origin, problems, {viewport: null});
      await page.emulate(KnownDevices[device]);
      await start(page, `${origin}/`);
      await page.tap('#line');
      const cdp = await page.createCDPSession();
      await typeAsPhone(cdp, '12,18');
      await enterAsPhone(cdp);
      await composeAsPhone(cdp, '7,9');
      await enterAsPhone(cdp);
      await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6'), '7,9', ...coprime('GCD(7,9) = 1')],
                         `${device}: digits, a comma, and a composed word`);
      await page.screenshot({path: join(shots, `${device.replace(' ', '-')}-chromium.png`)});
      const shown = await inView(page);
      if (!shown.line || !shown.answer || shown.sideways) throw new Error(`${device}: ${JSON.stringify(shown)}`);
      await page.close();
    }
  }],

  ['a first visit: bytes on the wire, and the first prompt on a slow connection',
    async (browser, origin, problems) => {
      const context = await browser.createBrowserContext();  // nothing cached
      try {
        const page = await openPage(context, origin, problems);
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        await cdp.send('Network.setCacheDisabled', {cacheDisabled: true});
        // 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips.
        await cdp.send('Network.emulateNetworkConditions', {offline: false, latency: 150,
                                                             downloadThroughput: 200000, uploadThroughput: 93750});
        let bytes = 0;
        cdp.on('Network.loadingFinished', (event) => {
          bytes += event.encodedDataLength;
        });
        const started = Date.now();
        await start(page, `${origin}/`);
        const elapsed = Date.now() - started;
        await line(page, '12,18');
        await page.waitForSelector('#steps-divisions li');
        console.log(`    first visit: ${bytes} bytes on the wire; the first prompt after ${elapsed} ms ` +
                    'at 1.6 Mbit/s and 150 ms round trips');
        if (bytes > FIRST_VISIT_BYTES) throw new Error(`a first visit takes ${bytes} bytes, over ${FIRST_VISIT_BYTES}`);
      } finally {
        await context.close();
      }
    }],
  ['200 runs stopped with Ctrl-C keep no memory of theirs', async (browser, origin, problems) => {
    for (const route of ['jspi', 'asyncify']) {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/?route=${route}`);
      for (let run = 0; run < 200; run++) {
        if (run > 0) {
          await page.keyboard.press('Enter');
          await page.waitForFunction((prompt) => document.body.dataset.state === 'running' &&
              document.getElementById('transcript').textContent.endsWith(`${prompt}\n`), {timeout: PATIENCE}, P)
              .catch(async () => {
                throw new Error(`${route}: run ${run + 1} shows no prompt: ${(await screen(page)).slice(-200)}`);
              });
        }
        await ctrl(page, 'c');
        await expectState(page, 'ended', `Ctrl-C on run ${run + 1}`);
      }
      const cdp = await page.createCDPSession();
      await cdp.send('HeapProfiler.collectGarbage');
      const memories = await page.queryObjects(await page.evaluateHandle(() => WebAssembly.Memory.prototype));
      const count = await memories.evaluate((list) => list.length);
      if (count > 1) throw new Error(`${route}: ${count} WebAssembly memories alive after 200 stopped runs`);
      await page.close();
    }
  }],
];

async function main() {
  // The same folder from the root of one server and a subfolder of another,
  // and a copy of it whose files the tests take away and put back.
  const parent = mkdtempSync(join(tmpdir(), 'gcd-site-'));
  cpSync(resolve(site), join(parent, 'gcd'), {recursive: true});
  const scratch = join(parent, 'scratch');
  cpSync(resolve(site), scratch, {recursive: true});
  const servers = [await serve(resolve(site)), await serve(parent), await serve(scratch)];
  const where = [{...servers[0], path: '/'}, {...servers[1], path: '/gcd/'}];
  let failures = 0;
  const started = Date.now();
  const report = (name, problems, since) => {
    console.log(`  ${problems.length === 0 ? 'ok' : 'FAILED'} ${name} (${Date.now() - since} ms)`);
    for (const problem of problems) console.log(`    ${problem.replace(/\n/g, '\n    ')}`);
    failures += problems.length === 0 ? 0 : 1;
  };
  try {
    for (const [index, setup] of BROWSERS.entries()) {
      if (!chosen(setup)) continue;
      const browser = await puppeteer.launch({...setup, headless: true});
      browser.name = setup.name;
      console.log(`${setup.name}: ${await browser.version()}`);
      for (const [r, route] of ['jspi', 'asyncify'].entries()) {
        // Root and subfolder alternate, so each browser and each route sees both.
        const {origin, path} = where[(index + r) % 2];
        const url = `${origin}${path}?route=${route}`;
        for (const [name, run] of CASES) {
          if (!wanted(name)) continue;
          const problems = [];
          const page = await openPage(browser, origin, problems);
          const since = Date.now();
          try {
            await run(page, url);
            const shown = await page.evaluate(() => document.documentElement.dataset.route);
            if (shown !== route) problems.push(`the page took the ${shown} route`);
          } catch (error) {
            problems.push(error.message);
          }
          await page.close();
          report(`${route}, ${url}: ${name}`, problems, since);
        }
      }
      const once = setup.browser === 'chrome' ? [...ONCE, ...CHROMIUM_ONLY] : ONCE;
      for (const [name, run] of once) {
        if (!wanted(name)) continue;
        const problems = [];
        const since = Date.now();
        const [origin, folder] = name.startsWith('a file that fails') ?
            [servers[2].origin, scratch] : [servers[0].origin, site];
        try {
          await run(browser, origin, problems, folder, setup);
        } catch (error) {
          problems.push(error.message);
        }
        report(name, problems, since);
      }
      await browser.close();
    }
  } finally {
    await Promise.all(servers.map(({stop}) => stop()));
    rmSync(parent, {recursive: true, force: true});
  }
  console.log(`browser tests: ${failures} failed, in ${((Date.now() - started) / 1000).toFixed(1)} s; ` +
              `screenshots in ${shots}`);
  process.exitCode = failures === 0 ? 0 : 1;
}

await main();
