#!/usr/bin/env node
// What a visitor sees, as a visitor meets it: the panel's whole text, every
// section open, checked by arithmetic of the test's own; the sections after
// printing and after a walk; Try again; how the current step looks; Print;
// the footer and the keyboard of gcd's line; the transcript under the mouse
// wheel; the keyboards of Try it's fields; a real paste; a link's unfinished
// last line; division rows on a small phone.
//
// Rule: run alone as node web/tests/browser/visitor.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
// Printing (page.pdf()) and the clipboard are Chromium's alone here.
import {LANGUAGES, SOURCE} from '../../messages/languages.js';
import {checkNumbers, checkPanel, readPanel} from '../panel_oracle.mjs';
import {
  P,
  closePage,
  expectScreen,
  line,
  once,
  openPage,
  paste,
  runAlone,
  screen,
  shot,
  start,
  suite,
  waitUntil,
  RELATIVELY_PRIME,
} from './helpers.mjs';

// Types `pair` at gcd's line and waits until the panel shows its steps.
async function answered(page, pair) {
  await page.click('#line');
  await line(page, pair);
  const [first, second] = pair.split(',');
  // gcd's answer, as it printed it, in the heading of every language, with
  // the marks that isolate numbers in a right-to-left one left out.
  const heading = `GCD(${first},${second}) = `;
  await waitUntil(
    page,
    (heading) =>
      document
        .getElementById('steps-pair')
        .textContent.replace(/[\u200e\u200f\u2066-\u2069]/g, '')
        .includes(heading) && document.querySelector('.modes')?.hidden === false,
    heading,
    async () => `after ${pair} the panel is headed "${await page.$eval('#steps-pair', (p) => p.textContent)}"`,
  );
}

// Clicks the shown button whose words are `text`.
async function pressButton(page, text) {
  const button = await page.evaluateHandle(
    (text) =>
      [...document.querySelectorAll('#steps button')].find(
        (b) => b.checkVisibility() && (b.textContent === text || b.getAttribute('aria-label') === text),
      ) ?? null,
    text,
  );
  if ((await button.jsonValue()) === null) throw new Error(`no button "${text}" is shown`);
  await button.asElement().click();
}

// Which of the panel's sections are open, by key.
const OPEN = () =>
  Object.fromEntries(
    [...document.querySelectorAll('#working details')].map((details) => [
      details.id.replace('part-', ''),
      details.open,
    ]),
  );
const sections = (page) => page.evaluate(OPEN);

// Opens and closes sections by their headings, as a visitor does, until
// those in `open` are open and the others closed.
async function setSections(page, open) {
  for (const [key, isOpen] of Object.entries(await sections(page))) {
    if (isOpen !== open.includes(key)) await page.click(`#part-${key} summary`);
  }
  await waitUntil(
    page,
    (open) =>
      Object.entries(
        Object.fromEntries(
          [...document.querySelectorAll('#working details')].map((d) => [d.id.replace('part-', ''), d.open]),
        ),
      ).every(([key, isOpen]) => isOpen === open.includes(key)),
    open,
    async () => `the sections are ${JSON.stringify(await sections(page))}`,
  );
}

// Waits until the sections are as `before`, after `what`.
async function expectSections(page, before, what) {
  await waitUntil(
    page,
    (before) =>
      JSON.stringify(
        Object.fromEntries(
          [...document.querySelectorAll('#working details')].map((d) => [d.id.replace('part-', ''), d.open]),
        ),
      ) === before,
    JSON.stringify(before),
    async () =>
      `${what}, the sections are ${JSON.stringify(await sections(page))}, not as before, ${JSON.stringify(before)}`,
  );
}

// The pairs whose whole panel is worked out again: both orders, every sign,
// zeros, equal numbers, the ends of gcd's range and Fibonacci neighbours.
const PAIRS = [
  '462,-1071',
  '-1071,462',
  '270,192',
  '192,270',
  '-270,-192',
  '0,5',
  '-5,0',
  '0,1',
  '7,7',
  '7,-7',
  '1,1',
  '5,1',
  '1,5',
  '-2147483648,2147483647',
  '2147483647,-2147483648',
  '-2147483648,0',
  '-2147483648,-2147483648',
  '1836311903,1134903170',
  '1134903170,-1836311903',
  '2147483647,1836311903',
];

// The pairs whose numbers are worked out again in every other language:
// both orders, signs, a zero, equal numbers and the ends of gcd's range.
const EVERY_LANGUAGE = ['462,-1071', '-270,-192', '0,5', '7,-7', '1,5', '-2147483648,2147483647'];

// Reads the whole panel of each pair of `pairs`, every section open, in the
// page's language, and hands it to `check` with the pair, c and the way.
async function readEach(page, pairs, check) {
  for (const [i, pair] of pairs.entries()) {
    await answered(page, pair);
    if (i === 0) await setSections(page, ['why', 'picture', 'bezout', 'inverses', 'equation', 'lcm', 'primes']);
    const [a, b] = pair.split(',').map(BigInt);
    const g = BigInt((await page.evaluate(readPanel)).pair.match(/GCD\([^)]*\) = (\d+)/)[1]);
    // One c that g divides, negative, then one it does not where there is one.
    for (const [way, c] of [
      ['back', -3n * g],
      ['table', g > 1n ? g + 1n : 5n],
    ]) {
      await page.click(`#bezout-${way}`);
      await typeC(page, c);
      check(pair, a, b, c, way, await page.evaluate(readPanel));
    }
  }
}

// Types `c` into the field for c, as a visitor does, over what is there.
async function typeC(page, c) {
  await page.click('#equation-c');
  await page.keyboard.press('End');
  for (let left = await page.$eval('#equation-c', (input) => input.value.length); left > 0; left--) {
    await page.keyboard.press('Backspace');
  }
  await page.keyboard.type(String(c));
  await waitUntil(
    page,
    (c) => document.getElementById('equation-c').value === c,
    String(c),
    async () => `the field for c holds "${await page.$eval('#equation-c', (input) => input.value)}"`,
  );
}

const SUITE = suite('what a visitor sees, as a visitor meets it', [
  once(
    'the whole panel, every section open, as a visitor reads it, worked out again',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await readEach(page, PAIRS, (pair, ...shown) => {
        for (const problem of checkPanel(...shown)) problems.push(`${pair}: ${problem}`);
      });
      await closePage(page);
    },
  ),

  once(
    'in every other language, the numbers of the whole panel, worked out again',
    async ({browser, origin, problems}) => {
      for (const {tag} of LANGUAGES.filter(({tag}) => tag !== SOURCE)) {
        const page = await openPage(browser, origin, problems);
        await start(page, `${origin}/?lang=${tag}`);
        await readEach(page, EVERY_LANGUAGE, (pair, ...shown) => {
          for (const problem of checkNumbers(...shown)) problems.push(`${tag}, ${pair}: ${problem}`);
        });
        await closePage(page);
      }
    },
  ),

  once(
    'after printing, each section is as the visitor left it',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await answered(page, '270,192');
      await setSections(page, ['why', 'bezout']);
      const before = await sections(page);
      // page.pdf() prints as the browser's Print does, beforeprint and afterprint with it.
      await page.pdf({path: shot('visitor-printed.pdf')});
      await expectSections(page, before, 'after printing');
      await closePage(page);
    },
    {only: 'chromium'},
  ),

  once('after a walk, each section is as the visitor left it', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await answered(page, '270,192');
    await setSections(page, ['lcm']);
    const before = await sections(page);
    await pressButton(page, 'Step by step');
    await waitUntil(
      page,
      () => document.querySelector('#part-bezout').open && document.querySelector('.walk-bar')?.checkVisibility(),
      null,
      async () => `the walk opened ${JSON.stringify(await sections(page))}`,
    );
    await pressButton(page, 'Next step');
    await pressButton(page, 'Leave the walk');
    await expectSections(page, before, 'after the walk');
    await closePage(page);
  }),

  once('Try again starts with "Your working" empty', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await answered(page, '270,192');
    await pressButton(page, 'Try it');
    const mine = () => page.$eval('.try-compare', (compare) => compare.innerText.trim());
    for (let shown = 1; shown <= 4; shown++) {
      await pressButton(page, 'Show this step');
      await waitUntil(
        page,
        (shown) => document.querySelectorAll('.try-done li').length === shown,
        shown,
        async () => `after ${shown} steps shown, "Your working" reads ${await mine()}`,
      );
    }
    await pressButton(page, 'Finish');
    await waitUntil(
      page,
      () => document.querySelector('.try-end')?.checkVisibility(),
      null,
      async () => `after Finish, Try it reads ${await mine()}`,
    );
    await pressButton(page, 'Try again');
    await waitUntil(
      page,
      () =>
        // Nothing of the finished try: no step of it, nor gcd's answer beside it.
        ![...document.querySelectorAll('.try-compare li, .try-end')].some((part) => part.checkVisibility()) &&
        document.querySelector('.try-form').checkVisibility(),
      null,
      async () => `after Try again, "Your working" reads ${JSON.stringify(await mine())}`,
    );
    await closePage(page);
  }),

  once(
    'the current step stands out by its background and outline, not by bold alone',
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await answered(page, '270,192');
      await pressButton(page, 'Step by step');
      await pressButton(page, 'Next step');
      await waitUntil(
        page,
        () => document.querySelector('#steps-divisions li[data-step="1"]')?.classList.contains('current'),
        null,
        async () => 'Next did not make the second division current',
      );
      const looks = await page.evaluate(() =>
        ['0', '1'].map((step) => {
          const style = getComputedStyle(document.querySelector(`#steps-divisions li[data-step="${step}"]`));
          return {
            background: style.backgroundColor,
            outline: style.outlineStyle,
            width: parseFloat(style.outlineWidth),
          };
        }),
      );
      const [done, current] = looks;
      if (current.background === done.background || current.outline === 'none' || current.width < 1) {
        problems.push(
          `the current division looks like ${JSON.stringify(current)}, one done like ${JSON.stringify(done)}`,
        );
      }
      await closePage(page);
    },
  ),

  once('Print can be pressed once the panel has loaded', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems);
    await start(page, `${origin}/`);
    await answered(page, '12,18');
    await waitUntil(
      page,
      () => !document.getElementById('print').disabled && !document.getElementById('copy-link').disabled,
      null,
      async () => 'once the panel has loaded, Print or Copy link is still disabled',
    );
    await closePage(page);
  }),

  once(
    "the footer read as text says how 0,0 ends gcd, and gcd's line keeps a keyboard with a comma",
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      // The footer's words come with the page's messages, after the first prompt.
      await waitUntil(
        page,
        () => document.getElementById('typing').textContent !== '',
        null,
        () => 'the footer stays empty',
      );
      const read = await page.evaluate(() => {
        const line = document.getElementById('line');
        return {
          footer: document.getElementById('typing').innerText.replace(/\s+/g, ' ').trim(),
          keyboard: [line.type, line.inputMode],
        };
      });
      const told =
        "Type two integers separated by a comma, such as 12,18, and press Enter (on a phone, the keyboard's send key); " +
        '0,0 ends. gcd runs in this page: nothing is sent anywhere.';
      if (read.footer !== told) problems.push(`the footer reads "${read.footer}"`);
      // A number pad lacks the comma that every pair needs.
      if (read.keyboard[0] !== 'text' || !['', 'text'].includes(read.keyboard[1])) {
        problems.push(`gcd's line asks for the keyboard ${read.keyboard}, which may have no comma`);
      }
      await closePage(page);
    },
  ),

  once('the transcript scrolls back under the mouse wheel', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems, {viewport: {width: 1000, height: 600}});
    await start(page, `${origin}/`);
    await page.click('#line');
    await paste(page, '12,18\n'.repeat(40));
    await waitUntil(
      page,
      () => document.querySelectorAll('#transcript .answer').length === 40,
      null,
      async () => `the paste gave ${await page.$$eval('#transcript .answer', (a) => a.length)} answers`,
    );
    // At its end, as gcd leaves it, with more above than it shows.
    const box = '#console';
    await waitUntil(
      page,
      (box) => {
        const console = document.querySelector(box);
        return console.scrollHeight > console.clientHeight + 100 && console.scrollTop > 100;
      },
      box,
      async () =>
        `the console is ${await page.$eval(box, (c) => JSON.stringify([c.scrollTop, c.scrollHeight, c.clientHeight]))}`,
      'raf',
    );
    const before = await page.$eval(box, (console) => console.scrollTop);
    const {x, y, width, height} = await (await page.$(box)).boundingBox();
    await page.mouse.move(x + width / 2, y + height / 2);
    await page.mouse.wheel({deltaY: -300});
    await waitUntil(
      page,
      ([box, before]) => document.querySelector(box).scrollTop < before,
      [box, before],
      async () => `the wheel left the transcript at ${await page.$eval(box, (c) => c.scrollTop)}`,
      'raf',
    );
    await closePage(page);
  }),

  once(
    "each field of Try it, the table's s and t among them, and for c has a minus key where its number may need one",
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await answered(page, '462,-1071');
      // A number pad (numeric, decimal, tel or a number field) has no minus on
      // some phones, so a field that needs one has the +/− button beside it.
      const PAD = () =>
        [...document.querySelectorAll('.try-fields input')].map((input) => ({
          name: input.getAttribute('aria-label'),
          row: document.querySelector('.try-fields').innerText.replace(/\s+/g, ' '),
          pad: ['numeric', 'decimal', 'tel'].includes(input.inputMode) || input.type === 'number',
          sign:
            input.nextElementSibling?.matches('button') &&
            input.nextElementSibling
              .getAttribute('aria-label')
              .startsWith(`+/\u2212, the sign of the ${input.getAttribute('aria-label')}`),
        }));
      const seen = [];
      // Every question of the part chosen to the end, each shown once its
      // fields are looked at; `minus` says of a field whether its number may
      // be negative.
      const throughPart = async (minus) => {
        for (let done = 0; !(await page.$eval('.try-end', (end) => end.checkVisibility())); done++) {
          await waitUntil(
            page,
            (done) =>
              document.querySelectorAll('.try-done li').length === done &&
              (document.querySelector('.try-form').checkVisibility() ||
                document.querySelector('.try-choice').checkVisibility() ||
                document.querySelector('.try-end').checkVisibility()),
            done,
            async () => `Try it stopped after ${done} steps`,
          );
          if (await page.$eval('.try-choice', (choice) => choice.checkVisibility())) {
            await pressButton(page, "Work back to Bézout's identity");
            await waitUntil(
              page,
              () => document.querySelector('.try-fields')?.innerText.includes('·'),
              null,
              async () => 'no row of the working back came',
            );
          }
          if (!(await page.$eval('.try-form', (form) => form.checkVisibility()))) break;
          for (const field of await page.evaluate(PAD)) {
            seen.push(field.row);
            if (!field.pad) problems.push(`a field of "${field.row}" gets the full keyboard, not a number pad`);
            if (minus(field) && !field.sign) {
              problems.push(`the field ${field.name} of "${field.row}" has no +/\u2212 button beside it`);
            }
            if (!minus(field) && field.sign) {
              problems.push(`the field ${field.name} of "${field.row}" has a +/\u2212 button it does not need`);
            }
          }
          // The button gives the sign, and the focus stays in its field for the digits.
          if (seen.at(-1).includes('·')) {
            await page.type('.try-fields input', '3');
            await page.click('.try-fields input + button');
            const signed = await page.$eval('.try-fields input', (input) => [
              input.value,
              document.activeElement === input,
            ]);
            if (signed.join() !== '\u22123,true') problems.push(`the +/\u2212 button left the field as ${signed}`);
          }
          await pressButton(page, 'Show this step');
        }
      };
      await pressButton(page, 'Try it');
      // A division's quotient and remainder are never negative; the factors of the working back may be.
      await throughPart((field) => field.row.includes('·'));
      // In the table, q and r are a division's, and s and t may be negative.
      await page.click('.try-parts input[value="table"]');
      await waitUntil(
        page,
        () => document.querySelector('.try-ask').textContent.startsWith('Row 3:'),
        null,
        async () => `the table's first row is not asked: ${await page.$eval('.try-ask', (ask) => ask.textContent)}`,
      );
      await throughPart((field) => /^[st] in row/.test(field.name));
      if (!seen.some((row) => row.includes('s ='))) problems.push(`Try it never asked for the table: ${seen}`);
      if (!seen.some((row) => row.includes('·'))) problems.push(`Try it never asked for the working back: ${seen}`);
      // The field for c takes a minus: a number pad only with the sign's button beside it.
      const c = await page.$eval('#equation-c', (input) => ({
        pad: ['numeric', 'decimal', 'tel'].includes(input.inputMode) || input.type === 'number',
        sign: input.nextElementSibling?.id === 'equation-sign',
      }));
      if (c.pad && !c.sign) problems.push('the field for c gets a number pad, with no minus beside it');
      await closePage(page);
    },
  ),

  once(
    'a real paste through the clipboard hands over its lines and leaves the last, unfinished, in the line',
    async ({browser, origin, problems}) => {
      await browser
        .defaultBrowserContext()
        .overridePermissions(origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
      const page = await openPage(browser, origin, problems);
      await start(page, `${origin}/`);
      await page.click('#line');
      await page.evaluate(() => navigator.clipboard.writeText('5,1\n2 3,4\n5,'));
      await page.keyboard.down('Control');
      await page.keyboard.press('v', {commands: ['paste']});
      await page.keyboard.up('Control');
      // The whole lines handed to gcd, as a paste event hands them, and gcd's answers to them.
      const wanted = {
        echoed: ['5,1', '2 3,4'],
        answers: [
          `GCD(5,1) = 1${RELATIVELY_PRIME}`,
          `GCD(2,1) = 1${RELATIVELY_PRIME}`,
          `GCD(3,4) = 1${RELATIVELY_PRIME}`,
        ],
      };
      await waitUntil(
        page,
        ([wanted, P]) => {
          const lines = document
            .getElementById('transcript')
            .textContent.split('\n')
            .filter((l) => l !== '' && l !== P);
          return (
            JSON.stringify({
              echoed: lines.filter((l) => !l.startsWith('GCD(')),
              answers: lines.filter((l) => l.startsWith('GCD(')),
            }) === JSON.stringify(wanted)
          );
        },
        [wanted, P],
        async () => `after the paste the transcript shows\n${await screen(page)}`,
      );
      await waitUntil(
        page,
        () => document.getElementById('line').value === '5,',
        null,
        async () => `after the paste the line holds "${await page.$eval('#line', (input) => input.value)}"`,
      );
      await closePage(page);
    },
    {only: 'chromium'},
  ),

  once(
    "a link's unfinished last line is left in the line, with no note of a 0,0 never read",
    async ({browser, origin, problems}) => {
      const page = await openPage(browser, origin, problems);
      await page.goto(`${origin}/#type=12,18%0A7,`);
      await waitUntil(
        page,
        () => document.getElementById('line').value === '7,',
        null,
        async () => `the link left "${await page.$eval('#line', (input) => input.value)}" in the line`,
      );
      await expectScreen(page, [P, '12,18', 'GCD(12,18) = 6', '', P], 'the link');
      // Not the footer, which tells how to end: the transcript and the panel.
      const said = await page.evaluate(() =>
        ['console', 'steps'].map((id) => document.getElementById(id).innerText).join('\n'),
      );
      if (/0,0|not typed/.test(said)) problems.push(`the page speaks of a 0,0 or of lines not typed:\n${said}`);
      await closePage(page);
    },
  ),

  once('at 320×568 each division row is one line high', async ({browser, origin, problems}) => {
    const page = await openPage(browser, origin, problems, {
      viewport: {width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
    });
    await start(page, `${origin}/`);
    for (const pair of ['2147483647,1836311903', '-2147483648,2147483647']) {
      await answered(page, pair);
      // Each row as high as the line of its "=", which never wraps; the cells
      // stretch to the row's height, the text in them does not.
      const rows = await page.$$eval('#steps-divisions li', (items) =>
        items.map((item) => {
          const [equals] = [...item.children].filter((cell) => cell.textContent === '=');
          const range = document.createRange();
          range.selectNodeContents(equals);
          return {
            text: item.innerText.replace(/\s+/g, ' '),
            line: range.getBoundingClientRect().height,
            high: item.getBoundingClientRect().height,
          };
        }),
      );
      for (const {text, line, high} of rows) {
        if (!(line > 0 && high < line * 1.5))
          problems.push(`${pair}: the row "${text}" is ${high} px high, a line ${line} px`);
      }
    }
    await page.screenshot({path: shot('visitor-divisions-320.png')});
    await closePage(page);
  }),
]);

export default SUITE;

await runAlone(import.meta.url, SUITE);
