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
//   the cases whose names match, and GCD_FAIL_FAST=1 stops at the first case
//   that fails.
import {execFileSync} from 'node:child_process';
import {cpSync, mkdtempSync, mkdirSync, readFileSync, renameSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import puppeteer, {KnownDevices} from 'puppeteer-core';
import {STEPS} from '../panel/loader.js';
import {BROWSERS, FAIL_FAST, PATIENCE, chosen, settled, waitUntil, wanted} from './browsers.mjs';
import {generator} from './random.mjs';
import {serve} from './static_server.mjs';

const [site, shots = mkdtempSync(join(tmpdir(), 'gcd-shots-'))] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/tests/browser.mjs SITE [SCREENSHOTS]');
  process.exit(2);
}
mkdirSync(shots, {recursive: true});
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const FIRST_VISIT_BYTES = 40000;  // on the wire, headers included, until the first prompt

const P = 'Input two integers or zeros to terminate (separated by a comma)';
const answer = (line) => [line, '', P];
const coprime = (line) => answer(`${line}     (relatively prime)`);
const AGAIN = 'Press Enter or Start again to run it again.';
const ENDED_0 = ['gcd ended with status 0: every pair it read had both its numbers.', AGAIN];
const ENDED_2 = ['gcd ended with status 2: some pair had a number missing or too large.', AGAIN];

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

// Waits until the transcript shows `lines`, exactly.
async function expectScreen(page, lines, what) {
  const expected = lines.join('\n');
  await waitUntil(page, (expected) => document.getElementById('transcript').textContent.trimEnd() === expected,
                  expected, async () => `${what}: the transcript shows\n${await screen(page)}\n--- instead of\n${expected}`);
}

async function expectState(page, state, what) {
  await waitUntil(page, (state) => document.body.dataset.state === state, state,
                  async () => `${what}: gcd is ${await page.evaluate(() => document.body.dataset.state)}, not ${state}`);
}

// Closes `page` once it has settled.
async function closePage(page) {
  await settled(page);
  await page.close();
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

// Waits until the panel shows the steps of `pair` ("The steps of GCD(...) = g,
// answer 1 of 3:"), and only that answer is marked chosen in the transcript.
async function expectPanel(page, pair, what) {
  await waitUntil(page, (pair) => document.getElementById('steps-pair').textContent === pair &&
                    document.querySelectorAll('#transcript .chosen').length === 1, pair,
                  async () => `${what}: the panel shows ${JSON.stringify(await panel(page))}, ` +
                    `${await page.$$eval('#transcript .chosen', (chosen) => chosen.length)} answers marked chosen`);
}
const alt = async (page, key) => {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
};

// The focus outline of the focused element: drawn, 2 px or more, and at a
// contrast of 3:1 or more with the page behind it.
const focusOutline = (page) => page.evaluate(() => {
  const luminance = (colour) => {
    const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
      const s = Number(c) / 255;
      return s <= 0.04045 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const style = getComputedStyle(document.activeElement);
  const [a, b] = [luminance(style.outlineColor), luminance(getComputedStyle(document.body).backgroundColor)];
  return {id: document.activeElement.id, style: style.outlineStyle, width: parseFloat(style.outlineWidth),
          contrast: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)};
});

// The page (or frame) says what it `needs`, and shows nothing of the console
// or the panel, which cannot work.
async function expectNotice(page, needs, what) {
  const shown = await page.$eval('body', (body) => ({
    text: body.innerText,
    parts: ['#loading', '#console', '.controls', '#steps'].filter((part) =>
      document.querySelector(part).checkVisibility()),
  }));
  if (!shown.text.includes(needs) || shown.parts.length > 0) {
    throw new Error(`${what} the page shows ${shown.parts.join(', ') || `no word that it ${needs}`}:\n${shown.text}`);
  }
}

// `count` pairs as a spreadsheet's column holds them (CR LF line ends, signs,
// one to ten digits), the same each run, and gcd's answer to each.
function column(count) {
  const random = generator(2024);
  const next = (limit) => random() % limit;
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
    // Each line once the answer before it is in, as a person types: a line
    // typed ahead is shown when gcd reads it, with the lines read with it.
    await step(['12,18'], ['12,18', ...answer('GCD(12,18) = 6')], 'a pair');
    await step(['30 40'], ['30 40', ...answer('GCD(30,18) = 6'), ...answer('GCD(40,18) = 2')],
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

    // A paste replaces the selected part of the line; Windows' line ends and
    // old Macs' hand over a line each, as Unix's do.
    await page.keyboard.type('12,9977');
    await press(page, 'Home', 'ArrowRight', 'ArrowRight', 'ArrowRight');
    await page.keyboard.down('Shift');
    await press(page, 'ArrowRight', 'ArrowRight');
    await page.keyboard.up('Shift');
    await paste(page, '18\r\n30,12\r7,');
    seen.push('12,18', '30,12', ...answer('GCD(12,18) = 6'), ...answer('GCD(30,12) = 6'));
    await expectScreen(page, seen, 'a paste over "99" selected in 12,9977');
    if (await value(page) !== '7,77') throw new Error(`the paste left the line as "${await value(page)}", not "7,77"`);
    await page.keyboard.press('Enter');
    seen.push('7,77', ...answer('GCD(7,77) = 7'));
    await expectScreen(page, seen, 'the line the paste left');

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
    const after = await page.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (after.join() !== 'line,') throw new Error(`End input left the focus and the line as ${after}`);
    // The keyboard's way to the steps, then to the buttons that are enabled,
    // and where it is seen.
    const tabbed = [];
    for (let i = 0; i < 2; i++) {
      await page.keyboard.press('Tab');
      const outline = await focusOutline(page);
      tabbed.push(outline.id);
      if (outline.style === 'none' || outline.width < 2 || outline.contrast < 3) {
        throw new Error(`the focused control's outline: ${JSON.stringify(outline)}`);
      }
    }
    if (tabbed.join() !== 'to-steps,start-again') throw new Error(`Tab moved the focus to ${tabbed}`);
  }],

  ['a new run: no unread input carried over, the end on a line of its own', async (page, url) => {
    await start(page, url);
    const seen = [P];
    await paste(page, '1,2\n0,0\n5,6\n');
    seen.push('1,2', '0,0', '5,6', ...coprime('GCD(1,2) = 1'), 'It never read \u201c5,6\u201d.', ...ENDED_0);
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
    await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', 'the latest answer');
    const coprimeSteps = await panel(page);
    if (!coprimeSteps.sentences.includes('relatively prime') ||
        !coprimeSteps.sentences.includes('Signs do not change the answer')) {
      throw new Error(`for 7,-9 the panel says: ${coprimeSteps.sentences}`);
    }
    // An earlier answer by a click, then by the keyboard: the typing goes on.
    const FIRST = 'The steps of GCD(270,192) = 6, answer 1 of 3:';
    const SECOND = 'The steps of GCD(-2147483648,6) = 2, answer 2 of 3:';
    await page.click('#transcript .answer');
    await expectPanel(page, FIRST, 'a click on the first answer');
    const first = await panel(page);
    const expected = ['270 = 1 × 192 + 78', '192 = 2 × 78 + 36', '78 = 2 × 36 + 6', '36 = 6 × 6 + 0'];
    if (JSON.stringify(first.divisions) !== JSON.stringify(expected)) {
      throw new Error(`a click on the first answer shows ${JSON.stringify(first)}`);
    }
    await page.keyboard.type('1');
    await alt(page, 'ArrowDown');
    await expectPanel(page, SECOND, 'Alt-Down from the first answer');
    const second = await panel(page);
    if (JSON.stringify(second.divisions) !== JSON.stringify(['2147483648 = 357913941 × 6 + 2', '6 = 3 × 2 + 0'])) {
      throw new Error(`Alt-Down shows ${JSON.stringify(second)}`);
    }
    // Alt-Up and Alt-Down stop at the first answer and at the latest.
    await alt(page, 'ArrowUp');
    await alt(page, 'ArrowUp');
    await expectPanel(page, FIRST, 'Alt-Up twice from the second answer');
    for (let i = 0; i < 3; i++) await alt(page, 'ArrowDown');
    await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', 'Alt-Down three times');
    const where = await page.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (where.join() !== 'line,1') throw new Error(`choosing answers left the focus and line as ${where}`);

    // A click on an answer scrolled back to leaves the console where it is.
    await page.keyboard.press('Backspace');
    await paste(page, Array.from({length: 20}, (_, i) => `${i + 2},2\n`).join(''));
    await expectPanel(page, 'The steps of GCD(21,2) = 1, the latest answer:', 'twenty pairs pasted');
    await waitUntil(page, () => {
      const box = document.getElementById('console');
      return box.scrollTop > 0 && box.scrollTop + box.clientHeight >= box.scrollHeight - 1;
    }, null, () => 'the console did not scroll to the latest answer', 'raf');
    await page.$eval('#console', (box) => {
      box.scrollTop = 0;
    });
    await page.click('#transcript .answer');
    await expectPanel(page, 'The steps of GCD(270,192) = 6, answer 1 of 23:', 'a click on the first of 23 answers');
    const scrolled = await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() =>
      requestAnimationFrame(() => drawn(document.getElementById('console').scrollTop)))));
    if (scrolled !== 0) throw new Error(`a click on the first answer scrolled the console to ${scrolled}`);

    // A click as a new answer appears, before the frame that would show its
    // steps: the choice holds.
    const chosen = page.evaluate(() => new Promise((resolve) => {
      const transcript = document.getElementById('transcript');
      const observer = new MutationObserver(() => {
        if (!transcript.textContent.includes('GCD(5,1)')) return;
        observer.disconnect();
        transcript.querySelector('.answer').click();
        requestAnimationFrame(() => resolve(document.getElementById('steps-pair').textContent));
      });
      observer.observe(transcript, {childList: true, subtree: true, characterData: true});
    }));
    await line(page, '5,1');
    const held = await chosen;
    if (held !== 'The steps of GCD(270,192) = 6, answer 1 of 24:') {
      throw new Error(`a click on the first answer as 5,1 was answered: the panel shows ${held}`);
    }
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
    // The panel waits for the paste to be answered; Ctrl-C ends the wait too.
    await expectPanel(page, `The steps of ${shown.answers[count - 1].replace(/ +\(relatively prime\)$/, '')}, ` +
                      'the latest answer:', 'Ctrl-C during the paste');
    await page.keyboard.press('Enter');
    await line(page, '12,18');
    await expectScreen(page, [...ended.split('\n'), P, '12,18', ...answer('GCD(12,18) = 6')],
                       'a new run, which must not read the rest of the paste');
  }],
];

// Whether the transcript's latest answer and the line being typed are in the
// window, and whether the page scrolls sideways; with `verdict`, whether all
// is well.
const IN_VIEW = (verdict) => {
  const inside = (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
  };
  const answers = document.querySelectorAll('#transcript .answer');
  const shown = {line: inside(document.getElementById('line')),
                 answer: inside(answers[answers.length - 1]),
                 sideways: document.documentElement.scrollWidth > innerWidth};
  return verdict ? shown.line && shown.answer && !shown.sideways : shown;
};
// Waits until both are in view, with no sideways scrolling: the console
// scrolls to its end on the frame after the answer comes.
const expectInView = (page, what) => waitUntil(page, IN_VIEW, true,
                                              async () => `${what}: ${JSON.stringify(await page.evaluate(IN_VIEW, false))}`,
                                              'raf');

// The texts that a screen reader hears as they come, of those shown: text in
// a live region whose nearest aria-live is not "off".
const HEARD = () => {
  const heard = [];
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    if (!node.parentElement.checkVisibility()) continue;
    const live = node.parentElement.closest('[aria-live], [role="log"], [role="status"], [role="alert"]');
    const politeness = live?.getAttribute('aria-live') ?? (live === null ? 'off' : 'polite');
    if (politeness !== 'off' && node.textContent.trim() !== '') heard.push(node.textContent.trim());
  }
  return heard;
};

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
  // The word under the line, should a frame have shown it between the two
  // Ctrl-Ds, is cleared in the frame after the end.
  await waitUntil(page, () => document.getElementById('waiting')?.hidden !== false, null,
                  async () => `after the end the word under the line still says: ${
                    await page.$eval('#waiting', (word) => word.textContent)}`, 'raf');
  const announced = await page.evaluate(HEARD);
  const expected = ['GCD(12,18) = 6', 'GCD(7,9) = 1     (relatively prime)', ...ENDED_0];
  if (JSON.stringify(announced) !== JSON.stringify(expected)) {
    throw new Error(`screen readers would hear ${JSON.stringify(announced)}`);
  }
  // A log: each new line is heard alone, not the whole transcript again.
  const log = await page.$eval('#transcript', (transcript) =>
    [transcript.getAttribute('role'), transcript.getAttribute('aria-atomic') ?? 'false'].join());
  if (log !== 'log,false') throw new Error(`the transcript's role and aria-atomic are ${log}`);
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
  ['before a line is typed, the panel loads only what the console needs, and nothing on the page moves',
    async (browser, origin, problems) => {
      const page = await openPage(browser, origin, problems, {viewport: {width: 412, height: 823}});
      // Where the parts below the line stand in the frame that first shows
      // the prompt, before any of the panel has loaded.
      const parts = ['.controls', '#steps', 'footer'];
      await page.evaluateOnNewDocument((parts) => {
        new MutationObserver((_, observer) => {
          if (!document.getElementById('transcript')?.textContent) return;
          observer.disconnect();
          requestAnimationFrame(() => {
            window.atPrompt = parts.map((part) => document.querySelector(part).getBoundingClientRect().top);
          });
        }).observe(document, {subtree: true, childList: true, characterData: true});
      }, parts);
      await start(page, `${origin}/`);
      await waitUntil(page, () => document.querySelector('link[href="panel/panel.css"]')?.sheet &&
                                  !document.getElementById('copy-link').disabled, null,
                      () => 'the panel\'s styles and Copy link did not come after the first prompt');
      const moved = await page.evaluate((parts) => parts.filter((part, index) =>
        document.querySelector(part).getBoundingClientRect().top !== window.atPrompt[index]), parts);
      if (moved.length > 0) problems.push(`as the panel loaded, ${moved.join(', ')} moved`);
      const requested = () => page.evaluate(() => performance.getEntriesByType('resource')
          .map(({name}) => new URL(name).pathname.slice(1)));
      const early = (await requested()).filter((name) => STEPS.includes(name));
      if (early.length > 0) problems.push(`before a line was typed, the page asked for ${early.join(', ')}`);
      // The steps load as the first line is typed, ready for its answer.
      await page.keyboard.type('1');
      await waitUntil(page, () => performance.getEntriesByType('resource').some(({name}) => name.endsWith('/panel/panel.js')),
                      null, () => 'typing a line did not load the steps', 100);
      await closePage(page);
    }],
  ['short and narrow windows', async (browser, origin, problems) => {
    for (const size of [{width: 393, height: 430}, {width: 851, height: 393},
                        {width: 320, height: 568}, {width: 800, height: 600}]) {
      const page = await openPage(browser, origin, problems, {viewport: size});
      await start(page, `${origin}/`);
      for (const pair of ['12,18', '7,9', '30,12', '8,12', '2147483647,-2147483648']) await line(page, pair);
      await waitUntil(page, () => document.getElementById('transcript').textContent
          .includes('GCD(2147483647,-2147483648) = 1'), null, () => 'no answer to the fifth pair');
      await page.focus('#line');
      await expectInView(page, `at ${size.width}x${size.height}`);
      await page.screenshot({path: join(shots, `${size.width}x${size.height}-${browser.name}.png`)});
      await closePage(page);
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
        await closePage(page);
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
    // What the drag left, to tell a page that lost the selection from a drag
    // that never made one.
    const dragged = await page.evaluate(({x, y}) => {
      const at = document.elementFromPoint(x, y);
      return `selected "${getSelection()}" from ${at?.nodeName}.${at?.className} at ${Math.round(x)},${Math.round(y)}, ` +
             `the answer at ${Math.round(document.querySelector('#transcript .answer').getBoundingClientRect().y)}, ` +
             `the focus on ${document.activeElement.id || document.activeElement.nodeName}`;
    }, {x: box.x + 1, y: box.y + box.height / 2});
    await ctrl(page, 'c');
    const copied = await page.evaluate(() => document.body.dataset.copied);
    if (!copied?.startsWith('GCD(12,18)')) throw new Error(`Ctrl-C on a selection copied "${copied}"; the drag ${dragged}`);
    // gcd goes on: it answers the next line.
    await page.click('#line');
    await line(page, '8,12');
    await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6'), '8,12', ...answer('GCD(8,12) = 4')],
                       'a line after Ctrl-C on a selection');
    // Text selected in the line being typed is copied too.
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
    await closePage(page);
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
    // A module that fails leaves the page for a new one: Start again reloads it.
    for (const [file, words, reloads] of [['gcd.wasm', 'gcd could not run: gcd.wasm did not load (404', false],
                                          ['console/console.js', 'gcd could not start: console/console.js did not load (404', true]]) {
      const path = join(folder, file);
      renameSync(path, `${path}.away`);
      // A browser of its own, whose cache has not seen the file.
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {expected: new RegExp(`404|${file}`)});
      try {
        await page.goto(`${origin}/?route=jspi`);
        await waitUntil(page, (words) => document.body.textContent.includes(words), words,
                        async () => `with ${file} missing the page says: ${await page.$eval('main', (m) => m.innerText)}`);
      } finally {
        renameSync(`${path}.away`, path);
      }
      const heard = await page.evaluate(HEARD);
      if (!heard.some((text) => text.startsWith(words))) {
        throw new Error(`with ${file} missing, screen readers hear ${JSON.stringify(heard)}`);
      }
      // Read only once the new page is there: the old one goes mid-read.
      await Promise.all([reloads ? page.waitForNavigation() : null, page.click('#start-again')]);
      await waitUntil(page, (prompt) => document.getElementById('transcript')?.textContent.trimEnd().endsWith(prompt),
                      P, async () => `Start again after ${file} came back shows: ${await screen(page)}`);
      await closePage(page);
      await context.close();
    }
  }],

  ['the route a browser takes by itself; without JSPI, WebAssembly or JavaScript', async (browser, origin, problems) => {
    // With no route in the address: JSPI where the browser has it, else
    // Asyncify; each downloads its own program and no other.
    for (const [route, program, other] of [['jspi', 'gcd.wasm', 'gcd-asyncify.wasm'],
                                           ['asyncify', 'gcd-asyncify.wasm', 'gcd.wasm']]) {
      const page = await openPage(browser, origin, problems);
      if (route === 'asyncify') {
        await page.evaluateOnNewDocument(() => {
          delete WebAssembly.Suspending;
        });
      }
      const fetched = new Set();
      page.on('request', (request) => fetched.add(new URL(request.url()).pathname.slice(1)));
      await start(page, `${origin}/`);
      await line(page, '12,18');
      await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6')], `the ${route} route`);
      const taken = await page.evaluate(() => document.documentElement.dataset.route);
      if (taken !== route || !fetched.has(program) || fetched.has(other)) {
        throw new Error(`where the ${route} route is right, the page took the ${taken} route and ` +
                        `downloaded ${[...fetched].filter((file) => file.endsWith('.wasm'))}`);
      }
      await closePage(page);
    }

    const noWasm = await openPage(browser, origin, problems);
    await noWasm.evaluateOnNewDocument(() => {
      delete globalThis.WebAssembly;
    });
    await noWasm.goto(`${origin}/`);
    await noWasm.waitForSelector('#needs:not([hidden])', {visible: true, timeout: PATIENCE});
    await expectNotice(noWasm, 'needs WebAssembly', 'without WebAssembly');
    await noWasm.close();

    // Without JavaScript: the page in a frame sandboxed from scripts, as both
    // browsers can do in the browser already running. (A second Firefox, with
    // JavaScript turned off by a preference, took half a minute to start on a
    // busy machine, and once lost its connection in its first navigation.)
    // Chromium starts fetching the modules before it knows it will not run
    // them, and says that it does not.
    const noScript = await openPage(browser, origin, problems, {expected: /\.js$|sandboxed/});
    await noScript.setContent(`<iframe sandbox="allow-same-origin" src="${origin}/" width="800" height="600"></iframe>`);
    const frame = await (await noScript.waitForSelector('iframe')).contentFrame();
    await frame.waitForSelector('#line');
    await expectNotice(frame, 'needs JavaScript and WebAssembly', 'without JavaScript');
    await noScript.close();
  }],
];

// In the page: where the first element of each of `selectors` is against the
// window ('in' when wholly inside it, else 'above', 'below' or 'none'), joined
// by commas; given `expected`, whether that is what they are.
const PLACES = ({selectors, expected}) => {
  const places = selectors.map((selector) => {
    const element = document.querySelector(selector);
    if (element === null || !element.checkVisibility()) return 'none';
    const box = element.getBoundingClientRect();
    if (box.bottom > innerHeight) return 'below';
    return box.top < 0 ? 'above' : 'in';
  }).join();
  return expected === undefined ? places : places === expected;
};
const placesOf = (page, ...selectors) => page.evaluate(PLACES, {selectors});
// Waits, a frame at a time (scrolling changes no element), until `selectors`
// are where `expected` says.
const expectPlaces = (page, selectors, expected, what) =>
  waitUntil(page, PLACES, {selectors, expected},
            async () => `${what}: ${selectors.join(', ')} are ${await placesOf(page, ...selectors)}`, 'raf');

// The text of a section of the panel as shown, `part` its key.
const partText = (page, part) => page.$eval(`#part-${part}`, (details) => details.innerText);

// The lesson's sections of 270,192, then of 7,-9, opened and used as a
// learner does, at `size`; axe-core's rules with each shown, in light and dark.
async function checkLesson(page, origin, size, browserName) {
  await start(page, `${origin}/`);
  await line(page, '270,192');
  await expectPanel(page, 'The steps of GCD(270,192) = 6, the latest answer:', `${size}: 270,192`);
  // The divisions first; every section closed until opened.
  const closed = await page.$$eval('#working details', (all) => all.map((details) => details.open));
  if (closed.length !== 7 || closed.some(Boolean)) throw new Error(`${size}: the sections start as ${closed}`);
  const tap = (selector) => (size === 'phone' && browserName === 'chromium' ? page.tap(selector) : page.click(selector));
  for (const part of ['why', 'bezout', 'inverses', 'equation']) await tap(`#part-${part} summary`);
  await waitUntil(page, () => document.querySelectorAll('#working details[open]').length === 4, null,
                  () => `${size}: a tap on four sections' headings did not open them`);
  const why = await partText(page, 'why');
  for (const expected of ['divides both 270 and 192 also divides 270 \u2212 1 × 192 = 78',
                          'This answer took 4 divisions. The most that any pair in gcd\'s range needs is 44, for 1836311903 and 1134903170']) {
    if (!why.includes(expected)) throw new Error(`${size}: why and how long lacks "${expected}":\n${why}`);
  }
  // Working back, then the table: one shown at a time.
  if (!(await partText(page, 'bezout')).includes('= 5·(270 \u2212 1·192) \u2212 2·192 = 5·270 \u2212 7·192')) {
    throw new Error(`${size}: working back is not shown first`);
  }
  await tap('#bezout-table');
  await waitUntil(page, () => document.querySelector('.way-table').checkVisibility() &&
                    !document.querySelector('.way-back').checkVisibility(), null, () => `${size}: the table not chosen`);
  const table = await page.$$eval('.extended tbody tr', (rows) => rows.map((row) =>
    [row.dataset.step ?? '', ...[...row.cells].map((cell) => cell.textContent)].join(' ')));
  const expected = [' 270  1 0', ' 192  0 1', '0 78 1 1 \u22121', '1 36 2 \u22122 3', '2 6 2 5 \u22127', '3 0 6 \u221232 45'];
  if (JSON.stringify(table) !== JSON.stringify(expected)) throw new Error(`${size}: the table of 270,192 is ${JSON.stringify(table)}`);
  // a·x + b·y = c: what is typed in the panel's field never reaches gcd.
  await tap('#equation-c');
  await page.keyboard.type('-18');
  await page.keyboard.press('Enter');
  await waitUntil(page, () => document.getElementById('part-equation').innerText.includes('x = \u221215 + 32·k'), null,
                  async () => `${size}: for c = −18 the panel says ${await partText(page, 'equation')}`);
  await tap('#equation-sign');
  await waitUntil(page, () => document.getElementById('part-equation').innerText.includes('270·15 + 192·(\u221221) = 18'), null,
                  async () => `${size}: after +/− the panel says ${await partText(page, 'equation')}`);
  await page.keyboard.type('x');
  await waitUntil(page, () => document.getElementById('part-equation').innerText.includes('“18x” is not a whole number') &&
                    document.getElementById('equation-c').getAttribute('aria-invalid') === 'true', null,
                  async () => `${size}: for c = 18x the panel says ${await partText(page, 'equation')}`);
  await page.keyboard.press('Backspace');
  await expectScreen(page, [P, '270,192', ...answer('GCD(270,192) = 6')], `${size}: after typing c`);
  // The next answer, typed into gcd's line: c stays, worked out for it.
  await page.click('#line');
  await line(page, '7,-9');
  await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', `${size}: 7,-9`);
  await waitUntil(page, () => document.getElementById('equation-c').value === '18' &&
                    document.getElementById('part-equation').innerText.includes('7·72 + (\u22129)·54 = 18'), null,
                  async () => `${size}: for 7,-9 and c = 18 the panel says ${await partText(page, 'equation')}`);
  const inverses = await partText(page, 'inverses');
  for (const expected of ['7⁻¹ ≡ 4 (mod 9)', 'Check: 7·4 = 28 = 3·9 + 1.', '(\u22129)⁻¹ ≡ 3 (mod 7)']) {
    if (!inverses.includes(expected)) throw new Error(`${size}: the inverses of 7,-9 lack "${expected}":\n${inverses}`);
  }
  if (!(await partText(page, 'bezout')).includes('The table works with 9, the magnitude of \u22129')) {
    throw new Error(`${size}: the table of 7,-9 does not say how the sign carries over`);
  }
  // Every section open: no sideways scrolling of the page, and axe-core.
  for (const part of ['picture', 'lcm', 'primes']) await tap(`#part-${part} summary`);
  await waitUntil(page, () => document.querySelectorAll('#working details[open]').length === 7, null,
                  () => `${size}: not every section opened`);
  const sideways = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
  if (sideways) throw new Error(`${size}: the page scrolls sideways with the lesson open`);
  await page.evaluate(AXE);
  // Firefox takes the colour scheme from a preference: the screen readers'
  // case runs axe-core on it in dark.
  for (const scheme of browserName === 'chromium' ? ['light', 'dark'] : ['light']) {
    if (browserName === 'chromium') await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
    const {violations} = await page.evaluate(() => axe.run());
    for (const violation of violations) {
      throw new Error(`${size}, ${scheme}: axe-core: ${violation.id}: ${violation.help} ` +
                      `(${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
    }
    await page.screenshot({path: join(shots, `lesson-${size}-${scheme}-${browserName}.png`), fullPage: true});
  }
  // A section closed again stays closed; on paper, every section's content
  // shows, opened or not.
  await tap('#part-lcm summary');
  if (browserName === 'chromium') {
    await page.emulateMediaType('print');
    const printed = await page.$$eval('#working .part-body', (bodies) => bodies.filter((body) => body.checkVisibility()).length);
    await page.emulateMediaType(null);
    if (printed !== 7) throw new Error(`${size}: printed, ${printed} of 7 sections show`);
  }
}

// Text with its runs of white space made one blank, and none at its ends.
const plain = (text) => text.replace(/\s+/g, ' ').trim();
// Headings, and the line that heads the divisions, which no page may end on.
const HEADINGS = /^(gcd greatest common divisor|Euclid's steps|Euclid's picture|Bézout's identity|The least common multiple|By prime factors|The steps of GCD\(.*)$/;

// Checks the PDF `file`, as poppler reads it: the transcript's `lines` in
// order, over more than a page, then the working; no page that ends on a
// heading; and ink on its first page as dark as text on white is.
function checkPrinted(file, lines, scheme) {
  const pages = execFileSync('pdftotext', ['-layout', file, '-'], {encoding: 'utf8'}).split('\f').slice(0, -1)
      .map((page) => page.split('\n').map(plain).filter((text) => text !== ''));
  const all = pages.flatMap((page, number) => page.map((text) => ({text, number})));
  let at = -1;
  for (const expected of lines) {
    at = all.findIndex(({text}, i) => i > at && text === expected);
    if (at < 0) throw new Error(`printed from ${scheme} mode, the transcript lacks "${expected}"`);
  }
  const working = all.findIndex(({text}, i) => i > at && text === 'Bézout\'s identity');
  if (all[at].number === 0 || working < 0) {
    throw new Error(`printed from ${scheme} mode, the transcript ends on page ${all[at].number + 1} of ${pages.length}, ` +
                    `${working < 0 ? 'with no working after it' : 'not past the first'}`);
  }
  const ends = pages.map((page) => page.at(-1)).filter((last) => HEADINGS.test(last));
  if (ends.length > 0) throw new Error(`printed from ${scheme} mode, pages end on ${ends.join(', ')}`);
  // The first page in shades of grey, 0 black to 255 white (a PGM image).
  const image = execFileSync('pdftoppm', ['-gray', '-r', '100', '-f', '1', '-l', '1', file]);
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(image.toString('latin1', 0, 40));
  const pixels = image.subarray(header[0].length);
  const ink = pixels.filter((grey) => grey < 128).length / pixels.length;
  if (ink < 0.005) throw new Error(`printed from ${scheme} mode, ${(ink * 100).toFixed(2)}% of the first page is dark ink`);
}

// Clicks Copy link, and waits for its word, which must match `said`, by the
// button and in the window; the link.
async function copyLink(page, said) {
  // As a visitor scrolls: just far enough to see the button.
  await page.$eval('#copy-link', (button) => button.scrollIntoView({block: 'end'}));
  await page.click('#copy-link');
  await waitUntil(page, () => document.querySelector('#share-status a') !== null, null,
                  async () => `Copy link says ${await page.$eval('#share-status', (status) => status.textContent)}`);
  const words = await page.$eval('#share-status', (status) => status.firstChild.textContent);
  if (!said.test(words)) throw new Error(`Copy link says "${words}"`);
  // In the window, to the pixel that scrolling it into view may leave.
  await waitUntil(page, () => {
    const {top, bottom} = document.getElementById('share-status').getBoundingClientRect();
    return top >= 0 && bottom <= innerHeight + 1;
  }, null, async () => `Copy link's word is at ${await page.$eval('#share-status', (status) =>
    JSON.stringify(status.getBoundingClientRect()))} in a window ${await page.evaluate(() => innerHeight)} high`, 'raf');
  return page.$eval('#share-status a', (a) => a.href);
}

// In the page: what scrolls sideways, or runs past the window's right edge.
const SIDEWAYS = () => {
  const wide = [...document.querySelectorAll('body *')].filter((element) => {
    const {overflowX} = getComputedStyle(element);
    const scrolls = (overflowX === 'auto' || overflowX === 'scroll') && element.scrollWidth > element.clientWidth + 1;
    return scrolls || (element.checkVisibility() && element.getBoundingClientRect().right > innerWidth + 1);
  }).map((element) => element.id || element.getAttribute('class') || element.nodeName);
  if (document.documentElement.scrollWidth > innerWidth) wide.push('the page');
  return wide;
};

// In the page: the rows of the working that wrap with their next lines no
// further in than their first; and how many wrap.
const UNINDENTED = () => {
  const wrapped = [...document.querySelectorAll('#working .identity, #working .rows li')].map((row) => {
    const range = document.createRange();
    range.selectNodeContents(row);
    return {row, lines: [...range.getClientRects()]};
  }).filter(({lines}) => new Set(lines.map(({top}) => Math.round(top))).size > 1);
  return {wrapped: wrapped.length,
          unindented: wrapped.filter(({lines}) => lines.slice(1).some(({left}) => left < lines[0].left + 1))
              .map(({row}) => row.textContent.slice(0, 40))};
};

// In the page: the division rows whose cells leave the first row's columns,
// or wrap.
const MISALIGNED = () => {
  const rows = [...document.querySelectorAll('#steps-divisions li')]
      .map((row) => [...row.children].map((cell) => cell.getBoundingClientRect()));
  return rows.flatMap((cells, i) => (cells.some((cell, j) => Math.abs(cell.right - rows[0][j].right) > 1 ||
                                                 Math.abs(cell.top - cells[0].top) > 1 ||
                                                 Math.abs(cell.height - rows[0][0].height) > 1) ? [i] : []));
};

// The panel beside the console, where learners read how an answer comes about.
const TEACHING = [
  ['the panel: what gcd read, and the working of an answer', async (browser, origin, problems) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    // What the panel says of the latest answer: its note, also what screen
    // readers hear of it, and the working's text.
    const latest = async (pair) => {
      await waitUntil(page, (pair) => document.getElementById('steps-pair').textContent.includes(pair), pair,
                      async () => `the panel shows ${JSON.stringify(await panel(page))} instead of ${pair}`);
      return page.evaluate(() => {
        const note = document.getElementById('steps-reading');
        const live = note.closest('[aria-live], [role="status"], [role="log"]');
        return {note: note.textContent, heard: live !== null && live.getAttribute('aria-live') !== 'off' &&
                note.checkVisibility() ? note.textContent : '',
                // The sections' text, open or not: the lesson's case opens them.
                working: document.getElementById('working').textContent};
      });
    };
    const cases = [
      [['17,5'], 'GCD(17,5) = 1', []],
      [['1071 462'], 'GCD(462,5) = 1', ['1071 462', 'no comma after', 'kept 5']],
      [['1,071,462'], 'GCD(462,71) = 1', ['1,071,462', 'kept 71']],
      [['12,18,24'], 'GCD(24,18) = 6', ['12,18,24', 'kept 18']],
      [['99999999999,6'], 'GCD(2147483647,6) = 1', ['99999999999', 'beyond \u22122147483648 to 2147483647', 'used 2147483647']],
      [['270,192'], 'GCD(270,192) = 6', []],
    ];
    for (const [typed, pair, words] of cases) {
      for (const text of typed) await line(page, text);
      const shown = await latest(pair);
      const missing = words.filter((word) => !shown.note.includes(word));
      if (missing.length > 0 || (words.length === 0) !== (shown.note === '') || shown.heard !== shown.note) {
        throw new Error(`after ${typed} the note on ${pair} is "${shown.note}", heard as "${shown.heard}"`);
      }
    }
    // The working of 270,192, exact, in the panel's own notation.
    const {working} = await latest('GCD(270,192) = 6');
    for (const expected of ['1 square of 192, 2 of 78, 2 of 36 and 6 of 6', '270·5 + 192·(\u22127) = 6',
                            '= 5·(270 \u2212 1·192) \u2212 2·192 = 5·270 \u2212 7·192',
                            'lcm(270,192) = |270 × 192| / 6 = 51840 / 6 = 8640',
                            '270 = 2 × 3³ × 5', '192 = 2⁶ × 3']) {
      if (!working.includes(expected)) throw new Error(`the working of 270,192 lacks "${expected}":\n${working}`);
    }
    const squares = await page.$$eval('#working svg rect', (rects) => rects.length);
    if (squares !== 11) throw new Error(`Euclid's picture of 270,192 has ${squares} squares, not 11`);
    // Past the fourth band the four tints come round again: 89,55 has nine.
    await line(page, '89,55');
    await latest('GCD(89,55) = 1');
    const tints = await page.$$eval('#working svg g', (bands) =>
      bands.map((band) => getComputedStyle(band.querySelector('rect')).fill));
    const light = (colour) => (colour.match(/\d+/g) ?? []).slice(0, 3).every((c) => Number(c) >= 180);
    if (tints.length !== 9 || !tints.every(light) || new Set(tints.slice(0, 4)).size !== 4 ||
        tints.some((tint, band) => tint !== tints[band % 4])) {
      throw new Error(`the bands of 89,55 are tinted ${tints.join(', ')}`);
    }
    // An earlier answer chosen shows its own note.
    await (await page.$$('#transcript .answer'))[1].click();
    const chosen = await latest('GCD(1071,5) = 1, answer 2 of');
    if (!chosen.note.includes('no comma after')) throw new Error(`the note on GCD(1071,5) is "${chosen.note}"`);
    await page.close();
  }],
  ['the panel on a phone, on a projector at 200%, and on paper', async (browser, origin, problems, _, setup) => {
    // A phone's window: one answer leaves room for its steps below the console;
    // many fill it, and one tap on the control by the line brings the steps.
    const phone = await openPage(browser, origin, problems, {viewport: null});
    if (setup.browser === 'chrome') {
      await phone.emulate(KnownDevices['Pixel 5']);
    } else {
      await phone.setViewport({width: 393, height: 851});
    }
    await start(phone, `${origin}/`);
    await line(phone, '270,192');
    await expectPlaces(phone, ['#steps-divisions li'], 'in', 'on a phone after one answer');
    const tight = await phone.evaluate(() => {
      const box = document.getElementById('console');
      const inner = box.scrollHeight - box.clientHeight;
      const used = document.getElementById('transcript').offsetHeight + document.getElementById('entry').offsetHeight;
      return {inner, spare: box.clientHeight - used};
    });
    // Within the box's padding: no empty space beneath the line being typed.
    if (tight.inner > 0 || tight.spare > 24) throw new Error(`the console box is not as tall as its lines: ${JSON.stringify(tight)}`);
    if (setup.browser === 'chrome') {
      const help = await phone.evaluate(() => ['keys', 'taps'].map((id) => document.getElementById(id).checkVisibility()));
      if (help.join() !== 'false,true') throw new Error(`on a phone the help for keys and for taps shows as ${help}`);
    }
    for (const pair of ['12,18', '7,9', '30,12', '8,12', '5,5', '1071,462', '1,1', '2,4', '100,75']) await line(phone, pair);
    await phone.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(100,75) = 25'),
                                {timeout: PATIENCE});
    await expectPlaces(phone, ['#line', '#steps-divisions li', '#to-steps'], 'in,below,in', 'after ten answers');
    await phone.screenshot({path: join(shots, `phone-answers-${setup.name}.png`)});
    await (setup.browser === 'chrome' ? phone.tap('#to-steps') : phone.click('#to-steps'));
    await expectPlaces(phone, ['#steps-divisions li'], 'in', 'after a tap on See the steps');
    await phone.screenshot({path: join(shots, `phone-steps-${setup.name}.png`)});
    await phone.close();

    // 1366x768 at 200%: the latest answer and its steps on screen together.
    const projector = await openPage(browser, origin, problems, {viewport: {width: 683, height: 384}});
    await start(projector, `${origin}/`);
    for (const pair of ['12,18', '7,9', '30,12', '8,12', '270,192']) await line(projector, pair);
    await projector.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'),
                                    {timeout: PATIENCE});
    await expectPlaces(projector, ['#transcript .chosen', '#steps-divisions li', '#line'], 'in,in,in', 'at 683x384');
    await projector.screenshot({path: join(shots, `683x384-${setup.name}.png`)});

    // On paper: every line of the transcript, the chosen answer's working,
    // no controls and no line being typed. Firefox emulates no print media
    // for puppeteer.
    if (setup.browser !== 'chrome') return projector.close();
    for (let i = 0; i < 30; i++) await line(projector, `${i + 2},${2 * i + 6}`);
    await projector.waitForFunction(() => document.querySelectorAll('#transcript .answer').length === 35, {timeout: PATIENCE});
    // Chosen by the element itself: a click by place could land on another
    // line while the console lays out the lines it had left out of view.
    await projector.$eval('#transcript .answer', (answer) => answer.click());
    await waitUntil(projector, () => document.getElementById('steps-pair').textContent.includes('GCD(12,18) = 6'), null,
                    async () => `a click on the first answer shows ${JSON.stringify(await panel(projector))}`);
    await projector.emulateMediaType('print');
    const paper = await projector.evaluate(() => {
      const box = document.getElementById('console');
      return {clipped: box.scrollHeight > box.clientHeight + 1,
              shown: ['#entry', '.controls', '#share', 'footer', '#steps-divisions']
                  .filter((s) => document.querySelector(s).checkVisibility()),
              pair: document.getElementById('steps-pair').textContent};
    });
    if (paper.clipped || paper.shown.join() !== '#steps-divisions' || !paper.pair.includes('GCD(12,18) = 6')) {
      throw new Error(`printed, the page shows ${JSON.stringify(paper)}`);
    }
    for (const format of ['A4', 'Letter']) await projector.pdf({path: join(shots, `print-${format}.pdf`), format});
    // On paper as Chromium prints it, from light and from dark mode: the
    // transcript, over more than a page, then the working.
    const lines = (await screen(projector)).split('\n').map(plain).filter((text) => text !== '');
    for (const scheme of ['light', 'dark']) {
      await projector.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
      const file = join(shots, `print-${scheme}.pdf`);
      await projector.pdf({path: file, format: 'A4'});
      checkPrinted(file, lines, scheme);
    }
    await projector.close();
  }],

  ['the lesson: the table, the inverses, a·x + b·y = c, and why, on a phone and a projector',
    async (browser, origin, problems, _, setup) => {
      // A browser of its own for each size: what the learner opens is kept,
      // and must not reach the other cases.
      for (const [size, viewport] of [['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
                                      ['phone', setup.browser === 'chrome' ?
                                        {width: 393, height: 851, isMobile: true, hasTouch: true} :
                                        {width: 393, height: 851}]]) {
        const context = await browser.createBrowserContext();
        try {
          const page = await openPage(context, origin, problems, {viewport});
          await checkLesson(page, origin, size, setup.name);
          await closePage(page);
          if (size === 'projector') continue;
          // Kept for the next visit: the sections open, but the one closed
          // last, and the table chosen; then, where storage is refused, the
          // panel works on.
          const again = await openPage(context, origin, problems);
          await start(again, `${origin}/`);
          await line(again, '12,18');
          await waitUntil(again, () => document.querySelectorAll('#working details[open]').length === 6 &&
                            !document.getElementById('part-lcm').open && document.getElementById('bezout-table')?.checked,
                          null, async () => `the next visit opens ${await again.$$eval('#working details[open]', (open) =>
                            open.map((details) => details.id))}`);
          await closePage(again);
          const refused = await openPage(context, origin, problems);
          await refused.evaluateOnNewDocument(() => {
            Object.defineProperty(window, 'localStorage', {get() {
              throw new DOMException('refused', 'SecurityError');
            }});
          });
          await start(refused, `${origin}/`);
          await line(refused, '7,9');
          await refused.waitForSelector('#part-inverses summary');
          await refused.click('#part-inverses summary');
          await waitUntil(refused, () => document.getElementById('part-inverses').innerText.includes('7⁻¹ ≡ 4 (mod 9)'), null,
                          async () => `with storage refused the inverses show ${await refused.$eval('#part-inverses', (part) => part.innerText)}`);
          await closePage(refused);
        } finally {
          await context.close();
        }
      }
    }],
  ['long lines, numbers and notes, and the divisions\' columns, on a phone, a projector and a desktop',
    async (browser, origin, problems) => {
      for (const [name, viewport] of [['phone', {width: 393, height: 851}],
                                      ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
                                      ['desktop', {width: 1280, height: 800}]]) {
        const page = await openPage(browser, origin, problems, {viewport});
        await start(page, `${origin}/`);
        await paste(page, `${'1'.repeat(3000)},${'2'.repeat(3000)}\n${'9'.repeat(300)}\n12,${'7'.repeat(500)}x\n` +
                          '1836311903,1134903170\n');
        await waitUntil(page, () => document.getElementById('steps-pair').textContent.includes('GCD(1836311903,'), null,
                        async () => `${name}: after the long lines the panel shows ${JSON.stringify(await panel(page))}`);
        for (let index = 0; index < 4; index++) {
          await page.$$eval('#transcript .answer', (answers, index) => answers[index].click(), index);
          await waitUntil(page, (index) => document.getElementById('steps-pair').textContent
              .includes(index === 3 ? 'GCD(1836311903,1134903170)' : `answer ${index + 1} of 4`), index,
                          async () => `${name}: a click on answer ${index + 1} shows ${JSON.stringify(await panel(page))}`);
          const wide = await page.evaluate(SIDEWAYS);
          if (wide.length > 0) throw new Error(`${name}, answer ${index + 1}: wider than the window: ${wide.join(', ')}`);
        }
        const misaligned = await page.evaluate(MISALIGNED);
        if (misaligned.length > 0) throw new Error(`${name}: the division rows ${misaligned} leave their columns`);
        const {wrapped, unindented} = await page.evaluate(UNINDENTED);
        if (wrapped === 0 || unindented.length > 0) {
          throw new Error(`${name}: of ${wrapped} rows of the working that wrap, these go on unindented: ${unindented.join('; ')}`);
        }
        await page.screenshot({path: join(shots, `long-${name}-${browser.name}.png`)});
        await closePage(page);
      }
    }],
  ['a copied link types the same lines in a new page, the answer chosen then chosen again',
    async (browser, origin, problems) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/?route=asyncify`);
    // A line at a time, each once gcd has answered it, as the link types them.
    for (const typed of ['12,18', '1071 462', '<b>x</b>', '270,192']) {
      const before = (await screen(page)).length;
      await line(page, typed);
      await waitUntil(page, ([before, typed, prompt]) => {
        const shown = document.getElementById('transcript').textContent.trimEnd();
        return shown.length > before + typed.length && shown.endsWith(prompt);
      }, [before, typed, P], async () => `after ${typed} the transcript shows ${await screen(page)}`);
    }
    await page.waitForFunction(() => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'),
                               {timeout: PATIENCE});
    const transcript = await screen(page);
    // An earlier answer chosen: the link opens with it chosen.
    await page.$$eval('#transcript .answer', (answers) => answers[1].click());
    await waitUntil(page, () => / answer 2 of /.test(document.getElementById('steps-pair').textContent), null,
                    async () => `a click on the second answer shows ${JSON.stringify(await panel(page))}`);
    const chosen = await page.$eval('#steps-pair', (pair) => pair.textContent);
    const link = await copyLink(page, /^(Copied a link|A link) that types this run's 4 lines[:,]/);
    await page.close();
    if (!link.startsWith(`${origin}/?route=asyncify#`) || !link.endsWith('&answer=2')) throw new Error(`Copy link gave ${link}`);
    const again = await openPage(browser, origin, problems);
    await again.goto(link);
    await expectScreen(again, transcript.split('\n'), 'the link, opened');
    await expectPanel(again, chosen, 'the link, opened');
    if (await again.$('#transcript b') !== null) throw new Error('the link\'s text became markup');
    await closePage(again);
  }],
  ['a link cut at the limit, one whose lines go past 0,0, and one refused', async (browser, origin, problems) => {
    // 500 lines of 51 characters with their line ends: a link holds 80.
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await paste(page, `${'0'.repeat(40)}1234567,89\n`.repeat(500));
    await waitUntil(page, () => document.querySelectorAll('#transcript .answer').length === 500, null,
                    async () => `after a paste of 500 lines the transcript shows ${(await screen(page)).slice(-300)}`);
    // The third answer chosen: the link opens with it chosen once its 80
    // lines are answered, a line a frame, after the panel has loaded.
    await page.$$eval('#transcript .answer', (answers) => answers[2].click());
    await expectPanel(page, 'The steps of GCD(1234567,89) = 1, answer 3 of 500:', 'a click on the third answer');
    const link = await copyLink(page, /^(Copied a link|A link) that types the first 80 of this run's 500 lines, as many as a link holds[:,]/);
    await closePage(page);
    const cut = await openPage(browser, origin, problems);
    await cut.goto(link);
    await waitUntil(cut, () => document.querySelectorAll('#transcript .answer').length === 80, null,
                    async () => `the link cut at the limit, opened, shows ${(await screen(cut)).slice(-300)}`);
    await expectPanel(cut, 'The steps of GCD(1234567,89) = 1, answer 3 of 80:', 'the link cut at the limit, opened');
    await closePage(cut);
    const past = await openPage(browser, origin, problems);
    await past.goto(`${origin}/#type=${encodeURIComponent('12,18\n0,0\n7,9\n5,')}`);
    await expectScreen(past, ['Lines 3 to 4 of the link, from \u201c7,9\u201d on, were not typed: gcd ended at line 2, ' +
                              'which it read as 0,0.', P, '12,18', ...answer('GCD(12,18) = 6'), '0,0', ...ENDED_0],
                       'a link whose lines go past 0,0');
    await closePage(past);
    // Too long: nothing typed, and the line left empty for the visitor's own.
    const refused = await openPage(browser, origin, problems);
    await refused.goto(`${origin}/#type=${'1'.repeat(4097)}`);
    const words = 'The link\'s lines were not typed: the link holds more than 4096 characters, so nothing was typed.';
    await expectScreen(refused, [words, P], 'a link too long');
    const box = await refused.evaluate(() => [document.activeElement.id, document.getElementById('line').value]);
    if (box.join() !== 'line,') throw new Error(`after a link too long, the focus and the line are ${JSON.stringify(box)}`);
    await line(refused, '12,18');
    await expectScreen(refused, [words, P, '12,18', ...answer('GCD(12,18) = 6')], 'a line typed after a link too long');
    await closePage(refused);
  }],
  ['a file that fails to load: the steps panel\'s euclid.js named, then loaded with the next answer',
    async (browser, origin, problems, folder) => {
      const path = join(folder, 'working', 'euclid.js');
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems, {expected: /404|euclid\.js/});
      const pair = () => page.$eval('#steps-pair', (element) => element.textContent);
      // A download of euclid.js held until the file is back, then answered as
      // the server answered when it was asked: an answer that comes while it is
      // held must not be left with its failure.
      let hold = null;
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (hold !== null && !hold.request && request.url().endsWith('/working/euclid.js')) {
          hold.request = request;
          hold.arrived();
        } else {
          request.continue();
        }
      });
      renameSync(path, `${path}.away`);
      try {
        await start(page, `${origin}/`);
        await line(page, '12,18');
        const words = 'The steps cannot be shown: working/euclid.js did not load (404 File not found). The next answer tries again.';
        await waitUntil(page, (words) => document.getElementById('steps-pair').textContent === words, words,
                        async () => `with euclid.js missing the panel says: ${await pair()}`);
        const arrived = new Promise((resolve) => hold = {request: null, arrived: resolve});
        await line(page, '1,1');
        let late;
        await Promise.race([arrived, new Promise((resolve, reject) => late = setTimeout(() =>
          reject(new Error('after 1,1 no new download of euclid.js was asked for')), PATIENCE))]);
        clearTimeout(late);
        await line(page, '7,9');
        await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6'), '1,1', ...coprime('GCD(1,1) = 1'),
                                  '7,9', ...coprime('GCD(7,9) = 1')], 'the answers with euclid.js missing');
        // The panel asks for the steps of 7,9 in the frame after its answer.
        await page.evaluate(() => new Promise(requestAnimationFrame));
      } finally {
        renameSync(`${path}.away`, path);
      }
      await hold.request.respond({status: 404, contentType: 'text/plain', body: 'File not found'});
      await waitUntil(page, () => document.getElementById('steps-pair').textContent.startsWith('The steps of GCD(7,9) = 1'),
                      null, async () => `the next answer after euclid.js came back shows: ${await pair()}`);
      await context.close();
    }],
  ['a run that ends before the panel has loaded: its end waits to say what gcd never read',
    async (browser, origin, problems) => {
      const context = await browser.createBrowserContext();
      const page = await openPage(context, origin, problems);
      // The panel's loader held, as on a slow connection, until gcd has ended.
      let held = null;
      let arrived;
      const asked = new Promise((resolve) => arrived = resolve);
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (held === null && request.url().endsWith('/panel/loader.js')) {
          held = request;
          arrived();
        } else {
          request.continue();
        }
      });
      await start(page, `${origin}/`);
      await paste(page, '1,2\n0,0\n5,6\n');
      // gcd has ended once its answer shows: it wrote it, and read no more.
      const seen = [P, '1,2', '0,0', '5,6', ...coprime('GCD(1,2) = 1')];
      await expectScreen(page, seen, 'a paste that ends gcd before the panel has loaded');
      let late;
      await Promise.race([asked, new Promise((resolve, reject) => late = setTimeout(() =>
        reject(new Error('panel/loader.js was never asked for')), PATIENCE))]);
      clearTimeout(late);
      await held.continue();
      await expectScreen(page, [...seen, 'It never read \u201c5,6\u201d.', ...ENDED_0],
                         'the end, once the panel has loaded');
      await closePage(page);
      await context.close();
    }],
  ['the edges: letters at the first prompt, a word while gcd waits, the end of the input, Escape',
    async (browser, origin, problems) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      // Waits until a screen reader hears, of what is shown, each of `words`.
      // HEARD is given to the page once, as the test's own script: the
      // page's policy forbids the page itself to make code from text.
      await page.evaluate(`window.heardForTest = ${HEARD}`);
      const expectHeard = (words, what) => waitUntil(page, (words) => {
        const all = window.heardForTest().join(' ');
        return words.every((word) => all.includes(word));
      }, words, async () => `${what}: screen readers hear ${JSON.stringify(await page.evaluate(HEARD))}`);
      const word = () => page.$eval('#waiting', (element) => element.textContent).catch(() => 'no #waiting');
      const expectWord = (expected, what) => waitUntil(page, (expected) =>
        document.getElementById('waiting')?.textContent === expected, expected,
      async () => `${what}: the word under the line is "${await word()}", not "${expected}"`);

      // Letters at the first prompt: what was typed, no number, 0 and 0, the end.
      await page.evaluate(() => import('./panel/panel.js'));  // the panel is there, as after a first answer
      await line(page, 'abc');
      const told = 'You typed \u201cabc\u201d. \u201ca\u201d is not a number, so gcd found no number and kept 0 and 0 ' +
        '(no earlier pair, so 0). So gcd had 0 and 0, and ended, as 0,0 ends it.';
      await expectScreen(page, [P, 'abc', told, 'It never read \u201cbc\u201d.', ...ENDED_2], 'letters at the first prompt');
      await expectHeard([told, ENDED_2[0]], 'letters at the first prompt');

      // Half a pair, an empty line, then End input, which completes it.
      await page.keyboard.press('Enter');
      await expectState(page, 'running', 'Enter after the end');
      await line(page, '5,');
      const comma = 'gcd has 5 and the comma, and waits for the second number.';
      await expectWord(comma, 'after 5,');
      await expectHeard([comma], 'after 5,');
      await page.keyboard.press('Enter');
      await page.click('#end-input');
      await expectPanel(page, 'The steps of GCD(5,0) = 5, the latest answer:', 'End input after 5,');
      const ended = 'The input ended after the comma, so gcd read 5 as the first number and kept 0';
      await expectHeard(['GCD(5,0) = 5', ended], 'End input after 5,');
      await expectWord('', 'once the input ended');

      // An empty line; a line sent with Ctrl-D, run on by the next; Ctrl-D
      // twice after a number, whose pass only the end of the input completes.
      await page.click('#start-again');
      await page.keyboard.press('Enter');
      await expectWord('gcd passes over empty lines without a new prompt: it still waits for two numbers, such as 12,18.',
                       'an empty line');
      await page.keyboard.type('12,1');
      await ctrl(page, 'd');
      await expectWord('gcd has 12 and the comma, then 1 so far. Ctrl-D sent the line without ending it, so gcd waits ' +
                       'to see whether more digits follow: press Enter to end the line.', 'Ctrl-D after 12,1');
      await line(page, '8');
      await expectPanel(page, 'The steps of GCD(12,18) = 6, the latest answer:', '12,1 then Ctrl-D, then 8');
      await expectHeard(['The line before was sent with Ctrl-D, which does not end a line, so gcd read straight on ' +
                         'into the next: \u201c18\u201d is one number to it, 18.'], '12,1 then Ctrl-D, then 8');
      await expectWord('', 'after the pair');
      await page.keyboard.type('30');
      await ctrl(page, 'd');
      await ctrl(page, 'd');
      await expectPanel(page, 'The steps of GCD(30,18) = 6, the latest answer:', 'Ctrl-D twice after 30');
      await expectHeard(['The input ended after \u201c30\u201d with no comma, so gcd read 30 as the first number and kept 18'],
                        'Ctrl-D twice after 30');

      // Several answers from one line: a screen reader hears each one's note.
      await page.keyboard.press('Enter');
      await line(page, '12,18');
      await line(page, 'abc');
      await expectPanel(page, 'The steps of GCD(12,18) = 6, the latest answer:', 'abc after 12,18');
      await expectHeard(['You typed \u201cabc\u201d.', 'This answer comes from \u201cb\u201d', 'This answer comes from \u201cc\u201d'],
                        'abc after 12,18');
      const unseen = await page.$eval('#steps-reading .unseen', (span) => span.getBoundingClientRect().width);
      if (unseen > 1) throw new Error(`the notes on the answers before the latest show, ${unseen} px wide`);

      // The working back of one division and of two, the numbers in the identity's order.
      for (const [pair, shown, rows] of [['4,12', 'GCD(4,12) = 4', ['4 = 1·4 + 0·12']],
                                         ['4,6', 'GCD(4,6) = 2', ['2 = 6 \u2212 1·4 = \u22121·4 + 1·6']]]) {
        await line(page, pair);
        await expectPanel(page, `The steps of ${shown}, the latest answer:`, pair);
        const working = await page.$$eval('#working .rows li', (items) => items.map((item) => item.textContent));
        if (!rows.every((row) => working.includes(row))) throw new Error(`the working of ${pair} shows ${working}`);
      }

      // Ctrl-C while gcd waits: the word goes with the run.
      await line(page, '7,');
      await expectWord('gcd has 7 and the comma, and waits for the second number.', 'after 7,');
      // The word takes room from the console, whose end, the line, stays in view.
      await waitUntil(page, () => {
        const [line, box] = ['line', 'console'].map((id) => document.getElementById(id).getBoundingClientRect());
        return line.bottom <= box.bottom && line.bottom <= innerHeight;
      }, null, async () => `with the word under it, the line is out of view: ${await page.evaluate(() =>
        JSON.stringify(['line', 'console', 'waiting'].map((id) => document.getElementById(id).getBoundingClientRect())))}`,
      'raf');
      await ctrl(page, 'c');
      await expectState(page, 'ended', 'Ctrl-C after 7,');
      await expectWord('', 'after Ctrl-C');

      // Escape in the panel goes back to the line.
      await page.focus('#steps');
      await page.keyboard.press('Escape');
      const focused = await page.evaluate(() => document.activeElement.id);
      if (focused !== 'line') throw new Error(`Escape in the panel left the focus on "${focused}"`);
      await page.screenshot({path: join(shots, `edges-${browser.name}.png`)});
      await closePage(page);
    }],
];

// Step by step and Try it, the panel's ways for a class and for practice.

// Gives the page `walkNow()`: the walk as a learner sees it: its count and
// sentence, each part marked current as [view, data-step, in sight] (in the
// window and the panel, below the walk's bar), how many parts are hidden for
// now, the focus and gcd's line.
const watchWalk = (page) => page.evaluate(() => {
  window.walkNow = () => {
    const bar = document.querySelector('.walk-bar');
    const top = bar.checkVisibility() ? bar.getBoundingClientRect().bottom : 0;
    const panel = document.getElementById('steps').getBoundingClientRect();
    const bottom = Math.min(innerHeight, panel.bottom);
    const view = (part) => (part.closest('#steps-divisions') ? 'division' : part.closest('svg') ? 'band' :
      part.closest('[data-walk="back"]') ? 'back' : part.nodeName);
    return {
      count: document.querySelector('.walk-count').textContent,
      said: document.querySelector('.walk-said').textContent,
      current: [...document.querySelectorAll('#steps .current')].map((part) => {
        const box = part.getBoundingClientRect();
        return [view(part), part.dataset.step, box.top >= top - 1 && box.bottom <= bottom + 1];
      }),
      ahead: document.querySelectorAll('#steps .ahead').length,
      focus: document.activeElement.getAttribute('aria-label') ?? document.activeElement.id,
      line: document.getElementById('line').value,
    };
  };
});
const walkState = (page) => page.evaluate(() => window.walkNow());

// Waits until the walk shows step `count` ("Step 3 of 8"), whose parts
// marked are `current` ([view, data-step, in sight], in sight null where it
// may be either).
async function expectWalk(page, count, current, what) {
  await waitUntil(page, ([count, current]) => {
    const state = window.walkNow();
    return state.count === count && state.current.length === current.length &&
      state.current.every((part, i) => part.every((value, j) => current[i][j] === null || value === current[i][j]));
  }, [count, current], async () => `${what}: the walk is at ${JSON.stringify(await walkState(page))}, ` +
    `not ${count} with ${JSON.stringify(current)}`, 'raf');
  return walkState(page);
}

// 270,192's walk: each step's parts marked current, in sight, by view.
const WALK_270_192 = [
  [['division', '0', true], ['band', '0', true]],
  [['division', '1', true], ['band', '1', true]],
  [['division', '2', true], ['band', '2', true]],
  [['division', '3', true], ['band', '3', true]],
];

// In the page: Try it as the learner sees it: the question, what checking
// said, the learner's working and gcd's answer beside it, and the focus.
const TRY = () => ({
  ask: document.querySelector('.try-ask').textContent,
  said: [...document.querySelectorAll('.try-said p')].map((p) => p.textContent),
  working: [...document.querySelectorAll('.try-done li, .try-end:not([hidden]) p')].map((p) => p.textContent),
  focus: document.activeElement.getAttribute('aria-label') ?? document.activeElement.textContent,
});
// Waits until Try it asks `ask` having said `said`.
async function expectTry(page, ask, said, what) {
  await waitUntil(page, ([ask, said]) => document.querySelector('.try-ask')?.textContent === ask &&
    JSON.stringify([...document.querySelectorAll('.try-said p')].map((p) => p.textContent)) === said,
  [ask, JSON.stringify(said)], async () => `${what}: Try it shows ${JSON.stringify(await page.evaluate(TRY))}`);
  return page.evaluate(TRY);
}
const HINT_462_147 = 'Hint: divide 462, the divisor before, by 147, the remainder before; the quotient is how many ' +
  'whole times 147 fits into 462, and the remainder is what is left over, at least 0 and smaller than 147.';

// On a phone's window, by touch, then at 683x384 at 2x (1366x768 at 200%, a
// projector's), by click: a page showing the steps of `pair`, headed
// `heading`, handed to `run(page, name, tap)`.
async function onPhoneAndProjector(browser, origin, problems, pair, heading, run) {
  for (const [name, size] of [['phone', {width: 393, height: 851, isMobile: true, hasTouch: true}],
                              ['projector', {width: 683, height: 384, deviceScaleFactor: 2}]]) {
    const page = await openPage(browser, origin, problems, {viewport: size});
    const tap = (selector) => (size.hasTouch ? page.tap(selector) : page.click(selector));
    await start(page, `${origin}/`);
    await line(page, pair);
    await expectPanel(page, heading, `${name}: the answer`);
    await run(page, name, tap);
    await closePage(page);
  }
}

// With the keyboard alone: a page showing the steps of `pair`, headed
// `heading`, with the focus moved from the line to the panel by Tab and
// See the steps.
async function byKeyboard(browser, origin, problems, pair, heading) {
  const page = await openPage(browser, origin, problems);
  await start(page, `${origin}/`);
  await line(page, pair);
  await expectPanel(page, heading, 'the answer');
  await press(page, 'Tab', 'Enter');
  await waitUntil(page, () => document.activeElement.id === 'steps', null,
                  async () => `See the steps left the focus on ${await page.evaluate(() => document.activeElement.id)}`);
  return page;
}

const WALKING = [
  ['step by step with the keyboard alone: every view at once, heard once a step, axe-core midway',
    async (browser, origin, problems) => {
      const page = await byKeyboard(browser, origin, problems, '270,192',
                                    'The steps of GCD(270,192) = 6, the latest answer:');
      await watchWalk(page);
      // From the panel, Tab to Step by step.
      await page.keyboard.press('Tab');
      await page.keyboard.press('Enter');
      let state = await expectWalk(page, 'Step 1 of 8', WALK_270_192[0], 'Enter on Step by step');
      if (state.focus !== 'Next step' || state.ahead !== 3 + 3 + 3) {
        throw new Error(`the walk began with ${JSON.stringify(state)}`);
      }
      // Space and → go on, ← goes back, a step at a time, and never past either end.
      await press(page, ' ', 'ArrowRight');
      await expectWalk(page, 'Step 3 of 8', WALK_270_192[2], 'Space, then →');
      await page.keyboard.press('ArrowLeft');
      await expectWalk(page, 'Step 2 of 8', WALK_270_192[1], '←');
      // Space presses the button it is on: Back goes back.
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      await page.keyboard.press(' ');
      await expectWalk(page, 'Step 1 of 8', WALK_270_192[0], 'Space on Back');
      await page.keyboard.press('ArrowRight');
      await press(page, 'ArrowLeft', 'ArrowLeft');
      await expectWalk(page, 'Step 1 of 8', WALK_270_192[0], '← at the first step');
      await press(page, 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight');
      // The way back: the division put in, its band and its row back, all at once.
      state = await expectWalk(page, 'Step 5 of 8', [['division', '2', true], ['band', '2', true], ['back', '2', true]],
                               'the first step of the way back');
      if (!state.said.startsWith('Back, row 1 of 3: division 3, 78 = 2 \u00d7 36 + 6, turned round')) {
        throw new Error(`the first step back says "${state.said}"`);
      }
      // A screen reader hears the step's one sentence, and nothing else of the panel.
      const heard = (await page.evaluate(HEARD)).filter((text) => !text.startsWith('GCD('));
      if (JSON.stringify(heard) !== JSON.stringify([state.said])) {
        throw new Error(`in the middle of a walk screen readers hear ${JSON.stringify(heard)}`);
      }
      await page.evaluate(AXE);
      const {violations} = await page.evaluate(() => axe.run());
      for (const violation of violations) {
        problems.push(`axe-core, in a walk: ${violation.id}: ${violation.help} ` +
                      `(${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
      }
      await press(page, 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight');
      state = await expectWalk(page, 'Step 8 of 8', [], 'the answer, and → past it');
      if (state.ahead !== 0 || !state.said.includes('270·5 + 192·(\u22127) = 6')) {
        throw new Error(`the walk's last step: ${JSON.stringify(state)}`);
      }
      // gcd's line keeps its keys: typed there, they go to gcd, and the walk holds.
      await page.focus('#line');
      await press(page, 'ArrowLeft', ' ', 'Escape');
      await page.keyboard.type('8,12');
      state = await walkState(page);
      if (state.count !== 'Step 8 of 8' || state.line !== ' 8,12') {
        throw new Error(`keys at gcd's line moved the walk or left the line: ${JSON.stringify(state)}`);
      }
      // An answer that comes during a walk waits for its end.
      await page.keyboard.press('Enter');
      await expectScreen(page, [P, '270,192', ...answer('GCD(270,192) = 6'), ' 8,12', ...answer('GCD(8,12) = 4')],
                         'a pair typed during a walk');
      await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
      if (!(await panel(page)).pair.includes('GCD(270,192)')) throw new Error('a new answer ended the walk');
      // Escape in the panel leaves the walk, and nothing more: the focus goes
      // back to Step by step, the whole working shows, and the new answer with it.
      await page.click('.walk-said');
      await page.keyboard.press('Escape');
      await expectPanel(page, 'The steps of GCD(8,12) = 4, the latest answer:', 'Escape, after a new answer');
      const after = await page.evaluate(() => [document.activeElement.textContent,
                                               document.querySelectorAll('.current, .ahead, .walking').length]);
      if (after.join() !== 'Step by step,0') throw new Error(`after Escape: the focus on ${after[0]}, ${after[1]} marks left`);
      await closePage(page);
    }],

  ['step by step by touch on a phone, and at 683x384 at 2x', (browser, origin, problems, _, setup) =>
    onPhoneAndProjector(browser, origin, problems, '270,192', 'The steps of GCD(270,192) = 6, the latest answer:',
                        async (page, name, tap) => {
      await watchWalk(page);
      await tap('.modes button');
      await expectWalk(page, 'Step 1 of 8', WALK_270_192[0], `${name}: Step by step`);
      await tap('[aria-label="Next step"]');
      await tap('[aria-label="Next step"]');
      await expectWalk(page, 'Step 3 of 8', WALK_270_192[2], `${name}: Next twice`);
      await page.screenshot({path: join(shots, `walk-${name}-${setup.name}.png`)});
      for (let i = 0; i < 3; i++) await tap('[aria-label="Next step"]');
      await expectWalk(page, 'Step 6 of 8', [['division', '1', null], ['band', '1', null], ['back', '1', true]],
                       `${name}: the way back`);
      await page.screenshot({path: join(shots, `walk-back-${name}-${setup.name}.png`)});
      await tap('[aria-label="Back a step"]');
      await expectWalk(page, 'Step 5 of 8', [['division', '2', null], ['band', '2', null], ['back', '2', true]],
                       `${name}: Back`);
      // Back to the start, scrolled to: its row in sight, below the bar.
      for (let i = 0; i < 4; i++) await tap('[aria-label="Back a step"]');
      await expectWalk(page, 'Step 1 of 8', [['division', '0', true], ['band', '0', null]], `${name}: back to the start`);
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
      if (sideways) throw new Error(`${name}: the walk scrolls the page sideways`);
      await tap('[aria-label="Leave the walk"]');
      await waitUntil(page, () => document.querySelectorAll('.current, .ahead, .walking').length === 0, null,
                      () => `${name}: Leave left the walk's marks`);
    })],

  ['try it with the keyboard alone: each entry checked, a hint after two wrong tries, axe-core midway',
    async (browser, origin, problems) => {
      const page = await byKeyboard(browser, origin, problems, '1071,462',
                                    'The steps of GCD(1071,462) = 21, the latest answer:');
      const transcript = await screen(page);
      await press(page, 'Tab', 'Tab', 'Enter');
      await expectTry(page, 'Division 1: divide the larger number, 1071, by the smaller, 462.', [], 'Enter on Try it');
      const fields = await page.$$eval('.try-fields input', (inputs) =>
        inputs.map((input) => [input.getAttribute('aria-label'), input.inputMode]).join());
      if (fields !== 'quotient,numeric,remainder,numeric') throw new Error(`the division's fields: ${fields}`);
      // The first field has the focus; Tab to the next, Enter checks.
      const enter = async (...entries) => {
        await page.keyboard.type(entries[0]);
        await page.keyboard.press('Tab');
        await page.keyboard.type(entries[1]);
        await page.keyboard.press('Enter');
      };
      await enter('2', '147');
      await expectTry(page, 'Division 2: divide 462 by 147.', ['Right: 1071 = 2 \u00d7 462 + 147.'], 'a right entry');
      await enter('2', '21');
      await expectTry(page, 'Division 2: divide 462 by 147.', ['2 \u00d7 147 = 294, which leaves 168, not 21.'],
                      'a wrong remainder');
      // The wrong entry is selected, to be typed over.
      await enter('4', '0');
      const hinted = await expectTry(page, 'Division 2: divide 462 by 147.',
                                     ['4 \u00d7 147 = 588, which is more than 462.', HINT_462_147], 'a second wrong try');
      // Midway: what screen readers hear of the panel is what checking said.
      const heard = (await page.evaluate(HEARD)).filter((text) => !text.startsWith('GCD('));
      if (JSON.stringify(heard) !== JSON.stringify(hinted.said)) {
        throw new Error(`in the middle of a try screen readers hear ${JSON.stringify(heard)}`);
      }
      // The panel's own working, which would give the entries away, is put away.
      const seen = await page.evaluate(() => ['#steps-divisions', '#steps-sentences', '#working']
          .filter((selector) => document.querySelector(selector).checkVisibility()));
      if (seen.length > 0) throw new Error(`during a try the panel shows ${seen}`);
      await page.evaluate(AXE);
      const {violations} = await page.evaluate(() => axe.run());
      for (const violation of violations) {
        problems.push(`axe-core, in a try: ${violation.id}: ${violation.help} ` +
                      `(${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`);
      }
      // Show this step, by Tab from the field to it.
      await press(page, 'Tab', 'Tab', 'Tab', 'Enter');
      await expectTry(page, 'Division 3: divide 147 by 21.', ['The step: 462 = 3 \u00d7 147 + 21.'], 'Show this step');
      await enter('7', '0');
      await expectTry(page, 'The divisions are done. Work back through them to Bézout\'s identity, or finish here.',
                      ['Right: 147 = 7 \u00d7 21 + 0, and the remainder 0 ends the divisions: the last divisor, 21, ' +
                       'is the answer.'], 'the last division');
      await page.keyboard.press('Enter');  // Work back, which has the focus
      await expectTry(page, 'Back, row 1: turn 462 = 3 \u00d7 147 + 21 round, to give 21.', [], 'going on');
      await enter('1', '-3');
      await expectTry(page, 'Back, row 2: put 1071 \u2212 2·462 in for 147.', ['Right: 21 = 1·462 \u2212 3·147.'],
                      'the first row back');
      await enter('3', '7');
      await expectTry(page, 'Back, row 2: put 1071 \u2212 2·462 in for 147.', ['3·1071 + 7·462 = 6447, not 21.'],
                      'a wrong sign');
      await enter('-3', '7');
      const end = await expectTry(page, 'Done: your working, beside the answer gcd printed.',
                                  ['Right: 21 = \u22123·1071 + 7·462.'], 'the last row');
      const expected = ['1071 = 2 × 462 + 147', '462 = 3 × 147 + 21 (shown)', '147 = 7 × 21 + 0',
                        '21 = 1·462 − 3·147', '21 = −3·1071 + 7·462 (after 1 wrong try)',
                        'gcd printed: GCD(1071,462) = 21', 'Your last divisor, 21, is the answer gcd printed.',
                        'In the pair\'s own order and signs, your last row gives 1071·(−3) + 462·7 = 21.'];
      if (JSON.stringify(end.working) !== JSON.stringify(expected) || end.focus !== 'Try again') {
        throw new Error(`the try ends with ${JSON.stringify(end)}`);
      }
      // None of it reached gcd; Escape leaves, the focus back on Try it.
      if (await screen(page) !== transcript) throw new Error(`the try reached gcd: ${await screen(page)}`);
      await page.keyboard.press('Escape');
      await waitUntil(page, () => document.activeElement.textContent === 'Try it' &&
                        document.querySelector('#steps-divisions li')?.checkVisibility(), null,
                      async () => `Escape left the focus on ${await page.evaluate(() => document.activeElement.textContent)}`);
      await closePage(page);
    }],

  ['try it by touch on a phone, and at 683x384 at 2x', (browser, origin, problems, _, setup) =>
    onPhoneAndProjector(browser, origin, problems, '1071,462', 'The steps of GCD(1071,462) = 21, the latest answer:',
                        async (page, name, tap) => {
      await tap('.modes button:nth-child(2)');
      await expectTry(page, 'Division 1: divide the larger number, 1071, by the smaller, 462.', [], `${name}: Try it`);
      // A phone's number pad types digits into the field tapped.
      const fill = async (...entries) => {
        for (const [i, entry] of entries.entries()) {
          const field = `.try-fields input:nth-of-type(${i + 1})`;
          await tap(field);
          await page.$eval(field, (input) => input.select());  // what was there, to type over
          await page.keyboard.type(entry);
        }
        await tap('.try-form button[type="submit"]');
      };
      await fill('2', '147');
      await expectTry(page, 'Division 2: divide 462 by 147.', ['Right: 1071 = 2 \u00d7 462 + 147.'], `${name}: right`);
      await fill('3', '12');
      await fill('2', '1');
      await expectTry(page, 'Division 2: divide 462 by 147.', ['2 \u00d7 147 = 294, which leaves 168, not 1.',
                                                              HINT_462_147], `${name}: two wrong tries`);
      const placed = await page.evaluate(() => {
        const inside = (selector) => {
          const box = document.querySelector(selector).getBoundingClientRect();
          return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
        };
        return [inside('.try-fields input'), inside('.try-form button'),
                document.documentElement.scrollWidth > innerWidth].join();
      });
      if (placed !== 'true,true,false') throw new Error(`${name}: the field, Check and sideways scrolling: ${placed}`);
      await page.screenshot({path: join(shots, `try-${name}-${setup.name}.png`)});
      await tap('[aria-label="Leave Try it"]');
      await waitUntil(page, () => document.querySelectorAll('.trying').length === 0 &&
                        document.querySelector('#steps-divisions li').checkVisibility(), null,
                      () => `${name}: Leave did not end the try`);
    })],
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

// Records how far the page's layout moves, as Chromium scores it (layout
// shift), from its first frame, and when the visitor first pressed or tapped.
const watchShifts = (page) => page.evaluateOnNewDocument(() => {
  window.shifts = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) window.shifts.push([entry.startTime, entry.value]);
  }).observe({type: 'layout-shift', buffered: true});
  for (const type of ['pointerdown', 'keydown']) {
    addEventListener(type, () => {
      window.firstInput ??= performance.now();
    }, {capture: true});
  }
});
// How far the page moved by itself, before the visitor did anything.
const shiftedByItself = (page) => page.evaluate(() =>
  window.shifts.filter(([time]) => !(time >= window.firstInput)).reduce((sum, [, value]) => sum + value, 0));
// What search engines and Lighthouse call a good page: it moves less than this.
const MOST_SHIFT = 0.1;

// Chromium only, through its DevTools protocol: forced colours, phones'
// keyboards, and the first visit's bytes on the wire and time on a slow
// connection.
const CHROMIUM_ONLY = [
  ['the chosen answer in forced colours', async (browser, origin, problems) => {
    const page = await openPage(browser, origin, problems);
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
    await start(page, `${origin}/`);
    await line(page, '12,18');
    await line(page, '7,9');
    await page.click('#transcript .answer');
    await expectPanel(page, 'The steps of GCD(12,18) = 6, answer 1 of 2:', 'a click on the first answer');
    // Forced colours paint every background the system's one colour: the
    // chosen answer needs a line or a weight of its own.
    const marks = await page.$$eval('#transcript .answer', (answers) => answers.map((answer) => {
      const style = getComputedStyle(answer);
      return [parseFloat(style.outlineWidth) > 0 ? style.outlineStyle : 'none', style.borderStyle,
              style.textDecorationLine, style.fontWeight].join();
    }));
    if (marks[0] === marks[1]) throw new Error(`in forced colours both answers are drawn alike: ${marks[0]}`);
    // Euclid's picture: squares of the page's colour edged in its text's, the
    // gcd's in the system's highlight, labels in the text's colour.
    await line(page, '270,192');
    await waitUntil(page, () => document.getElementById('steps-pair').textContent.includes('GCD(270,192)'), null,
                    async () => `after 270,192 the panel shows ${JSON.stringify(await panel(page))}`);
    const drawn = await page.evaluate(() => {
      const {backgroundColor, color} = getComputedStyle(document.body);
      const paint = (element) => getComputedStyle(element).fill;
      const edge = (element) => getComputedStyle(element).stroke;
      const squares = [...document.querySelectorAll('#working svg rect')];
      const gcd = document.querySelector('#working svg .gcd');
      return {squares: squares.every((square) => paint(square) === backgroundColor &&
                                       (square === gcd || edge(square) === color)),
              gcd: ![color, backgroundColor].includes(edge(gcd)),
              labels: [...document.querySelectorAll('#working svg text')].every((label) => paint(label) === color),
              seen: `${paint(squares[0])} edged ${edge(squares[0])}, the gcd's ${edge(gcd)}, on ${backgroundColor} in ${color}`};
    });
    if (!drawn.squares || !drawn.gcd || !drawn.labels) throw new Error(`in forced colours the picture is ${drawn.seen}`);
    await page.screenshot({path: join(shots, 'forced-colours-chromium.png')});
    await closePage(page);
  }],

  ['typed as phones\' keyboards type, in Pixel 5 and iPhone 15', async (browser, origin, problems) => {
    for (const device of ['Pixel 5', 'iPhone 15']) {
      const page = await openPage(browser, origin, problems, {viewport: null});
      await page.emulate(KnownDevices[device]);
      await watchShifts(page);
      await start(page, `${origin}/`);
      await page.tap('#line');
      const cdp = await page.createCDPSession();
      await typeAsPhone(cdp, '12,18');
      await enterAsPhone(cdp);
      await composeAsPhone(cdp, '7,9');
      await enterAsPhone(cdp);
      await expectScreen(page, [P, '12,18', ...answer('GCD(12,18) = 6'), '7,9', ...coprime('GCD(7,9) = 1')],
                         `${device}: digits, a comma, and a composed word`);
      await expectInView(page, device);
      // The steps and the footer stay where they are while gcd starts.
      const shift = await shiftedByItself(page);
      if (!(shift < MOST_SHIFT)) throw new Error(`${device}: the page moved by itself by ${shift.toFixed(3)}`);
      await page.screenshot({path: join(shots, `${device.replace(' ', '-')}-chromium.png`)});
      await closePage(page);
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
        // Requests sent before the first prompt showed count towards it;
        // those after, for the panel, come once the prompt is there.
        await page.evaluateOnNewDocument(() => {
          new MutationObserver((_, observer) => {
            if (document.getElementById('transcript')?.textContent) {
              window.promptShown = Date.now();
              observer.disconnect();
            }
          }).observe(document, {subtree: true, childList: true, characterData: true});
        });
        const sent = new Map();  // request id: wall time in ms
        let bytes = 0;
        const finished = [];
        const icons = new Set();
        cdp.on('Network.requestWillBeSent', (event) => {
          sent.set(event.requestId, event.wallTime * 1000);
          if (event.request.url.endsWith('/icons/favicon.svg')) icons.add(event.requestId);
        });
        cdp.on('Network.loadingFinished', (event) => {
          bytes += event.encodedDataLength;
          finished.push(event);
        });
        const started = Date.now();
        await start(page, `${origin}/`);
        const elapsed = Date.now() - started;
        await line(page, '12,18');
        await page.waitForSelector('#working svg');
        const shown = await page.evaluate(() => window.promptShown);
        // The icon is not the prompt's: the browser asks for it when it likes,
        // before the prompt on one visit and after it on the next.
        const first = finished.filter((event) => sent.get(event.requestId) < shown && !icons.has(event.requestId))
            .reduce((sum, event) => sum + event.encodedDataLength, 0);
        console.log(`    first visit: ${first} bytes on the wire to the first prompt, after ${elapsed} ms ` +
                    `at 1.6 Mbit/s and 150 ms round trips; ${bytes} once the first answer's working shows`);
        if (first > FIRST_VISIT_BYTES) throw new Error(`a first visit takes ${first} bytes, over ${FIRST_VISIT_BYTES}`);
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
  const stopped = () => FAIL_FAST && failures > 0;
  try {
    for (const [index, setup] of BROWSERS.entries()) {
      if (!chosen(setup) || stopped()) continue;
      const browser = await puppeteer.launch({...setup, headless: true});
      browser.name = setup.name;
      console.log(`${setup.name}: ${await browser.version()}`);
      for (const [r, route] of ['jspi', 'asyncify'].entries()) {
        // Root and subfolder alternate, so each browser and each route sees both.
        const {origin, path} = where[(index + r) % 2];
        const url = `${origin}${path}?route=${route}`;
        for (const [name, run] of CASES) {
          if (!wanted(name) || stopped()) continue;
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
          await closePage(page);
          report(`${route}, ${url}: ${name}`, problems, since);
        }
      }
      const once = setup.browser === 'chrome' ? [...ONCE, ...TEACHING, ...WALKING, ...CHROMIUM_ONLY] :
        [...ONCE, ...TEACHING, ...WALKING];
      for (const [name, run] of once) {
        if (!wanted(name) || stopped()) continue;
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
