#!/usr/bin/env node
// The lesson under the divisions: its sections opened and used as a learner
// does on a phone and on a projector, why and how long, the table, the
// inverses, a·x + b·y = c, axe-core in light and dark, and what is kept for
// the next visit.
//
// Rule: run alone as node web/tests/browser/lesson.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  P,
  answer,
  axeViolations,
  closePage,
  expectPanel,
  expectScreen,
  inSteps,
  line,
  once,
  openPage,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

// The text of a section of the panel as shown, `part` its key.
const partText = (page, part) => page.$eval(`#part-${part}`, (details) => details.innerText);

// The lesson's sections of 270,192, then of 7,-9, opened and used as a
// learner does, at `size`; axe-core's rules with each shown, in light and
// dark. Each step is given {page, size, browserName, tap}, tap() a tap on a
// phone in Chromium and a click elsewhere.
const LESSON = [
  [
    'the sections, closed until opened',
    async ({page, size, tap}) => {
      await line(page, '270,192');
      await expectPanel(page, 'The steps of GCD(270,192) = 6, the latest answer:', `${size}: 270,192`);
      // The divisions first; every section closed until opened.
      const closed = await page.$$eval('#working details', (all) => all.map((details) => details.open));
      if (closed.length !== 8 || closed.some(Boolean)) throw new Error(`${size}: the sections start as ${closed}`);
      for (const part of ['why', 'bezout', 'inverses', 'equation']) await tap(`#part-${part} summary`);
      await waitUntil(
        page,
        () => document.querySelectorAll('#working details[open]').length === 4,
        null,
        () => `${size}: a tap on four sections' headings did not open them`,
      );
      const why = await partText(page, 'why');
      for (const expected of [
        'divides both 270 and 192 also divides 270 \u2212 1 × 192 = 78',
        "This answer took 4 divisions. The most that any pair in gcd's range needs is 44, for 1836311903 and 1134903170",
      ]) {
        if (!why.includes(expected)) throw new Error(`${size}: why and how long lacks "${expected}":\n${why}`);
      }
    },
  ],

  [
    'working back, then the table',
    async ({page, size, tap}) => {
      // One shown at a time.
      if (!(await partText(page, 'bezout')).includes('= 5·(270 \u2212 1·192) \u2212 2·192 = 5·270 \u2212 7·192')) {
        throw new Error(`${size}: working back is not shown first`);
      }
      await tap('#bezout-table');
      await waitUntil(
        page,
        () =>
          document.querySelector('.way-table').checkVisibility() &&
          !document.querySelector('.way-back').checkVisibility(),
        null,
        () => `${size}: the table not chosen`,
      );
      const table = await page.$$eval('.extended tbody tr', (rows) =>
        rows.map((row) => [row.dataset.step ?? '', ...[...row.cells].map((cell) => cell.textContent)].join(' ')),
      );
      const expected = [
        ' 270  1 0',
        ' 192  0 1',
        '0 78 1 1 \u22121',
        '1 36 2 \u22122 3',
        '2 6 2 5 \u22127',
        '3 0 6 \u221232 45',
      ];
      if (JSON.stringify(table) !== JSON.stringify(expected))
        throw new Error(`${size}: the table of 270,192 is ${JSON.stringify(table)}`);
    },
  ],

  [
    'a·x + b·y = c',
    async ({page, size, tap}) => {
      // What is typed in the panel's field never reaches gcd. Empty, it is
      // not announced as wrong.
      const empty = await page.$eval('#equation-c', (c) => [c.value, c.getAttribute('aria-invalid')]);
      if (empty[0] !== '' || empty[1] === 'true') throw new Error(`${size}: the empty c field is ${empty}`);
      await tap('#equation-c');
      await page.keyboard.type('-18');
      await page.keyboard.press('Enter');
      await waitUntil(
        page,
        () => document.getElementById('part-equation').innerText.includes('x = \u221215 + 32·k'),
        null,
        async () => `${size}: for c = −18 the panel says ${await partText(page, 'equation')}`,
      );
      await tap('#equation-sign');
      await waitUntil(
        page,
        () => document.getElementById('part-equation').innerText.includes('270·15 + 192·(\u221221) = 18'),
        null,
        async () => `${size}: after +/− the panel says ${await partText(page, 'equation')}`,
      );
      await page.keyboard.type('x');
      await waitUntil(
        page,
        () =>
          document.getElementById('part-equation').innerText.includes('“18x” is not a whole number') &&
          document.getElementById('equation-c').getAttribute('aria-invalid') === 'true' &&
          // Seen without its colour, as every wrong field is.
          getComputedStyle(document.getElementById('equation-c')).borderTopStyle === 'dashed',
        null,
        async () => `${size}: for c = 18x the panel says ${await partText(page, 'equation')}`,
      );
      await page.keyboard.press('Backspace');
      await expectScreen(page, [P, '270,192', ...answer('GCD(270,192) = 6')], `${size}: after typing c`);
    },
  ],

  [
    'the next answer',
    async ({page, size}) => {
      // Typed into gcd's line: c stays, worked out for it.
      await page.click('#line');
      await line(page, '7,-9');
      await expectPanel(page, 'The steps of GCD(7,-9) = 1, the latest answer:', `${size}: 7,-9`);
      await waitUntil(
        page,
        () =>
          document.getElementById('equation-c').value === '18' &&
          document.getElementById('part-equation').innerText.includes('7·72 + (\u22129)·54 = 18'),
        null,
        async () => `${size}: for 7,-9 and c = 18 the panel says ${await partText(page, 'equation')}`,
      );
      const inverses = await partText(page, 'inverses');
      for (const expected of ['7⁻¹ ≡ 4 (mod 9)', 'Check: 7·4 = 28 = 3·9 + 1.', '(\u22129)⁻¹ ≡ 3 (mod 7)']) {
        if (!inverses.includes(expected))
          throw new Error(`${size}: the inverses of 7,-9 lack "${expected}":\n${inverses}`);
      }
      if (!(await partText(page, 'bezout')).includes('The table works with 9, the magnitude of \u22129')) {
        throw new Error(`${size}: the table of 7,-9 does not say how the sign carries over`);
      }
    },
  ],

  [
    'every section open',
    async ({page, size, browserName, tap}) => {
      // No sideways scrolling of the page, and axe-core.
      for (const part of ['picture', 'lcm', 'primes', 'chain']) await tap(`#part-${part} summary`);
      await waitUntil(
        page,
        () => document.querySelectorAll('#working details[open]').length === 8,
        null,
        () => `${size}: not every section opened`,
      );
      const sideways = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
      if (sideways) throw new Error(`${size}: the page scrolls sideways with the lesson open`);
      // Firefox takes the colour scheme from a preference: the screen readers'
      // case runs axe-core on it in dark.
      for (const scheme of browserName === 'chromium' ? ['light', 'dark'] : ['light']) {
        if (browserName === 'chromium')
          await page.emulateMediaFeatures([{name: 'prefers-color-scheme', value: scheme}]);
        const [violation] = await axeViolations(page);
        if (violation) throw new Error(`${size}, ${scheme}: axe-core: ${violation}`);
        await page.screenshot({path: shot(`lesson-${size}-${scheme}-${browserName}.png`), fullPage: true});
      }
    },
  ],

  [
    'a section closed again, and on paper',
    async ({page, size, browserName, tap}) => {
      // A section closed again stays closed; on paper, every section's content
      // shows, opened or not.
      await tap('#part-lcm summary');
      if (browserName === 'chromium') {
        await page.emulateMediaType('print');
        const printed = await page.$$eval(
          '#working .part-body',
          (bodies) => bodies.filter((body) => body.checkVisibility()).length,
        );
        await page.emulateMediaType(null);
        if (printed !== 8) throw new Error(`${size}: printed, ${printed} of 8 sections show`);
      }
    },
  ],
];

const SUITE = suite('the lesson', [
  once(
    'the lesson: the table, the inverses, a·x + b·y = c, and why, on a phone and a projector',
    async ({browser, origin, problems, setup}) => {
      // A browser of its own for each size: what the learner opens is kept,
      // and must not reach the other cases.
      for (const [size, viewport] of [
        ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
        [
          'phone',
          setup.browser === 'chrome'
            ? {width: 393, height: 851, isMobile: true, hasTouch: true}
            : {width: 393, height: 851},
        ],
      ]) {
        const context = await browser.createBrowserContext();
        try {
          const page = await openPage(context, origin, problems, {viewport});
          const tap = (selector) =>
            size === 'phone' && setup.name === 'chromium' ? page.tap(selector) : page.click(selector);
          await start(page, `${origin}/`);
          await inSteps(LESSON, {page, size, browserName: setup.name, tap});
          await closePage(page);
          if (size === 'projector') continue;
          // Kept for the next visit: the sections open, but the one closed
          // last, and the table chosen; then, where storage is refused, the
          // panel works on.
          const again = await openPage(context, origin, problems);
          await start(again, `${origin}/`);
          await line(again, '12,18');
          await waitUntil(
            again,
            () =>
              document.querySelectorAll('#working details[open]').length === 7 &&
              !document.getElementById('part-lcm').open &&
              document.getElementById('bezout-table')?.checked,
            null,
            async () =>
              `the next visit opens ${await again.$$eval('#working details[open]', (open) =>
                open.map((details) => details.id),
              )}`,
          );
          await closePage(again);
          const refused = await openPage(context, origin, problems);
          await refused.evaluateOnNewDocument(() => {
            Object.defineProperty(window, 'localStorage', {
              get() {
                throw new DOMException('refused', 'SecurityError');
              },
            });
          });
          await start(refused, `${origin}/`);
          await line(refused, '7,9');
          await refused.waitForSelector('#part-inverses summary');
          await refused.click('#part-inverses summary');
          await waitUntil(
            refused,
            () => document.getElementById('part-inverses').innerText.includes('7⁻¹ ≡ 4 (mod 9)'),
            null,
            async () =>
              `with storage refused the inverses show ${await refused.$eval('#part-inverses', (part) => part.innerText)}`,
          );
          await closePage(refused);
        } finally {
          await context.close();
        }
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
