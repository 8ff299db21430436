#!/usr/bin/env node
// Step by step and Try it, the panel's ways for a class and for practice:
// with the keyboard alone, heard by screen readers and checked by axe-core
// midway, and by touch on a phone and by click on a projector.
//
// Rule: run alone as node web/tests/browser/modes.mjs SITE [SCREENSHOTS],
// with GCD_BROWSERS, GCD_CASES and GCD_FAIL_FAST as for web/tests/browser.mjs.
import {
  P,
  HEARD,
  answer,
  axeViolations,
  closePage,
  expectPanel,
  expectScreen,
  expectWalk,
  line,
  once,
  openPage,
  panel,
  press,
  runAlone,
  screen,
  shot,
  start,
  walkOf,
  suite,
  waitUntil,
} from './helpers.mjs';

// 270,192's walk: each step's parts marked current, in sight, by view.
const WALK_270_192 = [
  [
    ['division', '0', true],
    ['band', '0', true],
  ],
  [
    ['division', '1', true],
    ['band', '1', true],
  ],
  [
    ['division', '2', true],
    ['band', '2', true],
  ],
  [
    ['division', '3', true],
    ['band', '3', true],
  ],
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
  await waitUntil(
    page,
    ([ask, said]) =>
      document.querySelector('.try-ask')?.textContent === ask &&
      JSON.stringify([...document.querySelectorAll('.try-said p')].map((p) => p.textContent)) === said,
    [ask, JSON.stringify(said)],
    async () => `${what}: Try it shows ${JSON.stringify(await page.evaluate(TRY))}`,
  );
  return page.evaluate(TRY);
}
// In the page: the transcript's latest answer line, scrolled to: whether it
// can be read and heard, its size, and the transcript's height.
const ANSWER_LINE = () => {
  const answer = [...document.querySelectorAll('#transcript .answer')].at(-1);
  answer.scrollIntoView({block: 'nearest'});
  const style = getComputedStyle(answer);
  const {width, height} = answer.getBoundingClientRect();
  const clear = !/^transparent$|rgba\(.*, 0\)$/.test(style.color) && style.opacity !== '0';
  return {
    readable: style.visibility === 'visible' && clear,
    heard: answer.closest('[aria-hidden="true"]') === null,
    size: [width, height, document.getElementById('transcript').scrollHeight],
  };
};

const HINT_462_147 =
  'Hint: divide 462, the divisor before, by 147, the remainder before: the quotient is how many whole times ' +
  '147 fits into 462.';

// On a phone's window, by touch, then at 683x384 at 2x (1366x768 at 200%, a
// projector's), by click: a page showing the steps of `pair`, headed
// `heading`, handed to `run(page, name, tap)`.
async function onPhoneAndProjector(browser, origin, problems, pair, heading, run) {
  for (const [name, size] of [
    ['phone', {width: 393, height: 851, isMobile: true, hasTouch: true}],
    ['projector', {width: 683, height: 384, deviceScaleFactor: 2}],
  ]) {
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
  await waitUntil(
    page,
    () => document.activeElement.id === 'steps',
    null,
    async () => `See the steps left the focus on ${await page.evaluate(() => document.activeElement.id)}`,
  );
  return page;
}

const SUITE = suite('step by step and try it', [
  once(
    'step by step with the keyboard alone: every view at once, heard once a step, axe-core midway',
    async ({browser, origin, problems}) => {
      const page = await byKeyboard(
        browser,
        origin,
        problems,
        '270,192',
        'The steps of GCD(270,192) = 6, the latest answer:',
      );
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
      state = await expectWalk(
        page,
        'Step 5 of 8',
        [
          ['division', '2', true],
          ['band', '2', true],
          ['back', '2', true],
        ],
        'the first step of the way back',
      );
      if (!state.said.startsWith('Back, row 1 of 3: division 3, 78 = 2 \u00d7 36 + 6, turned round')) {
        throw new Error(`the first step back says "${state.said}"`);
      }
      // A screen reader hears the step's one sentence, and nothing else of the panel.
      const heard = (await page.evaluate(HEARD)).filter((text) => !text.startsWith('GCD('));
      if (JSON.stringify(heard) !== JSON.stringify([state.said])) {
        throw new Error(`in the middle of a walk screen readers hear ${JSON.stringify(heard)}`);
      }
      for (const violation of await axeViolations(page)) problems.push(`axe-core, in a walk: ${violation}`);
      await press(page, 'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight');
      // The last step marks the answer: the last division's row, whose divisor it is, and Bézout's line.
      state = await expectWalk(
        page,
        'Step 8 of 8',
        [
          ['division', '3', true],
          ['identity', null, true],
        ],
        'the answer, and → past it',
      );
      if (state.ahead !== 0 || !state.said.includes('270·5 + 192·(\u22127) = 6')) {
        throw new Error(`the walk's last step: ${JSON.stringify(state)}`);
      }
      // Next is disabled there, and looks it beside Back, which is not.
      const [back, next] = await page.$$eval('.walk-keys button', (buttons) =>
        ['Back a step', 'Next step'].map((name) => {
          const button = buttons.find((b) => b.getAttribute('aria-label') === name);
          const {opacity, color, backgroundColor} = getComputedStyle(button);
          return {disabled: button.getAttribute('aria-disabled'), look: [opacity, color, backgroundColor].join()};
        }),
      );
      if (back.disabled !== 'false' || next.disabled !== 'true' || back.look === next.look) {
        throw new Error(`at the last step, Back is ${JSON.stringify(back)} and Next ${JSON.stringify(next)}`);
      }
      // gcd's line keeps its keys: typed there, they go to gcd, and the walk holds.
      await page.focus('#line');
      await press(page, 'ArrowLeft', ' ', 'Escape');
      await page.keyboard.type('8,12');
      state = await walkOf(page);
      if (state.count !== 'Step 8 of 8' || state.line !== ' 8,12') {
        throw new Error(`keys at gcd's line moved the walk or left the line: ${JSON.stringify(state)}`);
      }
      // An answer that comes during a walk waits for its end.
      await page.keyboard.press('Enter');
      await expectScreen(
        page,
        [P, '270,192', ...answer('GCD(270,192) = 6'), ' 8,12', ...answer('GCD(8,12) = 4')],
        'a pair typed during a walk',
      );
      await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
      if (!(await panel(page)).pair.includes('GCD(270,192)')) throw new Error('a new answer ended the walk');
      // Escape in the panel leaves the walk, and nothing more: the focus goes
      // back to Step by step, the whole working shows, and the new answer with it.
      await page.click('.walk-said');
      await page.keyboard.press('Escape');
      await expectPanel(page, 'The steps of GCD(8,12) = 4, the latest answer:', 'Escape, after a new answer');
      const after = await page.evaluate(() => [
        document.activeElement.textContent,
        document.querySelectorAll('.current, .ahead, .walking').length,
      ]);
      if (after.join() !== 'Step by step,0')
        throw new Error(`after Escape: the focus on ${after[0]}, ${after[1]} marks left`);
      await closePage(page);
    },
  ),

  once('step by step by touch on a phone, and at 683x384 at 2x', ({browser, origin, problems, setup}) =>
    onPhoneAndProjector(
      browser,
      origin,
      problems,
      '270,192',
      'The steps of GCD(270,192) = 6, the latest answer:',
      async (page, name, tap) => {
        await tap('.modes button');
        await expectWalk(page, 'Step 1 of 8', WALK_270_192[0], `${name}: Step by step`);
        await tap('[aria-label="Next step"]');
        await tap('[aria-label="Next step"]');
        await expectWalk(page, 'Step 3 of 8', WALK_270_192[2], `${name}: Next twice`);
        await page.screenshot({path: shot(`walk-${name}-${setup.name}.png`)});
        for (let i = 0; i < 3; i++) await tap('[aria-label="Next step"]');
        // On a projector's short screen the picture makes way for the division the row uses.
        const back = (step) =>
          name === 'projector'
            ? [
                ['division', step, true],
                ['back', step, true],
              ]
            : [
                ['division', step, null],
                ['band', step, null],
                ['back', step, true],
              ];
        await expectWalk(page, 'Step 6 of 8', back('1'), `${name}: the way back`);
        await page.screenshot({path: shot(`walk-back-${name}-${setup.name}.png`)});
        await tap('[aria-label="Back a step"]');
        await expectWalk(page, 'Step 5 of 8', back('2'), `${name}: Back`);
        // Back to the start, scrolled to: its row in sight, below the bar.
        for (let i = 0; i < 4; i++) await tap('[aria-label="Back a step"]');
        await expectWalk(
          page,
          'Step 1 of 8',
          [
            ['division', '0', true],
            ['band', '0', null],
          ],
          `${name}: back to the start`,
        );
        const sideways = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
        if (sideways) throw new Error(`${name}: the walk scrolls the page sideways`);
        await tap('[aria-label="Leave the walk"]');
        await waitUntil(
          page,
          () => document.querySelectorAll('.current, .ahead, .walking').length === 0,
          null,
          () => `${name}: Leave left the walk's marks`,
        );
      },
    ),
  ),

  once(
    'try it with the keyboard alone: each entry checked, a hint after two wrong tries, axe-core midway',
    async ({browser, origin, problems}) => {
      const page = await byKeyboard(
        browser,
        origin,
        problems,
        '1071,462',
        'The steps of GCD(1071,462) = 21, the latest answer:',
      );
      const transcript = await screen(page);
      const before = await page.evaluate(ANSWER_LINE);
      await press(page, 'Tab', 'Tab', 'Enter');
      await expectTry(page, 'Division 1: divide the larger number, 1071, by the smaller, 462.', [], 'Enter on Try it');
      // The answer's line is masked, scrolled to or not, and keeps its place.
      const masked = await page.evaluate(ANSWER_LINE);
      if (
        !before.readable ||
        masked.readable ||
        masked.heard ||
        JSON.stringify(masked.size) !== JSON.stringify(before.size)
      ) {
        throw new Error(`the answer line before and during a try: ${JSON.stringify([before, masked])}`);
      }
      const fields = await page.$$eval('.try-fields input', (inputs) =>
        inputs.map((input) => [input.getAttribute('aria-label'), input.inputMode]).join(),
      );
      if (fields !== 'quotient of division 1,numeric,remainder of division 1,numeric')
        throw new Error(`the division's fields: ${fields}`);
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
      await expectTry(
        page,
        'Division 2: divide 462 by 147.',
        ['2 \u00d7 147 = 294, and 294 + 21 = 315, not 462.'],
        'a wrong remainder',
      );
      // The wrong entry is selected, to be typed over.
      await enter('4', '0');
      const hinted = await expectTry(
        page,
        'Division 2: divide 462 by 147.',
        ['4 \u00d7 147 = 588, which is more than 462.', HINT_462_147],
        'a second wrong try',
      );
      // Midway: what screen readers hear of the panel is what checking said.
      const heard = (await page.evaluate(HEARD)).filter((text) => !text.startsWith('GCD('));
      if (JSON.stringify(heard) !== JSON.stringify(hinted.said)) {
        throw new Error(`in the middle of a try screen readers hear ${JSON.stringify(heard)}`);
      }
      // The panel's own working, which would give the entries away, is put away.
      const seen = await page.evaluate(() =>
        ['#steps-divisions', '#steps-sentences', '#working'].filter((selector) =>
          document.querySelector(selector).checkVisibility(),
        ),
      );
      if (seen.length > 0) throw new Error(`during a try the panel shows ${seen}`);
      for (const violation of await axeViolations(page)) problems.push(`axe-core, in a try: ${violation}`);
      // Show this step, by Tab from the field to it.
      await press(page, 'Tab', 'Tab', 'Tab', 'Enter');
      await expectTry(page, 'Division 3: divide 147 by 21.', ['The step: 462 = 3 \u00d7 147 + 21.'], 'Show this step');
      await enter('7', '0');
      await expectTry(
        page,
        "The divisions are done. Work back through them to Bézout's identity, or finish here.",
        [
          'Right: 147 = 7 \u00d7 21 + 0, and the remainder 0 ends the divisions: the last divisor, 21, ' +
            'is the answer.',
        ],
        'the last division',
      );
      await page.keyboard.press('Enter'); // Work back, which has the focus
      await expectTry(page, 'Back, row 1: turn 462 = 3 \u00d7 147 + 21 round, to give 21.', [], 'going on');
      await enter('1', '-3');
      await expectTry(
        page,
        'Back, row 2: put 1071 \u2212 2·462 in for 147.',
        ['Right: 21 = 1·462 \u2212 3·147.'],
        'the first row back',
      );
      await enter('3', '7');
      await expectTry(
        page,
        'Back, row 2: put 1071 \u2212 2·462 in for 147.',
        ['3·1071 + 7·462 = 6447, not 21.'],
        'a wrong sign',
      );
      await enter('-3', '7');
      const end = await expectTry(
        page,
        'Done: your working, beside the answer gcd printed.',
        ['Right: 21 = \u22123·1071 + 7·462.'],
        'the last row',
      );
      const expected = [
        '1071 = 2 × 462 + 147',
        '462 = 3 × 147 + 21 (shown)',
        '147 = 7 × 21 + 0',
        '21 = 1·462 − 3·147',
        '21 = −3·1071 + 7·462 (after 1 wrong try)',
        'gcd printed: GCD(1071,462) = 21',
        'Your last divisor, 21, is the answer gcd printed.',
        "In the pair's own order and signs, your last row gives 1071·(−3) + 462·7 = 21.",
      ];
      if (JSON.stringify(end.working) !== JSON.stringify(expected) || end.focus !== 'Try again') {
        throw new Error(`the try ends with ${JSON.stringify(end)}`);
      }
      const after = await page.evaluate(ANSWER_LINE);
      if (!after.readable || !after.heard) throw new Error(`at the end the answer line is ${JSON.stringify(after)}`);
      // None of it reached gcd; Escape leaves, the focus back on Try it.
      if ((await screen(page)) !== transcript) throw new Error(`the try reached gcd: ${await screen(page)}`);
      await page.keyboard.press('Escape');
      await waitUntil(
        page,
        () =>
          document.activeElement.textContent === 'Try it' &&
          document.querySelector('#steps-divisions li')?.checkVisibility(),
        null,
        async () => `Escape left the focus on ${await page.evaluate(() => document.activeElement.textContent)}`,
      );
      await closePage(page);
    },
  ),

  once('try it by touch on a phone, and at 683x384 at 2x', ({browser, origin, problems, setup}) =>
    onPhoneAndProjector(
      browser,
      origin,
      problems,
      '1071,462',
      'The steps of GCD(1071,462) = 21, the latest answer:',
      async (page, name, tap) => {
        await tap('.modes button:nth-child(2)');
        await expectTry(
          page,
          'Division 1: divide the larger number, 1071, by the smaller, 462.',
          [],
          `${name}: Try it`,
        );
        // A phone's number pad types digits into the field tapped.
        const fill = async (...entries) => {
          for (const [i, entry] of entries.entries()) {
            const field = `.try-fields input:nth-of-type(${i + 1})`;
            await tap(field);
            await page.$eval(field, (input) => input.select()); // what was there, to type over
            await page.keyboard.type(entry);
          }
          await tap('.try-form button[type="submit"]');
        };
        await fill('2', '147');
        await expectTry(
          page,
          'Division 2: divide 462 by 147.',
          ['Right: 1071 = 2 \u00d7 462 + 147.'],
          `${name}: right`,
        );
        await fill('3', '12');
        await fill('2', '1');
        await expectTry(
          page,
          'Division 2: divide 462 by 147.',
          ['2 \u00d7 147 = 294, and 294 + 1 = 295, not 462.', HINT_462_147],
          `${name}: two wrong tries`,
        );
        const placed = await page.evaluate(() => {
          const inside = (selector) => {
            const box = document.querySelector(selector).getBoundingClientRect();
            return box.top >= 0 && box.bottom <= innerHeight && box.left >= 0 && box.right <= innerWidth;
          };
          return [
            inside('.try-fields input'),
            inside('.try-form button'),
            document.documentElement.scrollWidth > innerWidth,
          ].join();
        });
        if (placed !== 'true,true,false')
          throw new Error(`${name}: the field, Check and sideways scrolling: ${placed}`);
        await page.screenshot({path: shot(`try-${name}-${setup.name}.png`)});
        await tap('[aria-label="Leave Try it"]');
        await waitUntil(
          page,
          () =>
            document.querySelectorAll('.trying').length === 0 &&
            document.querySelector('#steps-divisions li').checkVisibility(),
          null,
          () => `${name}: Leave did not end the try`,
        );
      },
    ),
  ),
]);

export default SUITE;
await runAlone(import.meta.url, SUITE);
