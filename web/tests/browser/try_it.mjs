#!/usr/bin/env node
// Try it in Chromium and Firefox ESR, as learners use it: by keyboard, by
// touch on a phone, and at 683x384 at 2x (a 1366x768 projector at 200%):
// the answer hidden while they work, wrong entries flagged and answered
// without the value asked for, and every part of the lesson to try.
//
// Rule: run alone as node web/tests/browser/try_it.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  axeViolations,
  closePage,
  expectPanel,
  expectTry,
  line,
  once,
  openPage,
  runAlone,
  shot,
  start,
  suite,
} from './helpers.mjs';

// The page at `url` with `pair` typed, its steps shown.
async function answered(page, url, pair, heading) {
  await start(page, url);
  await line(page, pair);
  await expectPanel(page, heading, `${pair} answered`);
  await watchTry(page);
}

// Gives the page `tryNow()`: Try it as the learner sees it: the heading, the
// answer lines marked chosen, the part, the question, what checking said, the
// fields with their flags (!), the working and the focus. A field flagged
// wrong is seen so by its dashed border, without its colour; where the two
// disagree, the field says which it lacks.
const watchTry = (page) =>
  page.evaluate(() => {
    const flag = (input) => {
      const invalid = input.getAttribute('aria-invalid') === 'true';
      const dashed = getComputedStyle(input).borderTopStyle === 'dashed';
      if (invalid === dashed) return invalid ? '!' : '';
      return invalid ? '! without a dashed border' : ' dashed, not flagged';
    };
    window.tryNow = () => {
      const title = document.querySelector('.try-mine h3');
      const focused = document.activeElement;
      return {
        heading: document.getElementById('steps-pair').textContent,
        chosen: document.querySelectorAll('#transcript .chosen').length,
        part: document.querySelector('.try-parts input:checked')?.value,
        ask: document.querySelector('.try-ask').textContent,
        said: [...document.querySelectorAll('.try-said p')].map((p) => p.textContent),
        fields: [...document.querySelectorAll('.try-fields input')].map(
          (input) => `${input.getAttribute('aria-label')}${flag(input)}`,
        ),
        title: title.checkVisibility() ? title.textContent : '',
        working: [...document.querySelectorAll('.try-done li, .try-end:not([hidden]) p')].map((p) => p.textContent),
        focus: focused.getAttribute('aria-label') || focused.value || focused.textContent,
      };
    };
  });
// axe-core's rules on the page as it is now, each broken one a problem.
async function axe(page, problems, what) {
  for (const violation of await axeViolations(page)) problems.push(`axe-core, ${what}: ${violation}`);
}

// Types `entries` into the fields, the first field already focused, and Enter.
async function enter(page, ...entries) {
  for (const [i, entry] of entries.entries()) {
    if (i > 0) await page.keyboard.press('Tab');
    // What was there, to type over.
    await page.evaluate(() => document.activeElement.select());
    await page.keyboard.type(entry);
  }
  await page.keyboard.press('Enter');
}

// In the page: the numbers the list `selector` shows its items by, from its
// start and any item's own value.
const LIST_NUMBERS = (selector) => {
  const list = document.querySelector(selector);
  let number = list.start;
  return [...list.children].map((item) => {
    if (item.hasAttribute('value')) number = item.value;
    return number++;
  });
};

// A table's entries as Try it writes them, each name kept on one line with
// its value: "s\u00a0=\u00a0\u22123".
const tight = (text) => text.replaceAll(' = ', '\u00a0=\u00a0');

const START_1071 = 'Division 1: divide the larger number, 1071, by the smaller, 462.';

const SUITE = suite('try it: the answer hidden, every part', [
  once(
    "try it's a·x + b·y = c takes the section's c, and one with no solution is said to have none",
    async ({browser, origin, problems}) => {
      const url = `${origin}/`;
      const page = await openPage(browser, origin, problems);
      await answered(page, url, '12,-18', 'The steps of GCD(12,-18) = 6, the latest answer:');
      await page.click('#part-equation summary');
      await page.click('#equation-c');
      await page.keyboard.type('-20');
      await page.click('.modes button:nth-child(2)');
      await page.click('.try-parts input[value="equation"]');
      await expectTry(
        page,
        {
          part: 'equation',
          ask: 'Find whole numbers x and y with 12·x + (\u221218)·y = \u221220, or say that there are none.',
        },
        'the c of the section',
      );
      await page.focus('.try-fields input');
      await enter(page, '1', '2');
      await expectTry(
        page,
        {
          said: ['12·1 + (\u221218)·2 = \u221224, not \u221220.'],
          fields: ['x in 12·x + (\u221218)·y = \u221220!', 'y in 12·x + (\u221218)·y = \u221220!'],
        },
        'a pair that makes another c',
      );
      await page.click('.try-form .try-buttons button:nth-child(3)');
      const end = await expectTry(
        page,
        {
          ask: 'Done: your working, beside the answer gcd printed.',
          heading: 'The steps of GCD(12,-18) = 6, the latest answer:',
        },
        'there are none',
      );
      const closing = [
        'gcd printed 6, which does not divide \u221220, so there are no solutions.',
        'There are none, as you said.',
      ];
      if (!closing.every((sentence) => end.working.includes(sentence)))
        throw new Error(`the end shows ${JSON.stringify(end.working)}`);
      await closePage(page);
    },
  ),
  once(
    'try it with the keyboard: the answer hidden, wrong entries flagged, no message kept, the working shown',
    async ({browser, origin, problems}) => {
      const url = `${origin}/`;
      const page = await openPage(browser, origin, problems);
      await answered(page, url, '1071,462', 'The steps of GCD(1071,462) = 21, the latest answer:');
      await page.click('.modes button:nth-child(2)');
      // The answer is out of view: the heading leaves it out, and its line is not marked.
      await expectTry(
        page,
        {
          heading: 'The steps of GCD(1071,462), the latest answer:',
          chosen: 0,
          part: 'divisions',
          ask: START_1071,
          title: '',
          focus: 'quotient of division 1',
        },
        'Try it',
      );
      await enter(page, 'abc', '147');
      await expectTry(
        page,
        {
          said: ['\u201cabc\u201d is not a whole number written in digits.'],
          fields: ['quotient of division 1!', 'remainder of division 1'],
          focus: 'quotient of division 1',
        },
        'letters',
      );
      // Cleared and checked again: the old message goes.
      await page.$$eval('.try-fields input', (inputs) =>
        inputs.forEach((input) => {
          input.value = '';
        }),
      );
      await page.keyboard.press('Enter');
      await expectTry(
        page,
        {said: ['Enter the quotient.'], fields: ['quotient of division 1!', 'remainder of division 1!']},
        'cleared, Check',
      );
      // A right quotient, a wrong remainder: the remainder flagged, never given.
      await enter(page, '2', '168');
      await expectTry(
        page,
        {
          said: ['2 \u00d7 462 = 924, and 924 + 168 = 1092, not 1071.'],
          fields: ['quotient of division 1', 'remainder of division 1!'],
          focus: 'remainder of division 1',
        },
        'a wrong remainder',
      );
      await page.keyboard.type('147');
      await page.keyboard.press('Enter');
      await expectTry(
        page,
        {
          ask: 'Division 2: divide 462 by 147.',
          fields: ['quotient of division 2', 'remainder of division 2'],
          title: 'Your working',
        },
        'right, the flags cleared',
      );
      await axe(page, problems, 'a division to enter');
      // The part, by keys: back to its choice, → to the table, Tab to its first field.
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      await page.keyboard.press('ArrowRight');
      await expectTry(
        page,
        {
          part: 'table',
          focus: 'table',
          working: [],
          said: [],
          ask: tight('Row 3: the rows above hold r = 1071, s = 1, t = 0, then r = 462, s = 0, t = 1.'),
        },
        'the table, by →',
      );
      await page.keyboard.press('Tab');
      await enter(page, '2', '147', '1', '-2');
      await expectTry(
        page,
        {
          said: [tight('Right: q = 2, r = 147, s = 1, t = \u22122.')],
          title: 'Your working',
          heading: 'The steps of GCD(1071,462), the latest answer:',
        },
        'a row of the table by keys',
      );
      await closePage(page);

      // Every step shown: the working is not called the learner's.
      const shown = await openPage(browser, origin, problems);
      await answered(shown, url, '1071,462', 'The steps of GCD(1071,462) = 21, the latest answer:');
      await shown.click('.modes button:nth-child(2)');
      await expectTry(shown, {ask: START_1071}, 'Try it again');
      for (let i = 0; i < 3; i++) await shown.click('.try-form button:not([type="submit"])');
      await expectTry(
        shown,
        {title: 'The working shown', heading: 'The steps of GCD(1071,462), the latest answer:'},
        'the divisions shown',
      );
      await shown.click('.try-choice button:nth-child(2)'); // Finish
      await expectTry(
        shown,
        {
          ask: 'Done: the working, beside the answer gcd printed.',
          chosen: 1,
          heading: 'The steps of GCD(1071,462) = 21, the latest answer:',
          working: [
            '1071 = 2 × 462 + 147 (shown)',
            '462 = 3 × 147 + 21 (shown)',
            '147 = 7 × 21 + 0 (shown)',
            'gcd printed: GCD(1071,462) = 21',
            'The last divisor, 21, is the answer gcd printed.',
          ],
        },
        'the end',
      );
      await closePage(shown);
    },
  ),

  once(
    'try it for the table, the inverses and a·x + b·y = c, by touch on a phone and at 683x384 at 2x',
    async ({browser, origin, problems, setup}) => {
      const url = `${origin}/`;
      for (const [name, size] of [
        ['phone', {width: 393, height: 851, isMobile: true, hasTouch: true}],
        ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
      ]) {
        const page = await openPage(browser, origin, problems, {viewport: size});
        const tap = (selector) => (size.hasTouch ? page.tap(selector) : page.click(selector));
        const fill = async (...entries) => {
          for (const [i, entry] of entries.entries()) {
            const field = `.try-fields input:nth-of-type(${i + 1})`;
            await tap(field);
            await page.$eval(field, (input) => input.select());
            await page.keyboard.type(entry);
          }
          await tap('.try-form button[type="submit"]');
        };
        await answered(page, url, '7,26', 'The steps of GCD(7,26) = 1, the latest answer:');
        await tap('.modes button:nth-child(2)');
        await expectTry(page, {part: 'divisions', chosen: 0}, `${name}: Try it`);
        // The table: each row's q, r, s and t.
        await tap('.try-parts input[value="table"]');
        await expectTry(
          page,
          {
            part: 'table',
            focus: 'table',
            fields: ['q in row 3', 'r in row 3', 's in row 3', 't in row 3'],
            ask: tight('Row 3: the rows above hold r = 26, s = 1, t = 0, then r = 7, s = 0, t = 1.'),
          },
          `${name}: the table`,
        );
        await fill('3', '5', '1', '-3');
        await expectTry(page, {said: [tight('Right: q = 3, r = 5, s = 1, t = \u22123.')]}, `${name}: a row`);
        await fill('1', '2', '1', '4');
        await expectTry(
          page,
          {
            said: ['In every row r = s·26 + t·7, and here 1·26 + 4·7 = 54, not 2.'],
            fields: ['q in row 4', 'r in row 4', 's in row 4!', 't in row 4'],
          },
          `${name}: a wrong s`,
        );
        await fill('1', '2', '-1', '4');
        await expectTry(
          page,
          {ask: tight('Row 5: the rows above hold r = 5, s = 1, t = \u22123, then r = 2, s = \u22121, t = 4.')},
          `${name}: two rows`,
        );
        // The working numbers its rows as the questions do.
        const numbered = await page.evaluate(LIST_NUMBERS, '.try-done');
        if (JSON.stringify(numbered) !== '[3,4]') {
          throw new Error(`${name}: the working numbers the table's rows ${JSON.stringify(numbered)}`);
        }
        await page.screenshot({path: shot(`try-table-${name}-${setup.name}.png`), fullPage: true});
        // The inverses, checked by multiplication.
        await tap('.try-parts input[value="inverse"]');
        await expectTry(
          page,
          {
            part: 'inverse',
            working: [],
            ask: 'Inverse 1: find the x from 0 to 25 for which 7·x is 1 more than a multiple of 26.',
          },
          `${name}: the inverses`,
        );
        await fill('5');
        await expectTry(
          page,
          {said: ['7·5 = 35 = 1·26 + 9, which leaves 9, not 1.'], fields: ['inverse of 7 modulo 26!']},
          `${name}: a wrong inverse`,
        );
        await fill('15');
        await expectTry(page, {said: ['Right: 7·15 = 105 = 4·26 + 1.']}, `${name}: the inverse`);
        // a·x + b·y = c: any solution, then every solution.
        await tap('.try-parts input[value="equation"]');
        await expectTry(
          page,
          {part: 'equation', ask: 'Find whole numbers x and y with 7·x + 26·y = 2, or say that there are none.'},
          `${name}: a·x + b·y = c`,
        );
        await fill('4', '-1');
        await expectTry(page, {said: ['Right: 7·4 + 26·(\u22121) = 2.']}, `${name}: a solution`);
        await fill('26', '7');
        await expectTry(
          page,
          {
            said: ['7·26 + 26·7 = 364, not 0: each step would change the sum by 364.'],
            fields: ['step of x in every solution!', 'step of y in every solution!'],
          },
          `${name}: wrong steps`,
        );
        await fill('-26', '7');
        const end = await expectTry(
          page,
          {
            ask: 'Done: your working, beside the answer gcd printed.',
            chosen: 1,
            heading: 'The steps of GCD(7,26) = 1, the latest answer:',
          },
          `${name}: the end`,
        );
        if (!end.working.includes('Every solution, as you wrote it: x = 4 \u2212 26·k, y = \u22121 + 7·k.')) {
          throw new Error(`${name}: the end shows ${JSON.stringify(end.working)}`);
        }
        // The list's numbers clear the screen's edge, and nothing scrolls sideways.
        const placed = await page.evaluate(() => {
          const item = document.querySelector('.try-done li');
          const style = getComputedStyle(item);
          const context = document.createElement('canvas').getContext('2d');
          context.font = `${style.fontSize} ${style.fontFamily}`;
          const marker = context.measureText('89. ').width;
          return {
            left: item.getBoundingClientRect().left - marker,
            sideways: document.documentElement.scrollWidth > innerWidth,
          };
        });
        if (placed.left < 4 || placed.sideways)
          throw new Error(`${name}: the list's numbers at ${JSON.stringify(placed)}`);
        await axe(page, problems, `${name}, at the end of a try`);
        await page.screenshot({path: shot(`try-parts-${name}-${setup.name}.png`)});
        await closePage(page);
      }
    },
  ),

  once(
    'a 30-digit entry on a phone 320 px wide: nothing runs past its right edge',
    async ({browser, origin, problems, setup}) => {
      const page = await openPage(browser, origin, problems, {
        viewport: {width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true},
      });
      await answered(page, `${origin}/`, '1071,462', 'The steps of GCD(1071,462) = 21, the latest answer:');
      // Whatever runs past the phone's 320 px, of what Try it shows: not
      // innerWidth, which Chromium's phone widens to the page.
      const WIDE = () => [
        ...(document.documentElement.scrollWidth > 320 ? ['the page'] : []),
        ...[...document.querySelectorAll('.try *')]
          .filter((element) => element.checkVisibility() && element.getBoundingClientRect().right > 320.5)
          .map((element) => element.textContent.slice(0, 40)),
      ];
      const NUMBER = '123456789012345678901234567890';
      await page.tap('.modes button:nth-child(2)');
      await expectTry(page, {ask: START_1071}, 'Try it');
      await enter(page, NUMBER, NUMBER);
      await expectTry(page, {fields: ['quotient of division 1!', 'remainder of division 1!']}, 'a long division');
      const divided = await page.evaluate(WIDE);
      // A right solution of 30 digits, x = −6 + 22·10²⁸ and y = 14 − 51·10²⁸, then its every solution.
      await page.tap('.try-parts input[value="equation"]');
      await expectTry(page, {part: 'equation'}, 'a·x + b·y = c');
      await page.tap('.try-fields input');
      await enter(page, '219999999999999999999999999994', '-509999999999999999999999999986');
      await expectTry(
        page,
        {fields: ['step of x in every solution', 'step of y in every solution']},
        'a long solution',
      );
      const solved = await page.evaluate(WIDE);
      if (divided.length + solved.length > 0)
        problems.push(`past the right edge: ${JSON.stringify([...divided, ...solved])}`);
      await page.screenshot({path: shot(`try-long-${setup.name}.png`), fullPage: true});
      await closePage(page);
    },
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
