#!/usr/bin/env node
// The web page in Debian's Chromium and Firefox ESR, headless, used as a user
// uses it: by typing into it. Serves the page with a plain static server, from
// the root and from a subfolder, and runs every case by both ways of pausing
// gcd (JSPI and Asyncify). Fails on any console error, failed request or
// request to another origin, and on a terminal that is not drawn.
//
// usage: node web/tests/browser.mjs SITE [SCREENSHOTS]
//   SITE is the assembled page (build-wasi/site, or an unpacked release);
//   screenshots go to SCREENSHOTS (default: a temporary folder).
import {cpSync, mkdtempSync, mkdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import puppeteer from 'puppeteer-core';
import {BROWSERS} from './browsers.mjs';
import {serve} from './static_server.mjs';

const [site, shots = mkdtempSync(join(tmpdir(), 'gcd-shots-'))] = process.argv.slice(2);
if (!site) {
  console.error('usage: node web/tests/browser.mjs SITE [SCREENSHOTS]');
  process.exit(2);
}
mkdirSync(shots, {recursive: true});

const PATIENCE = 5000;  // ms for the screen to show what is expected

const P = 'Input two integers or zeros to terminate (separated by a comma)';
const answer = (line) => [line, '', P];
const coprime = (line) => answer(`${line}     (relatively prime)`);
const AGAIN = 'Press Enter or Start again to run it again.';
const ENDED_0 = ['gcd ended with status 0: every pair was read whole.', AGAIN];
const ENDED_2 = ['gcd ended with status 2: some input did not fit.', AGAIN];

// A page with every problem it meets recorded in `problems`.
async function openPage(browser, origin, problems, viewport = {width: 1000, height: 1500}) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    const url = new URL(request.url());
    if (url.protocol !== 'data:' && url.origin !== origin) {
      problems.push(`request to another origin: ${request.url()}`);
    }
  });
  page.on('requestfailed', (request) => problems.push(`failed request: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
  });
  return page;
}

// The terminal's rows as drawn, without trailing blanks and empty rows.
const screen = (page) => page.evaluate(() =>
  [...document.querySelectorAll('.xterm-rows > div')]
      .map((row) => row.textContent.replace(/\u00a0/g, ' ').trimEnd())
      .join('\n').trimEnd());

// Waits until the terminal shows `lines`, exactly.
async function expectScreen(page, lines, what) {
  const expected = lines.join('\n');
  const deadline = Date.now() + PATIENCE;
  let shown = await screen(page);
  while (shown !== expected && Date.now() < deadline) {
    await new Promise((wait) => setTimeout(wait, 50));
    shown = await screen(page);
  }
  if (shown !== expected) {
    throw new Error(`${what}: the terminal shows\n${shown}\n--- instead of\n${expected}`);
  }
}

async function start(page, url) {
  await page.goto(url);
  await page.waitForSelector('.xterm-helper-textarea');
  await expectScreen(page, [P], 'the first prompt');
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
// Pastes `text` into the terminal as the browser does with the clipboard's
// text. Firefox leaves out the data given to a ClipboardEvent made by a script,
// so the event carries it as a property of its own.
const paste = (page, text) => page.evaluate((text) => {
  const data = new DataTransfer();
  data.setData('text/plain', text);
  const event = new ClipboardEvent('paste', {bubbles: true, cancelable: true});
  Object.defineProperty(event, 'clipboardData', {value: data});
  document.querySelector('.xterm-helper-textarea').dispatchEvent(event);
}, text);

// Counts the terminal's pixels in a screenshot, inside its focus outline: the
// share that has the terminal's background, the share bright enough to be
// text, and the number in the cursor's colour. Without xterm.js's styles the
// text still shows, but not as a terminal: no cursor is drawn.
async function pixels(browser, page, file) {
  const box = await (await page.$('#terminal')).boundingBox();
  const png = await page.screenshot({encoding: 'base64'});
  writeFileSync(file, Buffer.from(png, 'base64'));
  const blank = await browser.newPage();
  try {
    return await blank.evaluate(async (png, box) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = Math.floor(box.width);
      canvas.height = Math.floor(box.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, -Math.floor(box.x), -Math.floor(box.y));
      const inset = 8;
      const {data} = context.getImageData(inset, inset, canvas.width - 2 * inset,
                                          canvas.height - 2 * inset);
      const near = (r, g, b, [R, G, B], within) =>
        Math.abs(r - R) + Math.abs(g - G) + Math.abs(b - B) < within;
      let background = 0;
      let bright = 0;
      let cursor = 0;
      for (let i = 0; i < data.length; i += 4) {
        const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
        if (near(r, g, b, [0x1b, 0x1e, 0x24], 12)) background++;
        if (near(r, g, b, [0x8f, 0xd1, 0x8f], 30)) cursor++;
        if (0.3 * r + 0.59 * g + 0.11 * b > 150) bright++;
      }
      const all = data.length / 4;
      return {background: background / all, bright: bright / all, cursor};
    }, png, box);
  } finally {
    await blank.close();
  }
}

// Each case: a name and what it does to a page at `url`.
const CASES = [
  ['the answers, as the end-to-end tests type them', async (page, url, context) => {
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
    await context.checkDrawn();
    // The tree that screen readers read follows the screen a moment later.
    await page.waitForFunction(() => document.querySelector('.xterm-accessibility-tree')
        ?.textContent.includes('GCD(40,18) = 2'), {timeout: PATIENCE})
        .catch(() => {
          throw new Error('the text does not reach the screen reader tree');
        });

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
    await page.keyboard.type('99,99');
    await ctrl(page, 'u');
    await line(page, '7,9');
    seen.push('7,9', ...coprime('GCD(7,9) = 1'));
    await expectScreen(page, seen, 'Ctrl-U');

    await paste(page, '30,12\n8,12\n');
    seen.push('30,12', '8,12', ...answer('GCD(30,12) = 6'), ...answer('GCD(8,12) = 4'));
    await expectScreen(page, seen, 'a pasted block');

    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    seen.push('30,12', ...answer('GCD(30,12) = 6'));
    await expectScreen(page, seen, 'Up three times and Down once');

    // Ctrl-D hands over the unfinished line; on an empty line it ends the input.
    await page.keyboard.type('12,18');
    await ctrl(page, 'd');
    await ctrl(page, 'd');
    seen.push('12,18GCD(12,18) = 6', '', P, ...ENDED_0);
    await expectScreen(page, seen, 'Ctrl-D after a pair, then at the start of a line');

    await page.click('#start-again');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    seen.push(P, '12,18', ...answer('GCD(12,18) = 6'));
    await expectScreen(page, seen, 'the history lives on after Start again');
    await page.keyboard.type('5');
    await ctrl(page, 'c');
    seen.push('5^C', 'gcd was stopped with Ctrl-C.', AGAIN);
    await expectScreen(page, seen, 'Ctrl-C');

    await page.click('#start-again');
    await page.click('#end-input');
    seen.push(P, ...ENDED_0);
    await expectScreen(page, seen, 'the End input button');
    const focus = await page.evaluate(() => document.activeElement.className);
    if (!focus.includes('xterm')) throw new Error(`the button left the focus on ${focus}`);
    await page.keyboard.press('Tab');
    const next = await page.evaluate(() => document.activeElement.id);
    if (next !== 'start-again') throw new Error(`Tab moved the focus to "${next}"`);
  }],
];

// Once a browser: the narrow screen of a phone, a browser without JSPI, one
// without WebAssembly and, where the browser can turn it off, one without
// JavaScript.
async function checkOncePerBrowser(browser, setup, origin, problems) {
  const narrow = await openPage(browser, origin, problems, {width: 360, height: 740});
  await narrow.goto(`${origin}/`);
  await narrow.waitForSelector('.xterm-helper-textarea');
  await line(narrow, '12,18');
  await narrow.waitForFunction(() => document.querySelector('.xterm-rows').textContent
      .replace(/\u00a0/g, ' ').includes('GCD(12,18) = 6'), {timeout: PATIENCE});
  const fits = await narrow.evaluate(() => {
    const terminal = document.querySelector('.xterm-screen').getBoundingClientRect();
    return terminal.right <= innerWidth && document.documentElement.scrollWidth <= innerWidth;
  });
  if (!fits) throw new Error('on a narrow screen the terminal is wider than the page');
  await narrow.close();

  const noJspi = await openPage(browser, origin, problems);
  await noJspi.evaluateOnNewDocument(() => {
    delete WebAssembly.Suspending;
  });
  await start(noJspi, `${origin}/`);
  await line(noJspi, '12,18');
  await expectScreen(noJspi, [P, '12,18', ...answer('GCD(12,18) = 6')], 'without JSPI');
  const route = await noJspi.evaluate(() => document.body.dataset.route);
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
    const noScript = await openPage(withoutScript ?? browser, origin, problems);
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
}

async function main() {
  // The same folder from the root of one server and a subfolder of another.
  const parent = mkdtempSync(join(tmpdir(), 'gcd-site-'));
  cpSync(resolve(site), join(parent, 'gcd'), {recursive: true});
  const servers = [await serve(resolve(site)), await serve(parent)];
  const where = [{...servers[0], path: '/'}, {...servers[1], path: '/gcd/'}];
  let failures = 0;
  const started = Date.now();
  try {
    for (const [index, setup] of BROWSERS.entries()) {
      const browser = await puppeteer.launch({...setup, headless: true});
      console.log(`${setup.name}: ${await browser.version()}`);
      for (const [r, route] of ['jspi', 'asyncify'].entries()) {
        // Root and subfolder alternate, so each browser and each route sees both.
        const {origin, path} = where[(index + r) % 2];
        const url = `${origin}${path}?route=${route}`;
        for (const [name, run] of CASES) {
          const problems = [];
          const page = await openPage(browser, origin, problems);
          const context = {
            async checkDrawn() {
              const file = join(shots, `${setup.name}-${route}.png`);
              const share = await pixels(browser, page, file);
              if (share.background < 0.5 || share.bright < 0.004 || share.cursor < 80) {
                problems.push(`the terminal is not drawn as it should be (${JSON.stringify(share)}), ` +
                              `see ${file}`);
              }
            },
          };
          const caseStart = Date.now();
          try {
            await run(page, url, context);
            const shown = await page.evaluate(() => document.body.dataset.route);
            if (shown !== route) problems.push(`the page took the ${shown} route`);
          } catch (error) {
            problems.push(error.message);
          }
          await page.close();
          const verdict = problems.length === 0 ? 'ok' : 'FAILED';
          console.log(`  ${verdict} ${route}, ${url}: ${name} (${Date.now() - caseStart} ms)`);
          for (const problem of problems) console.log(`    ${problem.replace(/\n/g, '\n    ')}`);
          failures += problems.length === 0 ? 0 : 1;
        }
      }
      const problems = [];
      try {
        await checkOncePerBrowser(browser, setup, servers[0].origin, problems);
      } catch (error) {
        problems.push(error.message);
      }
      console.log(`  ${problems.length === 0 ? 'ok' : 'FAILED'} a narrow screen, no JSPI, ` +
                  'no WebAssembly, no JavaScript');
      for (const problem of problems) console.log(`    ${problem}`);
      failures += problems.length === 0 ? 0 : 1;
      await browser.close();
    }
  } finally {
    for (const {stop} of servers) stop();
    rmSync(parent, {recursive: true, force: true});
  }
  console.log(`browser tests: ${failures} failed, in ${((Date.now() - started) / 1000).toFixed(1)} s; ` +
              `screenshots in ${shots}`);
  process.exitCode = failures === 0 ? 0 : 1;
}

await main();
