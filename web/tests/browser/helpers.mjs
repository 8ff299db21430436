// What every browser suite shares: the page opened with its problems
// collected, the keys and pastes a visitor gives it, the states a case waits
// for, what screen readers hear, axe-core, screenshots, and the runner that
// serves the site and starts each browser once for all the suites it is given.
//
// Rule: a suite is suite(name, cases), its cases made by everyRoute() or
// once(); run a suite by itself with runAlone(import.meta.url, suite), and
// name every file written with shot().
// What the suites work out with the page's own modules is in its English.
import '../words.mjs';
import {cpSync, existsSync, mkdtempSync, mkdirSync, readFileSync, rmSync} from 'node:fs';
import {createRequire} from 'node:module';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import {pathToFileURL} from 'node:url';
import puppeteer from 'puppeteer-core';
import {BROWSERS, FAIL_FAST, PATIENCE, chosen, settled, waitUntil, wanted} from '../browsers.mjs';
import {serve} from '../static_server.mjs';

export {PATIENCE, waitUntil};

// usage: node web/tests/browser/SUITE.mjs SITE [SCREENSHOTS], and the same for
// the runner of them all, web/tests/browser.mjs.
const [SITE, NAMED_SHOTS] = process.argv.slice(2);
// The folder of screenshots, made when the first case runs, not when a suite
// is imported only to list its cases.
let shots = NAMED_SHOTS;
const shotsFolder = () => (shots ??= mkdtempSync(join(tmpdir(), 'gcd-shots-')));
// Where a screenshot or a printed page named `file` goes.
export const shot = (file) => join(shotsFolder(), file);

// The suites' own site beside SITE, which speaks the pseudo-languages too
// (SITE-pseudo, built by the target web-pseudo).
const PSEUDO_SITE = resolve(`${SITE ?? ''}-pseudo`);
// Runs `use(origin)` with the pseudo site served.
export async function withPseudo(use) {
  if (!existsSync(PSEUDO_SITE)) throw new Error(`${PSEUDO_SITE} is missing: build the target web-pseudo first`);
  const server = await serve(PSEUDO_SITE);
  try {
    await use(server.origin);
  } finally {
    await server.stop();
  }
}
const AXE = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

export const P = 'Input two integers or zeros to terminate (separated by a comma)';
export const answer = (line) => [line, '', P];
// gcd's note after an answer of 1.
export const RELATIVELY_PRIME = '     (relatively prime)';
export const coprime = (line) => answer(`${line}${RELATIVELY_PRIME}`);
// gcd's line for the pair `first`,`second` whose answer is `g`.
export const answerLine = (first, second, g) => `GCD(${first},${second}) = ${g}${g === 1 ? RELATIVELY_PRIME : ''}`;
export const AGAIN = 'Press Enter or Start again to run it again.';
export const ENDED_0 = ['gcd ended with status 0: every pair it read had both its numbers.', AGAIN];
export const ENDED_2 = ['gcd ended with status 2: some pair had a number missing or too large.', AGAIN];

// A page with every problem it meets recorded in `problems`; `expected`
// matches failures that the case itself brings about.
export async function openPage(
  browser,
  origin,
  problems,
  {viewport = {width: 1000, height: 900}, expected = null} = {},
) {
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
export const screen = (page) => page.evaluate(() => document.getElementById('transcript').textContent.trimEnd());

// Waits until the transcript shows `lines`, exactly.
export async function expectScreen(page, lines, what) {
  const expected = lines.join('\n');
  await waitUntil(
    page,
    (expected) => document.getElementById('transcript').textContent.trimEnd() === expected,
    expected,
    async () => `${what}: the transcript shows\n${await screen(page)}\n--- instead of\n${expected}`,
  );
}

// Waits until gcd is `state`: running or ended.
export async function expectState(page, state, what) {
  await waitUntil(
    page,
    (state) => document.body.dataset.state === state,
    state,
    async () => `${what}: gcd is ${await page.evaluate(() => document.body.dataset.state)}, not ${state}`,
  );
}

// Closes `page` once it has settled.
export async function closePage(page) {
  await settled(page);
  await page.close();
}

const visible = (page, selector) => page.$eval(selector, (element) => element.checkVisibility());

export async function start(page, url) {
  await page.goto(url);
  await page.waitForSelector('#line');
  await expectScreen(page, [P], 'the first prompt');
  if (await visible(page, '#needs')) throw new Error('the page says it needs WebAssembly, which it has');
  if (await visible(page, '#loading')) throw new Error('the page still says that gcd is loading');
}

export const ctrl = async (page, key) => {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
};
export const line = async (page, text) => {
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
};
export const press = async (page, ...keys) => {
  for (const key of keys) await page.keyboard.press(key);
};
// Pastes `text` into the line as the browser does with the clipboard's text.
// Firefox leaves out the data given to a ClipboardEvent made by a script, so
// the event carries it as a property of its own.
export const paste = (page, text) =>
  page.evaluate((text) => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    const event = new ClipboardEvent('paste', {bubbles: true, cancelable: true});
    Object.defineProperty(event, 'clipboardData', {value: data});
    document.getElementById('line').dispatchEvent(event);
  }, text);

// The steps panel's text: which answer, the divisions as shown (each row's
// cells, which screen readers hear as one sentence instead) and the sentences.
export const panel = (page) =>
  page.evaluate(() => ({
    pair: document.getElementById('steps-pair').textContent,
    divisions: [...document.querySelectorAll('#steps-divisions li')].map((item) =>
      [...item.querySelectorAll('[aria-hidden="true"]')].map((cell) => cell.textContent).join(' '),
    ),
    sentences: document.getElementById('steps-sentences').textContent,
  }));

// Waits until the panel shows the steps of `pair` ("The steps of GCD(...) = g,
// answer 1 of 3:"), and only that answer is marked chosen in the transcript.
export async function expectPanel(page, pair, what) {
  await waitUntil(
    page,
    (pair) =>
      document.getElementById('steps-pair').textContent === pair &&
      document.querySelectorAll('#transcript .chosen').length === 1,
    pair,
    async () =>
      `${what}: the panel shows ${JSON.stringify(await panel(page))}, ` +
      `${await page.$$eval('#transcript .chosen', (chosen) => chosen.length)} answers marked chosen`,
  );
}
// In the page: the walk as a learner sees it, or null when there is none: its
// count ("Step 3 of 8") and sentence, each part marked current as [view,
// data-step or null, in sight] (whole in the window and the panel, below the
// walk's bar), how many parts wait ahead, the focus and gcd's line.
const WALK = () => {
  window.walkNow = () => {
    const bar = document.querySelector('.walk-bar');
    if (bar === null) return null;
    const top = bar.checkVisibility() ? bar.getBoundingClientRect().bottom : 0;
    const bottom = Math.min(innerHeight, document.getElementById('steps').getBoundingClientRect().bottom);
    const view = (part) =>
      part.closest('#steps-divisions')
        ? 'division'
        : part.closest('svg')
          ? 'band'
          : part.closest('[data-walk="back"]')
            ? 'back'
            : part.closest('table')
              ? 'table'
              : part.matches('.identity')
                ? 'identity'
                : part.nodeName;
    return {
      count: document.querySelector('.walk-count').textContent,
      said: document.querySelector('.walk-said').textContent,
      current: [...document.querySelectorAll('#steps .current')].map((part) => {
        const box = part.getBoundingClientRect();
        return [view(part), part.dataset.step ?? null, box.top >= top - 1 && box.bottom <= bottom + 1];
      }),
      ahead: document.querySelectorAll('#steps .ahead').length,
      focus: document.activeElement.getAttribute('aria-label') ?? document.activeElement.id,
      line: document.getElementById('line').value,
    };
  };
};
// Gives the page `window.walkNow()`, WALK's walk, for the states a case waits
// for; walkOf() and the waits below give it themselves.
export const watchWalk = (page) => page.evaluate(WALK);
// The walk now, as WALK gives it.
export const walkOf = async (page) => {
  await watchWalk(page);
  return page.evaluate(() => window.walkNow());
};

// Waits until the walk shows step `count`, with the parts marked `current`
// ([view, data-step, in sight], null where either will do), or with any when
// `current` is null; returns the walk as drawn in the frame after it.
export async function expectWalk(page, count, current, what) {
  await watchWalk(page);
  await waitUntil(
    page,
    ([count, current]) => {
      const state = window.walkNow();
      return (
        state?.count === count &&
        (current === null ||
          (state.current.length === current.length &&
            state.current.every((part, i) =>
              part.every((value, j) => current[i][j] === null || value === current[i][j]),
            )))
      );
    },
    [count, current],
    async () =>
      `${what}: the walk is at ${JSON.stringify(await walkOf(page))}, not ${count} with ${JSON.stringify(current)}`,
    'raf',
  );
  // Scrolled in the frame the step is drawn in; read after it.
  await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
  return walkOf(page);
}

export const alt = async (page, key) => {
  await page.keyboard.down('Alt');
  await page.keyboard.press(key);
  await page.keyboard.up('Alt');
};

// Whether the transcript's latest answer and the line being typed are in the
// window, and whether the page scrolls sideways; with `verdict`, whether all
// is well.
const IN_VIEW = (verdict) => {
  const inside = (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
  };
  const answers = document.querySelectorAll('#transcript .answer');
  const shown = {
    line: inside(document.getElementById('line')),
    answer: inside(answers[answers.length - 1]),
    sideways: document.documentElement.scrollWidth > innerWidth,
  };
  return verdict ? shown.line && shown.answer && !shown.sideways : shown;
};
// Waits until both are in view, with no sideways scrolling: the console
// scrolls to its end on the frame after the answer comes.
export const expectInView = (page, what) =>
  waitUntil(page, IN_VIEW, true, async () => `${what}: ${JSON.stringify(await page.evaluate(IN_VIEW, false))}`, 'raf');

// The texts that a screen reader hears as they come, of those shown: text in
// a live region whose nearest aria-live is not "off". The text of one
// element, split by a <wbr> where it may wrap, is heard as one.
export const HEARD = () => {
  const heard = [];
  let said = null; // [element, its text so far] of the last text heard
  const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
  for (let node; (node = walker.nextNode());) {
    if (!node.parentElement.checkVisibility()) continue;
    const live = node.parentElement.closest('[aria-live], [role="log"], [role="status"], [role="alert"]');
    const politeness = live?.getAttribute('aria-live') ?? (live === null ? 'off' : 'polite');
    if (politeness === 'off' || node.textContent.trim() === '') continue;
    if (said !== null && said[0] === node.parentElement && node.previousSibling?.nodeName === 'WBR') {
      said[1] += node.textContent;
      heard[heard.length - 1] = said[1].trim();
    } else {
      said = [node.parentElement, node.textContent];
      heard.push(node.textContent.trim());
    }
  }
  return heard;
};

// Waits until Try it shows `expected`, each of its keys as given, as the
// page's `tryNow()` sees it, which the suite gives the page.
export async function expectTry(page, expected, what) {
  await waitUntil(
    page,
    (expected) => {
      const now = window.tryNow();
      return Object.entries(expected).every(([key, value]) => JSON.stringify(now[key]) === JSON.stringify(value));
    },
    expected,
    async () =>
      `${what}: Try it shows ${JSON.stringify(await page.evaluate(() => window.tryNow()))}, ` +
      `not ${JSON.stringify(expected)}`,
  );
  return page.evaluate(() => window.tryNow());
}

// axe-core's rules on the page as it is now, each broken one as
// "rule: what it asks (the elements that break it)".
export async function axeViolations(page) {
  if (!(await page.evaluate(() => 'axe' in window))) await page.evaluate(AXE);
  const {violations} = await page.evaluate(() => axe.run());
  return violations.map(
    (violation) =>
      `${violation.id}: ${violation.help} ` + `(${violation.nodes.map((node) => node.target.join(' ')).join(', ')})`,
  );
}

// Runs `steps`, each a name and what it does given `args`, in order; a
// failure names its step.
export async function inSteps(steps, ...args) {
  for (const [name, run] of steps) {
    try {
      await run(...args);
    } catch (error) {
      error.message = `${name}: ${error.message}`;
      throw error;
    }
  }
}

// A case run in a fresh page at the site's address by each route, JSPI and
// Asyncify, given (page, url); the page must end on that route.
export const everyRoute = (name, run) => ({name, run, routed: true});
// A case run once in each browser (`only` names the one it runs in), given
// {browser, origin, problems, folder, setup}: it opens its own pages and
// puts its problems in `problems`. With `scratch`, folder is a copy of the
// site served at origin, whose files the case may take away and put back.
export const once = (name, run, {only = null, scratch = false} = {}) => ({name, run, only, scratch});
// A suite: a feature's name and its cases.
export const suite = (name, cases) => ({name, cases});

// Runs `suites` in each browser chosen, started once for them all: the same
// site served from the root of one server and a subfolder of another, and a
// scratch copy for cases that take files away. Sets the exit code.
export async function run(suites) {
  if (!SITE) {
    console.error(`usage: node ${process.argv[1]} SITE [SCREENSHOTS]`);
    process.exit(2);
  }
  mkdirSync(shotsFolder(), {recursive: true});
  const parent = mkdtempSync(join(tmpdir(), 'gcd-site-'));
  cpSync(resolve(SITE), join(parent, 'gcd'), {recursive: true});
  const scratch = join(parent, 'scratch');
  cpSync(resolve(SITE), scratch, {recursive: true});
  const servers = [await serve(resolve(SITE)), await serve(parent), await serve(scratch)];
  const where = [
    {...servers[0], path: '/'},
    {...servers[1], path: '/gcd/'},
  ];
  let failures = 0;
  const started = Date.now();
  const report = (name, problems, since) => {
    console.log(`  ${problems.length === 0 ? 'ok' : 'FAILED'} ${name} (${Date.now() - since} ms)`);
    for (const problem of problems) console.log(`    ${problem.replace(/\n/g, '\n    ')}`);
    failures += problems.length === 0 ? 0 : 1;
  };
  const stopped = () => FAIL_FAST && failures > 0;
  // A routed case in a fresh page, checked to have kept its route.
  const routed = async (browser, {name, run}, origin, url, route) => {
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
  };
  try {
    for (const [index, setup] of BROWSERS.entries()) {
      if (!chosen(setup) || stopped()) continue;
      const browser = await puppeteer.launch({...setup, headless: true});
      console.log(`${setup.name}: ${await browser.version()}`);
      try {
        for (const {name, cases} of suites) {
          const mine = cases.filter((test) => wanted(test.name) && (test.only ?? setup.name) === setup.name);
          if (mine.length === 0 || stopped()) continue;
          console.log(` ${name}`);
          for (const [r, route] of ['jspi', 'asyncify'].entries()) {
            // Root and subfolder alternate, so each browser and each route sees both.
            const {origin, path} = where[(index + r) % 2];
            for (const test of mine.filter(({routed}) => routed)) {
              if (!stopped()) await routed(browser, test, origin, `${origin}${path}?route=${route}`, route);
            }
          }
          for (const test of mine.filter(({routed}) => !routed)) {
            if (stopped()) continue;
            const problems = [];
            const since = Date.now();
            const [origin, folder] = test.scratch ? [servers[2].origin, scratch] : [servers[0].origin, SITE];
            try {
              await test.run({browser, origin, problems, folder, setup});
            } catch (error) {
              problems.push(error.message);
            }
            report(test.name, problems, since);
          }
        }
      } finally {
        await browser.close();
      }
    }
  } finally {
    await Promise.all(servers.map(({stop}) => stop()));
    rmSync(parent, {recursive: true, force: true});
  }
  console.log(
    `browser tests: ${failures} failed, in ${((Date.now() - started) / 1000).toFixed(1)} s; ` +
      `screenshots in ${shotsFolder()}`,
  );
  process.exitCode = failures === 0 ? 0 : 1;
}

// Runs `suite` by itself when its file, at `url` (import.meta.url), is the
// one node was started with, not imported by the runner.
export async function runAlone(url, suite) {
  if (url === pathToFileURL(resolve(process.argv[1])).href) await run([suite]);
}
