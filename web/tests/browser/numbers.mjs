#!/usr/bin/env node
// More ways in for a class: the two boxes for a pair, which type it into
// gcd's line as typed, so that gcd answers it in the transcript; by keyboard
// on a desktop and by touch on a phone.
//
// Rule: run alone as node web/tests/browser/numbers.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  P,
  answer,
  axeViolations,
  closePage,
  expectScreen,
  once,
  openPage,
  runAlone,
  shot,
  start,
  suite,
  waitUntil,
} from './helpers.mjs';

const PHONE = {width: 393, height: 851, isMobile: true, hasTouch: true};
const DESKTOP = {width: 1000, height: 900};

// Waits until the Two boxes button works, which it does once the panel's
// first part has loaded after the first prompt.
const boxesReady = (page) =>
  waitUntil(
    page,
    () => !document.getElementById('two-boxes').disabled,
    null,
    () => 'Two boxes stays disabled',
  );

// In the page: the two boxes as the learner sees them.
const BOXES = () => {
  const form = document.getElementById('pair-boxes');
  const box = (id) => document.getElementById(id);
  return {
    shown: form?.checkVisibility() ?? false,
    expanded: document.getElementById('two-boxes').getAttribute('aria-expanded'),
    focus: document.activeElement?.id ?? null,
    said: form?.querySelector('.pair-said').textContent ?? null,
    line: document.getElementById('line').value,
    values: [box('box-first')?.value, box('box-second')?.value],
    sideways: document.documentElement.scrollWidth > innerWidth,
    inWindow: [...(form?.querySelectorAll('input, button') ?? [])].every((e) => {
      const r = e.getBoundingClientRect();
      return r.left >= 0 && r.right <= innerWidth;
    }),
  };
};
const boxes = (page) => page.evaluate(BOXES);

// Taps or clicks `selector`, as the device does.
const tap = (page, selector, touch) => (touch ? page.tap(selector) : page.click(selector));

const SUITE = suite('more numbers', [
  once(
    "two boxes: a pair typed into gcd's line as typed, by keyboard and by touch",
    async ({browser, origin, problems, setup}) => {
      for (const [name, viewport] of [
        ['desktop', DESKTOP],
        ['phone', PHONE],
      ]) {
        const touch = viewport.hasTouch === true;
        const page = await openPage(browser, origin, problems, {viewport});
        const seen = [P];
        try {
          await start(page, `${origin}/`);
          await boxesReady(page);
          // A draft in gcd's line, which the boxes leave as it was.
          await page.focus('#line');
          await page.keyboard.type('5');
          await tap(page, '#two-boxes', touch);
          let shown = await boxes(page);
          if (!shown.shown || shown.expanded !== 'true' || shown.focus !== 'box-first') {
            throw new Error(`${name}: Two boxes shows ${JSON.stringify(shown)}`);
          }
          // An empty box is told, and nothing reaches gcd.
          await page.keyboard.type('12');
          await page.keyboard.press('Enter');
          await waitUntil(
            page,
            () => document.querySelector('.pair-said')?.textContent !== '',
            null,
            () => `${name}: an empty box was not told`,
          );
          shown = await boxes(page);
          if (shown.focus !== 'box-second' || !/each box/.test(shown.said)) {
            throw new Error(`${name}: with the second box empty, ${JSON.stringify(shown)}`);
          }
          // The sign by its button, then Ask gcd: gcd answers in the transcript.
          await page.keyboard.type('18');
          await tap(page, '#box-first ~ .sign', touch);
          await tap(page, '#pair-boxes button[type="submit"]', touch);
          seen.push('-12,18', ...answer('GCD(-12,18) = 6'));
          await expectScreen(page, seen, `${name}: the boxes' pair`);
          // As typed: a second number typed into the first box reaches gcd as it was typed.
          await page.$eval('#box-first', (input) => (input.value = '12,18'));
          await page.$eval('#box-second', (input) => (input.value = '24'));
          await page.focus('#box-second');
          await page.keyboard.press('Enter');
          seen.push('12,18,24', ...answer('GCD(12,18) = 6'), ...answer('GCD(24,18) = 6'));
          await expectScreen(page, seen, `${name}: three numbers in the boxes`);
          shown = await boxes(page);
          if (
            shown.line !== '5' ||
            shown.said !== '' ||
            shown.focus !== 'box-first' ||
            shown.sideways ||
            !shown.inWindow
          ) {
            throw new Error(`${name}: after Ask gcd, ${JSON.stringify(shown)}`);
          }
          for (const violation of await axeViolations(page))
            problems.push(`axe-core, ${name}, the boxes open: ${violation}`);
          await page.screenshot({path: shot(`pair-boxes-${name}-${setup.name}.png`)});
          await tap(page, '#two-boxes', touch);
          shown = await boxes(page);
          if (shown.shown || shown.expanded !== 'false')
            throw new Error(`${name}: Two boxes again leaves ${JSON.stringify(shown)}`);
        } finally {
          await closePage(page);
        }
      }
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
